// Fixed-size pool allocation against glibc malloc for the same block size and access pattern.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "Runtime/Utilities/MemoryPool.h"

namespace
{
// Times rounds in which 1024 blocks are allocated, all held at once and then freed in allocation
// order, first with MemoryPool and then with malloc. Both benchmarks run with the same block sizes
// and count one allocation with its release as one item.
const int kBlocksPerRound = 1024;

void BM_MemoryPoolAllocateFree(benchmark::State& state)
{
    const size_t blockSize = static_cast<size_t>(state.range(0));
    // The pool outlives all rounds, so later rounds can reuse what earlier ones freed.
    MemoryPool pool(true, "benchmark", blockSize, 0x8000, kMemPoolAlloc);
    std::vector<void*> blocks(kBlocksPerRound);
    for (auto _ : state)
    {
        for (void*& block : blocks)
            block = pool.AllocateBlock();
        // Makes the pointer array visible to the optimiser as used between the two loops.
        benchmark::DoNotOptimize(blocks.data());
        for (void* block : blocks)
            pool.Deallocate(block);
    }
    state.SetItemsProcessed(state.iterations() * kBlocksPerRound);
}

void BM_MallocFree(benchmark::State& state)
{
    const size_t blockSize = static_cast<size_t>(state.range(0));
    std::vector<void*> blocks(kBlocksPerRound);
    for (auto _ : state)
    {
        for (void*& block : blocks)
            block = malloc(blockSize);
        benchmark::DoNotOptimize(blocks.data());
        for (void* block : blocks)
            free(block);
    }
    state.SetItemsProcessed(state.iterations() * kBlocksPerRound);
}
}

BENCHMARK(BM_MemoryPoolAllocateFree)->Arg(24)->Arg(64);
BENCHMARK(BM_MallocFree)->Arg(24)->Arg(64);
BENCHMARK_MAIN();
