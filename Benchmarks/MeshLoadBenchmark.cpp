// Loading a packed mesh of 65000 vertices (positions, normals, one UV set, colours and a triangle
// list) from its bytes in memory: the read transfer with its unpacking, beside memcpy of the same
// serialized bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Benchmarks/FixedIterations.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/PackedBitVector.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Mesh/MeshFixtures.h"

namespace
{
// Measures how fast a compressed mesh turns from bytes into a usable object. PackedMeshBytes
// builds one mesh and keeps its serialized form; LoadPackedMesh and MemcpyPackedBytes both run
// over that same block and report bytes per second, so their rates compare directly.
// UnpackPackedPositions shares none of this: it packs its own small array once and times the
// unpacking alone, counting packed items instead of bytes.
const uint32_t kVertices = 65000;

const Bytes& PackedMeshBytes()
{
    // The lambda runs once, on the first call, and later callers get the same bytes. Both callers
    // fetch them before their timed loop, so building the mesh is not measured.
    static Bytes bytes = [] {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        std::vector<Vector3f> positions(kVertices), normals(kVertices);
        std::vector<Vector2f> uvs(kVertices);
        std::vector<ColorRGBA32> colors(kVertices);
        std::vector<uint32_t> triangles;
        for (uint32_t i = 0; i < kVertices; ++i)
        {
            const float a = float(i) * 0.001f;
            positions[i] = Vector3f(std::cos(a) * 10.0f, float(i % 250) * 0.1f, std::sin(a) * 10.0f);
            normals[i] = Vector3f(std::cos(a), 0.0f, std::sin(a));
            // The angle ends at 64.999, so dividing by 65 keeps the second coordinate below 1, as
            // the modulo does for the first.
            uvs[i] = Vector2f(float(i % 250) / 250.0f, a / 65.0f);
            colors[i] = ColorRGBA32(uint8_t(i), uint8_t(i >> 8), 128, 255);
        }
        // Each pass adds the two triangles of one cell in a grid 250 wide: i = 0 gives (0, 1, 250)
        // and (1, 251, 250). An even i sits in column 248 at most, so no cell wraps into the next
        // row. The last i is 64748, whose highest index, 64999, is the last vertex.
        for (uint32_t i = 0; i + 251 < kVertices; i += 2)
            triangles.insert(triangles.end(), { i, i + 1, i + 250, i + 1, i + 251, i + 250 });
        mesh.SetVertices(positions.data(), kVertices);
        mesh.SetNormals(normals.data(), kVertices);
        mesh.SetUv(0, uvs.data(), kVertices);
        mesh.SetColors32(colors.data(), kVertices);
        mesh.SetIndices(0, triangles.data(), uint32_t(triangles.size()), 0, 0);
        mesh.SetMeshCompression(2);
        return WriteMesh(mesh);
    }();
    return bytes;
}

void LoadPackedMesh(benchmark::State& state)
{
    RecordMainThread();
    const Bytes& bytes = PackedMeshBytes();
    dynamic_array<uint8_t> loaded;
    loaded.assign(bytes.data(), bytes.data() + bytes.size());
    for (auto _ : state)
    {
        // A fresh mesh for each load, so its construction and destruction are part of the measured
        // time.
        Mesh mesh(kMemGeometry, CreationModeDefault);
        benchmark::DoNotOptimize(ReadLoadedMesh(mesh, loaded));
        benchmark::DoNotOptimize(mesh.GetVertexData().GetDataPtr());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(LoadPackedMesh)->Apply(IterationsFromEnvironment)->Unit(benchmark::kMillisecond);

// The unpacking stage alone, in cache: 8192 positions' packed floats into an interleaved layout.
void UnpackPackedPositions(benchmark::State& state)
{
    const uint32_t count = 8192;
    std::vector<Vector3f> positions(count);
    for (uint32_t i = 0; i < count; ++i)
        positions[i] = Vector3f(float(i % 97), float(i % 89) * 0.5f, float(i % 83) * 0.25f);
    PackedFloatVector packed;
    packed.PackFloats(&positions[0].x, 3, 12, int(count), 20, false);
    std::vector<float> out(size_t(count) * 9);
    for (auto _ : state)
    {
        // The output stride of 36 bytes is nine floats, which is why out holds nine floats per
        // position though three are written.
        benchmark::DoNotOptimize(packed.UnpackFloats(out.data(), 3, 36));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(packed.m_NumItems));
}
BENCHMARK(UnpackPackedPositions)->Unit(benchmark::kMicrosecond);

void MemcpyPackedBytes(benchmark::State& state)
{
    const Bytes& bytes = PackedMeshBytes();
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state)
    {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(MemcpyPackedBytes)->Apply(IterationsFromEnvironment)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
