#pragma once
// TARNU_BENCHMARK_ITERATIONS=N makes a benchmark that applies IterationsFromEnvironment run exactly
// N iterations, once: Benchmarks/run-table counts its instructions under callgrind at two such
// counts and takes the difference, which leaves out the start-up and the set-up.

#include <cstdlib>

#include <benchmark/benchmark.h>

inline void IterationsFromEnvironment(benchmark::internal::Benchmark* benchmark)
{
    if (const char* count = std::getenv("TARNU_BENCHMARK_ITERATIONS"))
        benchmark->Iterations(std::atoll(count));
}
