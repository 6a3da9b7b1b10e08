// Opening serialized files (header and object-table parse) and the persistent manager's
// identifier maps: pooled nodes against the same maps on the general heap.
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "Runtime/Serialize/Remapper.h"
#include "Runtime/Serialize/SerializedFile.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

namespace
{
// Measures opening a serialized file held in memory, and adding to and querying the two-way map
// between file identifiers and instance ids. The file is laid out once per run and only opening it
// is timed, while the new-identifier benchmarks start from empty maps in every iteration, so
// building and destroying the maps counts too. The lookup benchmark fills one remapper beforehand
// and times queries alone.
std::vector<uint8_t> FileOfObjects(int count)
{
    std::vector<SerializedObjectBytes> objects(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // Local ids run from 1 to count, so none repeats.
        objects[i].localID = i + 1;
        objects[i].classID = 18;
        objects[i].bytes.assign(12, 0);
    }
    return LayOutSerializedFile(objects, {}, SerializedFileFormat());
}

void BM_OpenSerializedFile(benchmark::State& state)
{
    std::vector<uint8_t> bytes = FileOfObjects(static_cast<int>(state.range(0)));
    std::vector<uint8_t*> blocks = MemoryFileBlocks(bytes);
    for (auto _ : state)
    {
        // A new object each time, so its construction and destruction are part of the measured
        // cost.
        SerializedFile file;
        benchmark::DoNotOptimize(file.OpenMemory("bench", blocks.data(), static_cast<uint32_t>(bytes.size()), 0, 0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenSerializedFile)->Arg(100)->Arg(10000);

void BM_RemapperNewIdentifiers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Remapper remapper;
        // The local id i differs on each pass, so every pair is new even though the file index
        // cycles through 0 to 6: i = 1 gives {1, 1} and i = 8 gives {1, 8}.
        for (int i = 1; i <= count; ++i)
            benchmark::DoNotOptimize(remapper.SerializedObjectIdentifierToInstanceID({ i % 7, i }));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RemapperNewIdentifiers)->Arg(10000);

// The same two maps with nodes from the general heap.
void BM_HeapMapsNewIdentifiers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        std::map<SerializedObjectIdentifier, int32_t> toInstanceID;
        std::map<int32_t, SerializedObjectIdentifier> toIdentifier;
        int32_t highest = 0;
        for (int i = 1; i <= count; ++i)
        {
            SerializedObjectIdentifier identifier = { i % 7, i };
            auto found = toInstanceID.find(identifier);
            if (found == toInstanceID.end())
            {
                // Ids advance by two: 2, 4, and 20000 for the ten-thousandth identifier.
                highest += 2;
                toInstanceID.emplace(identifier, highest);
                toIdentifier.emplace(highest, identifier);
            }
            benchmark::DoNotOptimize(highest);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HeapMapsNewIdentifiers)->Arg(10000);

void BM_RemapperLookup(benchmark::State& state)
{
    Remapper remapper;
    for (int i = 1; i <= 10000; ++i)
        remapper.SerializedObjectIdentifierToInstanceID({ i % 7, i });
    int i = 0;
    for (auto _ : state)
    {
        SerializedObjectIdentifier identifier;
        // Cycles through the even ids 2 to 20000: i = 0 asks for 2, i = 9999 for 20000, and i =
        // 10000 wraps to 2 again.
        benchmark::DoNotOptimize(remapper.InstanceIDToSerializedObjectIdentifier(2 + 2 * (i++ % 10000), identifier));
    }
}
BENCHMARK(BM_RemapperLookup);
}

BENCHMARK_MAIN();
