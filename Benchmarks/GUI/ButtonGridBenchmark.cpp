// A selection grid's per-event geometry (12 cell rectangles, then the cell under the pointer)
// through the GUI's managed code, against the same arithmetic with the margins read once.

#include <benchmark/benchmark.h>

#include "Tests/Native/Support/ScriptFixtures.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
constexpr int kLoopCount = 1000;

void TimeGrid(benchmark::State& state, const char* method)
{
    int loops = kLoopCount;
    for (auto _ : state)
        benchmark::DoNotOptimize(CallStatic("GridFrames", method, { &loops }));
    state.SetItemsProcessed(state.iterations() * kLoopCount);
}

void BM_GUIGridCells(benchmark::State& state) { TimeGrid(state, "GUIGrid"); }
BENCHMARK(BM_GUIGridCells);

void BM_CachedMarginCells(benchmark::State& state) { TimeGrid(state, "CachedMargins"); }
BENCHMARK(BM_CachedMarginCells);
}

int main(int argc, char** argv)
{
    static TempFolder data("tarnu-gui-grid-bench-");
    if (StartScriptFixtures(data.Path(), TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "GUIBenchmarks") == nullptr)
        return 1;
    CallStatic("GridFrames", "MakeStyle");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
