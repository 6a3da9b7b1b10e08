#pragma once
// Attaching native threads to the managed runtime before they call managed code. Attachments
// nest per thread; at most four threads are attached through this table at a time. A thread the
// runtime attached itself (one of its own) takes a slot for counting but stays attached. Any thread.

#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/Thread.h"

// The calling thread's handle once attached (or counted up), null when all four slots are taken or
// the collector still holds an exited thread's record under this thread's id (logged); a thread
// given null must not call managed code.
const ThreadHandle* AttachCurrentThreadToScripting(MonoDomain* domain);
// Counts the calling thread's attachment down, detaching it at the last one; false when the
// thread holds no slot.
bool DetachCurrentThreadFromScripting();

// Attaches the calling thread to the root domain unless it is the main thread; non-null means
// the caller must call DetachCurrentThreadFromScripting when done.
const ThreadHandle* AttachScriptingThreadIfNeeded();

// For one call into managed code from any thread: a thread not yet attached to the runtime (by
// this table or by the runtime itself) is attached to the domain for the scope's life only, so a
// thread the runtime started is never detached under it.
class ScriptingThreadScope
{
public:
    explicit ScriptingThreadScope(MonoDomain* domain);
    ~ScriptingThreadScope();
    ScriptingThreadScope(const ScriptingThreadScope&) = delete;
    ScriptingThreadScope& operator=(const ScriptingThreadScope&) = delete;

    // False when no slot was free: the thread must not call managed code.
    bool Ready() const;

private:
    bool m_Attached;
};
