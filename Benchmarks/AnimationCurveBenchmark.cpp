// Evaluating a 16-key float curve at steadily increasing times: the cached path (segment
// polynomial kept between calls) beside the uncached one (binary search and Hermite basis).

#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/Math/AnimationCurve.h"

namespace
{
AnimationCurve SixteenKeys()
{
    std::vector<Keyframe> keys;
    for (int i = 0; i < 16; ++i)
        keys.push_back(Keyframe(i * 0.5f, (i % 3) * 0.75f, 0.3f * i, -0.2f * i));
    AnimationCurve curve;
    curve.SetKeys(keys.data(), keys.size());
    return curve;
}

const float kStep = 0.001f;
const float kEnd = 7.5f;

void BM_EvaluateCached(benchmark::State& state)
{
    AnimationCurve curve = SixteenKeys();
    float time = 0.0f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(curve.Evaluate(time));
        time = time + kStep < kEnd ? time + kStep : 0.0f;
    }
}
BENCHMARK(BM_EvaluateCached);

void BM_EvaluateUncached(benchmark::State& state)
{
    AnimationCurve curve = SixteenKeys();
    float time = 0.0f;
    for (auto _ : state)
    {
        curve.ClearEvaluationCache(); // no segment kept: every call searches from the start
        benchmark::DoNotOptimize(curve.EvaluateUncached(time));
        time = time + kStep < kEnd ? time + kStep : 0.0f;
    }
}
BENCHMARK(BM_EvaluateUncached);
}

BENCHMARK_MAIN();
