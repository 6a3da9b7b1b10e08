#pragma once
// Turns a triangle list into strips: from the triangles with the fewest neighbours first, grows the
// longest strip through unused neighbours that continue the winding, then joins all strips into
// one with degenerate triangles.

#include <cstdint>

#include "Runtime/Geometry/ChunkedIntArray.h"
#include "Runtime/Geometry/StripifierResult.h"
#include "Runtime/Geometry/TriangleAdjacency.h"
#include "Runtime/Utilities/dynamic_array.h"

class TriangleStripifier
{
public:
    // Discards earlier state and builds the neighbours of the input triangles; false for
    // non-manifold input (an edge shared by three or more triangles) or when memory runs out.
    bool BuildStripAdjacency(const StripifierResult& input);

    // Fills out with one strip (count 1, its length, its indices), owned by the stripifier until
    // it is destroyed or stripifies again. False without adjacency or when memory runs out.
    bool Stripify(StripifierResult& out);

private:
    // One byte per triangle: 1 once a strip holds it.
    typedef dynamic_array<uint8_t> Tags;

    uint32_t GrowBestStrip(uint32_t startTriangle);
    uint32_t ExtendStrip(uint32_t triangle, uint32_t first, uint32_t second, uint32_t* vertices,
                         uint32_t* faces, Tags& tags, bool reversed) const;
    bool JoinStrips();

    TriangleAdjacency m_Adjacency;
    Tags m_Tags{kMemGeometry};
    uint32_t m_StripCount = 0;
    ChunkedIntArray m_StripLengths;
    ChunkedIntArray m_StripVertices;
    uint32_t m_JoinedLength = 0;
    ChunkedIntArray m_JoinedStrip;
    bool m_OutOfMemory = false;
};

// Makes one strip of count / 3 triangles (a remainder is ignored) into strip, which is given
// exactly the strip's length as capacity under label "GeometryTemp". False, with strip empty, for
// no indices or when the triangles cannot be stripified.
bool StripifyToSingleStrip(const uint32_t* triangles, uint32_t indexCount, dynamic_array<uint32_t>& strip);
