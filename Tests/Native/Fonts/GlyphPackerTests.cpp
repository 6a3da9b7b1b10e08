// Packing glyph rectangles into the cells of a font texture.
#include <gtest/gtest.h>

#include "Runtime/Filters/Misc/GlyphPacker.h"

namespace
{
struct Placement
{
    int x, y;
};

Placement Pack(GlyphPacker& packer, int width, int height)
{
    Placement placed{-1, -1};
    EXPECT_TRUE(packer.Pack(width, height, placed.x, placed.y)) << width << " x " << height;
    return placed;
}

TEST(GlyphPacker, SlidingStopsOneUnitFromTheCellEdge)
{
    GlyphPacker packer;
    packer.cellSize = 16;
    Placement a = Pack(packer, 5, 2);
    EXPECT_EQ(0, a.x);
    EXPECT_EQ(0, a.y);
    // An empty rectangle fits anywhere: from (0, 2) it slides up to y = 1, never to 0.
    Placement b = Pack(packer, 0, 0);
    EXPECT_EQ(0, b.x);
    EXPECT_EQ(1, b.y);
    // The scan resumes at (5, 0); everything left of it is free, and the slide ends at x = 1.
    Placement c = Pack(packer, 0, 0);
    EXPECT_EQ(1, c.x);
    EXPECT_EQ(0, c.y);
}

TEST(GlyphPacker, CornersFillOutwardThenTheNextCell)
{
    GlyphPacker packer;
    packer.textureWidth = 32;
    packer.textureHeight = 32;
    packer.cellSize = 16;
    const Placement expected[] = {{0, 0}, {0, 8}, {8, 0}, {8, 8}, {16, 0}, {16, 8}, {24, 0}, {24, 8},
                                  {0, 16}, {0, 24}, {8, 16}, {8, 24}, {16, 16}, {16, 24}, {24, 16}, {24, 24}};
    for (const Placement& want : expected)
    {
        Placement got = Pack(packer, 8, 8);
        EXPECT_EQ(want.x, got.x);
        EXPECT_EQ(want.y, got.y);
    }
    EXPECT_EQ(3, packer.cellIndex);
    int x, y;
    EXPECT_FALSE(packer.Pack(8, 8, x, y)); // every cell is full
    EXPECT_FALSE(packer.Pack(1, 17, x, y)); // taller than a cell
    packer.Reset();
    EXPECT_EQ(0, packer.cellIndex);
    EXPECT_TRUE(packer.Placed().empty());
    ASSERT_EQ(1u, packer.Corners().size());
    EXPECT_EQ((GlyphCorner{0, 0}), *packer.ScanCursor());
}

TEST(GlyphPacker, NextPowerOfTwo)
{
    const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {64, 64}, {65, 128}, {4096, 4096}};
    for (const auto& c : cases)
        EXPECT_EQ(c[1], NextPowerOfTwo(c[0])) << c[0];
}
}
