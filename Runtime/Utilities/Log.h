#pragma once
// The engine log. Every message goes through WriteLogEntry, which classifies it by its mode bits,
// hands it to the script log callback and prints it on the console with its file and line.
// Plain console output goes through PrintToConsole. Callers normally use the helpers at the end.

#include <cstdarg>
#include <string>

// Mode bits of a log entry.
enum LogMode
{
    kLogModeError = 0x1,
    kLogModeAssert = 0x2,
    kLogModeLog = 0x4,
    kLogModeFatal = 0x10,             // with kLogModeError: out-of-memory and temporary-allocator faults
    kLogModeRuntimeError = 0x40,      // error of the script runtime
    kLogModeWarningVariant = 0x80,
    kLogModeScriptError = 0x100,
    kLogModeScriptWarning = 0x200,    // also the engine's plain warning
    kLogModeScriptLog = 0x400,
    kLogModeScriptCacheError = 0x800,
    kLogModeWarningVariant2 = 0x1000,
    kLogModeErrorVariant = 0x2000,
    kLogModeFromScript = 0x4000,      // entry made by a script; no effect on the classification
    kLogModeOutOfMemory = 0x8000,     // with kLogModeFatal | kLogModeError
    kLogModeException = 0x20000,
    kLogModeErrorMarker = 0x40000,    // with kLogModeError; no effect on the classification
    kLogModeErrorVariant2 = 0x100000
};

// The log type passed to the script log callback.
enum LogType
{
    kLogTypeError = 0,
    kLogTypeAssert = 1,
    kLogTypeWarning = 2,
    kLogTypeLog = 3,
    kLogTypeException = 4
};

// The console kind passed to the console hook.
enum ConsoleKind
{
    kConsoleError = 0,
    kConsoleAssert = 1,
    kConsoleWarning = 2,
    kConsoleLog = 3,
    kConsolePlain = 5
};

LogType LogTypeForMode(int mode);
ConsoleKind ConsoleKindForMode(int mode);

// The one log entry point. errorNumber 0 means none; file may be empty; instanceID names the
// object concerned (0 for none); identifier is carried along. Any thread may call it; an entry made
// while the same thread is already dispatching one is dropped.
void WriteLogEntry(const char* message, int errorNumber, const char* file, int line, int mode,
                   int instanceID, int identifier);

// Formats and routes one entry without the log-entry hook (WriteLogEntry's second half). The script
// log callback receives the stack trace (null: empty); the console line carries the raw stack
// trace (null: none) after the message.
void DispatchLogEntry(const char* message, const char* stackTrace, const char* rawStackTrace, int errorNumber,
                      const char* file, int line, int mode, int instanceID, int identifier);

// printf-style console output of kind kConsolePlain.
void PrintToConsole(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The console writer under both: the hook first, then standard output (flushed).
void WriteToConsoleV(int consoleKind, const char* format, va_list args);
// Prints a multi-line text line by line, each piece at most maxLineLength characters
// (1023 when maxLineLength is -1).
void PrintLongText(const char* text, int maxLineLength = -1);

typedef void (*ConsoleHook)(int consoleKind, const char* format, va_list args);
// Called with every console line before standard output; null removes it.
void SetConsoleHook(ConsoleHook hook);

typedef void (*ManagedLogCallback)(const char* message, const char* stackTrace, int logType);
// Installs or clears (null) the script log callback. Unless threaded, only entries made on the
// main thread reach it.
void SetManagedLogCallback(ManagedLogCallback callback, bool threaded);

// Sees each entry before it is dispatched; returning false drops it. Null removes it.
typedef bool (*LogEntryHook)(const char* message, const char* file, int line, int mode);
void SetLogEntryHook(LogEntryHook hook);

// Listeners receive (log type, format, arguments) of every dispatched entry.
typedef void (*LogListener)(int logType, const char* format, va_list args);
void AddLogListener(LogListener listener);
void RemoveLogListener(LogListener listener);
// Releases the listener list (shutdown).
void DestroyLogListeners();

// Called when the script assemblies are loaded; no hook is installed, so it returns its argument.
int CallAssemblyReloadHook(int value);

// ---- Helpers: one entry with no file name, the caller's source line and no object ----

void LogErrorString(const char* message, int line = __builtin_LINE(), int instanceID = 0);
void LogWarningString(const char* message, int line = __builtin_LINE(), int instanceID = 0);
void LogAssertString(const char* message, int line = __builtin_LINE(), int instanceID = 0);
void LogString(const char* message, int line = __builtin_LINE(), int instanceID = 0);
inline void LogErrorString(const std::string& message, int line = __builtin_LINE(), int instanceID = 0)
{
    LogErrorString(message.c_str(), line, instanceID);
}
inline void LogWarningString(const std::string& message, int line = __builtin_LINE(), int instanceID = 0)
{
    LogWarningString(message.c_str(), line, instanceID);
}
inline void LogAssertString(const std::string& message, int line = __builtin_LINE(), int instanceID = 0)
{
    LogAssertString(message.c_str(), line, instanceID);
}
inline void LogString(const std::string& message, int line = __builtin_LINE(), int instanceID = 0)
{
    LogString(message.c_str(), line, instanceID);
}

// Check-log-return: when the condition holds, log the message (a C string or std::string) as an
// error (or warning) at this line and return the value. The _VOID forms return nothing.
#define ERROR_RETURN_IF(condition, message, value) \
    do { if (condition) { LogErrorString((message), __LINE__); return value; } } while (0)
#define ERROR_RETURN_VOID_IF(condition, message) \
    do { if (condition) { LogErrorString((message), __LINE__); return; } } while (0)
#define WARNING_RETURN_IF(condition, message, value) \
    do { if (condition) { LogWarningString((message), __LINE__); return value; } } while (0)
#define WARNING_RETURN_VOID_IF(condition, message) \
    do { if (condition) { LogWarningString((message), __LINE__); return; } } while (0)
// Logs an assert entry when the condition does not hold; execution goes on.
#define ASSERT_LOG(condition, message) \
    do { if (!(condition)) LogAssertString((message), __LINE__); } while (0)
// The same with the source line given explicitly.
#define ERROR_RETURN_IF_LINE(condition, message, value, line) \
    do { if (condition) { LogErrorString((message), (line)); return value; } } while (0)
#define ERROR_RETURN_VOID_IF_LINE(condition, message, line) \
    do { if (condition) { LogErrorString((message), (line)); return; } } while (0)
