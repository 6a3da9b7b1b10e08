/*
 * Both functions end in WriteLogEntry: one expands a printf-style format first, the other passes a
 * fixed text with its own mode and instance id 0.
 */
#include "Runtime/Scripting/ScriptingLog.h"

#include <cstdarg>

#include "Runtime/Utilities/FormatString.h"

void ScriptingLog(int mode, int instanceID, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = FormatStringV(format, args);
    va_end(args);
    WriteLogEntry(message.c_str(), 0, "", 0, mode, instanceID, 0);
}

void LogThreadNotAttachedToScripting()
{
    WriteLogEntry("Thread is not attached to scripting runtime", 0, "", 0, kLogModeNotAttachedToScripting, 0, 0);
}
