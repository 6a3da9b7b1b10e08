// The per-frame cost of a GUI label's text: the cache hit of a 100-character layout against
// generating the same layout anew (what every frame would pay without the cache).
#include <benchmark/benchmark.h>

#include <string>

#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/SyntheticFont.h"

namespace
{
int FrameZero() { return 0; }

struct LabelFixture
{
    LabelFixture()
    {
        static const bool started = (StartEngineClasses(), FinishEngineClasses(), true);
        (void)started;
        font = &MakeSyntheticFont();
        std::string label;
        while (label.size() < 100)
            label += "Quest reward: ";
        label.resize(100);
        text.FromUTF8(label.c_str());
    }
    ~LabelFixture() { DeleteObject(font); }

    CachedTextLayout& Get(TextLayoutCache& cache)
    {
        return cache.GetLayout(text, font, 4, 3, 200.0f, 16.0f, 1.0f, true, true, 0, 0);
    }

    Font* font;
    UTF16String text;
};

void BM_CachedLabelLayout(benchmark::State& state)
{
    LabelFixture fixture;
    TextLayoutCache cache(FrameZero);
    fixture.Get(cache);
    for (auto _ : state)
        benchmark::DoNotOptimize(&fixture.Get(cache));
}
BENCHMARK(BM_CachedLabelLayout);

void BM_LabelLayoutGeneratedAnew(benchmark::State& state)
{
    LabelFixture fixture;
    TextLayoutCache cache(FrameZero);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(&fixture.Get(cache));
        cache.Clear();
    }
}
BENCHMARK(BM_LabelLayoutGeneratedAnew);
} // namespace

BENCHMARK_MAIN();
