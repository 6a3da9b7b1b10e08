// One GUI pass (the layout event, then the repaint) of a behaviour drawing 200 labels through the
// automatic layout, against a behaviour drawing the same labels at explicit rectangles.

#include <benchmark/benchmark.h>

#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Tests/Native/Support/ScriptFixtures.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
constexpr int kLabels = 200;
Tarnu::GameObject* gLayout = nullptr;
Tarnu::GameObject* gFixed = nullptr;

void TimePasses(benchmark::State& state, Tarnu::GameObject& shown, Tarnu::GameObject& hidden)
{
    hidden.SetActiveRecursively(false);
    shown.SetActiveRecursively(true);
    for (auto _ : state)
        GetGUIEventDispatcher().Repaint();
    state.SetItemsProcessed(state.iterations() * kLabels);
}

void BM_LayoutLabels(benchmark::State& state) { TimePasses(state, *gLayout, *gFixed); }
BENCHMARK(BM_LayoutLabels);

void BM_FixedRectangleLabels(benchmark::State& state) { TimePasses(state, *gFixed, *gLayout); }
BENCHMARK(BM_FixedRectangleLabels);
}

int main(int argc, char** argv)
{
    static TempFolder data("tarnu-gui-layout-bench-");
    if (StartScriptFixtures(data.Path(), TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "GUIBenchmarks") == nullptr)
        return 1;
    CallStatic("LabelStyle", "Make");
    gLayout = NewGameObject("layout labels");
    gFixed = NewGameObject("fixed labels");
    if (AddScript(*gLayout, "LayoutLabels") == nullptr || AddScript(*gFixed, "FixedLabels") == nullptr)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
