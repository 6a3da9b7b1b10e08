// Script behaviours per frame: the Update pass over a thousand script components against calling
// the same Update methods through the runtime's invoke and against a pass that leaves them all out
// by their mode, a whole batch-mode player-loop frame with
// them, and the engine-object equality scripts use most; and the engine calls scripts make most
// (GetComponent, SendMessage, coroutine steps), each beside the direct call doing the same work.

#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks/FixedIterations.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/BehaviourManager.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingRuntime.h"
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
    if (StartScriptFixtures(data.Path(), TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "MonoBehaviourFixtures") == nullptr)
        return false;
    // The frame's clock and the delayed calls that step coroutines, as the player has them.
    for (auto manager : { std::make_pair(ManagerContext_TimeManager, int(ClassID_TimeManager)),
                          std::make_pair(ManagerContext_DelayedCallManager, int(ClassID_DelayedCallManager)) })
    {
        if (GetGameManager(manager.first) == nullptr)
            ManagerTable::Instance().Set(manager.first,
                                         static_cast<GameManager*>(ProduceObjectOfClass(manager.second, 0, kMemManager, CreationModeDefault)));
    }
    return true;
}

MonoClass* SpinnerClass()
{
    return FixtureClass("Spinner");
}

// Game objects each running the script; destroyed with the scene.
class SpinnerScene
{
public:
    explicit SpinnerScene(MonoClass* klass = SpinnerClass(), int count = kBehaviourCount)
    {
        MonoScript* script = CreateMonoScriptForClass(klass);
        for (int i = 0; i < count; ++i)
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
    Tarnu::GameObject& GameObjectAt(size_t index) const { return *m_GameObjects[index]; }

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
BENCHMARK(BM_UpdatePassOverScripts)->Apply(IterationsFromEnvironment);

// The same pass over scripts whose mode names another pass: each is left out, not called.
void BM_UpdatePassLeavingOutScripts(benchmark::State& state)
{
    SpinnerScene scene(FixtureClass("LateModeSpinner"));
    for (auto _ : state)
        GetBehaviourManager().Update();
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
}
BENCHMARK(BM_UpdatePassLeavingOutScripts)->Apply(IterationsFromEnvironment);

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

void BM_PlayerLoopFrameWithScripts(benchmark::State& state)
{
    SpinnerScene scene;
    for (auto _ : state)
        PlayerLoop(true, false);
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
}
BENCHMARK(BM_PlayerLoopFrameWithScripts);

constexpr int kCallsPerStep = 1000;

// One script instance's method taking a count, run once per benchmark step.
void RunScriptLoop(benchmark::State& state, const char* method)
{
    SpinnerScene scene(FixtureClass("EngineCalls"), 1);
    MonoMethod* loop = mono_class_get_method_from_name(FixtureClass("EngineCalls"), method, 1);
    int count = kCallsPerStep;
    void* arguments[] = { &count };
    for (auto _ : state)
    {
        MonoObject* exception = nullptr;
        benchmark::DoNotOptimize(mono_runtime_invoke(loop, scene.Instances()[0], arguments, &exception));
    }
    state.SetItemsProcessed(state.iterations() * kCallsPerStep);
}

void BM_ScriptGetComponent(benchmark::State& state) { RunScriptLoop(state, "GetTransforms"); }
BENCHMARK(BM_ScriptGetComponent)->Apply(IterationsFromEnvironment);

void BM_NativeFindComponent(benchmark::State& state)
{
    SpinnerScene scene(FixtureClass("EngineCalls"), 1);
    Tarnu::GameObject& gameObject = scene.GameObjectAt(0);
    for (auto _ : state)
        for (int i = 0; i < kCallsPerStep; ++i)
            benchmark::DoNotOptimize(gameObject.FindComponentDerived(ClassID_Transform));
    state.SetItemsProcessed(state.iterations() * kCallsPerStep);
}
BENCHMARK(BM_NativeFindComponent)->Apply(IterationsFromEnvironment);

void BM_ScriptSendMessage(benchmark::State& state) { RunScriptLoop(state, "SendTicks"); }
BENCHMARK(BM_ScriptSendMessage);

void BM_ScriptDirectCall(benchmark::State& state) { RunScriptLoop(state, "CallTicks"); }
BENCHMARK(BM_ScriptDirectCall);

// A thousand coroutines waiting a frame, each stepped once per frame by the delayed calls.
void BM_CoroutineSteps(benchmark::State& state)
{
    SpinnerScene scene(FixtureClass("EngineCalls"), 1);
    MonoMethod* start = mono_class_get_method_from_name(FixtureClass("EngineCalls"), "StartSteppers", 1);
    int count = kCallsPerStep;
    void* arguments[] = { &count };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(start, scene.Instances()[0], arguments, &exception);
    for (auto _ : state)
    {
        GetTimeManager().Update();
        GetDelayedCallManager().Update(kRunDynamicFrameRate);
    }
    state.SetItemsProcessed(state.iterations() * kCallsPerStep);
}
BENCHMARK(BM_CoroutineSteps)->Apply(IterationsFromEnvironment);

void BM_EnumeratorStepsInScript(benchmark::State& state) { RunScriptLoop(state, "StepDirectly"); }
BENCHMARK(BM_EnumeratorStepsInScript)->Apply(IterationsFromEnvironment);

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
    // Compiled methods are entered directly, as in the player.
    EnableScriptingDirectCalls();
    if (!StartWithFixtures())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
