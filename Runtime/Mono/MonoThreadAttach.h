#pragma once
// Attaching native threads to the managed runtime before they call managed code. Attachments
// nest per thread; at most four threads are attached through this table at a time. Any thread.

#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/Thread.h"

// The calling thread's handle once attached (or counted up), null when all four slots are taken;
// a thread given null must not call managed code.
const ThreadHandle* AttachCurrentThreadToScripting(MonoDomain* domain);
// Counts the calling thread's attachment down, detaching it at the last one; false when the
// thread holds no slot.
bool DetachCurrentThreadFromScripting();

// Attaches the calling thread to the root domain unless it is the main thread; non-null means
// the caller must call DetachCurrentThreadFromScripting when done.
const ThreadHandle* AttachScriptingThreadIfNeeded();
