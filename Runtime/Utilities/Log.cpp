/*
 * Turns a message and its mode bits into a script callback call, listener calls and console text,
 * in that order. WriteLogEntry replaces null strings and asks the log-entry hook, then
 * DispatchLogEntry does the routing under a per-thread flag that stops nested entries. All console
 * text, PrintToConsole's included, ends in WriteToConsoleV, which serves the console hook before
 * standard output. The hooks and the callback sit in atomics, and each is loaded once per use so
 * that the null test and the call see the same pointer.
 */
#include "Runtime/Utilities/Log.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Runtime/Utilities/Thread.h"

namespace
{
std::atomic<ConsoleHook> s_ConsoleHook{nullptr};
std::atomic<ManagedLogCallback> s_ManagedLogCallback{nullptr};
std::atomic<bool> s_ManagedLogCallbackThreaded{false};
std::atomic<LogEntryHook> s_LogEntryHook{nullptr};
std::vector<LogListener>* s_LogListeners = nullptr;

// Set while the thread is inside DispatchLogEntry.
thread_local bool t_Dispatching = false;

FILE* SavedStandardOutput()
{
    // Captured on the first call, so assigning another stream to stdout later does not redirect
    // the console.
    static FILE* s_Output = stdout;
    return s_Output;
}

void NotifyLogListeners(int logType, const char* format, ...)
{
    if (s_LogListeners == nullptr)
        return;
    for (LogListener listener : *s_LogListeners)
    {
        // Started afresh for each listener, because reading a va_list uses it up.
        va_list args;
        va_start(args, format);
        listener(logType, format, args);
        va_end(args);
    }
}

// The word that starts a console line of the kind on standard output (plain output has none), so
// a reader of the output tells errors, warnings and logs apart; the console hook gets the text alone.
const char* ConsoleKindTag(int consoleKind)
{
    switch (consoleKind)
    {
    case kConsoleError: return "error: ";
    case kConsoleAssert: return "assert: ";
    case kConsoleWarning: return "warning: ";
    case kConsoleLog: return "log: ";
    default: return "";
    }
}

void WriteToConsole(int consoleKind, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteToConsoleV(consoleKind, format, args);
    va_end(args);
}

void LogWithMode(const char* message, int line, int instanceID, int mode)
{
    WriteLogEntry(message, 0, "", line, mode, instanceID, 0);
}
}

void DispatchLogEntry(const char* message, const char* stackTrace, const char* rawStackTrace, int errorNumber,
                      const char* file, int line, int mode, int instanceID, int identifier)
{
    (void)instanceID;
    (void)identifier;
    LogType logType = LogTypeForMode(mode);
    // A callback, listener or console hook that logs would otherwise re-enter here without end.
    // The flag is per thread, so entries of other threads still pass.
    if (t_Dispatching)
        return;
    t_Dispatching = true;

    ManagedLogCallback callback = s_ManagedLogCallback.load();
    // A callback set as not threaded misses entries from other threads, but listeners and the
    // console still get them.
    if (callback != nullptr && (s_ManagedLogCallbackThreaded.load() || IsMainThread()))
        callback(message, stackTrace != nullptr ? stackTrace : "", logType);

    std::string text = std::string(message) + "\n";
    if (rawStackTrace != nullptr)
        text += std::string(rawStackTrace) + "\n";

    // Listeners get the message without the raw stack trace, file or line; those go only to the
    // console.
    if (errorNumber != 0)
        NotifyLogListeners(logType, "%s (Error: %d)\n\n", message, errorNumber);
    else
        NotifyLogListeners(logType, "%s\n\n", message);

    // The console text always holds a line break, so the multi-line forms apply.
    ConsoleKind kind = ConsoleKindForMode(mode);
    // The casts match %li, which reads a long from the variable arguments.
    if (errorNumber != 0)
        WriteToConsole(kind, "%s \n(Error: %li Filename: %s Line: %li)\n\n", text.c_str(),
                       static_cast<long>(errorNumber), file, static_cast<long>(line));
    else
        WriteToConsole(kind, "%s \n(Filename: %s Line: %li)\n\n", text.c_str(), file, static_cast<long>(line));

    // Every path after the flag is set must reach this line; an early return would silence the
    // thread for good.
    t_Dispatching = false;
}

// The first match wins, so the order of tests ranks the bits: kLogModeError | kLogModeAssert (0x3)
// gives kLogTypeError.
LogType LogTypeForMode(int mode)
{
    if (mode & kLogModeException)
        return kLogTypeException;
    if (mode & (kLogModeError | kLogModeFatal | kLogModeRuntimeError | kLogModeScriptError |
                kLogModeScriptCacheError | kLogModeErrorVariant | kLogModeErrorVariant2))
        return kLogTypeError;
    if (mode & kLogModeAssert)
        return kLogTypeAssert;
    if (mode & (kLogModeWarningVariant | kLogModeScriptWarning | kLogModeWarningVariant2))
        return kLogTypeWarning;
    return kLogTypeLog;
}

