// Internal calls of TarnuEngine.Debug and TarnuEngine.TarnuLogWriter: script messages and console
// output to the engine log.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Debug lines are not drawn in the player.
void Debug_DrawLine(const void*, const void*, const void*, float, MonoBoolean) {}

// Level 0 a log entry, 1 a warning, anything else an error; the context's instance id names the
// object, also when it was destroyed.
void Debug_Internal_Log(int level, MonoString* message, MonoObject* context)
{
    int mode = level == 0 ? kLogModeFromScript | kLogModeScriptLog
             : level == 1 ? kLogModeFromScript | kLogModeScriptWarning
                          : kLogModeFromScript | kLogModeScriptError;
    EngineString text = ScriptingStringToEngineString(message);
    WriteLogEntry(text.c_str(), 0, "Runtime/ExportGenerated/iPhonePlayer-armv7/TarnuEngineDebug", 54, mode,
                  ScriptingObjectInstanceID(context), 0);
}

void TarnuLogWriter_WriteStringToTarnuLog(MonoString* text)
{
    if (text == nullptr)
        return;
    EngineString utf8 = ScriptingStringToEngineString(text);
    PrintToConsole("%s", utf8.c_str());
}
}

void RegisterTarnuEngineDebugBindings()
{
    RegisterInternalCall("TarnuEngine.Debug::INTERNAL_CALL_DrawLine", reinterpret_cast<const void*>(Debug_DrawLine));
    RegisterInternalCall("TarnuEngine.Debug::Internal_Log", reinterpret_cast<const void*>(Debug_Internal_Log));
    RegisterInternalCall("TarnuEngine.TarnuLogWriter::WriteStringToTarnuLog", reinterpret_cast<const void*>(TarnuLogWriter_WriteStringToTarnuLog));
}
