#pragma once
// The engine's one mutex type: a recursive pthread mutex. The owning thread may lock it again.

#include <pthread.h>

class RecursiveMutex
{
public:
    RecursiveMutex();
    ~RecursiveMutex();
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void Lock();
    void Unlock();
    // True when it took the mutex.
    bool TryLock();
    // True when a try-lock fails; the owning thread therefore gets false.
    bool IsLockedByOtherThread();

    // Holds the mutex for the lifetime of the scope.
    class AutoLock
    {
    public:
        explicit AutoLock(RecursiveMutex& mutex) : m_Mutex(mutex) { m_Mutex.Lock(); }
        ~AutoLock() { m_Mutex.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;

    private:
        RecursiveMutex& m_Mutex;
    };

private:
    pthread_mutex_t m_Mutex;
};
