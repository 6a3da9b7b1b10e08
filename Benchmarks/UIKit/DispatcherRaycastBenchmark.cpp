// The interface dispatcher's raycast (every interface camera in depth order, viewport test, masked
// physics ray) against one direct physics ray through the camera that hits, over a grid of 100
// box-collider buttons. Both report the managed bytes allocated per run of 1000 casts, which must
// be 0.

#include <benchmark/benchmark.h>

#include "Runtime/GfxDevice/ScreenManager.h"
#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
constexpr int kButtons = 100;
constexpr int kCastsPerRun = 1000;

int64_t RunCasts(const char* casts)
{
    MonoObject* bytes = CallStatic("DispatcherCasts", casts);
    return bytes != nullptr ? *static_cast<int64_t*>(mono_object_unbox(bytes)) : -1;
}

void TimeCasts(benchmark::State& state, const char* casts)
{
    RunCasts(casts);
    int64_t allocated = 0;
    for (auto _ : state)
        allocated += RunCasts(casts);
    state.counters["bytes_per_run"] = benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    state.SetItemsProcessed(state.iterations() * kCastsPerRun);
}

void BM_InterfaceRaycast(benchmark::State& state) { TimeCasts(state, "InterfaceCasts"); }
BENCHMARK(BM_InterfaceRaycast);

void BM_DirectRaycast(benchmark::State& state) { TimeCasts(state, "DirectCasts"); }
BENCHMARK(BM_DirectRaycast);
}

int main(int argc, char** argv)
{
    if (StartScriptFixtures(TARNU_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "UIKitBenchmarks") == nullptr)
        return 1;
    // A 256 x 256 screen for the cameras' viewports (one unit a pixel).
    if (ScreenManagerPointer() == nullptr)
        CreateScreenManager();
    GetScreenManager().SetSize(256, 256);
    int buttons = kButtons;
    CallStatic("DispatcherCasts", "MakeStage", { &buttons });
    MonoObject* hits = CallStatic("DispatcherCasts", "Hits");
    if (hits == nullptr || !*static_cast<MonoBoolean*>(mono_object_unbox(hits)))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
