// Script behaviours per frame: the Update pass over a thousand script components against calling
// the same Update methods through the runtime's invoke, and the engine-object equality scripts use
// most.

#include <vector>

#include <benchmark/benchmark.h>

#include "Runtime/Misc/BehaviourManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingObjectServices.h"
#include "Tests/Native/Support/ScriptFixtures.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
constexpr int kBehaviourCount = 1000;

// The engine with the fixture assembly, staged in a data folder removed at exit.
bool StartWithFixtures()
{
    static TempFolder data("tarnu-behaviour-bench-");
    return StartScriptFixtures(data.Path(), TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "MonoBehaviourFixtures") != nullptr;
}

MonoClass* SpinnerClass()
{
    return FixtureClass("Spinner");
}

// Game objects each running the spinner script; destroyed with the scene.
class SpinnerScene
{
public:
    SpinnerScene()
    {
        MonoScript* script = CreateMonoScriptForClass(SpinnerClass());
        for (int i = 0; i < kBehaviourCount; ++i)
        {
            Tarnu::GameObject* gameObject = CreateGameObject("spinner", "Transform", nullptr);
            EngineString error;
            Tarnu::Component* behaviour = AddComponentInternal(*gameObject, ClassID_MonoBehaviour, script, &error);
            m_GameObjects.push_back(gameObject);
            m_Instances.push_back(static_cast<MonoBehaviour*>(behaviour)->GetInstance());
        }
    }
    ~SpinnerScene()
    {
        for (Tarnu::GameObject* gameObject : m_GameObjects)
            DestroyObjectWithChecks(gameObject, false);
    }
    const std::vector<MonoObject*>& Instances() const { return m_Instances; }

private:
    std::vector<Tarnu::GameObject*> m_GameObjects;
    std::vector<MonoObject*> m_Instances;
};

void BM_UpdatePassOverScripts(benchmark::State& state)
{
    SpinnerScene scene;
    for (auto _ : state)
        GetBehaviourManager().Update();
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
}
BENCHMARK(BM_UpdatePassOverScripts);

void BM_UpdateThroughRuntimeInvoke(benchmark::State& state)
{
    SpinnerScene scene;
    MonoMethod* update = mono_class_get_method_from_name(SpinnerClass(), "Update", 0);
    for (auto _ : state)
    {
        for (MonoObject* instance : scene.Instances())
        {
            MonoObject* exception = nullptr;
            mono_runtime_invoke(update, instance, nullptr, &exception);
        }
    }
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
}
BENCHMARK(BM_UpdateThroughRuntimeInvoke);

void BM_CompareLiveObjects(benchmark::State& state)
{
    SpinnerScene scene;
    MonoObject* a = scene.Instances()[0];
    MonoObject* b = scene.Instances()[1];
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(CompareBaseObjects(a, b));
        benchmark::DoNotOptimize(CompareBaseObjects(a, nullptr));
    }
}
BENCHMARK(BM_CompareLiveObjects);
}

int main(int argc, char** argv)
{
    if (!StartWithFixtures())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
