// 64 sprite animation players of nine slots each (a walk blended with an additive arm layer),
// advanced and applied every frame, against a plain loop sampling the walk's curves straight into
// the same slots. Both report the managed bytes allocated per frame.

#include <benchmark/benchmark.h>

#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
constexpr int kPlayers = 64;
constexpr int kSlotsPerPlayer = 9;

int64_t RunFrame(const char* frame)
{
    MonoObject* bytes = CallStatic("SpritePlayerFrames", frame);
    return bytes != nullptr ? *static_cast<int64_t*>(mono_object_unbox(bytes)) : -1;
}

void TimeFrames(benchmark::State& state, const char* frame)
{
    for (int i = 0; i < 10; ++i)
        RunFrame(frame);
    int64_t allocated = 0;
    for (auto _ : state)
        allocated += RunFrame(frame);
    state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    state.SetItemsProcessed(state.iterations() * kPlayers * kSlotsPerPlayer);
}

void BM_PlayerAdvanceAndApply(benchmark::State& state) { TimeFrames(state, "PlayerFrame"); }
BENCHMARK(BM_PlayerAdvanceAndApply);

void BM_DirectCurveSampling(benchmark::State& state) { TimeFrames(state, "DirectFrame"); }
BENCHMARK(BM_DirectCurveSampling);
}

int main(int argc, char** argv)
{
    if (StartScriptFixtures(TARNU_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "SpriteAnimBenchmarks") == nullptr)
        return 1;
    for (const char* script : { "BenchClip", "BenchRenderer", "BenchPlayer" })
        if (FixtureScript(script) == nullptr)
            return 1;
    int players = kPlayers;
    CallStatic("SpritePlayerFrames", "MakePlayers", { &players });
    MonoObject* slots = CallStatic("SpritePlayerFrames", "SlotCount");
    if (slots == nullptr || *static_cast<int*>(mono_object_unbox(slots)) != kPlayers * kSlotsPerPlayer)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
