// The per-frame behaviour pass: the Update pass of the behaviour manager over many behaviours in a
// few execution orders, beside a plain loop over a vector of the same behaviours; and the delayed
// calls' schedule-and-run cycle of coroutine resumptions.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// A behaviour that does next to nothing, so the timings show the cost of reaching it. Its list
// node is a member, so joining the manager links the object itself.
class CountingBehaviour : public Tarnu::Behaviour
{
public:
    CountingBehaviour(MemoryLabel label, ObjectCreationMode mode) : Tarnu::Behaviour(label, mode), m_Node(this) {}
    void Update() override { ++updates; }
    // The order is read at insertion, so it must be set before this call; changing it later does
    // not move the node.
    void AttachToManager() override { GetBehaviourManager().InsertBehaviour(m_Node, order); }
    void DetachFromManager() override { m_Node.Unlink(); }

    int order = 0;
    int updates = 0;

private:
    BehaviourListNode m_Node;
};

// Performs the engine start-up these benchmarks need, without graphics or a scene. The native
// classes are registered before the registry is initialised, and the two managers come last
// because they are produced by class ID.
struct World
{
    World()
    {
        RecordMainThread();
        RunRuntimeInitCallbacks();
        RegisterAllNativeClasses();
        InitializeClassRegistry();
        CreateMessageRegistry();
        ManagerTable::Instance().ResolveClassIDs();
        RunClassInitializeCallbacks();
        BuildMessageHandlerTables();
        ManagerTable::Instance().Set(ManagerContext_TimeManager,
                                     static_cast<GameManager*>(ProduceObjectOfClass(ClassID_TimeManager, 0, kMemManager, CreationModeDefault)));
        ManagerTable::Instance().Set(ManagerContext_DelayedCallManager,
                                     static_cast<GameManager*>(ProduceObjectOfClass(ClassID_DelayedCallManager, 0, kMemManager, CreationModeDefault)));
    }
};

World& GetWorld()
{
    static World world;
    return world;
}

std::vector<CountingBehaviour*> MakeBehaviours(int count)
{
    std::vector<CountingBehaviour*> behaviours;
    for (int i = 0; i < count; ++i)
    {
        // The class is produced through its own template helper instead of by class ID, so
        // DeleteBehaviours has to undo it by hand.
        CountingBehaviour* behaviour = static_cast<CountingBehaviour*>(ProduceObjectHelper<CountingBehaviour>(kMemBaseObject, CreationModeDefault));
        // Orders cycle through -100, 0, 100 and 200, so neighbours in creation order belong to
        // different execution orders.
        behaviour->order = (i % 4) * 100 - 100;
        behaviours.push_back(behaviour);
    }
    return behaviours;
}

// Runs the destructor and then returns the memory. The label must be the one MakeBehaviours
// allocated with, and the pointers left in the vector are dangling afterwards.
void DeleteBehaviours(std::vector<CountingBehaviour*>& behaviours)
{
    for (CountingBehaviour* behaviour : behaviours)
    {
        behaviour->~CountingBehaviour();
        LabeledFree(behaviour, kMemBaseObject);
    }
}

void BM_BehaviourManagerPass(benchmark::State& state)
{
    GetWorld();
    std::vector<CountingBehaviour*> behaviours = MakeBehaviours(static_cast<int>(state.range(0)));
    // Attaching happens before the loop, so only walking the manager's lists is timed.
    for (CountingBehaviour* behaviour : behaviours)
        behaviour->AttachToManager();
    for (auto _ : state)
        GetBehaviourManager().Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    DeleteBehaviours(behaviours);
}
BENCHMARK(BM_BehaviourManagerPass)->Arg(100)->Arg(10000);

void BM_VectorOfBehavioursLoop(benchmark::State& state)
{
    GetWorld();
    std::vector<CountingBehaviour*> behaviours = MakeBehaviours(static_cast<int>(state.range(0)));
    // Base-class pointers make each Update a virtual call, as a generic caller would make it; the
    // list stays in creation order and ignores the execution orders.
    std::vector<Tarnu::Behaviour*> list(behaviours.begin(), behaviours.end());
    for (auto _ : state)
    {
        for (Tarnu::Behaviour* behaviour : list)
            behaviour->Update();
        // Forces the counters to be written to memory on each pass, so the compiler cannot merge
        // the increments of several passes.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    DeleteBehaviours(behaviours);
}
BENCHMARK(BM_VectorOfBehavioursLoop)->Arg(100)->Arg(10000);

// Stands in for a coroutine's resumption: it ignores the target and adds one to the int that the
// user data points to.
void Resume(Object*, void* userData) { ++*static_cast<int*>(userData); }

// Each frame every one of n waiting coroutines is resumed and waits again (modes 10, delay 0).
void BM_DelayedCallResumeCycle(benchmark::State& state)
{
    GetWorld();
    Object* target = ProduceObjectOfClass(ClassID_EditorExtension, 0, kMemBaseObject, CreationModeDefault);
    DelayedCallManager& calls = GetDelayedCallManager();
    TimeManager& time = GetTimeManager();
    int resumed = 0;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        for (int i = 0; i < count; ++i)
            calls.Schedule(Resume, target, 0.0f, &resumed, 0.0f, nullptr, kRunDynamicFrameRate | kWaitForNextFrame);
        // Time must move on between scheduling and running, because the calls are scheduled with
        // kWaitForNextFrame. Scheduling, the time update and the run are all part of the measured
        // cycle.
        time.Update();
        calls.Update(kRunDynamicFrameRate);
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Pending calls are dropped before their target is deleted and before the local counter they
    // point to goes out of scope.
    calls.DropAll();
    DeleteObject(target);
}
BENCHMARK(BM_DelayedCallResumeCycle)->Arg(100)->Arg(10000);
}

BENCHMARK_MAIN();
