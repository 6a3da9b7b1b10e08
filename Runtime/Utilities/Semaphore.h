#pragma once
// A counting semaphore (initial count 0) over a POSIX semaphore. Failures are logged as
// "Failed to <verb> a semaphore (errno:<code>)" and the operation goes on.

#include <semaphore.h>

class Semaphore
{
public:
    Semaphore();
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Blocks until the count is positive, then lowers it.
    void Wait();
    // Raises the count, waking one waiter.
    void Post();

private:
    sem_t m_Semaphore;
};
