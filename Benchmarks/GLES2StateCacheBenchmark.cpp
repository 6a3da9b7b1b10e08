// The OpenGL ES 2.0 device on Mesa's headless context: render states applied through the state
// cache beside sending the same GL calls every time, and a mesh draw with its vertex-array cache
// beside setting the attributes up on every draw.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

namespace
{
// The states a frame switches between: most draws repeat the previous one.
struct Frame
{
    explicit Frame(GfxDeviceGLES20& device)
    {
        GfxBlendDesc alpha;
        alpha.srcBlend = alpha.srcBlendAlpha = kBlendSrcAlpha;
        alpha.dstBlend = alpha.dstBlendAlpha = kBlendOneMinusSrcAlpha;
        blends[0] = device.CreateBlendStateObject(GfxBlendDesc());
        blends[1] = device.CreateBlendStateObject(alpha);
        depths[0] = device.CreateDepthStateObject(GfxDepthDesc{1, kFuncLEqual});
        depths[1] = device.CreateDepthStateObject(GfxDepthDesc{0, kFuncLEqual});
        rasters[0] = device.CreateRasterStateObject(GfxRasterDesc{kCullBack, 0, 0});
        rasters[1] = device.CreateRasterStateObject(GfxRasterDesc{kCullOff, 0, 0});
    }
    const DeviceBlendState* blends[2];
    const DeviceDepthState* depths[2];
    const DeviceRasterState* rasters[2];
};

void BM_StatesThroughTheCache(benchmark::State& state)
{
    HeadlessGfxDeviceFactory factory(64, 64);
    InstallGfxDevice(factory);
    GfxDeviceGLES20& device = static_cast<GfxDeviceGLES20&>(CurrentGfxDevice());
    Frame frame(device);
    int draw = 0;
    for (auto _ : state)
    {
        const int which = (++draw % 8) == 0;
        device.ApplyBlendState(frame.blends[which], 0);
        device.ApplyDepthState(frame.depths[which]);
        device.ApplyRasterState(frame.rasters[which]);
    }
    DestroyGfxDevice();
}
BENCHMARK(BM_StatesThroughTheCache);

void BM_StatesSentEveryTime(benchmark::State& state)
{
    HeadlessGfxDeviceFactory factory(64, 64);
    InstallGfxDevice(factory);
    int draw = 0;
    for (auto _ : state)
    {
        const int which = (++draw % 8) == 0;
        if (which)
        {
            gGLES2.Enable(GL_BLEND);
            gGLES2.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        else
            gGLES2.Disable(GL_BLEND);
        gGLES2.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gGLES2.DepthFunc(GL_LEQUAL);
        gGLES2.Enable(GL_DEPTH_TEST);
        gGLES2.DepthMask(which ? GL_FALSE : GL_TRUE);
        if (which)
            gGLES2.Disable(GL_CULL_FACE);
        else
        {
            gGLES2.CullFace(GL_BACK);
            gGLES2.Enable(GL_CULL_FACE);
        }
        gGLES2.PolygonOffset(0, 0);
        gGLES2.Disable(GL_POLYGON_OFFSET_FILL);
    }
    DestroyGfxDevice();
}
BENCHMARK(BM_StatesSentEveryTime);

// Arg 1: with the vertex-array cache, 0: attributes set up on every draw.
void BM_MeshDraw(benchmark::State& state)
{
    HeadlessGfxDeviceFactory factory(64, 64);
    InstallGfxDevice(factory);
    gGraphicsCaps.hasVertexArrayObject = gGraphicsCaps.hasVertexArrayObject && state.range(0) != 0;
    std::vector<float> vertices(4 * 8, 0.0f);
    VertexBufferData data = {};
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelNormal] = {0, 12, kChannelFormatFloat, 3};
    data.channels[kShaderChannelTexCoord0] = {0, 24, kChannelFormatFloat, 2};
    data.streams[0].channelMask = 1u | 2u | 8u;
    data.streams[0].stride = 32;
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.vertexCount = 4;
    VBO* mesh = CurrentGfxDevice().NewVBO();
    mesh->UpdateVertexData(data);
    const uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    mesh->UpdateIndexData({indices, 6});
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelNormal, 3);
    bindings.Bind(kShaderChannelTexCoord0, 5);
    for (auto _ : state)
        mesh->DrawVBO(bindings, 0, 6, kPrimitiveTriangles, 0, 4);
    gGLES2.Finish();
    CurrentGfxDevice().ReleaseVBO(mesh);
    DestroyGfxDevice();
}
BENCHMARK(BM_MeshDraw)->Arg(1)->Arg(0);
} // namespace

BENCHMARK_MAIN();
