// The shaped widgets' fills (nine-slice, tiled, radial sweep) against the plain image widget's
// quad filled as many times as the shaped fill has quads, so each pair compares the cost per quad.
// Both report the managed bytes allocated per fill, which must be 0.

#include <benchmark/benchmark.h>

#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
constexpr int kCalls = 1000;
enum Widget { kSliced = 0, kTiled = 1, kRadial = 2, kPlain = 3 };

int QuadsOf(int widget)
{
    MonoObject* quads = CallStatic("GeometryFills", "QuadsOf", { &widget });
    return quads != nullptr ? *static_cast<int*>(mono_object_unbox(quads)) : 0;
}

// kCalls fills per iteration: of the widget once each, or of the plain quad `repeat` times each.
void TimeFills(benchmark::State& state, int widget, int repeat)
{
    int fills = repeat;
    int calls = kCalls;
    int quads = QuadsOf(widget) * repeat;
    int64_t allocated = 0;
    for (auto _ : state)
    {
        MonoObject* bytes = CallStatic("GeometryFills", "Fill", { &widget, &fills, &calls });
        allocated += bytes != nullptr ? *static_cast<int64_t*>(mono_object_unbox(bytes)) : 0;
    }
    state.counters["bytes_per_fill"] = benchmark::Counter(static_cast<double>(allocated) / (state.iterations() * kCalls));
    state.SetItemsProcessed(state.iterations() * kCalls * quads);
}

void BM_SlicedFill(benchmark::State& state) { TimeFills(state, kSliced, 1); }
void BM_PlainQuadsAsSliced(benchmark::State& state) { TimeFills(state, kPlain, QuadsOf(kSliced)); }
void BM_TiledFill(benchmark::State& state) { TimeFills(state, kTiled, 1); }
void BM_PlainQuadsAsTiled(benchmark::State& state) { TimeFills(state, kPlain, QuadsOf(kTiled)); }
void BM_RadialFill(benchmark::State& state) { TimeFills(state, kRadial, 1); }
void BM_PlainQuadsAsRadial(benchmark::State& state) { TimeFills(state, kPlain, QuadsOf(kRadial)); }
BENCHMARK(BM_SlicedFill);
BENCHMARK(BM_PlainQuadsAsSliced);
BENCHMARK(BM_TiledFill);
BENCHMARK(BM_PlainQuadsAsTiled);
BENCHMARK(BM_RadialFill);
BENCHMARK(BM_PlainQuadsAsRadial);
}

int main(int argc, char** argv)
{
    if (StartScriptFixtures(TARNU_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "UIKitBenchmarks") == nullptr)
        return 1;
    CallStatic("GeometryFills", "MakeWidgets");
    if (QuadsOf(kSliced) != 9 || QuadsOf(kTiled) != 8 || QuadsOf(kRadial) != 4 || QuadsOf(kPlain) != 1)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
