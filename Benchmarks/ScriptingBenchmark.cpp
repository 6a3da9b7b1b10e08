// Calls from native code into managed methods: the direct entry of a parameterless instance
// method against the runtime's generic invoke, cached method lookups against the runtime's lookup
// by name, and wrapper conversion through the cached pointer against the instance-id lookup.

#include <sys/stat.h>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
// Times calls into managed methods, method lookups and wrapper conversion, each as a pair of a
// fast path and a slower one. Two fixture assemblies are copied into a fresh temporary folder and
// the engine is started on it; main does this before any benchmark runs, because they all reach
// classes and methods through the test mono manager it sets up. A failed step makes main return 1
// without running a benchmark.
bool StartWithFixtures()
{
    // A writable array, because mkdtemp replaces the X characters in place; afterwards it holds
    // the path of the folder.
    char pattern[] = "/tmp/tarnu-scripting-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return false;
    std::string managed = JoinPath(pattern, "Managed");
    mkdir(managed.c_str(), 0755);
    for (const char* name : { "ScriptingFixtureEngine.dll", "ScriptingFixtureScripts.dll" })
    {
        TempEngineString bytes;
        if (!ReadFileToString(JoinPath(TARNU_FIXTURE_DIR, name), bytes) || !WriteBufferToFile(bytes.data(), bytes.size(), JoinPath(managed, name)))
            return false;
    }
    EngineTestOptions options;
    options.dataFolder = pattern;
    options.assemblies = { "ScriptingFixtureEngine.dll", "", "ScriptingFixtureScripts.dll" };
    return StartEngineForManagedTests(options) && GetTestReloadResult() == MonoManager::kAllAssembliesLoaded;
}

ScriptingClass* Targets() { return GetTestMonoManager()->FindClass("ScriptingFixtures", "Targets"); }

ScriptMethodHandle* Nothing()
{
    // Goes through the method cache, so the handle belongs to the cache and callers must not alter
    // it.
    return GetTestMonoManager()->GetScriptingMethodCache().FindMethodInClass(Targets(), "Nothing", kLookupInstanceOnly);
}

void BM_InvokeDirectEntry(benchmark::State& state)
{
    ScriptingInvocation invocation(Nothing());
    invocation.target = ScriptingObjectNew(Targets());
    for (auto _ : state)
        benchmark::DoNotOptimize(invocation.Run());
}
BENCHMARK(BM_InvokeDirectEntry);

void BM_InvokeRuntimeInvoke(benchmark::State& state)
{
    // A copy, so that turning off the direct entry here leaves the cached handle used by
    // BM_InvokeDirectEntry as it was.
    ScriptMethodHandle generic = *Nothing();
    generic.directEntry = nullptr;
    // The due flag goes along with the pointer, so the copy neither has a direct entry nor is
    // marked as awaiting one. The complement is computed as an int, hence the cast back to eight
    // bits.
    generic.flags &= uint8_t(~ScriptMethodHandle::kDirectEntryDue);
    ScriptingInvocation invocation(&generic);
    invocation.target = ScriptingObjectNew(Targets());
    for (auto _ : state)
        benchmark::DoNotOptimize(invocation.Run());
}
BENCHMARK(BM_InvokeRuntimeInvoke);

void BM_CachedMethodLookup(benchmark::State& state)
{
    ScriptingMethodCache& cache = GetTestMonoManager()->GetScriptingMethodCache();
    ScriptingClass* klass = Targets();
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.FindMethodInClass(klass, "TakeOne", kLookupAnyMethod));
}
BENCHMARK(BM_CachedMethodLookup);

void BM_RuntimeMethodLookup(benchmark::State& state)
{
    ScriptingClass* klass = Targets();
    // A parameter count of -1 makes Mono match the name whatever the number of parameters, the
    // counterpart of kLookupAnyMethod in the cached lookup.
    for (auto _ : state)
        benchmark::DoNotOptimize(mono_class_get_method_from_name(klass, "TakeOne", -1));
}
BENCHMARK(BM_RuntimeMethodLookup);

void BM_WrapperToObject(benchmark::State& state)
{
    Object* object = ProduceObjectOfClass(ClassID_GameObject, 0, kMemBaseObject, CreationModeDefault);
    MonoObject* wrapper = GetOrCreateManagedObject(object);
    bool cached = state.range(0) != 0;
    // Argument 1 keeps the cached pointer; argument 0 clears it, so each conversion has to find
    // the object by its instance id.
    if (!cached)
        ScriptingObjectSetCachedPtr(wrapper, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriptingObjectToObject(wrapper, ClassID_GameObject));
    // Links the wrapper to its object again before the deletion, so both variants tear down from
    // the same state.
    ScriptingObjectSetCachedPtr(wrapper, object);
    DeleteObject(object);
}
BENCHMARK(BM_WrapperToObject)->Arg(1)->Arg(0);
}

int main(int argc, char** argv)
{
    if (!StartWithFixtures())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    StopEngineForManagedTests();
    return 0;
}
