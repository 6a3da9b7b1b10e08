// A sprite layer batch of 2,048 primitives rebuilt every frame (gathered, sorted by key, cut into
// sub-meshes per texture and uploaded) against a plain loop copying the same quads into arrays and
// uploading them as one sub-mesh. Both report the managed bytes allocated per frame, which must be
// 0 in the steady state.

#include "Benchmarks/ManagedFrames.h"

namespace
{
constexpr int kSprites = 2048;

int64_t RunFrame(const char* frame) { return RunManagedFrame("SpriteBatchFrames", frame); }

void TimeFrames(benchmark::State& state, const char* frame) { TimeManagedFrames(state, "SpriteBatchFrames", frame, kSprites); }

void BM_SpriteBatchRebuild(benchmark::State& state) { TimeFrames(state, "BatchFrame"); }
BENCHMARK(BM_SpriteBatchRebuild);

void BM_DirectFill(benchmark::State& state) { TimeFrames(state, "DirectFrame"); }
BENCHMARK(BM_DirectFill);
}

int main(int argc, char** argv)
{
    if (StartScriptFixtures(TARNU_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "SpriteAnimBenchmarks") == nullptr)
        return 1;
    if (FixtureScript("BenchTemplate") == nullptr)
        return 1;
    int sprites = kSprites;
    CallStatic("SpriteBatchFrames", "MakeBatch", { &sprites });
    RunFrame("BatchFrame");
    MonoObject* drawn = CallStatic("SpriteBatchFrames", "BatchPrimitiveCount");
    if (drawn == nullptr || *static_cast<int*>(mono_object_unbox(drawn)) != kSprites)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
