/*
 * Prepares the process for the scripting tests and gives them their shared helpers. Before the
 * tests run, an environment copies the fixture assemblies into a temporary folder, starts the
 * engine on it and registers the native functions that the fixtures call; afterwards it stops the
 * engine and deletes the folder. Log capturing works through hooks that write into file-level
 * buffers, so all ScriptingLogCapture objects see the same entries. The lookup helpers go through
 * the started engine's manager and may be used only after the environment is set up.
 */
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

// Imported by the natives fixture from "__Internal"; found through the executable's symbols.
extern "C" __attribute__((visibility("default"))) int TarnuFixtureNativeAdd(int a, int b) { return a + b; }

namespace
{
std::string gDataFolder;
std::vector<CapturedEntry> gEntries;
std::string gConsole;
// Number of live captures. The hooks are installed on the step from 0 to 1 and removed on the step
// back to 0.
int gCaptureDepth = 0;
// Nothing resets this, so a test has to compare the values before and after a raise.
int gRaiserDestructorRuns = 0;

// Stands in a function that raises. Its count shows whether the raise unwinds the C++ frame and
// runs destructors, or leaves the frame without them.
struct DestructorProbe
{
    ~DestructorProbe() { ++gRaiserDestructorRuns; }
};

int FixtureRaise(int which, MonoString* message)
{
    DestructorProbe probe;
    EngineString text = ScriptingStringToEngineString(message);
    switch (which)
    {
        // The text goes in as an argument of "%s" and never as the format, so a percent sign in a
        // message stays as it is.
        case 0: return RaiseNullReferenceException("%s", text.c_str());
        case 1: return RaiseNullReferenceExceptionNoMessage();
        case 2: return RaiseIndexOutOfRangeException("%s", text.c_str());
        case 3: return RaiseSecurityException("%s", text.c_str());
        case 4: return RaiseTarnuException("%s", text.c_str());
        case 5: return RaiseSystemException("ArgumentException", "%s", text.c_str());
        default: return RaiseManagedException("System.IO", "IOException", "%s", text.c_str());
    }
}

// The length must not be negative: the cast would turn it into an enormous size.
int FixtureRaiseLongMessage(int length)
{
    std::string text(static_cast<size_t>(length), 'x');
    return RaiseTarnuException("%s", text.c_str());
}

MonoBoolean FixtureToObjectChecked(MonoObject* wrapper, int classID)
{
    Object* object = ScriptingObjectToObjectChecked(wrapper, classID);
    if (object == nullptr)
        return false;
    return true;
}

// Any nonzero value counts as true, and the result is exactly 0 or 1.
MonoBoolean FixtureNegate(MonoBoolean value) { return value ? 0 : 1; }

bool CaptureHook(const char* message, const char*, int, int mode)
{
    // The log type of -1 marks an entry from the log hook; the managed callback below marks its
    // entries with a mode of -1 instead.
    gEntries.push_back(CapturedEntry{ message, mode, "", -1 });
    return false;
}

void CaptureManagedCallback(const char* message, const char* stackTrace, int logType)
{
    // HasEntry with a real mode does not match these entries; Count finds them, as it compares the
    // message alone. A message that arrives by both routes is stored twice.
    gEntries.push_back(CapturedEntry{ message, -1, stackTrace, logType });
}

void CaptureConsole(int, const char* format, va_list args)
{
    // A single console message is cut after 8191 characters, since vsnprintf keeps one byte for
    // the terminator.
    char buffer[8192];
    vsnprintf(buffer, sizeof(buffer), format, args);
    gConsole += buffer;
}

// Returns void because the fatal checks need it. They leave just this function, so SetUp goes on
// to its next step after a failed copy.
void CopyFixture(const char* name, const std::string& target)
{
    TempEngineString bytes;
    ASSERT_TRUE(ReadFileToString(JoinPath(TARNU_FIXTURE_DIR, name), bytes)) << name;
    ASSERT_TRUE(WriteBufferToFile(bytes.data(), bytes.size(), target));
}

// Google Test owns the registered object and calls SetUp before the tests and TearDown after them.
class ScriptingEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/tarnu-scripting-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        gDataFolder = pattern;
        std::string managed = JoinPath(gDataFolder, "Managed");
        ASSERT_EQ(mkdir(managed.c_str(), 0755), 0);
        CopyFixture("ScriptingFixtureEngine.dll", JoinPath(managed, "ScriptingFixtureEngine.dll"));
        CopyFixture("ScriptingFixtureScripts.dll", JoinPath(managed, "ScriptingFixtureScripts.dll"));
        CopyFixture("ScriptingFixtureNatives.dll", JoinPath(managed, "ScriptingFixtureNatives.dll"));
        // Written with its terminating zero, 16 bytes in all. The file must exist and be no
        // assembly, so that skipping entry 1 can be told from skipping a missing file.
        const char garbage[] = "not an assembly";
        ASSERT_TRUE(WriteBufferToFile(garbage, sizeof(garbage), JoinPath(managed, "Entry1.dll")));

