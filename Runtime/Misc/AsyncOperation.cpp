/*
 * Handles the end of an operation's life: the last release deletes it, and its completion record
 * is run or dropped once.
 */
#include "Runtime/Misc/AsyncOperation.h"

#include "Runtime/BaseClasses/BaseObject.h"

int AsyncOperation::Release()
{
    // fetch_sub returns the old count; the local copy stays readable after the delete.
    int count = m_RefCount.fetch_sub(1) - 1;
    if (count == 0)
        delete this;
    return count;
}

void AsyncOperation::SetCompletionCallback(CompletionCallback* callback, CompletionCleanup* cleanup, void* userData, int waitingInstanceID)
{
    m_Callback = callback;
    m_Cleanup = cleanup;
    m_UserData = userData;
    m_WaitingInstanceID = waitingInstanceID;
}

void AsyncOperation::InvokeCompletionCallback()
{
    if (m_Callback == nullptr)
        return;
    CompletionCallback* callback = m_Callback;
    // Cleared before the call, so a nested invoke or cancel returns at the null check.
    m_Callback = nullptr;
    if (Object* waiting = PPtr<Object>(m_WaitingInstanceID).Resolve())
        callback(waiting, m_UserData);
    // Runs even when the waiting object is gone.
    if (m_Cleanup != nullptr)
        m_Cleanup(m_UserData);
    m_Cleanup = nullptr;
}

void AsyncOperation::CancelCompletionCallback()
{
    if (m_Callback == nullptr)
        return;
    m_Callback = nullptr;
    if (m_Cleanup != nullptr)
        m_Cleanup(m_UserData);
    m_Cleanup = nullptr;
}
