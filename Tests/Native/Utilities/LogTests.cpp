/*
 * Follows a log entry through its outlets: the type and console kind picked from its mode bits,
 * the console text, the tagged line on standard output, the managed callback and the listeners.
 * ConsoleCapture collects the console side, while callbacks and listeners are plain functions that
 * record into file-level vectors. Those vectors outlive a test, so the tests that use them clear
 * them first and take their callback or listener out again once they are done with it. Delivery to
 * the callback also depends on the thread, so those tests record the main thread before they log.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/TempFolder.h"

TEST(LogTest, ModeBitsGiveLogTypeAndConsoleKind)
{
    struct Case
    {
        int mode;
        LogType type;
        ConsoleKind kind;
    };
    // Type and console kind are decided separately and rank the bits differently. 0x3 gives the
    // error type but the assert console, 0x82 the assert type but the warning console, and 0x4000
    // alone the log type but the error console. A change to one ranking must not be carried over
    // to the other.
    const Case cases[] = {
        {0x1, kLogTypeError, kConsoleError},       {0x2, kLogTypeAssert, kConsoleAssert},
        {0x4, kLogTypeLog, kConsoleLog},           {0x8011, kLogTypeError, kConsoleError},
        {0x11, kLogTypeError, kConsoleError},      {0x40, kLogTypeError, kConsoleError},
        {0x44, kLogTypeError, kConsoleLog},        {0x80, kLogTypeWarning, kConsoleWarning},
        {0x4100, kLogTypeError, kConsoleError},    {0x4200, kLogTypeWarning, kConsoleWarning},
        {0x4400, kLogTypeLog, kConsoleLog},        {0x804, kLogTypeError, kConsoleLog},
        {0x800, kLogTypeError, kConsoleError},     {0x1000, kLogTypeWarning, kConsoleWarning},
        {0x2000, kLogTypeError, kConsoleError},    {0x20000, kLogTypeException, kConsoleError},
        {0x20004, kLogTypeException, kConsoleLog}, {0x40001, kLogTypeError, kConsoleError},
        {0x100000, kLogTypeError, kConsoleError},  {0x4000, kLogTypeLog, kConsoleError},
        {0x3, kLogTypeError, kConsoleAssert},      {0x82, kLogTypeAssert, kConsoleWarning},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.type, LogTypeForMode(c.mode)) << std::hex << c.mode;
        EXPECT_EQ(c.kind, ConsoleKindForMode(c.mode)) << std::hex << c.mode;
    }
}

TEST(LogTest, ConsoleLinesWithAndWithoutErrorNumber)
{
    ConsoleCapture console;
    // Error number 0 leaves out the "Error:" part, and an empty file name still leaves its two
    // spaces before "Line:".
    WriteLogEntry("Invalid parameter because it was infinity or nan.", 0, "", 134, kLogModeError, 0, 0);
    // The largest 32-bit int must come out whole, neither cut nor negative.
    WriteLogEntry("Could not open", 7, "Runtime/Mono/MonoScriptCache", 2147483647, kLogModeLog, 0, 0);
    std::vector<ConsoleCapture::Line> lines = console.Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(kConsoleError, lines[0].kind);
    EXPECT_EQ("Invalid parameter because it was infinity or nan.\n \n(Filename:  Line: 134)\n\n", lines[0].text);
    EXPECT_EQ(kConsoleLog, lines[1].kind);
    EXPECT_EQ("Could not open\n \n(Error: 7 Filename: Runtime/Mono/MonoScriptCache Line: 2147483647)\n\n",
              lines[1].text);
}

// What standard output shows while the body runs (its descriptor redirected to a file).
template <typename Body>
std::string StandardOutputOf(Body body)
{
    TempFolder folder;
    std::string path = folder.Path() + "/out.txt";
    // Text buffered before the redirect would otherwise be flushed into the file and returned as
    // the body's output.
    fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int file = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    EXPECT_GE(file, 0);
    dup2(file, STDOUT_FILENO);
    body();
    // Must happen while the descriptor still points at the file; text left in the buffer would go
    // to the real output and be missing from the result.
    fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(file);
    std::string text;
    // If the file can't be opened the result is an empty string.
    if (FILE* in = fopen(path.c_str(), "r"))
    {
        char buffer[512];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, n);
        fclose(in);
    }
    return text;
}

TEST(LogTest, StandardOutputLinesStartWithTheirKind)
{
    ConsoleCapture console;
    std::string out = StandardOutputOf([] {
        WriteLogEntry("broken", 0, "", 1, kLogModeError, 0, 0);
        WriteLogEntry("careful", 0, "", 2, kLogModeScriptWarning, 0, 0);
        WriteLogEntry("noted", 0, "", 3, kLogModeLog, 0, 0);
        WriteLogEntry("checked", 0, "", 4, kLogModeAssert, 0, 0);
        // Plain console text gets no tag, but it still reaches the capture, which is why five
        // lines are counted below.
        PrintToConsole("plain %d\n", 5);
    });
    EXPECT_EQ("error: broken\n \n(Filename:  Line: 1)\n\n"
              "warning: careful\n \n(Filename:  Line: 2)\n\n"
              "log: noted\n \n(Filename:  Line: 3)\n\n"
              "assert: checked\n \n(Filename:  Line: 4)\n\n"
              "plain 5\n",
              out);
    // The hook gets the text without the tag.
    ASSERT_EQ(5u, console.Lines().size());
    EXPECT_EQ("broken\n \n(Filename:  Line: 1)\n\n", console.Lines()[0].text);
}

TEST(LogTest, HelpersLogAtTheCallersLine)
{
    ConsoleCapture console;
    // The call has to stay on the very next line, since its own line number is what the message
    // must carry.
    int line = __LINE__ + 1;
    LogWarningString(std::string("careful"));
    ASSERT_EQ(1u, console.Lines().size());
    EXPECT_EQ(kConsoleWarning, console.Lines()[0].kind);
    EXPECT_TRUE(console.Contains("careful\n \n(Filename:  Line: " + std::to_string(line) + ")"));

    // The macro returns from the function that uses it: 2 passes and gives 4, while -3 logs the
    // text and gives -1 instead of -6.
    auto refuse = [](int value) {
        ERROR_RETURN_IF(value < 0, "negative value", -1);
        return value * 2;
    };
    EXPECT_EQ(4, refuse(2));
    EXPECT_EQ(-1, refuse(-3));
    EXPECT_TRUE(console.Contains("negative value"));
}

namespace
{
// Holds the texts as strings, so a record doesn't depend on the callback's pointers after the
// call.
struct ScriptEntry
{
    std::string message;
    std::string stackTrace;
    int type;
};
// A worker may append here without a lock because the tests read it only after that thread has
// been waited for.
std::vector<ScriptEntry> s_ScriptEntries;

void RecordScriptEntry(const char* message, const char* stackTrace, int type)
{
    s_ScriptEntries.push_back(ScriptEntry{message, stackTrace, type});
}

// Records the outer entry first, then logs while that entry is still being dispatched.
void LoggingScriptCallback(const char* message, const char* stackTrace, int type)
{
    RecordScriptEntry(message, stackTrace, type);
    WriteLogEntry("logged from inside the callback", 0, "", 1, kLogModeLog, 0, 0);
}

int WarnFromWorker(void*)
{
    WriteLogEntry("worker warning", 0, "", 5, 0x200, 0, 0);
    return 0;
}

void WarnOnWorkerThread()
{
    Thread worker;
    worker.Run(WarnFromWorker, nullptr);
    worker.WaitForExit();
}
}

TEST(LogTest, ScriptCallbackGetsMainThreadEntriesUnlessThreaded)
{
    RecordMainThread();
    s_ScriptEntries.clear();
    ConsoleCapture console;

    // With false, the worker's entry reaches the console but not the callback, so one record is
    // expected from two entries. With true, the same worker's entry is delivered too and makes the
    // second record.
    SetManagedLogCallback(RecordScriptEntry, false);
    WriteLogEntry("from main", 0, "", 3, 0x4100, 0, 0);
    WarnOnWorkerThread();
    ASSERT_EQ(1u, s_ScriptEntries.size());
    EXPECT_EQ("from main", s_ScriptEntries[0].message);
    EXPECT_EQ("", s_ScriptEntries[0].stackTrace);
    EXPECT_EQ(kLogTypeError, s_ScriptEntries[0].type);
    EXPECT_TRUE(console.Contains("worker warning"));

    SetManagedLogCallback(RecordScriptEntry, true);
    WarnOnWorkerThread();
    ASSERT_EQ(2u, s_ScriptEntries.size());
    EXPECT_EQ(kLogTypeWarning, s_ScriptEntries[1].type);

    // A null callback ends delivery, so the count stays at 2.
    SetManagedLogCallback(nullptr, false);
    WriteLogEntry("nobody listens", 0, "", 3, kLogModeLog, 0, 0);
    EXPECT_EQ(2u, s_ScriptEntries.size());
}

TEST(LogTest, EntryMadeWhileDispatchingIsDropped)
{
    RecordMainThread();
    s_ScriptEntries.clear();
    ConsoleCapture console;
    SetManagedLogCallback(LoggingScriptCallback, false);
    WriteLogEntry("outer", 0, "", 1, kLogModeError, 0, 0);
    SetManagedLogCallback(nullptr, false);
    ASSERT_EQ(1u, console.Lines().size());
    EXPECT_FALSE(console.Contains("inside the callback"));
    // The mark is cleared afterwards: the next entry goes through.
    WriteLogEntry("next", 0, "", 1, kLogModeError, 0, 0);
    EXPECT_EQ(2u, console.Lines().size());
}

namespace
{
std::vector<std::string> s_ListenerTexts;
// Keeps the type as a number in front of the text, and at most 255 characters of the text because
// of the buffer.
void RecordListener(int type, const char* format, va_list args)
{
    char buffer[256];
    vsnprintf(buffer, sizeof(buffer), format, args);
    s_ListenerTexts.push_back(std::to_string(type) + ":" + buffer);
}
}

TEST(LogTest, ListenersGetTheEntryWithItsErrorNumber)
{
    s_ListenerTexts.clear();
    ConsoleCapture console;
    AddLogListener(RecordListener);
    WriteLogEntry("failed", 12, "", 1, kLogModeError, 0, 0);
    WriteLogEntry("fine", 0, "", 1, kLogModeLog, 0, 0);
    DestroyLogListeners();
    WriteLogEntry("after", 0, "", 1, kLogModeLog, 0, 0);
    ASSERT_EQ(2u, s_ListenerTexts.size());
    // Listeners get a text of their own: the error number follows the message in brackets, there
    // is no file or line, and number 0 adds nothing. "after" is missing because the listeners were
    // destroyed before it.
    EXPECT_EQ("0:failed (Error: 12)\n\n", s_ListenerTexts[0]);
    EXPECT_EQ("3:fine\n\n", s_ListenerTexts[1]);
}

TEST(LogTest, PrintLongTextCutsLinesIntoPieces)
{
    {
        ConsoleCapture console;
        std::string text(3000, 'x');
        // With -1 a piece holds up to 1023 characters plus a newline: 3000 splits into 1023, 1023
        // and 954, giving sizes 1024, 1024 and 955.
        PrintLongText(text.c_str(), -1);
        std::vector<ConsoleCapture::Line> lines = console.Lines();
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ(1024u, lines[0].text.size());
        EXPECT_EQ(1024u, lines[1].text.size());
        EXPECT_EQ(955u, lines[2].text.size());
        EXPECT_EQ(kConsolePlain, lines[2].kind);
    }
    {
        ConsoleCapture console;
        // At 6 characters a piece, "GL_two_long" becomes "GL_two" and "_long". Carriage returns
        // and newlines both end a line, empty lines vanish, and each piece gets one newline.
        PrintLongText("\r\n\nGL_one\r\n\r\nGL_two_long\nGL\r", 6);
        std::vector<std::string> texts;
        for (const ConsoleCapture::Line& line : console.Lines())
            texts.push_back(line.text);
        EXPECT_EQ((std::vector<std::string>{"GL_one\n", "GL_two\n", "_long\n", "GL\n"}), texts);
    }
}