        EngineTestOptions options;
        options.dataFolder = gDataFolder;
        // The tests rely on these positions: engine 0, garbage 1, scripts 2, natives 3, and a file
        // at 4 that is never copied. A new order would change the expected masks and indices.
        options.assemblies = { "ScriptingFixtureEngine.dll", "Entry1.dll", "ScriptingFixtureScripts.dll",
                               "ScriptingFixtureNatives.dll", "Absent.dll" };
        ASSERT_TRUE(StartEngineForManagedTests(options));
        // Full success is possible although two entries cannot be loaded, because the default mask
        // selects neither of them.
        ASSERT_EQ(GetTestReloadResult(), MonoManager::kAllAssembliesLoaded);

        // Each name joins namespace, class and method, and the function's parameters must match
        // the managed declaration, as the cast to a plain pointer removes every compile-time
        // check.
        RegisterInternalCall("TarnuEngine.FixtureNatives::Raise", reinterpret_cast<const void*>(FixtureRaise));
        RegisterInternalCall("TarnuEngine.FixtureNatives::RaiseLongMessage", reinterpret_cast<const void*>(FixtureRaiseLongMessage));
        RegisterInternalCall("TarnuEngine.FixtureNatives::ToObjectChecked", reinterpret_cast<const void*>(FixtureToObjectChecked));
        RegisterInternalCall("TarnuEngine.FixtureNatives::Negate", reinterpret_cast<const void*>(FixtureNegate));
    }

    void TearDown() override
    {
        // The engine stops first, since it was started on the folder that is deleted next.
        StopEngineForManagedTests();
        RemovePathRecursive(gDataFolder);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new ScriptingEnvironment);
}

const std::string& TestDataFolder() { return gDataFolder; }
// Dereferences the host's pointer, so it must not be called before the engine has started, for
// example from a static initialiser.
MonoManager& TestManager() { return *GetTestMonoManager(); }

// Returns null after recording the failure, so a caller that goes on has to cope with null.
ScriptingClass* FixtureClass(const char* nameSpace, const char* name)
{
    ScriptingClass* klass = TestManager().FindClass(nameSpace, name);
    EXPECT_NE(klass, nullptr) << nameSpace << "." << name;
    return klass;
}

// Works for static methods, as no target is passed. The number of arguments picks the overload,
// and value types are given by address. A managed exception fails the test.
MonoObject* CallFixture(const char* nameSpace, const char* className, const char* method, std::vector<void*> arguments)
{
    ScriptingClass* klass = FixtureClass(nameSpace, className);
    MonoMethod* found = klass != nullptr ? mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size())) : nullptr;
    EXPECT_NE(found, nullptr) << className << "." << method;
    if (found == nullptr)
        return nullptr;
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(found, nullptr, arguments.data(), &exception);
    EXPECT_EQ(exception, nullptr) << className << "." << method << " threw";
    return result;
}

std::string ManagedToString(MonoObject* string)
{
    // The converted string is a temporary that lives until the return value has been copied from
    // it. The copy ends at the first zero character.
    return ScriptingStringToEngineString(reinterpret_cast<MonoString*>(string)).c_str();
}

// Only the outermost capture clears the buffers and installs the hooks. A nested one goes on with
// what is already there, so its entries include those from before it began.
ScriptingLogCapture::ScriptingLogCapture()
{
    if (gCaptureDepth++ != 0)
        return;
    gEntries.clear();
    gConsole.clear();
    SetLogEntryHook(CaptureHook);
    SetManagedLogCallback(CaptureManagedCallback, true);
    SetConsoleHook(CaptureConsole);
}

ScriptingLogCapture::~ScriptingLogCapture()
{
    // The buffers are kept here and cleared when the next outermost capture starts.
    if (--gCaptureDepth != 0)
        return;
    SetLogEntryHook(nullptr);
    SetManagedLogCallback(nullptr, false);
    SetConsoleHook(nullptr);
}

const std::vector<CapturedEntry>& ScriptingLogCapture::Entries() const { return gEntries; }
const std::string& ScriptingLogCapture::Console() const { return gConsole; }

// Compares whole messages, not parts, and counts an entry whatever its mode.
int ScriptingLogCapture::Count(const std::string& message) const
{
    int count = 0;
    for (const CapturedEntry& entry : gEntries)
        count += entry.message == message ? 1 : 0;
    return count;
}

bool ScriptingLogCapture::HasEntry(const std::string& message, int mode) const
{
    for (const CapturedEntry& entry : gEntries)
    {
        if (entry.message == message && entry.mode == mode)
            return true;
    }
    return false;
}

int RaiserDestructorRuns() { return gRaiserDestructorRuns; }
