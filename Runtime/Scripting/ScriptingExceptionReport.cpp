#include "Runtime/Scripting/ScriptingExceptionReport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
// The location after the "(at " at or after `from`: file and line, and where its ":" is.
bool ParseLocation(const char* from, std::string& file, int& line, const char*& colon)
{
    const char* at = std::strstr(from, "(at ");
    if (at == nullptr)
        return false;
    const char* start = at + 4;
    colon = std::strchr(start, ':');
    if (colon == nullptr)
        return false;
    file.assign(start, colon);
    std::replace(file.begin(), file.end(), '\\', '/');
    line = std::atoi(colon + 1);
    return true;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
}

bool ExtractFileAndLineFromStackTrace(const char* stackTrace, int& line, std::string& file)
{
    std::string firstFile;
    int firstLine = 0;
    const char* colon = nullptr;
    if (stackTrace == nullptr || !ParseLocation(stackTrace, firstFile, firstLine, colon))
        return false;
    file = firstFile;
    line = firstLine;
    if (StartsWith(firstFile, GetWorkingFolder()) || !IsAbsolutePath(firstFile))
        return false;

    // The first frame lies outside the project: report the first frame with a relative file.
    std::string nextFile;
    int nextLine = 0;
    while (ParseLocation(colon, nextFile, nextLine, colon))
    {
        if (!IsAbsolutePath(nextFile))
        {
            file = nextFile;
            line = nextLine;
            break;
        }
    }
    return true;
}

void ReportManagedException(ScriptingObject* exception, int instanceID, const char* prefix)
{
    // Managed calls from an unattached thread crash the runtime.
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return;
    }
    MonoString* messageString = nullptr;
    MonoString* stackString = nullptr;
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager != nullptr && manager->GetCommonClasses().extractStringFromExceptionInternal != nullptr)
    {
        void* arguments[] = { exception, &messageString, &stackString };
        MonoObject* secondException = nullptr;
        mono_runtime_invoke(manager->GetCommonClasses().extractStringFromExceptionInternal->method, nullptr, arguments, &secondException);
        if (secondException != nullptr)
        {
            ScriptingLog(kLogModeError, 0,
                         "Couldn't extract exception string from exception (another exception of class '%s' was thrown while processing the stack trace)",
                         mono_class_get_name(mono_object_get_class(secondException)));
            return;
        }
    }

    std::string message = ScriptingStringToEngineString(messageString).c_str();
    if (prefix != nullptr && prefix[0] != '\0')
        message = prefix + message;
    bool hasRawStack = stackString != nullptr;
    std::string rawStack = ScriptingStringToEngineString(stackString).c_str();

    std::string file;
    int line = -1;
    std::string processedStack;
    if (hasRawStack && !rawStack.empty())
    {
        PostprocessStackTraceText(rawStack.c_str(), processedStack);
        ExtractFileAndLineFromStackTrace(processedStack.c_str(), line, file);
    }
    DispatchLogEntry(message.c_str(), processedStack.c_str(), hasRawStack ? rawStack.c_str() : nullptr, 0, file.c_str(), line,
                     kLogModeManagedException, instanceID, 0);
}
