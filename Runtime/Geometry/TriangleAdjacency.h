#pragma once
// Triangle neighbours across shared edges, for the stripifier. Edge 0 of a triangle is {i0, i1},
// edge 1 {i0, i2}, edge 2 {i1, i2}; its directed edges (for winding tests) are i0->i1, i2->i0 and
// i1->i2. A neighbour slot is kNoNeighbour or the neighbour's triangle index in bits 0-29 and the
// number of the shared edge in the neighbour in bits 30-31.

#include <cstdint>

#include "Runtime/Geometry/RadixRanker.h"
#include "Runtime/Geometry/StripifierResult.h"
#include "Runtime/Utilities/dynamic_array.h"

struct AdjacencyTriangle
{
    uint32_t vertices[3];
    uint32_t neighbours[3];

    // The edge {a, b} (either order) of this triangle, or -1.
    int FindTriangleEdge(uint32_t a, uint32_t b) const;
    // The vertex that is neither a nor b.
    uint32_t OppositeVertex(uint32_t a, uint32_t b) const;
    // Whether the triangle has the directed edge a->b (b->a when reversed).
    bool FindDirectedEdge(uint32_t a, uint32_t b, bool reversed) const;
};
static_assert(sizeof(AdjacencyTriangle) == 24, "six words a triangle");

class TriangleAdjacency
{
public:
    static const uint32_t kNoNeighbour = 0xFFFFFFFF;
    static uint32_t NeighbourTriangle(uint32_t slot) { return slot & 0x3FFFFFFF; }
    static uint32_t NeighbourEdge(uint32_t slot) { return slot >> 30; }

    // Builds the neighbours of input.count triangles. False, with nothing built, when an edge is
    // shared by more than two triangles, a link fails or memory runs out.
    bool Build(const StripifierResult& input);
    void Clear();

    bool IsBuilt() const { return !m_Triangles.empty(); }
    uint32_t TriangleCount() const { return uint32_t(m_Triangles.size()); }
    const AdjacencyTriangle& Triangle(uint32_t index) const { return m_Triangles[index]; }

private:
    struct Edge
    {
        uint32_t smaller;
        uint32_t larger;
        uint32_t triangle;
    };

    // Edge indices ordered by larger vertex, then smaller vertex, then triangle; null when out of memory.
    const uint32_t* SortEdges(RadixRanker& ranker);
    bool LinkEdges(const uint32_t* order);
    bool Link(const Edge& first, const Edge& second);

    uint32_t m_EdgeCount = 0;
    dynamic_array<AdjacencyTriangle> m_Triangles{kMemGeometry};
    dynamic_array<Edge> m_Edges{kMemGeometry};
};
