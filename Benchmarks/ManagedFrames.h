#pragma once
// Timing of a static frame method of a benchmark fixture class that returns the managed bytes
// it allocated: ten warm-up frames, then the timed ones, with the bytes per frame reported.

#include <benchmark/benchmark.h>

#include "Tests/Native/Support/ScriptFixtures.h"

inline int64_t RunManagedFrame(const char* fixture, const char* frame)
{
    MonoObject* bytes = CallStatic(fixture, frame);
    return bytes != nullptr ? *static_cast<int64_t*>(mono_object_unbox(bytes)) : -1;
}

inline void TimeManagedFrames(benchmark::State& state, const char* fixture, const char* frame, int itemsPerFrame)
{
    for (int i = 0; i < 10; ++i)
        RunManagedFrame(fixture, frame);
    int64_t allocated = 0;
    for (auto _ : state)
        allocated += RunManagedFrame(fixture, frame);
    state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    state.SetItemsProcessed(state.iterations() * itemsPerFrame);
}