// Ranks the bits differently from LogTypeForMode: 0x3 gives kConsoleAssert here, and 0x5 gives
// kConsoleLog though its log type is an error. Exceptions and a mode of 0 reach the final
// kConsoleError.
ConsoleKind ConsoleKindForMode(int mode)
{
    if (mode & (kLogModeLog | kLogModeScriptLog))
        return kConsoleLog;
    // Every warning bit prints as a warning, 0x1000 included.
    if (mode & (kLogModeWarningVariant | kLogModeScriptWarning | kLogModeWarningVariant2))
        return kConsoleWarning;
    if (mode & kLogModeAssert)
        return kConsoleAssert;
    return kConsoleError;
}

void WriteLogEntry(const char* message, int errorNumber, const char* file, int line, int mode,
                   int instanceID, int identifier)
{
    // Done before the hook runs, so that the hook and the later %s formats never get a null
    // string.
    if (message == nullptr)
        message = "";
    if (file == nullptr)
        file = "";
    LogEntryHook hook = s_LogEntryHook.load();
    if (hook != nullptr && !hook(message, file, line, mode))
        return;
    DispatchLogEntry(message, nullptr, nullptr, errorNumber, file, line, mode, instanceID, identifier);
}

void PrintToConsole(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteToConsoleV(kConsolePlain, format, args);
    va_end(args);
}

void WriteToConsoleV(int consoleKind, const char* format, va_list args)
{
    FILE* output = SavedStandardOutput();
    ConsoleHook hook = s_ConsoleHook.load();
    if (hook != nullptr)
    {
        // The hook gets a copy, since vfprintf below still needs the arguments from the start.
        va_list hookArgs;
        va_copy(hookArgs, args);
        hook(consoleKind, format, hookArgs);
        va_end(hookArgs);
    }
    if (output == nullptr)
        return;
    // One locked write, so that lines of other threads do not come between the tag and its text.
    flockfile(output);
    fputs(ConsoleKindTag(consoleKind), output);
    vfprintf(output, format, args);
    fflush(output);
    funlockfile(output);
}

// Runs of line breaks count as one, so blank lines vanish. With a maximum of 4, "abcdef\n\ngh"
// prints as "abcd", "ef" and "gh".
void PrintLongText(const char* text, int maxLineLength)
{
    const size_t maximum = maxLineLength == -1 ? 1023 : static_cast<size_t>(maxLineLength);
    if (text == nullptr || maximum == 0)
        return;
    auto isLineBreak = [](char c) { return c == '\n' || c == '\r'; };
    while (isLineBreak(*text))
        ++text;
    while (*text != '\0')
    {
        size_t length = strcspn(text, "\r\n");
        // Must be worked out before the clamp, after which a cut line looks the same as a whole
        // one.
        bool endsAtBreak = length <= maximum && isLineBreak(text[length]);
        if (length > maximum)
            length = maximum;
        // Passed through %s so that percent signs in the text print as they are.
        PrintToConsole("%s\n", std::string(text, length).c_str());
        text += length;
        if (endsAtBreak)
            while (isLineBreak(*text))
                ++text;
    }
}

void SetConsoleHook(ConsoleHook hook)
{
    s_ConsoleHook.store(hook);
}

void SetManagedLogCallback(ManagedLogCallback callback, bool threaded)
{
    // The flag goes first: DispatchLogEntry loads the callback and then the flag, so a thread that
    // sees the new callback also sees its flag.
    s_ManagedLogCallbackThreaded.store(threaded);
    s_ManagedLogCallback.store(callback);
}

void SetLogEntryHook(LogEntryHook hook)
{
    s_LogEntryHook.store(hook);
}

// A listener added twice is called twice for each entry, and RemoveLogListener takes out one
// registration at a time.
void AddLogListener(LogListener listener)
{
    if (s_LogListeners == nullptr)
        s_LogListeners = new std::vector<LogListener>();
    s_LogListeners->push_back(listener);
}

void RemoveLogListener(LogListener listener)
{
    if (s_LogListeners == nullptr)
        return;
    for (auto it = s_LogListeners->begin(); it != s_LogListeners->end(); ++it)
        if (*it == listener)
        {
            s_LogListeners->erase(it);
            // Leaves at once, because erase invalidates the iterator.
            return;
        }
}

void DestroyLogListeners()
{
    delete s_LogListeners;
    // With the pointer null, later entries skip the listeners and AddLogListener can start a new
    // list.
    s_LogListeners = nullptr;
}

int CallAssemblyReloadHook(int value)
{
    return value;
}

void LogErrorString(const char* message, int line, int instanceID)
{
    LogWithMode(message, line, instanceID, kLogModeError);
}

void LogWarningString(const char* message, int line, int instanceID)
{
    LogWithMode(message, line, instanceID, kLogModeScriptWarning);
}

void LogAssertString(const char* message, int line, int instanceID)
{
    LogWithMode(message, line, instanceID, kLogModeAssert);
}

void LogString(const char* message, int line, int instanceID)
{
    LogWithMode(message, line, instanceID, kLogModeLog);
}
