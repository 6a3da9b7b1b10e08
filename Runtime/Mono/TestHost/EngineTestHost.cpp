// tarnu_engine_test_host: starts the engine without graphics, loads a test assembly and runs its
// NUnit-attributed fixtures in-process, one line per result and "N passed, N failed" at the end.
//
//   tarnu_engine_test_host [--list] [--run <name>] [--data <folder>] [--assemblies <a.dll,b.dll>]
//                          [--search <folder>] [--check-internal-calls] <test assembly>
//
// --list prints "TEST <Namespace.Fixture.Method>" lines; --run runs one test, fixture or case.
// The exit status is 0 only when every selected test passed and, with --check-internal-calls,
// every internal call the loaded assemblies declare is registered.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Mono/TestHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
struct HostArguments
{
    bool list = false;
    bool checkInternalCalls = false;
    std::string filter;
    std::string testAssembly;
    EngineTestOptions engine;
};

bool ParseArguments(int argc, char** argv, HostArguments& arguments)
{
    arguments.engine.dataFolder = TARNU_DEFAULT_DATA_FOLDER;
    arguments.engine.assemblies = { "TarnuEngine.dll" };
    for (int i = 1; i < argc; ++i)
    {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--list")
            arguments.list = true;
        else if (option == "--check-internal-calls")
            arguments.checkInternalCalls = true;
        else if (option == "--run" && hasValue)
            arguments.filter = argv[++i];
        else if (option == "--data" && hasValue)
            arguments.engine.dataFolder = argv[++i];
        else if (option == "--assemblies" && hasValue)
            arguments.engine.assemblies = SplitString(argv[++i], ',');
        else if (option == "--search" && hasValue)
            arguments.engine.searchFolders.push_back(argv[++i]);
        else if (option[0] != '-' && arguments.testAssembly.empty())
            arguments.testAssembly = option;
        else
            return false;
    }
    return !arguments.testAssembly.empty();
}

// Every internal call declared by the engine's assemblies and the test assembly has a native half.
bool InternalCallsRegistered(MonoImage* testImage)
{
    std::vector<MonoImage*> images = { testImage };
    MonoManager* manager = GetTestMonoManager();
    for (size_t i = 0; i < manager->GetAssemblyNames().size(); ++i)
    {
        if (MonoImage* image = manager->GetAssemblyImage(static_cast<int>(i)))
            images.push_back(image);
    }
    bool complete = true;
    for (MonoImage* image : images)
    {
        for (const std::string& name : FindUnregisteredInternalCalls(image))
        {
            std::printf("FAIL internal call %s of %s is not registered\n", name.c_str(), mono_image_get_name(image));
            complete = false;
        }
    }
    return complete;
}

int RunTests(const HostArguments& arguments)
{
    MonoAssembly* runner = mono_domain_assembly_open(mono_domain_get(), TARNU_TEST_RUNNER_ASSEMBLY);
    MonoAssembly* tests = mono_domain_assembly_open(mono_domain_get(), arguments.testAssembly.c_str());
    if (runner == nullptr || tests == nullptr)
    {
        std::printf("Cannot load %s\n", runner == nullptr ? TARNU_TEST_RUNNER_ASSEMBLY : arguments.testAssembly.c_str());
        return 1;
    }
    MonoClass* klass = mono_class_from_name(mono_assembly_get_image(runner), "TarnuEngineTests", "EngineTestRunner");
    MonoMethod* run = klass != nullptr ? mono_class_get_method_from_name(klass, "Run", 3) : nullptr;
    if (run == nullptr)
    {
        std::printf("The test runner has no EngineTestRunner.Run\n");
        return 1;
    }
    bool complete = arguments.list || !arguments.checkInternalCalls || InternalCallsRegistered(mono_assembly_get_image(tests));

    MonoBoolean listOnly = arguments.list ? 1 : 0;
    void* parameters[] = { NewManagedStringUTF8(arguments.testAssembly.c_str()), NewManagedStringUTF8(arguments.filter.c_str()), &listOnly };
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(run, nullptr, parameters, &exception);
    if (exception != nullptr)
    {
        ReportManagedException(exception, 0, "The test runner failed: ");
        return 1;
    }
    int failures = *static_cast<int*>(mono_object_unbox(result));
    return failures == 0 && complete ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    HostArguments arguments;
    if (!ParseArguments(argc, argv, arguments))
    {
        std::fprintf(stderr, "usage: %s [--list] [--run <name>] [--data <folder>] [--assemblies <a.dll,...>] [--search <folder>] "
                             "[--check-internal-calls] <test assembly>\n", argv[0]);
        return 2;
    }
    if (!StartEngineForManagedTests(arguments.engine))
        return 1;
    int status = RunTests(arguments);
    std::fflush(stdout);
    StopEngineForManagedTests();
    return status;
}
