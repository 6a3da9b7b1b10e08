// A material's per-draw work: applying a pass through the material (its sheet, keywords and
// shader) beside applying the runtime pass to a sheet directly, and setting a colour through the
// material (saved record, linear conversion, sheet) beside setting the sheet's vector directly.

#include <benchmark/benchmark.h>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Compares two material operations with the lower-level calls beneath them: applying a pass and
// setting a colour. Each benchmark builds a MaterialSystem, which compiles this one-pass shader,
// makes a material from it and installs a recording device. The direct versions then reach through
// that material to its pass and property sheet, so both sides work on the same kind of data.
const char kSource[] = "Shader \"Bench\" { Properties { _Color (\"c\", Color) = (1,1,1,1) _MainTex (\"t\", 2D) = \"white\" { } }"
                       " SubShader { Pass { Color [_Color] SetTexture [_MainTex] { combine texture * primary } } } }";

struct MaterialSystem
{
    MaterialSystem()
    {
        // The function-local static runs the engine start-up once per process, although a
        // MaterialSystem is built each time a benchmark function is called.
        static const bool started = (StartEngineClasses(), FinishEngineClasses(), true);
        (void)started;
        device.grantCombinerSets = true;
        SetCurrentGfxDevice(&device);
        shader = static_cast<Shader*>(ProduceObjectHelper<Shader>(kMemShader, CreationModeDefault));
        RegisterObjectWithNewInstanceID(shader);
        shader->SetScript(EngineString(kSource));
        material = Tarnu::Material::NewForShader(shader, 0);
        SetActiveColorSpace(1);
    }
    // Releases the material before the shader it was made from. The current device is cleared
    // last, because the device member is destroyed right after this body and the global pointer
    // would otherwise dangle.
    ~MaterialSystem()
    {
        DeleteObject(material);
        DeleteObject(shader);
        CleanupShaders();
        SetCurrentGfxDevice(nullptr);
    }

    RecordingGfxDevice device;
    Shader* shader;
    Tarnu::Material* material;
};

void BM_MaterialApplyPass(benchmark::State& state)
{
    MaterialSystem system;
    for (auto _ : state)
        benchmark::DoNotOptimize(system.material->ApplyPass(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MaterialApplyPass);

void BM_RuntimePassApply(benchmark::State& state)
{
    MaterialSystem system;
    // The source declares one subshader with one pass, so index 0 is valid for both.
    Vorsel::Pass* pass = system.shader->GetIntShader()->subShaders[0]->GetPass(0);
    // The sheet belongs to the material, so the pointer is good only while system lives.
    const Vorsel::PropertySheet* sheet = &system.material->GetProperties();
    for (auto _ : state)
        benchmark::DoNotOptimize(pass->Apply(sheet));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RuntimePassApply);

void BM_MaterialSetColor(benchmark::State& state)
{
    MaterialSystem system;
    // The name is built before the loop, so only the set call and the change of red are timed.
    const FastPropertyName color("_Color");
    float red = 0.0f;
    for (auto _ : state)
    {
        system.material->SetColorProperty(color, ColorRGBAf(red, 0.5f, 0.25f, 1.0f));
        // Changes the colour on each iteration, so no call repeats the value before it. Red climbs
        // in steps of 0.001 and returns to 0 once it has reached 1.
        red = red < 1.0f ? red + 0.001f : 0.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MaterialSetColor);

void BM_SheetSetVector(benchmark::State& state)
{
    MaterialSystem system;
    // The accessor's result is const, so the cast allows writing to the sheet without going
    // through the material's setter.
    Vorsel::PropertySheet& sheet = const_cast<Vorsel::PropertySheet&>(system.material->GetProperties());
    const FastPropertyName color("_Color");
    float red = 0.0f;
    for (auto _ : state)
    {
        sheet.SetVectorValue(color, Vector4f(red, 0.5f, 0.25f, 1.0f));
        red = red < 1.0f ? red + 0.001f : 0.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SheetSetVector);
} // namespace

BENCHMARK_MAIN();
