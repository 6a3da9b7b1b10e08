// Generating one chunk of 5333 billboards (view-space quads with normals, sheet coordinates and
// colours) beside a plain memcpy of the same vertex bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "Runtime/ParticleSystem/ParticleGeometry.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"

namespace
{
// Times the building of billboard vertices against copying the same number of vertex bytes. Each
// benchmark makes its own Billboards, which holds the random input and an output array sized in
// advance, so no allocation for the vertices falls inside the loops. Both count particles as
// items, which lets their rates be compared.
constexpr size_t kParticles = 5333;

struct Billboards
{
    // The output has four vertices per particle, 21332 in all. The input arrays are all sized to
    // the same count because they share one index.
    Billboards() : colors(kParticles, ColorRGBA32(255, 200, 100, 255)), sizes(kParticles), sheet(kParticles), out(4 * kParticles)
    {
        std::mt19937 random(3);
        std::uniform_real_distribution<float> coordinate(-20.0f, 20.0f), unit(0.0f, 1.0f);
        particles.Resize(kParticles);
        for (size_t i = 0; i < kParticles; ++i)
        {
            // Shifting z by -40 puts the particles between -60 and -20, within the far clip
            // distance of 100 set below.
            particles.position[i] = Vector3f(coordinate(random), coordinate(random), coordinate(random) - 40.0f);
            particles.velocity[i] = particles.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
            particles.rotation[i] = unit(random) * 6.28f;
            sizes[i] = 0.5f + unit(random);
            sheet[i] = unit(random);
        }
        context.viewWidthAtFar = 100.0f;
        context.farClip = 100.0f;
        context.tilesX = 4;
        context.tilesY = 4;
        context.normalDirection = 0.5f;
    }
    ParticleStorage particles;
    std::vector<ColorRGBA32> colors;
    std::vector<float> sizes, sheet;
    std::vector<ParticleQuadVertex> out;
    ParticleQuadContext context;
};

void BM_GenerateBillboards(benchmark::State& state)
{
    Billboards b;
    for (auto _ : state)
    {
        GenerateParticleQuads(b.context, b.particles, b.colors.data(), b.sizes.data(), b.sheet.data(), 0, kParticles, b.out.data());
        benchmark::DoNotOptimize(b.out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kParticles));
}
BENCHMARK(BM_GenerateBillboards);

void BM_CopySameVertexBytes(benchmark::State& state)
{
    Billboards b;
    // A separate array of the output's size, since memcpy does not allow its source and
    // destination to overlap.
    std::vector<ParticleQuadVertex> source(b.out.size());
    for (auto _ : state)
    {
        std::memcpy(b.out.data(), source.data(), source.size() * sizeof(ParticleQuadVertex));
        benchmark::DoNotOptimize(b.out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kParticles));
}
BENCHMARK(BM_CopySameVertexBytes);
} // namespace

BENCHMARK_MAIN();
