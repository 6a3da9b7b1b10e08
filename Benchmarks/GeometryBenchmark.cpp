// Strips and welding on grid meshes: stripifying, converting a strip back to a list, and
// welding beside the obvious alternative (an unordered_map from position to vertex number).

#include <benchmark/benchmark.h>

#include <cstring>
#include <unordered_map>
#include <vector>

#include "Runtime/Geometry/TriangleStrips.h"
#include "Runtime/Geometry/TriangleStripifier.h"
#include "Runtime/Geometry/VertexWelding.h"

namespace
{
// Times strip building, strip expansion and vertex welding on flat square grids. GridTriangles
// cuts each cell into triangles (a, b, c) and (b, d, c), so side 1 gives 0,1,2,1,3,2. The strip
// benchmarks use that list as it is, while UnweldedGrid first gives each corner its own vertex for
// the two weld benchmarks. Those two start from the same data and count source corners as items,
// so their rates can be compared directly.
std::vector<uint32_t> GridTriangles(uint32_t side)
{
    std::vector<uint32_t> list;
    for (uint32_t y = 0; y < side; ++y)
        for (uint32_t x = 0; x < side; ++x)
        {
            const uint32_t a = y * (side + 1) + x, b = a + 1, c = a + side + 1, d = c + 1;
            list.insert(list.end(), {a, b, c, b, d, c});
        }
    return list;
}

// One vertex per triangle corner, as unwelded mesh data arrives.
void UnweldedGrid(uint32_t side, dynamic_array<Vector3f>& vertices, dynamic_array<uint16_t>& indices)
{
    // Corner numbers must fit in 16 bits. A grid has 6 * side * side corners, so the largest size
    // used here, 100, gives 60000, while side 105 would give 66150 and wrap.
    const std::vector<uint32_t> list = GridTriangles(side);
    vertices.clear();
    indices.clear();
    for (size_t i = 0; i < list.size(); ++i)
    {
        // Undoes the numbering of GridTriangles: the remainder by side + 1 is the column and the
        // quotient is the row. With side 1, corner value 3 becomes x = 1, z = 1.
        vertices.push_back(Vector3f(float(list[i] % (side + 1)), 0.0f, float(list[i] / (side + 1))));
        indices.push_back(uint16_t(i));
    }
}

// Hashes the raw bits of the three floats, while PositionKeyEqual compares their values. The map
// needs equal keys to hash alike, which holds here because grid coordinates are whole numbers from
// zero up; 0.0 and -0.0 would be equal yet have different bits.
struct PositionKeyHash
{
    size_t operator()(const Vector3f& p) const
    {
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof(bits));
        return bits[0] * 73856093u ^ bits[1] * 19349663u ^ bits[2] * 83492791u;
    }
};
struct PositionKeyEqual
{
    bool operator()(const Vector3f& a, const Vector3f& b) const { return a.x == b.x && a.y == b.y && a.z == b.z; }
};
} // namespace

static void BM_StripifyToSingleStrip(benchmark::State& state)
{
    const std::vector<uint32_t> list = GridTriangles(uint32_t(state.range(0)));
    dynamic_array<uint32_t> strip;
    // One strip array serves all iterations, and the items counted are input triangles, not strip
    // entries.
    for (auto _ : state)
        benchmark::DoNotOptimize(StripifyToSingleStrip(list.data(), uint32_t(list.size()), strip));
    state.SetItemsProcessed(state.iterations() * int64_t(list.size() / 3));
}
BENCHMARK(BM_StripifyToSingleStrip)->Arg(8)->Arg(32)->Arg(100);

static void BM_AppendStripAsTriangles32(benchmark::State& state)
{
    const std::vector<uint32_t> list = GridTriangles(uint32_t(state.range(0)));
    dynamic_array<uint32_t> strip, triangles;
    // The strip is built once before the loop, so only the conversion back to triangles is timed.
    StripifyToSingleStrip(list.data(), uint32_t(list.size()), strip);
    for (auto _ : state)
    {
        triangles.clear();
        AppendStripAsTriangles32(strip.data(), int(strip.size()), triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(strip.size()));
}
BENCHMARK(BM_AppendStripAsTriangles32)->Arg(32)->Arg(100);

static void BM_WeldVertices(benchmark::State& state)
{
    dynamic_array<Vector3f> source, vertices;
    dynamic_array<uint16_t> sourceIndices, indices, remap;
    UnweldedGrid(uint32_t(state.range(0)), source, sourceIndices);
    for (auto _ : state)
    {
        // The timed loop includes these two copies, as does the map version, so both rates carry
        // the same copying cost.
        vertices = source;
        indices = sourceIndices;
        benchmark::DoNotOptimize(WeldVertices(vertices, indices, remap));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(source.size()));
}
BENCHMARK(BM_WeldVertices)->Arg(32)->Arg(100);

static void BM_WeldWithUnorderedMap(benchmark::State& state)
{
    dynamic_array<Vector3f> source, vertices;
    dynamic_array<uint16_t> sourceIndices, indices, remap;
    UnweldedGrid(uint32_t(state.range(0)), source, sourceIndices);
    for (auto _ : state)
    {
        vertices = source;
        indices = sourceIndices;
        std::unordered_map<Vector3f, uint16_t, PositionKeyHash, PositionKeyEqual> kept;
        remap.resize_uninitialized(vertices.size());
        uint16_t count = 0;
        // Compacts in place: count never exceeds j, so a kept vertex is written only to a slot
        // already read. For a grid of side 1, remap becomes 0,1,2,1,3,2 and count ends at 4.
        for (size_t j = 0; j < vertices.size(); ++j)
        {
            // A position seen before leaves the map unchanged, and the returned entry holds the
            // number of its first occurrence.
            auto inserted = kept.emplace(vertices[j], count);
            if (inserted.second)
                vertices[count++] = vertices[j];
            remap[j] = inserted.first->second;
        }
        vertices.resize_uninitialized(count);
        // Runs after remap is complete, turning each old corner number into the number of its kept
        // vertex.
        for (uint16_t& index : indices)
            index = remap[index];
        benchmark::DoNotOptimize(vertices.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(source.size()));
}
BENCHMARK(BM_WeldWithUnorderedMap)->Arg(32)->Arg(100);

BENCHMARK_MAIN();
