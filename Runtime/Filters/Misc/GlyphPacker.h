#pragma once
// The packing state of a dynamic font's texture: the texture is split into square cells, and
// glyph rectangles are placed inside the current cell at free corners, scanned from a cursor that
// resumes after the last placement. Only the current cell's rectangles are kept for the overlap
// test; a full cell moves the packing on to the next one.

#include <cstdint>
#include <vector>

#include "Runtime/Filters/Misc/GlyphCornerSet.h"

struct GlyphRect
{
    int32_t x, y, width, height;
};

class GlyphPacker
{
public:
    // A 256 x 256 texture, cell size 1, cell 0, the single corner (0, 0).
    GlyphPacker();

    // Places a width x height rectangle; its position in the texture, or false when no cell has
    // room.
    bool Pack(int width, int height, int& textureX, int& textureY);
    // Empties the placed rectangles and corners (back to (0, 0)) and returns to cell 0.
    void Reset();

    int textureWidth = 256;
    int textureHeight = 256;
    int cellSize = 1;
    int cellIndex = 0;

    GlyphCornerSet& Corners() { return m_Corners; }
    GlyphCornerSet::iterator ScanCursor() const { return m_ScanCursor; }
    const std::vector<GlyphRect>& Placed() const { return m_Placed; }

private:
    bool Fits(int x, int y, int width, int height) const;
    // The first corner from `from` to the end at which the rectangle fits, or the end.
    GlyphCornerSet::iterator Walk(GlyphCornerSet::iterator from, int width, int height) const;
    void StartCell();

    std::vector<GlyphRect> m_Placed;
    GlyphCornerSet m_Corners;
    GlyphCornerSet::iterator m_ScanCursor;
};

// The smallest power of two at or above the value (1 for values below 1).
int NextPowerOfTwo(int value);
