// Fixed-function emulation on OpenGL ES 2.0 (Mesa's headless context): the per-draw key build and
// cache lookup, and the whole draw preparation, beside generating the GLSL texts of the key again
// (what the caches save on every draw).
#include <benchmark/benchmark.h>

#include "Runtime/GfxDevice/opengles20/FixedFunctionProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionShaderGenGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

namespace
{
// A lit, fogged pass with two modulating texture units.
class LitTexturedState
{
public:
    LitTexturedState() : m_Factory(64, 64)
    {
        InstallGfxDevice(m_Factory);
        GfxDeviceGLES20& device = Device();
        device.SetLightingAndColorMaterial(true, true, 0);
        DeviceLightRecord light;
        light.type = 1;
        device.ApplyLight(0, light);
        device.ApplyLight(1, light);
        device.DisableLightsFrom(2);
        GfxFogParams fog;
        fog.mode = kFogExp2;
        device.EnableFog(fog);
        for (int unit = 0; unit < 2; ++unit)
            device.BindTextureUnit(kGpuProgramFragment, unit, 0, TextureID(20 + unit), kTexDim2D, 0.0f);
    }
    ~LitTexturedState() { DestroyGfxDevice(); }
    GfxDeviceGLES20& Device() { return static_cast<GfxDeviceGLES20&>(CurrentGfxDevice()); }
    FixedFunctionStateGLES20 Key()
    {
        FixedFunctionStateGLES20 key;
        BuildFixedFunctionKey(Device().GetState(), Device().GetState().fog, key);
        return key;
    }

private:
    HeadlessGfxDeviceFactory m_Factory;
};

void BM_FixedFunctionKeyAndLookup(benchmark::State& state)
{
    LitTexturedState setup;
    GetFixedFunctionProgram(setup.Key());
    for (auto _ : state)
    {
        FixedFunctionStateGLES20 key;
        BuildFixedFunctionKey(setup.Device().GetState(), setup.Device().GetState().fog, key);
        benchmark::DoNotOptimize(&GetFixedFunctionProgram(key));
    }
}
BENCHMARK(BM_FixedFunctionKeyAndLookup);

void BM_FixedFunctionTextGeneratedEveryDraw(benchmark::State& state)
{
    LitTexturedState setup;
    for (auto _ : state)
    {
        const FixedFunctionStateGLES20 key = setup.Key();
        benchmark::DoNotOptimize(BuildVertexShaderGLES20(key));
        benchmark::DoNotOptimize(BuildFragmentShaderGLES20(key));
    }
}
BENCHMARK(BM_FixedFunctionTextGeneratedEveryDraw);

void BM_FixedFunctionPrepareForDraw(benchmark::State& state)
{
    LitTexturedState setup;
    GfxDeviceGLES20& device = setup.Device();
    Matrix4x4f world;
    for (auto _ : state)
    {
        device.LoadWorldMatrix(world);
        benchmark::DoNotOptimize(device.PrepareForDraw(0));
    }
}
BENCHMARK(BM_FixedFunctionPrepareForDraw);
} // namespace

BENCHMARK_MAIN();
