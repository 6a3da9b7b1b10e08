#pragma once
// Base of the engine's asynchronous operations: reference counted (1 at construction), asked
// whether it is done and how far it got, and completed through one completion record that resumes
// whoever waits for it (a coroutine of the waiting object).

#include <atomic>

class Object;

class AsyncOperation
{
public:
    typedef void CompletionCallback(Object* waitingObject, void* userData);
    typedef void CompletionCleanup(void* userData);

    AsyncOperation() : m_RefCount(1) {}
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    // Background loading priority; the base has none.
    virtual int GetPriority() { return 0; }
    virtual void SetPriority(int priority) { (void)priority; }
    // Whether the finished load may be integrated; the base always allows it.
    virtual bool IsActivationAllowed() { return true; }
    virtual void SetActivationAllowed(bool allowed) { (void)allowed; }

    void Retain() { m_RefCount.fetch_add(1); }
    // The new count; the operation is deleted at 0.
    int Release();
    int GetRefCount() const { return m_RefCount.load(); }

    // cleanup (may be null) runs with userData once the completion has run or is dropped.
    void SetCompletionCallback(CompletionCallback* callback, CompletionCleanup* cleanup, void* userData, int waitingInstanceID);
    // Calls callback(waiting object, user data) when that object still exists, then the clean-up;
    // clears the record. Nothing without a callback.
    void InvokeCompletionCallback();
    // The operation is dropped: only the clean-up runs; clears the record.
    void CancelCompletionCallback();

private:
    std::atomic<int> m_RefCount;
    CompletionCallback* m_Callback = nullptr;
    CompletionCleanup* m_Cleanup = nullptr;
    void* m_UserData = nullptr;
    int m_WaitingInstanceID = 0;
};
