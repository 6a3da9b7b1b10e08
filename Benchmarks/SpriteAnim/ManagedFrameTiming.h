#pragma once
// Times a managed frame function of a fixture class that answers the managed bytes it allocated:
// ten warm-up frames, then the measured ones, with the bytes per frame as a counter.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "Tests/Native/Support/ScriptFixtures.h"

inline int64_t RunManagedFrame(const char* className, const char* frame)
{
    MonoObject* bytes = CallStatic(className, frame);
    return bytes != nullptr ? *static_cast<int64_t*>(mono_object_unbox(bytes)) : -1;
}

inline void TimeManagedFrames(benchmark::State& state, const char* className, const char* frame, int64_t itemsPerFrame)
{
    for (int i = 0; i < 10; ++i)
        RunManagedFrame(className, frame);
    int64_t allocated = 0;
    for (auto _ : state)
        allocated += RunManagedFrame(className, frame);
    state.counters["bytes_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / state.iterations());
    state.SetItemsProcessed(state.iterations() * itemsPerFrame);
}
