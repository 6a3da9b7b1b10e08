/*
 * Hands a contended lock from Unlock to one waiter through the semaphore.
 */
#include "Runtime/Utilities/LightweightLock.h"

void LightweightLock::Lock()
{
    if (m_Counter.fetch_add(1) + 1 != 1)
        m_Semaphore.Wait();
}

void LightweightLock::Unlock()
{
    if (m_Counter.fetch_sub(1) - 1 != 0)
        m_Semaphore.Post();
}
