// Allocation and free of mixed sizes: the labelled memory manager (default and temporary labels),
// a shared dynamic heap, a TLSF heap per thread, and glibc malloc for comparison. Each iteration
// replaces one block of a ring of live blocks, so frees come in an irregular order. Then free and
// allocation alone at a large heap (up to a gigabyte of small blocks), the dynamic heap against
// glibc: their cost should not grow with the heap.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "Benchmarks/FixedIterations.h"
#include "Runtime/Utilities/DynamicHeapAllocator.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/TLSF.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
const int kLiveBlocks = 256;
const int kSteps = 4096;

// Mostly small blocks with an occasional large one, and a slot order that jumps about.
struct Workload
{
    Workload()
    {
        uint32_t x = 12345;
        for (int i = 0; i < kSteps; ++i)
        {
            x = x * 1664525u + 1013904223u;
            uint32_t r = x >> 8;
            sizes[i] = (r & 15) == 0 ? 1024 + r % 7000 : 8 + r % 248;
            slots[i] = (r >> 12) % kLiveBlocks;
        }
    }
    size_t sizes[kSteps];
    int slots[kSteps];
};
const Workload s_Workload;

template<class Alloc, class Free>
void Run(benchmark::State& state, Alloc alloc, Free release)
{
    // The ring starts full, so that every iteration frees a block and makes one from the first.
    std::vector<void*> live(kLiveBlocks);
    for (int i = 0; i < kLiveBlocks; ++i)
        live[i] = alloc(s_Workload.sizes[kSteps - 1 - i]);
    int step = 0;
    for (auto _ : state)
    {
        void*& slot = live[s_Workload.slots[step]];
        release(slot);
        slot = alloc(s_Workload.sizes[step]);
        benchmark::DoNotOptimize(slot);
        step = (step + 1) % kSteps;
    }
    for (void* p : live)
        release(p);
    state.SetItemsProcessed(state.iterations());
}

void BM_GlibcMalloc(benchmark::State& state)
{
    Run(state, [](size_t size) { return malloc(size); }, [](void* p) { free(p); });
}

void BM_LabeledAllocDefault(benchmark::State& state)
{
    Run(state, [](size_t size) { return LabeledAlloc(size, kMemDefault, false, __FILE__, __LINE__); },
        [](void* p) { LabeledFree(p, kMemDefault); });
}

// Temporary memory is used as a stack: eight nested blocks, freed in reverse, through the labelled
// manager (the thread's stack allocator) and glibc malloc.
const int kNested = 8;

template<class Alloc, class Free>
void RunNested(benchmark::State& state, Alloc alloc, Free release)
{
    void* blocks[kNested];
    int step = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < kNested; ++i)
            blocks[i] = alloc(s_Workload.sizes[(step + i) % kSteps]);
        benchmark::DoNotOptimize(blocks);
        for (int i = kNested - 1; i >= 0; --i)
            release(blocks[i]);
        step = (step + kNested) % kSteps;
    }
    state.SetItemsProcessed(state.iterations() * kNested);
}

void BM_GlibcMallocNested(benchmark::State& state)
{
    RunNested(state, [](size_t size) { return malloc(size); }, [](void* p) { free(p); });
}

void BM_LabeledAllocTempNested(benchmark::State& state)
{
    InitializeMemoryForThread();
    RunNested(state, [](size_t size) { return LabeledAlloc(size, kMemDefaultTemp, false, __FILE__, __LINE__); },
              [](void* p) { LabeledFree(p, kMemDefaultTemp); });
    if (!IsMainThread())
        CleanupMemoryForThread();
}

DynamicHeapAllocator<LowLevelAllocator> s_SharedHeap(1048576, 0, true, "benchmark heap");

void BM_DynamicHeapShared(benchmark::State& state)
{
    Run(state, [](size_t size) { return s_SharedHeap.Allocate(size, 16); }, [](void* p) { s_SharedHeap.Deallocate(p); });
}

void BM_TLSFPerThread(benchmark::State& state)
{
    const size_t poolSize = 8 * 1048576;
    std::vector<uint64_t> pool(poolSize / 8);
    tlsf_t heap = tlsf_create(pool.data(), poolSize);
    Run(state, [heap](size_t size) { return tlsf_allocate(heap, size); }, [heap](void* p) { tlsf_release(heap, p); });
}

