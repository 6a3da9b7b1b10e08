// Script work per frame: moving a transform through the position internal calls against the same
// moves made natively, and rotating vectors with the managed quaternion against the native one.

#include <sys/stat.h>

#include <benchmark/benchmark.h>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/TestHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
constexpr int kLoopCount = 1000;

bool StartWithFixtures()
{
    char pattern[] = "/tmp/tarnu-engineapi-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return false;
    std::string managed = JoinPath(pattern, "Managed");
    mkdir(managed.c_str(), 0755);
    for (const char* path : { TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY })
    {
        TempEngineString bytes;
        if (!ReadFileToString(path, bytes) || !WriteBufferToFile(bytes.data(), bytes.size(), JoinPath(managed, LastPathComponent(path))))
            return false;
    }
    EngineTestOptions options;
    options.dataFolder = pattern;
    options.assemblies = { "TarnuEngine.dll", "", "EngineApiFixtures.dll" };
    if (!StartEngineForManagedTests(options) || GetTestReloadResult() != MonoManager::kAllAssembliesLoaded)
        return false;
    RunClassPostInitializeCallbacks();
    BuildMessageHandlerTables();
    return true;
}

MonoMethod* LoopMethod(const char* name, int parameters)
{
    MonoClass* loops = mono_class_from_name(GetTestMonoManager()->GetAssemblyImage(2), "EngineApiFixtures", "Loops");
    return mono_class_get_method_from_name(loops, name, parameters);
}

Tarnu::Transform* NewTransform()
{
    return Tarnu::GetTransformOf(*CreateGameObject("bench", "Transform", nullptr));
}

void BM_ScriptMovesTransform(benchmark::State& state)
{
    Tarnu::Transform* transform = NewTransform();
    MonoMethod* move = LoopMethod("MovePosition", 2);
    int count = kLoopCount;
    void* arguments[] = { GetOrCreateManagedObject(transform), &count };
    for (auto _ : state)
    {
        MonoObject* exception = nullptr;
        mono_runtime_invoke(move, nullptr, arguments, &exception);
    }
    state.SetItemsProcessed(state.iterations() * kLoopCount);
}
BENCHMARK(BM_ScriptMovesTransform);

void BM_NativeMovesTransform(benchmark::State& state)
{
    Tarnu::Transform* transform = NewTransform();
    const Vector3f step(0.001f, 0.0f, 0.0f);
    for (auto _ : state)
    {
        for (int i = 0; i < kLoopCount; ++i)
            transform->SetWorldPosition(transform->GetWorldPosition() + step);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLoopCount);
}
BENCHMARK(BM_NativeMovesTransform);

void BM_ScriptRotatesVectors(benchmark::State& state)
{
    MonoMethod* rotate = LoopMethod("RotateRepeatedly", 3);
    Quaternionf q = AxisAngleToQuaternion(Vector3f(0.0f, 1.0f, 0.0f), 0.01f);
    Vector3f v(1.0f, 2.0f, 3.0f);
    int count = kLoopCount;
    void* arguments[] = { &q, &v, &count };
    for (auto _ : state)
    {
        MonoObject* exception = nullptr;
        benchmark::DoNotOptimize(mono_runtime_invoke(rotate, nullptr, arguments, &exception));
    }
    state.SetItemsProcessed(state.iterations() * kLoopCount);
}
BENCHMARK(BM_ScriptRotatesVectors);

void BM_NativeRotatesVectors(benchmark::State& state)
{
    Quaternionf q = AxisAngleToQuaternion(Vector3f(0.0f, 1.0f, 0.0f), 0.01f);
    for (auto _ : state)
    {
        Vector3f v(1.0f, 2.0f, 3.0f);
        for (int i = 0; i < kLoopCount; ++i)
            v = RotateVectorByQuat(q, v);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * kLoopCount);
}
BENCHMARK(BM_NativeRotatesVectors);
}

int main(int argc, char** argv)
{
    if (!StartWithFixtures())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
