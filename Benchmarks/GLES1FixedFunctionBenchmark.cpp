// The OpenGL ES 1.1 device on Mesa's headless context: a pass's combiner words checked against the
// unit's cache beside programming the texture environment every time, and a static mesh drawn
// from its buffer object beside the same mesh drawn from client memory.
#include <benchmark/benchmark.h>

#include <vector>

#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles11/TextureCombinerGLES11.h"
#include "Runtime/GfxDevice/opengles11/VBOGLES11.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

namespace
{
const uint32_t kModulate = (1u << 24) | (1u << 16) | (1u << 8);

GfxDeviceGLES& MakeDevice(HeadlessGfxDeviceFactory& factory)
{
    SetCurrentGfxDevice(factory.CreateGfxDevice(kGfxRendererOpenGLES));
    return static_cast<GfxDeviceGLES&>(CurrentGfxDevice());
}

// Arg 1: words compared with the unit's cache; 0: the cache forgotten before every pass.
void BM_CombinerPass(benchmark::State& state)
{
    HeadlessGfxDeviceFactory factory(64, 64);
    GfxDeviceGLES& device = MakeDevice(factory);
    const bool cached = state.range(0) != 0;
    int64_t color = -1, alpha = -1;
    for (auto _ : state)
    {
        if (!cached)
            color = alpha = -1;
        ProgramCombinerGLES11(color, alpha, kModulate, kModulate);
    }
    (void)device;
    DestroyGfxDevice();
}
BENCHMARK(BM_CombinerPass)->Arg(1)->Arg(0);

// Arg 1: from the static buffer object; 0: the dynamic stream from client memory.
void BM_MeshDraw(benchmark::State& state)
{
    HeadlessGfxDeviceFactory factory(64, 64);
    GfxDeviceGLES& device = MakeDevice(factory);
    struct Vertex
    {
        float x, y, z;
        uint8_t color[4];
    };
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;
    for (int i = 0; i < 300; ++i)
    {
        vertices.push_back({float(i % 20) / 10 - 1, float(i / 20) / 10 - 1, 0, {255, 0, 0, 255}});
        indices.push_back(uint16_t(i));
    }
    VertexBufferData data = {};
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 4};
    data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    data.streams[0].stride = sizeof(Vertex);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.vertexCount = int(vertices.size());
    VBO* mesh = device.NewVBO();
    if (state.range(0) == 0)
        mesh->SetVertexStreamMode(0, kStreamModeDynamic);
    mesh->UpdateVertexData(data);
    mesh->UpdateIndexData({indices.data(), int(indices.size())});
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelColor, 2);
    for (auto _ : state)
        mesh->DrawVBO(bindings, 0, uint32_t(indices.size()), kPrimitiveTriangles, 0, uint32_t(vertices.size()));
    gGLES2.Finish();
    device.ReleaseVBO(mesh);
    DestroyGfxDevice();
}
BENCHMARK(BM_MeshDraw)->Arg(1)->Arg(0);
} // namespace

BENCHMARK_MAIN();
