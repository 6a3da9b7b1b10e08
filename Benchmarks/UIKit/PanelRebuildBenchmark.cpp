// A draw panel of 500 image widgets, every widget moved each frame: the panel's frame (change
// detection, geometry moved into panel space, the batch mesh rebuilt and uploaded) against a direct
// loop placing the same quads into its own arrays and uploading them. Both report the managed
// bytes allocated per frame, which must be 0 in the steady state.

#include "Benchmarks/FixedIterations.h"
#include "Benchmarks/ManagedFrames.h"

namespace
{
constexpr int kWidgets = 500;

void BM_PanelFrame(benchmark::State& state) { TimeManagedFrames(state, "PanelFrames", "PanelFrame", kWidgets); }
BENCHMARK(BM_PanelFrame)->Apply(IterationsFromEnvironment);

void BM_DirectFill(benchmark::State& state) { TimeManagedFrames(state, "PanelFrames", "DirectFrame", kWidgets); }
BENCHMARK(BM_DirectFill)->Apply(IterationsFromEnvironment);
}

int main(int argc, char** argv)
{
    if (StartScriptFixtures(TARNU_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "UIKitBenchmarks") == nullptr)
        return 1;
    int widgets = kWidgets;
    CallStatic("PanelFrames", "MakePanel", { &widgets });
    MonoObject* vertices = CallStatic("PanelFrames", "PanelVertexCount");
    if (vertices == nullptr || *static_cast<int*>(mono_object_unbox(vertices)) != kWidgets * 4)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
