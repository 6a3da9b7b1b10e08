// The interface text's hot paths: glyph cells written into the font texture in one block call per
// cell (the glyph cache's way) against one texel call per texel, and a 43-character label laid out
// into glyph quads by the interface font. Each reports the managed bytes allocated per frame.

#include <cstdlib>

#include "Benchmarks/ManagedFrames.h"

namespace
{
void BM_GlyphCellsInOneCall(benchmark::State& state) { TimeManagedFrames(state, "TextFrames", "CellsInOneCall", 64); }
BENCHMARK(BM_GlyphCellsInOneCall);

void BM_GlyphCellsTexelByTexel(benchmark::State& state) { TimeManagedFrames(state, "TextFrames", "CellsTexelByTexel", 64); }
BENCHMARK(BM_GlyphCellsTexelByTexel);

void BM_LabelPrint(benchmark::State& state) { TimeManagedFrames(state, "TextFrames", "LabelPrint", 43); }
BENCHMARK(BM_LabelPrint);
}

int main(int argc, char** argv)
{
    // The interface font lies beside the data folder.
    setenv("TARNU_DATA_FOLDER", TARNU_DATA_FOLDER, 1);
    if (StartScriptFixtures(TARNU_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "UIKitBenchmarks") == nullptr)
        return 1;
    MonoObject* ready = CallStatic("TextFrames", "Prepare");
    if (ready == nullptr || !*static_cast<MonoBoolean*>(mono_object_unbox(ready)))
        return 1;
    RunManagedFrame("TextFrames", "LabelPrint");
    MonoObject* vertices = CallStatic("TextFrames", "LabelVertexCount");
    if (vertices == nullptr || *static_cast<int*>(mono_object_unbox(vertices)) != 35 * 4)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
