/*
 * Wraps the POSIX calls; a failure goes only to the log, so callers cannot learn of it.
 */
#include "Runtime/Utilities/Semaphore.h"

#include <cerrno>

#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
void ReportSemaphoreFailure(const char* verb, int line)
{
    // errno is read here, so nothing that could change it may run between the failed call and this
    // report.
    LogErrorString(FormatString("Failed to %s a semaphore (errno:%d)\n", verb, errno), line);
}
}

Semaphore::Semaphore()
{
    if (sem_init(&m_Semaphore, 0, 0) != 0)
        ReportSemaphoreFailure("open", 158);
}

Semaphore::~Semaphore()
{
    // No thread may still be waiting here, since destroying a semaphore with waiters is undefined.
    if (sem_destroy(&m_Semaphore) != 0)
        ReportSemaphoreFailure("close", 168);
}

void Semaphore::Wait()
{
    // A signal interrupting the wait is not a failure: wait again.
    int result;
    do
        result = sem_wait(&m_Semaphore);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        ReportSemaphoreFailure("wait on", 178);
}

void Semaphore::Post()
{
    if (sem_post(&m_Semaphore) != 0)
        ReportSemaphoreFailure("post to", 188);
}
