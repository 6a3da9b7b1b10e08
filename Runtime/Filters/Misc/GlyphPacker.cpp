/*
 * Places glyph rectangles in one square cell of the texture at a time, trying the free corners
 * from the scan cursor on. Pack rewinds the cursor before it gives up a cell, and a cell once left
 * stays closed until Reset, because StartCell forgets its rectangles. StartCell also sets the
 * cursor anew, as clearing the corner set invalidates it.
 */
#include "Runtime/Filters/Misc/GlyphPacker.h"

GlyphPacker::GlyphPacker()
{
    StartCell();
}

void GlyphPacker::StartCell()
{
    m_Placed.clear();
    m_Corners.clear();
    m_ScanCursor = GlyphCornerSet::InsertUnique(m_Corners, GlyphCorner{0, 0}).first;
}

void GlyphPacker::Reset()
{
    StartCell();
    cellIndex = 0;
}

bool GlyphPacker::Fits(int x, int y, int width, int height) const
{
    if (x < 0 || y < 0 || x + width > cellSize || y + height > cellSize)
        return false;
    for (const GlyphRect& placed : m_Placed)
        if (x < placed.x + placed.width && placed.x < x + width && y < placed.y + placed.height &&
            placed.y < y + height)
            return false;
    return true;
}

GlyphCornerSet::iterator GlyphPacker::Walk(GlyphCornerSet::iterator from, int width, int height) const
{
    for (; from != m_Corners.end(); ++from)
        if (Fits(from->x, from->y, width, height))
            return from;
    return m_Corners.end();
}

bool GlyphPacker::Pack(int width, int height, int& textureX, int& textureY)
{
    GlyphCornerSet::iterator found = Walk(m_ScanCursor, width, height);
    while (found == m_Corners.end())
    {
        if (m_ScanCursor != m_Corners.begin())
        {
            m_ScanCursor = m_Corners.begin();
            found = Walk(m_ScanCursor, width, height);
            continue;
        }
        int cellsAcross = textureWidth / cellSize;
        if (cellIndex + 1 >= (textureHeight / cellSize) * cellsAcross)
            return false;
        ++cellIndex;
        StartCell();
        found = Walk(m_ScanCursor, width, height);
        if (found == m_Corners.end())
            return false; // larger than a whole cell
    }

    int x = found->x, y = found->y;
    // Slides the rectangle to a lower x, then a lower y, to close gaps; a corner at 0 stays there,
    // others stop at 1.
    while (x - 1 >= 1 && Fits(x - 1, y, width, height))
        --x;
    while (y - 1 >= 1 && Fits(x, y - 1, width, height))
        --y;
    m_Placed.push_back(GlyphRect{x, y, width, height});
    // Erasing the sole corner leaves the cursor at the end; the next Pack then rewinds it to the
    // corners added here.
    m_ScanCursor = m_Corners.erase(found);
    GlyphCornerSet::InsertUnique(m_Corners, GlyphCorner{x + width, y});
    GlyphCornerSet::InsertUnique(m_Corners, GlyphCorner{x, y + height});

    // With a width of 256 and cells of 64, cell 5 has origin 320 and starts at (64, 64).
    int origin = cellSize * cellIndex;
    textureX = x + origin % textureWidth;
    textureY = y + cellSize * (origin / textureWidth);
    return true;
}

int NextPowerOfTwo(int value)
{
    int power = 1;
    // Stopping at 1 << 30 keeps the shift inside int.
    while (power < value && power < (1 << 30))
        power <<= 1;
    return power;
}
