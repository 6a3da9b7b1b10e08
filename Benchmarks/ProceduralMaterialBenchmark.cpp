// The procedural material system's per-frame step when nothing is queued (every frame of a game
// that uses procedural materials at all), beside the same emptiness test of its queues without
// taking their locks: the price of reading the worker's lists safely.

#include <benchmark/benchmark.h>

#include <list>
#include <vector>

#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Tests/Native/ProceduralMaterial/FakeSubstanceKit.h"

namespace
{
void BM_ProceduralUpdateIdle(benchmark::State& state)
{
    FakeSubstanceKit kit;
    SetSubstanceKit(&kit);
    CreateProceduralMaterialSystem();
    ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance();
    for (auto _ : state)
        system->Update(0);
    DestroyProceduralMaterialSystem();
    SetSubstanceKit(nullptr);
}
BENCHMARK(BM_ProceduralUpdateIdle);

// Five containers tested for emptiness with plain reads.
void BM_UnlockedQueueChecks(benchmark::State& state)
{
    std::list<int*> pending, requests, results;
    std::vector<int*> links;
    int* current = nullptr;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&pending);
        const bool empty = links.empty() && pending.empty() && requests.empty() && current == nullptr && results.empty();
        benchmark::DoNotOptimize(empty);
    }
}
BENCHMARK(BM_UnlockedQueueChecks);
}

BENCHMARK_MAIN();
