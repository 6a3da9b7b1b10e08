/*
 * Tests turning triangle lists into one strip and strips back into lists, in 16-bit and 32-bit
 * forms. A strip may reorder the triangles and start each at another vertex, so the random tests
 * convert the strip back, rotate each triangle to a common start, sort both lists and compare
 * them. Winding and the number of repeats must survive. The generators have fixed seeds, so a
 * failing round comes up again on the next run.
 */
#include "Runtime/Geometry/TriangleStrips.h"
#include "Runtime/Geometry/TriangleStripifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace
{
typedef std::array<uint32_t, 3> Triangle;

std::vector<uint32_t> ToVector(const dynamic_array<uint32_t>& a) { return std::vector<uint32_t>(a.begin(), a.end()); }

// The same triangle with the same winding, whatever vertex it starts at.
Triangle Canonical(Triangle t)
{
    // Rotating keeps the winding: {2, 0, 1} becomes {0, 1, 2}, while the mirrored {2, 1, 0} ends
    // as {0, 2, 1} and stays different.
    while (t[0] != std::min({t[0], t[1], t[2]}))
        t = {t[1], t[2], t[0]};
    return t;
}

std::vector<Triangle> CanonicalSorted(const std::vector<uint32_t>& list)
{
    std::vector<Triangle> triangles;
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        triangles.push_back(Canonical({list[i], list[i + 1], list[i + 2]}));
    // Sorting removes the triangle order but keeps repeats, so a triangle lost or emitted twice
    // makes the lists unequal.
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}
} // namespace

