// Allocation and free of mixed sizes: the labelled memory manager (default and temporary labels),
// a shared dynamic heap, a TLSF heap per thread, and glibc malloc for comparison. Each iteration
// replaces one block of a ring of live blocks, so frees come in an irregular order.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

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
    std::vector<void*> live(kLiveBlocks, nullptr);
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
}

BENCHMARK(BM_GlibcMalloc)->Threads(1)->Threads(4);
BENCHMARK(BM_LabeledAllocDefault)->Threads(1)->Threads(4);
BENCHMARK(BM_GlibcMallocNested)->Threads(1)->Threads(4);
BENCHMARK(BM_LabeledAllocTempNested)->Threads(1)->Threads(4);
BENCHMARK(BM_DynamicHeapShared)->Threads(1)->Threads(4);
BENCHMARK(BM_TLSFPerThread)->Threads(1)->Threads(4);

int main(int argc, char** argv)
{
    RecordMainThread();
    InitializeMemoryForThread();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
