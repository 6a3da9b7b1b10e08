// 64 sprite animation players of nine slots each (a walk blended with an additive arm layer),
// advanced and applied every frame, against a plain loop sampling the walk's curves straight into
// the same slots. Both report the managed bytes allocated per frame.

#include "Benchmarks/ManagedFrames.h"

namespace
{
constexpr int kPlayers = 64;
constexpr int kSlotsPerPlayer = 9;

int64_t RunFrame(const char* frame) { return RunManagedFrame("SpritePlayerFrames", frame); }

void TimeFrames(benchmark::State& state, const char* frame) { TimeManagedFrames(state, "SpritePlayerFrames", frame, kPlayers * kSlotsPerPlayer); }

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