TEST(TriangleStrips, StripsConvertToListsSkippingDegenerates)
{
    struct Case { std::vector<uint32_t> strip; std::vector<uint32_t> list; };
    // Position i yields the vertices i, i + 1, i + 2, with the first two swapped when i is odd to
    // keep the winding: {0, 1, 2, 3} gives (0, 1, 2) and then (2, 1, 3). A triangle with a
    // repeated vertex is dropped, yet its position still counts for odd and even.
    const Case cases[] = {
        {{0, 1, 2, 3}, {0, 1, 2, 2, 1, 3}},
        {{0, 1, 2, 2, 3, 4}, {0, 1, 2, 3, 2, 4}}, // positions 1, 2 degenerate; 3 is odd
        {{0, 1, 2, 3, 4}, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
        {{5, 5, 5}, {}},
        {{0, 1}, {}},
        {{}, {}},
    };
    for (const Case& c : cases)
    {
        const int n = int(c.strip.size());
        std::vector<uint16_t> strip16(c.strip.begin(), c.strip.end());
        const int triangles = int(c.list.size() / 3);
        EXPECT_EQ(CountStripTriangles(strip16.data(), n), triangles);
        EXPECT_EQ(CountStripTriangles32(c.strip.data(), n), triangles);

        // The extra last element is a guard; it also gives the converter real storage to point at
        // when no triangle is expected.
        std::vector<uint16_t> list16(c.list.size() + 1, 0xBEEF);
        StripToTriangles(strip16.data(), n, list16.data());
        EXPECT_EQ(std::vector<uint32_t>(list16.begin(), list16.end() - 1), c.list);
        EXPECT_EQ(list16.back(), 0xBEEF); // nothing written past the triangles

        std::vector<uint32_t> list32(c.list.size() + 1, 0xBEEF);
        StripToTriangles16To32(strip16.data(), n, list32.data());
        EXPECT_EQ(std::vector<uint32_t>(list32.begin(), list32.end() - 1), c.list);
        StripToTriangles32(c.strip.data(), n, list32.data());
        EXPECT_EQ(std::vector<uint32_t>(list32.begin(), list32.end() - 1), c.list);
        EXPECT_EQ(list32.back(), 0xBEEFu);

        // The append variants must add behind what the array already holds, here 7 and 8, instead
        // of replacing it.
        std::vector<uint32_t> expected = {7, 8};
        expected.insert(expected.end(), c.list.begin(), c.list.end());
        dynamic_array<uint32_t> appended16, appended32;
        for (uint32_t v : {7u, 8u})
        {
            appended16.push_back(v);
            appended32.push_back(v);
        }
        AppendStripAsTriangles16(strip16.data(), n, appended16);
        AppendStripAsTriangles32(c.strip.data(), n, appended32);
        EXPECT_EQ(ToVector(appended16), expected);
        EXPECT_EQ(ToVector(appended32), expected);
    }
}

TEST(TriangleStrips, StripifyToSingleStripExamples)
{
    struct Case { std::vector<uint32_t> triangles; bool ok; std::vector<uint32_t> strip; };
    // Separate triangles are joined by repeated vertices. In {2, 0, 1, 1, 5, 5, 5, 3, 4} positions
    // 1 to 5 are degenerate and position 6 gives (5, 3, 4), a rotation of (3, 4, 5). With one 5
    // fewer that triangle would sit at odd position 5 and come out mirrored.
    const Case cases[] = {
        {{0, 1, 2}, true, {2, 0, 1}},
        {{0, 1, 2, 2, 1, 3}, true, {3, 2, 1, 0}},
        {{0, 1, 2, 3, 4, 5}, true, {2, 0, 1, 1, 5, 5, 5, 3, 4}},
        {{0, 1, 2, 3, 4, 5, 9}, true, {2, 0, 1, 1, 5, 5, 5, 3, 4}}, // a remainder is ignored
        {{0, 1, 2, 1, 0, 3, 0, 1, 4}, false, {}},                   // edge {0, 1} in three triangles
        {{}, false, {}},
        {{0, 1}, false, {}},
    };
    for (const Case& c : cases)
    {
        dynamic_array<uint32_t> strip;
        strip.push_back(42); // earlier contents are dropped
        EXPECT_EQ(StripifyToSingleStrip(c.triangles.data(), uint32_t(c.triangles.size()), strip), c.ok);
        // A refused input leaves the strip empty, so the 42 must be gone in the failing cases too.
        EXPECT_EQ(ToVector(strip), c.strip);
        if (c.ok)
        {
            EXPECT_EQ(strip.capacity(), strip.size());
            EXPECT_EQ(strip.get_memory_label(), kMemGeometryTemp);
        }
    }
    // The two-triangle strip converts back to the same triangles and windings.
    const uint32_t strip[] = {3, 2, 1, 0};
    uint32_t list[6];
    StripToTriangles32(strip, 4, list);
    EXPECT_EQ(std::vector<uint32_t>(list, list + 6), (std::vector<uint32_t>{3, 2, 1, 1, 2, 0}));
}

// Grid meshes with holes, shuffled triangle order and rotated vertex order: the single strip must
// hold exactly the input triangles with their windings, and stripifying its triangles again must
// give the same set once more.
TEST(TriangleStrips, RandomGridMeshesRoundTrip)
{
    std::mt19937 random(1234);
    for (int round = 0; round < 40; ++round)
    {
        const uint32_t width = 1 + random() % 12, height = 1 + random() % 12;
        std::vector<Triangle> triangles;
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
            {
                // A row has width + 1 vertices, so with width 2 the cell x = 1, y = 0 has corners
                // a = 1, b = 2, c = 4, d = 5. Either diagonal winds both triangles alike, so
                // neighbours run along their shared edge in opposite directions.
                const uint32_t a = y * (width + 1) + x, b = a + 1, c = a + width + 1, d = c + 1;
                const bool flipDiagonal = random() & 1;
                const Triangle first = flipDiagonal ? Triangle{a, b, d} : Triangle{a, b, c};
                const Triangle second = flipDiagonal ? Triangle{a, d, c} : Triangle{b, d, c};
                // About one triangle in eight is left out to make holes. The empty() test keeps at
                // least one in the mesh, since an empty list is refused and would fail the
                // assertion below.
                for (const Triangle& t : {first, second})
                    if (random() % 8 != 0 || triangles.empty())
                        triangles.push_back(t);
            }
        std::shuffle(triangles.begin(), triangles.end(), random);
        std::vector<uint32_t> list;
        for (Triangle t : triangles)
        {
            for (uint32_t r = random() % 3; r > 0; --r)
                t = {t[1], t[2], t[0]};
            list.insert(list.end(), t.begin(), t.end());
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << width << " x " << height << ", "
                                        << triangles.size() << " triangles");

        dynamic_array<uint32_t> strip;
        ASSERT_TRUE(StripifyToSingleStrip(list.data(), uint32_t(list.size()), strip));
        EXPECT_EQ(CountStripTriangles32(strip.data(), int(strip.size())), int(triangles.size()));
        dynamic_array<uint32_t> back;
        AppendStripAsTriangles32(strip.data(), int(strip.size()), back);
        EXPECT_EQ(CanonicalSorted(ToVector(back)), CanonicalSorted(list));

        dynamic_array<uint32_t> again, backAgain;
        ASSERT_TRUE(StripifyToSingleStrip(back.data(), uint32_t(back.size()), again));
        AppendStripAsTriangles32(again.data(), int(again.size()), backAgain);
        EXPECT_EQ(CanonicalSorted(ToVector(backAgain)), CanonicalSorted(list));
    }
}

TEST(TriangleStrips, StripifierReusedAndWithoutAdjacency)
{
    TriangleStripifier stripifier;
    StripifierResult out;
    EXPECT_FALSE(stripifier.Stripify(out));

    // 16-bit input is used when present.
    const uint16_t quad16[] = {0, 1, 2, 2, 1, 3};
    StripifierResult input;
    // On input, count is the number of triangles, not of indices; in the result it is the number
    // of strips, whose sizes are in lengths.
    input.count = 2;
    input.indices16 = quad16;
    ASSERT_TRUE(stripifier.BuildStripAdjacency(input));
    ASSERT_TRUE(stripifier.Stripify(out));
    ASSERT_EQ(out.count, 1u);
    EXPECT_EQ(std::vector<uint32_t>(out.indices32, out.indices32 + out.lengths[0]), (std::vector<uint32_t>{3, 2, 1, 0}));

    const uint32_t single[] = {4, 5, 6};
    // A fresh input drops indices16, which would otherwise still be set and be used instead of
    // indices32.
    input = StripifierResult();
    input.count = 1;
    input.indices32 = single;
    ASSERT_TRUE(stripifier.BuildStripAdjacency(input));
    ASSERT_TRUE(stripifier.Stripify(out));
    EXPECT_EQ(std::vector<uint32_t>(out.indices32, out.indices32 + out.lengths[0]), (std::vector<uint32_t>{6, 4, 5}));
}

// Random soups over a few vertices, with degenerate, repeated and non-manifold triangles: either
// refused, or the strip holds exactly the non-degenerate input triangles.
TEST(TriangleStrips, RandomTriangleSoupsAreRefusedOrRoundTrip)
{
    std::mt19937 random(3);
    int stripified = 0;
    for (int round = 0; round < 3000; ++round)
    {
        // Three to ten vertices shared by up to ten triangles make repeated triangles and overused
        // edges frequent.
        const uint32_t vertexCount = 3 + random() % 8, triangleCount = 1 + random() % 10;
        std::vector<uint32_t> list, nonDegenerate;
        for (uint32_t i = 0; i < triangleCount * 3; ++i)
            list.push_back(random() % vertexCount);
        for (size_t i = 0; i < list.size(); i += 3)
            if (list[i] != list[i + 1] && list[i] != list[i + 2] && list[i + 1] != list[i + 2])
                nonDegenerate.insert(nonDegenerate.end(), list.begin() + i, list.begin() + i + 3);

        dynamic_array<uint32_t> strip;
        if (!StripifyToSingleStrip(list.data(), uint32_t(list.size()), strip))
        {
            EXPECT_TRUE(strip.empty());
            continue;
        }
        ++stripified;
        dynamic_array<uint32_t> back;
        AppendStripAsTriangles32(strip.data(), int(strip.size()), back);
        ASSERT_EQ(CanonicalSorted(ToVector(back)), CanonicalSorted(nonDegenerate)) << "round " << round;
    }
    // Guards against a stripifier that passes by refusing nearly everything: more than 500 of the
    // 3000 soups must be converted.
    EXPECT_GT(stripified, 500);
}
