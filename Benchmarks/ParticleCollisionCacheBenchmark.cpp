// Lookups in the particle collision cache (dense hash map keyed by MurmurHash64A of the cell)
// beside the same keys in std::unordered_map.

#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "Runtime/ParticleSystem/CollisionCache.h"

namespace
{
// Times lookups of positions and directions in CollisionCache and in a std::unordered_map. Samples
// produces the same sequence for a given count, and both benchmarks store every second sample and
// then look all of them up, so the two containers see equal work.
struct Sample
{
    Vector3f position;
    Vector3f direction;
};

std::vector<Sample> Samples(size_t count)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-50.0f, 50.0f), axis(-1.0f, 1.0f);
    std::vector<Sample> samples(count);
    for (Sample& s : samples)
        s = {Vector3f(coordinate(random), coordinate(random), coordinate(random)), Vector3f(axis(random), axis(random), axis(random))};
    return samples;
}
} // namespace

static void BM_CollisionCacheLookup(benchmark::State& state)
{
    const std::vector<Sample> samples = Samples(size_t(state.range(0)));
    CollisionCache cache;
    // Only even samples are stored, so the lookups mix hits and misses. An odd sample can still
    // hit when its key equals a stored one.
    for (size_t i = 0; i < samples.size(); i += 2)
        cache.Store(samples[i].position, samples[i].direction, CollisionCacheResult{{uint32_t(i), 0, 0, 0}}, 1.0f);
    CollisionCacheResult result;
    for (auto _ : state)
        for (const Sample& s : samples)
            benchmark::DoNotOptimize(cache.Lookup(s.position, s.direction, result, 1.0f));
    state.SetItemsProcessed(state.iterations() * int64_t(samples.size()));
}
BENCHMARK(BM_CollisionCacheLookup)->Arg(1000)->Arg(100000);

static void BM_UnorderedMapLookup(benchmark::State& state)
{
    const std::vector<Sample> samples = Samples(size_t(state.range(0)));
    std::unordered_map<uint64_t, CollisionCacheResult> map;
    for (size_t i = 0; i < samples.size(); i += 2)
        map[CollisionCache::MakeKey(samples[i].position, samples[i].direction, 1.0f)] = CollisionCacheResult{{uint32_t(i), 0, 0, 0}};
    // The key is made inside the timed loop, as the cache gets a position and direction and not a
    // ready key. Leaving MakeKey out of the loop would favour the map.
    for (auto _ : state)
        for (const Sample& s : samples)
            benchmark::DoNotOptimize(map.find(CollisionCache::MakeKey(s.position, s.direction, 1.0f)) != map.end());
    state.SetItemsProcessed(state.iterations() * int64_t(samples.size()));
}
BENCHMARK(BM_UnorderedMapLookup)->Arg(1000)->Arg(100000);

BENCHMARK_MAIN();
