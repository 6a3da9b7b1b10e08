#pragma once
// The free corners of a dynamic font's texture cell, at which a further glyph may start: ordered
// outward from the cell's origin (by x + y), and along each diagonal by x.

#include <cstdint>
#include <set>
#include <utility>

#include "Runtime/Utilities/LabeledStlAllocator.h"

struct GlyphCorner
{
    int32_t x;
    int32_t y;
    bool operator==(const GlyphCorner& other) const { return x == other.x && y == other.y; }
};

struct GlyphCornerLess
{
    bool operator()(const GlyphCorner& a, const GlyphCorner& b) const
    {
        int32_t sumA = a.x + a.y, sumB = b.x + b.y;
        return sumA < sumB || (sumA == sumB && a.x < b.x);
    }
};

class GlyphCornerSet : public std::set<GlyphCorner, GlyphCornerLess, LabeledStlAllocator<GlyphCorner, kMemFont>>
{
public:
    // An equal corner is not inserted again: (its position, false).
    static std::pair<iterator, bool> InsertUnique(GlyphCornerSet& set, const GlyphCorner& corner) { return set.insert(corner); }
};
