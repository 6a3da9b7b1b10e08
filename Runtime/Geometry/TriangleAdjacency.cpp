/*
 * Finds, for every triangle of an index list, the neighbour across each of its edges. Build writes
 * three edge records per triangle with the vertex pair in sorted order, SortEdges brings equal
 * pairs together, and LinkEdges joins each pair of matching records through Link. The edge records
 * are needed only during the build and are freed at its end. A failure at any step clears
 * everything, so the object holds either a complete result or none.
 */
#include "Runtime/Geometry/TriangleAdjacency.h"

namespace
{
const uint32_t kMaxTriangles = 1u << 30; // triangle numbers must fit the 30 bits of a neighbour slot
}

// A triangle with a repeated vertex can match twice, and the lowest edge number wins: {5, 5, 7}
// gives 1 for the edge {5, 7}.
int AdjacencyTriangle::FindTriangleEdge(uint32_t a, uint32_t b) const
{
    const uint32_t i0 = vertices[0], i1 = vertices[1], i2 = vertices[2];
    if ((i0 == a && i1 == b) || (i0 == b && i1 == a))
        return 0;
    if ((i0 == a && i2 == b) || (i0 == b && i2 == a))
        return 1;
    if ((i1 == a && i2 == b) || (i1 == b && i2 == a))
        return 2;
    return -1;
}

uint32_t AdjacencyTriangle::OppositeVertex(uint32_t a, uint32_t b) const
{
    for (uint32_t v : vertices)
        if (v != a && v != b)
            return v;
    return vertices[2]; // degenerate triangle: no vertex off the edge
}

// Triangles {0, 1, 2} and {2, 1, 3} wind alike and run along their shared edge in opposite
// directions, 1->2 and 2->1. The reversed flag lets a caller ask for the opposite direction
// without swapping its own arguments.
bool AdjacencyTriangle::FindDirectedEdge(uint32_t a, uint32_t b, bool reversed) const
{
    if (reversed)
    {
        uint32_t t = a;
        a = b;
        b = t;
    }
    const uint32_t i0 = vertices[0], i1 = vertices[1], i2 = vertices[2];
    return (i0 == a && i1 == b) || (i2 == a && i0 == b) || (i1 == a && i2 == b);
}

void TriangleAdjacency::Clear()
{
    m_EdgeCount = 0;
    m_Triangles.clear();
    m_Triangles.shrink_to_fit();
    m_Edges.clear();
    m_Edges.shrink_to_fit();
}

bool TriangleAdjacency::Build(const StripifierResult& input)
{
    Clear();
    const uint32_t triangleCount = input.count;
    // The limit also keeps triangleCount * 3 within 32 bits, as m_EdgeCount requires.
    if (triangleCount == 0 || triangleCount >= kMaxTriangles || (input.indices16 == nullptr && input.indices32 == nullptr))
        return false;
    m_Triangles.resize_uninitialized(triangleCount);
    m_Edges.resize_uninitialized(size_t(triangleCount) * 3);
    // A failed allocation shows up as a wrong size, so sizes are checked before anything is
    // written.
    if (m_Triangles.size() != triangleCount || m_Edges.size() != size_t(triangleCount) * 3)
    {
        Clear();
        return false;
    }
    m_EdgeCount = triangleCount * 3;

    for (uint32_t t = 0; t < triangleCount; ++t)
    {
        AdjacencyTriangle& triangle = m_Triangles[t];
        for (int k = 0; k < 3; ++k)
        {
            triangle.vertices[k] = input.indices16 ? input.indices16[t * 3 + k] : input.indices32[t * 3 + k];
            // Linking fills shared edges only, so border edges keep this value.
            triangle.neighbours[k] = kNoNeighbour;
        }
        const uint32_t i0 = triangle.vertices[0], i1 = triangle.vertices[1], i2 = triangle.vertices[2];
        // The order must match the edge numbers that FindTriangleEdge returns.
        const uint32_t ends[3][2] = {{i0, i1}, {i0, i2}, {i1, i2}};
        for (int k = 0; k < 3; ++k)
        {
            Edge& edge = m_Edges[t * 3 + k];
            // Sorting the ends makes the edge 3->7 of one triangle equal to 7->3 of another.
            edge.smaller = ends[k][0] < ends[k][1] ? ends[k][0] : ends[k][1];
            edge.larger = ends[k][0] < ends[k][1] ? ends[k][1] : ends[k][0];
            edge.triangle = t;
        }
    }

    // The ranker lives here because the order obtained from it is still read by LinkEdges.
    RadixRanker ranker;
    const uint32_t* order = SortEdges(ranker);
    const bool linked = order != nullptr && LinkEdges(order);
    m_Edges.clear();
    m_Edges.shrink_to_fit();
    if (!linked)
        Clear();
    return linked;
}

const uint32_t* TriangleAdjacency::SortEdges(RadixRanker& ranker)
{
    dynamic_array<uint32_t> keys(kMemGeometry);
    keys.resize_uninitialized(m_EdgeCount);
    if (keys.size() != m_EdgeCount)
        return nullptr;
    // Least significant key first: each pass has to keep the previous order among equal keys, so
    // the same ranker is used throughout. Records (smaller, larger, triangle) of (1, 2, 5), (0, 2,
    // 1), (1, 2, 3) end as (0, 2, 1), (1, 2, 3), (1, 2, 5).
    const uint32_t Edge::*fields[3] = {&Edge::triangle, &Edge::smaller, &Edge::larger};
    const uint32_t* order = nullptr;
    for (const uint32_t Edge::*field : fields)
    {
        for (uint32_t i = 0; i < m_EdgeCount; ++i)
            keys[i] = m_Edges[i].*field;
        order = ranker.Sort(keys.data(), m_EdgeCount, false);
        if (order == nullptr)
            return nullptr;
    }
    return order;
}

// Walks runs of records with the same vertex pair: one record is a border edge, two are
// neighbours. A triangle such as {5, 5, 7} records {5, 7} twice, so it can be linked to itself.
bool TriangleAdjacency::LinkEdges(const uint32_t* order)
{
    uint32_t groupStart = 0;
    while (groupStart < m_EdgeCount)
    {
        const Edge& first = m_Edges[order[groupStart]];
        uint32_t groupEnd = groupStart + 1;
        while (groupEnd < m_EdgeCount && m_Edges[order[groupEnd]].smaller == first.smaller &&
               m_Edges[order[groupEnd]].larger == first.larger)
            ++groupEnd;
        const uint32_t groupSize = groupEnd - groupStart;
        if (groupSize > 2)
            return false; // an edge shared by more than two triangles
        if (groupSize == 2 && !Link(first, m_Edges[order[groupStart + 1]]))
            return false;
        groupStart = groupEnd;
    }
    return true;
}

bool TriangleAdjacency::Link(const Edge& first, const Edge& second)
{
    AdjacencyTriangle& a = m_Triangles[first.triangle];
    AdjacencyTriangle& b = m_Triangles[second.triangle];
    const int edgeInA = a.FindTriangleEdge(first.smaller, first.larger);
    const int edgeInB = b.FindTriangleEdge(second.smaller, second.larger);
    if (edgeInA < 0 || edgeInB < 0)
        return false;
    // Triangle 12 met at its edge 2 is stored as 12 | 2 << 30, or 0x8000000C. Both sides are
    // written so that the link can be followed either way.
    a.neighbours[edgeInA] = second.triangle | (uint32_t(edgeInB) << 30);
    b.neighbours[edgeInB] = first.triangle | (uint32_t(edgeInA) << 30);
    return true;
}
