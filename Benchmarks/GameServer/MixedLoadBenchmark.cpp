// A minute of the mixed load: 200 loopback clients in started dungeon rooms of two, each asking the
// town's clock while relaying battle events to its partner and whispering to it, beside the same
// clients asking only the clock; requests per second, p50 and p99 of the clock's round trip, and
// whether anything was lost or misrouted.
#include <benchmark/benchmark.h>

#include "Tests/Native/GameServer/MixedLoad.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{

constexpr int kClients = 200;
constexpr auto kRunTime = std::chrono::seconds(60);
constexpr auto kWarmUp = std::chrono::seconds(5);

void Measure(benchmark::State& state, bool withBattles)
{
    for (auto _ : state)
    {
        TempFolder folder;
        MixedLoad load(folder.Path() + "/world.db", TARNU_SAMPLE_TABLES, kClients);
        std::string error;
        if (!load.Prepare(error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        // A few seconds warm the server and the threads up; the minute after must not grow the memory.
        MixedLoadReport warm = load.Run(kWarmUp, withBattles);
        auto start = std::chrono::steady_clock::now();
        MixedLoadReport report = load.Run(kRunTime, withBattles);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int64_t requests = report.requests - warm.requests;
        state.counters["requests"] = static_cast<double>(requests);
        state.counters["req_per_s"] = requests / seconds;
        state.counters["relayed_per_s"] = (report.relayed - warm.relayed) / seconds;
        state.counters["p50_ms"] = report.p50Ms;
        state.counters["p99_ms"] = report.p99Ms;
        state.counters["lost"] = static_cast<double>(report.lost);
        state.counters["misrouted"] = static_cast<double>(report.misrouted);
        state.counters["errors"] = static_cast<double>(report.errors);
        state.counters["memory_growth_kib"] = static_cast<double>(report.memoryAfterKib - warm.memoryAfterKib);
        state.SetIterationTime(seconds);
    }
}

void BM_MixedLoad_TownAndBattles(benchmark::State& state) { Measure(state, true); }
void BM_MixedLoad_TownOnly(benchmark::State& state) { Measure(state, false); }

} // namespace

BENCHMARK(BM_MixedLoad_TownAndBattles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixedLoad_TownOnly)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
