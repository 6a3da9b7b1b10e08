/*
 * Tests welding, which merges vertices at equal positions and rewrites an index list to match.
 * WeldVertices changes the vertex and index arrays in place and fills remap with the new number of
 * each old vertex. The random test therefore keeps its own copy of the input and checks positions
 * through both remap and the rewritten indices. Refused input must leave vertices and indices as
 * they were and remap empty.
 */
#include "Runtime/Geometry/VertexWelding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{
dynamic_array<Vector3f> Positions(const std::vector<Vector3f>& list)
{
    dynamic_array<Vector3f> a;
    for (const Vector3f& v : list)
        a.push_back(v);
    return a;
}

dynamic_array<uint16_t> Indices(const std::vector<uint16_t>& list)
{
    dynamic_array<uint16_t> a;
    for (uint16_t i : list)
        a.push_back(i);
    return a;
}

std::vector<uint16_t> ToVector(const dynamic_array<uint16_t>& a) { return std::vector<uint16_t>(a.begin(), a.end()); }

// Compares with ==, so -0 equals +0 and a NaN does not match even itself.
bool Same(const Vector3f& a, const Vector3f& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
} // namespace

TEST(VertexWelding, StatedCases)
{
    const float nan = std::nanf("");
    struct Case
    {
        std::vector<Vector3f> vertices;
        std::vector<uint16_t> indices;
        bool merged;
        size_t keptCount;
        std::vector<uint16_t> remap;
        std::vector<uint16_t> weldedIndices;
    };
    // In the last row vertices 0 and 2 become 0, and 1 and 3 become 1; looking up the old indices
    // 3, 2, 1, 0 in that remap gives 1, 0, 1, 0. The two NaN vertices both stay because NaN never
    // compares equal. The expected result is true just for the rows where a vertex was merged.
    const Case cases[] = {
        {{}, {}, false, 0, {}, {}},
        {{Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 0, 0)}, {0, 1, 2}, true, 2, {0, 1, 0}, {0, 1, 0}},
        {{Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0)}, {2, 1, 0}, false, 3, {0, 1, 2}, {2, 1, 0}},
        // The sign of zero lands only in hash bit 31, which is cleared: -0 and +0 meet and weld.
        {{Vector3f(0, 0, 0), Vector3f(-0.0f, 0, -0.0f)}, {0, 1}, true, 1, {0, 0}, {0, 0}},
        {{Vector3f(nan, 0, 0), Vector3f(nan, 0, 0)}, {0, 1}, false, 2, {0, 1}, {0, 1}},
        {{Vector3f(5, 5, 5), Vector3f(1, 2, 3), Vector3f(5, 5, 5), Vector3f(1, 2, 3)}, {3, 2, 1, 0}, true, 2, {0, 1, 0, 1}, {1, 0, 1, 0}},
    };
    for (size_t c = 0; c < sizeof(cases) / sizeof(cases[0]); ++c)
    {
        SCOPED_TRACE(c);
        dynamic_array<Vector3f> vertices = Positions(cases[c].vertices);
        dynamic_array<uint16_t> indices = Indices(cases[c].indices);
        dynamic_array<uint16_t> remap;
        EXPECT_EQ(WeldVertices(vertices, indices, remap), cases[c].merged);
        EXPECT_EQ(vertices.size(), cases[c].keptCount);
        EXPECT_EQ(ToVector(remap), cases[c].remap);
        EXPECT_EQ(ToVector(indices), cases[c].weldedIndices);
    }
}

// Random positions drawn from a small pool: every old position is found again through the remap
// and through the rewritten indices, the kept vertices are distinct and in first-occurrence order.
TEST(VertexWelding, WeldThenRemapRestoresEveryPosition)
{
    std::mt19937 random(99);
    // 65536 is the largest vertex count whose last index, 65535, still fits in uint16_t.
    for (size_t vertexCount : {1u, 17u, 1000u, 65536u})
    {
        std::vector<Vector3f> pool;
        // The draws give at most 7 * 5 * 3 = 105 distinct positions, so the two larger sizes are
        // certain to merge and the pool itself holds repeats.
        for (int i = 0; i < 300; ++i)
            pool.push_back(Vector3f(float(random() % 7), float(random() % 5) * 0.5f, float(random() % 3) - 1.0f));
        std::vector<Vector3f> original;
        for (size_t i = 0; i < vertexCount; ++i)
            original.push_back(pool[random() % pool.size()]);
        std::vector<uint16_t> originalIndices;
        for (size_t i = 0; i < 3 * vertexCount; ++i)
            originalIndices.push_back(uint16_t(random() % vertexCount));

        dynamic_array<Vector3f> vertices = Positions(original);
        dynamic_array<uint16_t> indices = Indices(originalIndices);
        dynamic_array<uint16_t> remap;
        const bool merged = WeldVertices(vertices, indices, remap);
        EXPECT_EQ(merged, vertices.size() < vertexCount);
        ASSERT_EQ(remap.size(), vertexCount);
        for (size_t j = 0; j < vertexCount; ++j)
            ASSERT_TRUE(Same(vertices[remap[j]], original[j])) << j;
        for (size_t i = 0; i < originalIndices.size(); ++i)
            ASSERT_TRUE(Same(vertices[indices[i]], original[originalIndices[i]])) << i;
        // Holds the next unused number: a remap of 0, 1, 0, 2 moves it to 1, 2, 2, 3. A skipped
        // number trips the assertion, and the final value must equal the kept count.
        uint16_t nextNew = 0;
        for (size_t j = 0; j < vertexCount; ++j)
        {
            ASSERT_LE(remap[j], nextNew); // first occurrences take the numbers in order
            if (remap[j] == nextNew)
                ++nextNew;
        }
        EXPECT_EQ(size_t(nextNew), vertices.size());
    }
}

TEST(VertexWelding, RefusesInputThatSixteenBitIndicesCannotDescribe)
{
    // All 65537 positions are equal and would weld to one vertex, so the limit applies to the
    // count before welding.
    dynamic_array<Vector3f> tooMany(65537, Vector3f(1, 2, 3));
    dynamic_array<uint16_t> indices = Indices({0, 1, 2});
    dynamic_array<uint16_t> remap = Indices({7});
    EXPECT_FALSE(WeldVertices(tooMany, indices, remap));
    EXPECT_EQ(tooMany.size(), 65537u);
    EXPECT_EQ(ToVector(indices), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_TRUE(remap.empty());

    // These two vertices would merge, so finding both afterwards shows that a bad index stops the
    // call from changing anything.
    dynamic_array<Vector3f> vertices = Positions({Vector3f(0, 0, 0), Vector3f(0, 0, 0)});
    indices = Indices({0, 1, 2}); // 2 is past the last vertex
    EXPECT_FALSE(WeldVertices(vertices, indices, remap));
    EXPECT_EQ(vertices.size(), 2u);
    EXPECT_EQ(ToVector(indices), (std::vector<uint16_t>{0, 1, 2}));
    EXPECT_TRUE(remap.empty());
}
