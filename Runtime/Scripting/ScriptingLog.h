#pragma once
// Log entries of the scripting host: printf formatting, an explicit mode and the object concerned.

#include "Runtime/Utilities/Log.h"

// Modes of the scripting host's entries beside the plain ones of Log.h.
enum ScriptingLogMode
{
    kLogModeScriptAssemblyLoadFailure = kLogModeRuntimeError | kLogModeLog,  // 0x44
    kLogModeNotAttachedToScripting = kLogModeErrorMarker | kLogModeError,    // 0x40001
    kLogModeManagedException = kLogModeException | kLogModeScriptError | kLogModeLog,  // 0x20104
};

void ScriptingLog(int mode, int instanceID, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The refusal of managed calls from a thread that is not attached to the runtime.
void LogThreadNotAttachedToScripting();
