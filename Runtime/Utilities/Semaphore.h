#pragma once
// A counting semaphore (initial count 0) over a POSIX semaphore (sem_init, sem_wait, sem_post and
// sem_destroy stand for the task semaphores semaphore_create, semaphore_wait, semaphore_signal and
// semaphore_destroy). Failures are logged as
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
