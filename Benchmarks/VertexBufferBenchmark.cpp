// Vertex buffer CPU work: refreshing a BufferedVBO's copy from a mesh's two streams, and turning
// quad indices into triangles, each beside memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/VBO.h"

namespace
{
// At 32 bytes a vertex over both streams, one pass moves 20000 * 32 = 640000 bytes.
const int kVertices = 20000;

// The vertex update forwards to the base class, which does the measured work; the index and draw
// overrides are empty, so no drawing enters the timing.
class BenchVBO : public BufferedVBO
{
public:
    void UpdateVertexData(const VertexBufferData& source) override { BufferedVBO::UpdateVertexData(source, kCopyAllStreamModes); }
    void UpdateIndexData(const IndexBufferData&) override {}
    void DrawVBO(const VertexChannelBindings&, size_t, uint32_t, GfxPrimitiveType, uint32_t, uint32_t) override {}
    void DrawCustomIndexed(const VertexChannelBindings&, const uint16_t*, uint32_t, GfxPrimitiveType, uint32_t,
                           uint32_t, uint32_t) override {}
    bool IsVertexBufferLost() const override { return false; }
};

struct Mesh
{
    // Each vertex takes 24 bytes in stream 0 (position at 0, normal at 12, three floats each) and
    // 8 in stream 1 (two texture coordinate floats). The streams lie one after the other in the
    // buffer, not interleaved with each other.
    Mesh() : bytes(kVertices * (24 + 8), 7)
    {
        // Channels and streams not assigned below stay zero, so the update finds no stray values
        // in them.
        std::memset(&data, 0, sizeof(data));
        data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
        data.channels[kShaderChannelNormal] = {0, 12, kChannelFormatFloat, 3};
        data.channels[kShaderChannelTexCoord0] = {1, 0, kChannelFormatFloat, 2};
        data.streams[0] = {(1u << kShaderChannelVertex) | (1u << kShaderChannelNormal), 0, 0, 24, 0};
        // Stream 1 starts where stream 0 ends, at 20000 * 24 = 480000; this offset must follow any
        // change to the first stride.
        data.streams[1] = {1u << kShaderChannelTexCoord0, uint32_t(kVertices * 24), 0, 8, 0};
        // The pointer aims into this object's own vector, so a copied Mesh would still refer to
        // the original's bytes.
        data.buffer = bytes.data();
        data.vertexCount = kVertices;
    }
    std::vector<uint8_t> bytes;
    VertexBufferData data;
};

void BM_BufferedVBOUpdate(benchmark::State& state)
{
    Mesh mesh;
    BenchVBO buffer;
    for (auto _ : state)
    {
        buffer.UpdateVertexData(mesh.data);
        benchmark::DoNotOptimize(buffer.GetVertexData());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(mesh.bytes.size()));
}
BENCHMARK(BM_BufferedVBOUpdate);

void BM_MemcpyVertexBytes(benchmark::State& state)
{
    Mesh mesh;
    std::vector<uint8_t> copy(mesh.bytes.size());
    for (auto _ : state)
    {
        std::memcpy(copy.data(), mesh.bytes.data(), mesh.bytes.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(mesh.bytes.size()));
}
BENCHMARK(BM_MemcpyVertexBytes);

// 16384 quads of 4 corners use 65536 indices, 0 to 65535, which is the whole range of uint16_t;
// one more quad would wrap back to 0.
const uint32_t kQuads = 16384;

void BM_ConvertQuadIndices(benchmark::State& state)
{
    std::vector<uint16_t> quads(kQuads * 4);
    for (size_t i = 0; i < quads.size(); ++i)
        quads[i] = uint16_t(i);
    std::vector<uint16_t> triangles(kQuads * 6);
    for (auto _ : state)
    {
        // The output size is passed in bytes: 16384 * 6 = 98304 indices of 2 bytes make 196608.
        benchmark::DoNotOptimize(
            ConvertQuadIndicesToTriangles(triangles.data(), triangles.size() * 2, quads.data(), kQuads));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(triangles.size() * 2));
}
BENCHMARK(BM_ConvertQuadIndices);

void BM_MemcpyTriangleIndexBytes(benchmark::State& state)
{
    std::vector<uint16_t> source(kQuads * 6, 1), destination(kQuads * 6);
    for (auto _ : state)
    {
        std::memcpy(destination.data(), source.data(), destination.size() * 2);
        benchmark::DoNotOptimize(destination.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(destination.size() * 2));
}
BENCHMARK(BM_MemcpyTriangleIndexBytes);
} // namespace

BENCHMARK_MAIN();
