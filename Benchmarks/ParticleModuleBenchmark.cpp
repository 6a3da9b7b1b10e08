// The velocity module's per-particle loop over 10000 particles with two optimized curves per axis,
// beside the general evaluation of the same curves with the same random factors.

#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/ParticleSystem/Modules/ParticleCurveLoops.h"
#include "Runtime/ParticleSystem/Modules/VelocityModules.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
// Times the velocity module's update against a direct evaluation of its curves, particle by
// particle. Both benchmarks build the same Setup, with particles of random age and seed and three
// axes that share one pair of curves. Each pass adds to animatedVelocity.
constexpr size_t kParticles = 10000;
// Used by the direct evaluation alone. For both benchmarks to draw the same random factors it has
// to equal the offset the module applies.
constexpr uint32_t kVelocitySeedOffset = 0xe0fbd834u;

struct Setup
{
    Setup()
    {
        particles.Resize(kParticles);
        XorShiftRandom random(5);
        for (size_t i = 0; i < kParticles; ++i)
        {
            particles.startLifetime[i] = 2.0f;
            // A random share of the 2.0 start lifetime, so the particles' normalized ages spread
            // over the curves and not over one segment.
            particles.lifetime[i] = 2.0f * random.GetFloat();
            particles.randomSeed[i] = random.Get();
            particles.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
        }
        for (MinMaxCurve* curve : { &module.x, &module.y, &module.z })
        {
            const Keyframe upper[3] = { Keyframe(0, 1, 0, 2), Keyframe(0.4f, 2, 1, 1), Keyframe(1, -1, 0, 0) };
            const Keyframe lower[2] = { Keyframe(0, -2, 0, 0), Keyframe(1, 0.5f, 0, 0) };
            curve->maxCurve.AssignKeys(upper, 3);
            curve->minCurve.AssignKeys(lower, 2);
            curve->minMaxState = kMinMaxRandomBetweenCurves;
            // Comes after the keys and the mode are set, so that it works from their final values.
            curve->Refresh();
        }
    }
    ParticleStorage particles;
    VelocityModule module;
    ParticleSystemSettings settings;
    ParticleSystemRuntimeState state;
};

void BM_VelocityModuleLoop(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
    {
        s.module.Update(s.settings, s.state, s.particles, 0, kParticles);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kParticles));
}
BENCHMARK(BM_VelocityModuleLoop);

void BM_VelocityGeneralEvaluation(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
    {
        for (size_t i = 0; i < kParticles; ++i)
        {
            const float a = NormalizedAge(s.particles, i);
            // One set of three factors per particle, one for each axis. Making it is part of the
            // measured time.
            const ParticleRandom3 r(s.particles.randomSeed[i], kVelocitySeedOffset);
            // The sum is not reset between iterations; the curve work does not depend on it, so
            // each pass does the same evaluation.
            s.particles.animatedVelocity[i] += Vector3f(s.module.x.Evaluate(a, r.r[0]), s.module.y.Evaluate(a, r.r[1]), s.module.z.Evaluate(a, r.r[2]));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kParticles));
}
BENCHMARK(BM_VelocityGeneralEvaluation);
} // namespace

BENCHMARK_MAIN();