// The heap filled with blocks of 64 to 319 bytes up to the argument's megabytes. Each iteration
// frees a batch of blocks scattered over the whole heap and allocates them again; only the frees
// (or only the allocations) are timed.
const int kScatteredBatch = 4096;
// A prime above any block count here, so a batch's steps never meet the same block twice.
const size_t kStride = 10000019;

template<class Alloc, class Free>
void RunAtLargeHeap(benchmark::State& state, bool timeFrees, Alloc alloc, Free release)
{
    const size_t heapBytes = size_t(state.range(0)) << 20;
    std::vector<void*> blocks;
    std::vector<size_t> sizes;
    uint32_t x = 2463534242u;
    for (size_t total = 0; total < heapBytes;)
    {
        x = x * 1664525u + 1013904223u;
        size_t size = 64 + (x >> 24);
        blocks.push_back(alloc(size));
        sizes.push_back(size);
        total += size;
    }
    const size_t count = blocks.size();
    size_t next = 0;
    std::vector<size_t> batch(kScatteredBatch);
    for (auto _ : state)
    {
        for (size_t& index : batch)
        {
            next = (next + kStride) % count;
            index = next;
        }
        auto start = std::chrono::steady_clock::now();
        for (size_t index : batch)
            release(blocks[index]);
        auto middle = std::chrono::steady_clock::now();
        for (size_t index : batch)
            blocks[index] = alloc(sizes[index]);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(blocks.data());
        state.SetIterationTime(std::chrono::duration<double>(timeFrees ? middle - start : end - middle).count());
    }
    for (void* p : blocks)
        release(p);
    state.SetItemsProcessed(state.iterations() * kScatteredBatch);
}

const size_t kFallbackPoolSize = 1048576;

void BM_DynamicHeapFreeAtLargeHeap(benchmark::State& state)
{
    DynamicHeapAllocator<LowLevelAllocator> heap(kFallbackPoolSize, 0, true, "large heap");
    RunAtLargeHeap(state, true, [&heap](size_t size) { return heap.Allocate(size, 16); }, [&heap](void* p) { heap.Deallocate(p); });
}

void BM_GlibcFreeAtLargeHeap(benchmark::State& state)
{
    RunAtLargeHeap(state, true, [](size_t size) { return malloc(size); }, [](void* p) { free(p); });
}

void BM_DynamicHeapAllocateAtLargeHeap(benchmark::State& state)
{
    DynamicHeapAllocator<LowLevelAllocator> heap(kFallbackPoolSize, 0, true, "large heap");
    RunAtLargeHeap(state, false, [&heap](size_t size) { return heap.Allocate(size, 16); }, [&heap](void* p) { heap.Deallocate(p); });
}

void BM_GlibcAllocateAtLargeHeap(benchmark::State& state)
{
    RunAtLargeHeap(state, false, [](size_t size) { return malloc(size); }, [](void* p) { free(p); });
}
}

BENCHMARK(BM_GlibcMalloc)->Apply(IterationsFromEnvironment)->Threads(1)->Threads(4);
BENCHMARK(BM_LabeledAllocDefault)->Apply(IterationsFromEnvironment)->Threads(1)->Threads(4);
BENCHMARK(BM_GlibcMallocNested)->Threads(1)->Threads(4);
BENCHMARK(BM_LabeledAllocTempNested)->Threads(1)->Threads(4);
BENCHMARK(BM_DynamicHeapShared)->Threads(1)->Threads(4);
BENCHMARK(BM_TLSFPerThread)->Threads(1)->Threads(4);
BENCHMARK(BM_DynamicHeapFreeAtLargeHeap)->Arg(16)->Arg(256)->Arg(1024)->UseManualTime()->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GlibcFreeAtLargeHeap)->Arg(16)->Arg(256)->Arg(1024)->UseManualTime()->Unit(benchmark::kNanosecond);
BENCHMARK(BM_DynamicHeapAllocateAtLargeHeap)->Arg(16)->Arg(256)->Arg(1024)->UseManualTime()->Unit(benchmark::kNanosecond);
BENCHMARK(BM_GlibcAllocateAtLargeHeap)->Arg(16)->Arg(256)->Arg(1024)->UseManualTime()->Unit(benchmark::kNanosecond);

int main(int argc, char** argv)
{
    RecordMainThread();
    InitializeMemoryForThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
