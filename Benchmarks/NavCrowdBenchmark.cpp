// One crowd update of 200 agents walking in two opposing streams across an 8 x 8-tile field, with
// avoidance (neighbours, walls and the velocity sampler) against plain steering, in the same run.
// The avoidance run reports the sampler's share of the update time.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Tests/Native/NavMesh/NavCrowdTestAgent.h"

namespace
{
const int kAgents = 200;
const int kUpdatesPerRun = 40;
const float kStep = 0.05f;

// Sums the time spent under the sampler label and the whole update.
class TimingContext : public nmContext
{
public:
    void ResetLog() override {}
    void Log(const char*) override {}
    void ResetTimers() override {}
    void StartTimer(int label) override
    {
        if (label == kNavTimerSampler)
            m_Start = Clock::now();
    }
    void StopTimer(int label) override
    {
        if (label == kNavTimerSampler)
            samplerSeconds += std::chrono::duration<double>(Clock::now() - m_Start).count();
    }
    float GetAccumulatedTime(int) const override { return -1; }

    double samplerSeconds = 0;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point m_Start;
};

std::unique_ptr<NavTestCrowd> MakeStreams(uint8_t flags)
{
    auto t = std::make_unique<NavTestCrowd>(MakeGridMesh(8, 8192));
    t->crowd.Grow(kAgents);
    for (int i = 0; i < kAgents; ++i)
    {
        bool east = i % 2 == 0;
        float x = east ? 5.0f + (i / 2 % 10) * 1.2f : 75.0f - (i / 2 % 10) * 1.2f;
        float z = 10.0f + (i / 20) * 6.0f + (east ? 0.0f : 0.6f);
        int index = t->Add(x, 0, z, flags);
        t->Request(index, east ? 75.0f : 5.0f, 0, z);
    }
    t->Step(2, kStep);
    return t;
}

void BM_CrowdUpdate(benchmark::State& state, uint8_t flags)
{
    double samplerSeconds = 0, totalSeconds = 0;
    int updates = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        std::unique_ptr<NavTestCrowd> t = MakeStreams(flags);
        TimingContext context;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kUpdatesPerRun; ++i)
            t->crowd.Update(kStep, nullptr, &context);
        totalSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        samplerSeconds += context.samplerSeconds;
        updates += kUpdatesPerRun;
        benchmark::DoNotOptimize(t->Agent(0).position[0]);
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.counters["updates"] = benchmark::Counter(double(updates), benchmark::Counter::kIsRate);
    state.counters["sampler_share"] = totalSeconds > 0 ? samplerSeconds / totalSeconds : 0;
}
}

BENCHMARK_CAPTURE(BM_CrowdUpdate, avoidance_off, uint8_t(NM_SIM_ARRIVE | NM_SIM_SEPARATION))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CrowdUpdate, avoidance_on,
                  uint8_t(NM_SIM_ARRIVE | NM_SIM_SEPARATION | NM_SIM_AVOIDANCE))->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
