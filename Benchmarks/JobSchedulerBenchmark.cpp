// A group of small jobs through the job scheduler against running the same jobs on one thread:
// shows the per-job overhead and the speed-up of the workers.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Runtime/Utilities/JobScheduler.h"

namespace
{
// Compares running a batch of identical small jobs through the scheduler with calling them in a
// plain loop. Both benchmarks fill a vector of Work, run Compute on each element and store one
// result per element, so the difference is the cost of scheduling and the gain from workers.
struct Work
{
    double input;
    int iterations;
};

int Compute(void* data)
{
    Work* work = static_cast<Work*>(data);
    double value = work->input;
    for (int i = 0; i < work->iterations; ++i)
        value = std::sqrt(value + i);
    return static_cast<int>(value);
}

void BM_JobSchedulerGroup(benchmark::State& state)
{
    const int jobs = static_cast<int>(state.range(0));
    const int iterations = static_cast<int>(state.range(1));
    // Built outside the loop, so creating the scheduler is not timed.
    JobScheduler scheduler(static_cast<int>(state.range(2)), 4);
    // Jobs hold pointers into both vectors, so neither may be resized before WaitForGroup returns.
    std::vector<Work> work(jobs, Work{2.0, iterations});
    std::vector<int> results(jobs);
    for (auto _ : state)
    {
        int group = scheduler.BeginGroup(jobs);
        for (int i = 0; i < jobs; ++i)
            scheduler.SubmitJob(group, Compute, &work[i], &results[i]);
        scheduler.WaitForGroup(group);
    }
    state.SetItemsProcessed(state.iterations() * jobs);
}

void BM_SerialJobs(benchmark::State& state)
{
    const int jobs = static_cast<int>(state.range(0));
    const int iterations = static_cast<int>(state.range(1));
    std::vector<Work> work(jobs, Work{2.0, iterations});
    std::vector<int> results(jobs);
    for (auto _ : state)
    {
        for (int i = 0; i < jobs; ++i)
            results[i] = Compute(&work[i]);
        benchmark::DoNotOptimize(results.data());
    }
    state.SetItemsProcessed(state.iterations() * jobs);
}
}

// (jobs, iterations per job, workers)
BENCHMARK(BM_JobSchedulerGroup)->Args({256, 10, 3})->Args({256, 1000, 3})->Args({256, 1000, 0})->UseRealTime();
BENCHMARK(BM_SerialJobs)->Args({256, 10, 0})->Args({256, 1000, 0});
BENCHMARK_MAIN();
