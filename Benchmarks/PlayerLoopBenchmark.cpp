// One batch-mode frame of PlayerLoop with the engine's time, delayed-call and input managers and
// no subsystems: the loop's own cost per frame (clock reads, manager lookups, the empty passes),
// beside the same managers' updates called directly; and one budgeted preload-manager step with
// nothing queued.
#include <benchmark/benchmark.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/Player/PlayerStartup.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
struct World
{
    World()
    {
        PlayerStartRuntime();
        InitializeEngine();
        InitializeEngineGraphics();
        for (int slot : { ManagerContext_TimeManager, ManagerContext_DelayedCallManager, ManagerContext_InputManager })
            ManagerTable::Instance().Set(slot, CreateDefaultManager(ManagerTable::Instance().GetClassID(slot)));
        GetTimeManager().ResetClocks();
    }
};

World& GetWorld()
{
    static World world;
    return world;
}

void BM_PlayerLoopBatchFrame(benchmark::State& state)
{
    GetWorld();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerLoop(true, true));
}
BENCHMARK(BM_PlayerLoopBatchFrame);

void BM_ManagerUpdatesOnly(benchmark::State& state)
{
    GetWorld();
    for (auto _ : state)
    {
        GetTimeManager().Update();
        while (GetTimeManager().NextFixedStep())
            GetDelayedCallManager().Update(kRunAfterFixedStep);
        for (int mode : { kRunStartOfFrame, kRunDynamicFrameRate, kRunDynamicFrameRate, kEndOfFrame })
            GetDelayedCallManager().Update(mode);
        GetInputManager().ProcessInput();
        GetInputManager().NextFrame();
    }
}
BENCHMARK(BM_ManagerUpdatesOnly);

void BM_IdlePreloadFrameStep(benchmark::State& state)
{
    GetWorld();
    for (auto _ : state)
        GetPreloadManager().FrameStep();
}
BENCHMARK(BM_IdlePreloadFrameStep);
}

BENCHMARK_MAIN();
