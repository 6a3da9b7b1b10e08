// Script work per frame: moving a transform through the position internal calls against the same
// moves made natively, and rotating vectors with the managed quaternion against the native one.

#include <benchmark/benchmark.h>

#include "Benchmarks/FixedIterations.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Support/ScriptFixtures.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
constexpr int kLoopCount = 1000;

// The engine with the fixture assembly, staged in a data folder removed at exit.
bool StartWithFixtures()
{
    static TempFolder data("tarnu-engineapi-bench-");
    return StartScriptFixtures(data.Path(), TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "EngineApiFixtures") != nullptr;
}

MonoMethod* LoopMethod(const char* name, int parameters)
{
    MonoClass* loops = FixtureClass("Loops");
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
BENCHMARK(BM_ScriptMovesTransform)->Apply(IterationsFromEnvironment);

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
BENCHMARK(BM_NativeMovesTransform)->Apply(IterationsFromEnvironment);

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
