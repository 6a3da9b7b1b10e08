/*
 * Checks how a managed exception becomes a log entry: which source location is picked from the
 * stack text, what the message and stack look like, and what is logged when the report itself
 * cannot be made. The report tests build an exception with a chosen message and stack through a
 * managed fixture, pass it to ReportManagedException and then read the entries and console text
 * that a ScriptingLogCapture collected. The capture has to exist before the report is made.
 */
#include <thread>

#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

TEST(ExtractFileAndLineFromStackTrace, StackTextFixtures)
{
    const std::string project = GetWorkingFolder();
    struct Case
    {
        std::string text;
        bool result;
        std::string file;
        int line;
    };
    const Case cases[] = {
        { "Foo.Bar () (at Assets/Scripts/Foo.cs:42)\n", false, "Assets/Scripts/Foo.cs", 42 },
        { "A () (at /usr/src/engine/A.cs:10)\nB () (at Assets/B.cs:7)\n", true, "Assets/B.cs", 7 },
        { "A () (at /x/A.cs:1)\nB () (at /y/B.cs:2)\n", true, "/x/A.cs", 1 },
        { "A () (at /x/A.cs:1)\nB () (at /y/B.cs:2)\nC () (at Assets/C.cs:3)\n", true, "Assets/C.cs", 3 },
        { "no location here", false, "untouched", -1 },
        { "A () (at Assets/NoColon.cs)", false, "untouched", -1 },
        { "A () (at Assets\\Dir\\C.cs:5)", false, "Assets/Dir/C.cs", 5 },
        { "A () (at " + project + "/Assets/D.cs:3)\nB () (at Assets/E.cs:4)", false, project + "/Assets/D.cs", 3 },
        { "A () (at Assets/F.cs:12abc)", false, "Assets/F.cs", 12 },
        { "A () (at C:\\Work\\G.cs:8)", false, "C", 0 },
    };
    for (const Case& c : cases)
    {
        // These starting values show up again in the rows without a usable location, which proves
        // that the outputs are left alone there.
        std::string file = "untouched";
        int line = -1;
        EXPECT_EQ(ExtractFileAndLineFromStackTrace(c.text.c_str(), line, file), c.result) << c.text;
        EXPECT_EQ(file, c.file) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
    }
}

namespace
{
MonoObject* ExceptionWithStack(const char* message, const char* stack)
{
    return CallFixture("ScriptingFixtures", "Exceptions", "WithStack", { NewManagedStringUTF8(message), NewManagedStringUTF8(stack) });
}

void SetFailExtraction(bool fail)
{
    ScriptingClass* utility = FixtureClass("TarnuEngine", "StackTraceUtility");
    // The runtime copies the field's width from this address, so the value has to be a
    // MonoBoolean. The field is static and keeps its value for later tests until it is set back.
    MonoBoolean value = fail;
    mono_field_static_set_value(mono_class_vtable(mono_domain_get(), utility), mono_class_get_field_from_name(utility, "FailExtraction"), &value);
}
}

TEST(ReportManagedException, OneEntryWithMessageProcessedStackAndLocation)
{
    ScriptingLogCapture log;
    // The bracketed marker is there to tell the two texts apart: the entry's stack has lost it,
    // while the console still shows it.
    MonoObject* exception = ExceptionWithStack("went wrong", "Game.Update () [processed-away](at /opt/engine/X.cs:9)\nGame.Tick () (at Assets/Game.cs:21)\n");
    ReportManagedException(exception, 0, "While ticking: ");
    ASSERT_EQ(log.Entries().size(), 1u);
    const CapturedEntry& entry = log.Entries()[0];
    EXPECT_EQ(entry.message, "While ticking: InvalidOperationException: went wrong");
    EXPECT_EQ(entry.logType, kLogTypeException);
    EXPECT_EQ(entry.stack, "Game.Update () (at /opt/engine/X.cs:9)\nGame.Tick () (at Assets/Game.cs:21)\n");
    // The console line carries the raw stack and the location of the first project frame.
    EXPECT_NE(log.Console().find("[processed-away]"), std::string::npos);
    EXPECT_NE(log.Console().find("(Filename: Assets/Game.cs Line: 21)"), std::string::npos);
}

TEST(ReportManagedException, WithoutStackTextTheLocationIsEmpty)
{
    ScriptingLogCapture log;
    ReportManagedException(ExceptionWithStack("quiet", ""), 0, "");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "InvalidOperationException: quiet");
    EXPECT_EQ(log.Entries()[0].stack, "");
    // An empty file name leaves two spaces between the labels, and the line keeps the value -1.
    EXPECT_NE(log.Console().find("(Filename:  Line: -1)"), std::string::npos);
}

TEST(ReportManagedException, AnExceptionWhileExtractingReplacesTheReport)
{
    ScriptingLogCapture log;
    SetFailExtraction(true);
    ReportManagedException(ExceptionWithStack("first", "(at Assets/A.cs:1)"), 0, "");
    // Switched back before the first assertion that can leave the test, so a failure cannot make
    // later reports fail too.
    SetFailExtraction(false);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "Couldn't extract exception string from exception (another exception of class 'ArgumentException' was thrown while processing the stack trace)");
    EXPECT_EQ(log.Entries()[0].mode, kLogModeError);
}

TEST(ReportManagedException, AnUnattachedThreadOnlyLogsTheRefusal)
{
    ScriptingLogCapture log;
    MonoObject* exception = ExceptionWithStack("elsewhere", "(at Assets/A.cs:1)");
    // A new std::thread is unknown to the scripting runtime until something attaches it. The
    // exception is therefore made on the test's own thread, and the join comes before the entries
    // are read.
    std::thread worker([&] { ReportManagedException(exception, 0, ""); });
    worker.join();
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Thread is not attached to scripting runtime");
    EXPECT_EQ(log.Entries()[0].mode, kLogModeNotAttachedToScripting);
}
