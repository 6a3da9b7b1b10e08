/*
 * Turns a triangle list into one long triangle strip. BuildStripAdjacency must succeed before
 * Stripify, which starts at triangles in order of neighbour count and has GrowBestStrip cover the
 * mesh with strips until no triangle is free. GrowBestStrip tries three directions through
 * ExtendStrip, keeps the longest and marks its triangles in m_Tags, which later strips respect.
 * JoinStrips then links the strips with degenerate triangles while keeping their winding.
 * StripifyToSingleStrip runs the whole sequence and copies the result out, because Stripify's
 * output points into the stripifier.
 */
#include "Runtime/Geometry/TriangleStripifier.h"

#include <algorithm>
#include <cstring>

namespace
{
// Scratch space of one strip attempt.
struct StripAttempt
{
    // A strip of n triangles has n + 2 vertices, and GrowBestStrip may add one more to fix the
    // winding; the size leaves room for that.
    dynamic_array<uint32_t> vertices{kMemGeometry};
    dynamic_array<uint32_t> faces{kMemGeometry};
    // A private copy of m_Tags, so that a rejected attempt marks nothing for good.
    dynamic_array<uint8_t> tags{kMemGeometry};
    uint32_t length = 0;
    uint32_t forwardLength = 0;

    bool Allocate(uint32_t triangleCount)
    {
        vertices.resize_uninitialized(triangleCount + 5);
        faces.resize_uninitialized(triangleCount + 2);
        tags.resize_uninitialized(triangleCount);
        return vertices.size() == triangleCount + 5 && faces.size() == triangleCount + 2 && tags.size() == triangleCount;
    }
};
} // namespace

bool TriangleStripifier::BuildStripAdjacency(const StripifierResult& input)
{
    // Results of an earlier mesh are dropped first, so they do not remain if the new build fails.
    m_Tags.clear();
    m_StripCount = 0;
    m_StripLengths.Clear();
    m_StripVertices.Clear();
    m_JoinedStrip.Clear();
    m_JoinedLength = 0;
    return m_Adjacency.Build(input);
}

// Writes the two starting vertices and then one vertex per triangle, so the return value is the
// triangle count plus 2. From {0, 1, 2} with first 0 and second 1 it appends 2, crosses the edge
// {1, 2} into {2, 1, 3} and appends 3, which gives 0, 1, 2, 3.
uint32_t TriangleStripifier::ExtendStrip(uint32_t triangle, uint32_t first, uint32_t second, uint32_t* vertices,
                                         uint32_t* faces, Tags& tags, bool reversed) const
{
    uint32_t count = 0;
    vertices[count++] = first;
    vertices[count++] = second;
    for (;;)
    {
        const AdjacencyTriangle& current = m_Adjacency.Triangle(triangle);
        const uint32_t opposite = current.OppositeVertex(first, second);
        vertices[count++] = opposite;
        *faces++ = triangle;
        // Marked before the next triangle is chosen, so the walk cannot return to it, even through
        // a link to itself.
        tags[triangle] = 1;

        const int edge = current.FindTriangleEdge(second, opposite);
        first = second;
        second = opposite;
        // Winding alternates along a strip, so the direction expected of the shared edge flips at
        // every step.
        reversed = !reversed;
        if (edge < 0 || current.neighbours[edge] == TriangleAdjacency::kNoNeighbour)
            break;
        // The neighbour must be free and share the edge with the winding that continues the strip.
        const uint32_t next = TriangleAdjacency::NeighbourTriangle(current.neighbours[edge]);
        if (tags[next] || !m_Adjacency.Triangle(next).FindDirectedEdge(first, second, reversed))
            break;
        triangle = next;
    }
    return count;
}

uint32_t TriangleStripifier::GrowBestStrip(uint32_t startTriangle)
{
    const uint32_t triangleCount = m_Adjacency.TriangleCount();
    const AdjacencyTriangle& start = m_Adjacency.Triangle(startTriangle);
    const uint32_t i0 = start.vertices[0], i1 = start.vertices[1], i2 = start.vertices[2];
    // The edges follow the triangle's own winding, as the forward walk starts with reversed false.
    const uint32_t startEdges[3][2] = {{i0, i1}, {i2, i0}, {i1, i2}};

    StripAttempt attempts[3];
    int best = 0;
    for (int k = 0; k < 3; ++k)
    {
        StripAttempt& attempt = attempts[k];
        if (!attempt.Allocate(triangleCount))
        {
            m_OutOfMemory = true;
            return 0;
        }
        std::memcpy(attempt.tags.data(), m_Tags.data(), triangleCount);
        uint32_t* vertices = attempt.vertices.data();
        uint32_t* faces = attempt.faces.data();

        const uint32_t forward = ExtendStrip(startTriangle, startEdges[k][0], startEdges[k][1], vertices, faces, attempt.tags, false);
        // Reversing moves the start triangle to the end, at vertices forward - 3 to forward - 1,
        // so the second walk can carry on from there.
        std::reverse(vertices, vertices + forward);
        std::reverse(faces, faces + forward - 2);
        // Rewrites the start triangle in place and goes on past its other side.
        const uint32_t backward = ExtendStrip(startTriangle, vertices[forward - 3], vertices[forward - 2],
                                              vertices + forward - 3, faces + forward - 3, attempt.tags, true);
        attempt.forwardLength = forward;
        // The start triangle's three vertices are in both counts: 6 forward and 5 backward make 8
        // vertices, or 6 triangles.
        attempt.length = forward + backward - 3;
        if (attempt.length > attempts[best].length)
            best = k;
    }

    StripAttempt& chosen = attempts[best];
    uint32_t length = chosen.length;
    // Taken before a vertex may be added below, since a repeated vertex covers no new triangle.
    const uint32_t coveredTriangles = length - 2;
    for (uint32_t f = 0; f < coveredTriangles; ++f)
        m_Tags[chosen.faces[f]] = 1;

    // The start triangle keeps its own winding in the strip.
    uint32_t* strip = chosen.vertices.data();
    // The start triangle sits at position forwardLength - 3 with its vertices in reverse order. An
    // odd position flips it back to its own winding; an even one, which means an odd
    // forwardLength, needs the correction below.
    if (chosen.forwardLength & 1)
    {
        // Swapping the middle vertices keeps the triangles and flips them: a, b, c, d holds abc
        // and bcd, and a, c, b, d holds acb and cbd.
        if (length <= 4)
            std::swap(strip[1], strip[2]);
        else
        {
            std::reverse(strip, strip + length);
            // Reversing an odd length flips every triangle. With an even length the positions
            // change parity too and cancel the flip, so the first vertex is doubled to shift them
            // by one: 6 vertices become 7.
            if ((length & 1) == 0)
            {
                std::memmove(strip + 1, strip, length * sizeof(uint32_t));
                ++length;
            }
        }
    }

    for (uint32_t i = 0; i < length; ++i)
        m_OutOfMemory |= !m_StripVertices.Append(strip[i]);
    m_OutOfMemory |= !m_StripLengths.Append(length);
    return coveredTriangles;
}

bool TriangleStripifier::Stripify(StripifierResult& out)
{
    if (!m_Adjacency.IsBuilt())
        return false;
    const uint32_t triangleCount = m_Adjacency.TriangleCount();
    m_StripCount = 0;
    m_StripLengths.Clear();
    m_StripVertices.Clear();
    m_JoinedStrip.Clear();
    m_JoinedLength = 0;
    m_OutOfMemory = false;

    m_Tags.resize_uninitialized(triangleCount);
    dynamic_array<uint32_t> neighbourCounts(kMemGeometry);
    neighbourCounts.resize_uninitialized(triangleCount);
    if (m_Tags.size() != triangleCount || neighbourCounts.size() != triangleCount)
        return false;
    std::memset(m_Tags.data(), 0, triangleCount);
    for (uint32_t t = 0; t < triangleCount; ++t)
    {
        const uint32_t* slots = m_Adjacency.Triangle(t).neighbours;
        neighbourCounts[t] = (slots[0] != TriangleAdjacency::kNoNeighbour) + (slots[1] != TriangleAdjacency::kNoNeighbour) +
                             (slots[2] != TriangleAdjacency::kNoNeighbour);
    }

    RadixRanker ranker;
    // Triangles with equal or similar numbers of neighbours are tried together; counts run from 0
    // to 3.
    const uint32_t* order = ranker.Sort(neighbourCounts.data(), triangleCount, true);
    if (order == nullptr)
        return false;
    uint32_t covered = 0;
    uint32_t cursor = 0;
    while (covered < triangleCount && !m_OutOfMemory)
    {
        // Tags are never cleared during the loop, so the cursor need not go back.
        while (cursor < triangleCount && m_Tags[order[cursor]])
            ++cursor;
        if (cursor == triangleCount)
            break;
        covered += GrowBestStrip(order[cursor]);
        ++m_StripCount;
    }
    m_Tags.clear();
    m_Tags.shrink_to_fit();
    if (m_OutOfMemory || !JoinStrips())
        return false;

    // The pointers refer to members of this object and hold only until the next build, the next
    // Stripify or its destruction.
    out.count = 1;
    out.lengths = &m_JoinedLength;
    out.indices32 = m_JoinedStrip.Flatten();
    out.indices16 = nullptr;
    return out.indices32 != nullptr;
}

bool TriangleStripifier::JoinStrips()
{
    const uint32_t* lengths = m_StripLengths.Flatten();
    const uint32_t* vertices = m_StripVertices.Flatten();
    if (lengths == nullptr || vertices == nullptr)
        return false;
    bool ok = true;
    uint32_t joined = 0;
    for (uint32_t i = 0; i < m_StripCount; ++i)
    {
        const uint32_t* strip = vertices;
        uint32_t length = lengths[i];
        vertices += length;
        if (i > 0)
        {
            // Degenerate triangles bridge from the previous strip; the parity must stay even so
            // the next strip keeps its winding.
            ok &= m_JoinedStrip.Append(strip[-1]); // the previous strip's last vertex
            ok &= m_JoinedStrip.Append(strip[0]);
            joined += 2;
            // Strips 0, 1, 2 and 7, 8, 9 give 3 + 2 = 5 vertices before the second, so 7 is added
            // once more: 0, 1, 2, 2, 7, 7, 7, 8, 9, with the triangle 7, 8, 9 at the even position
            // 6.
            if (joined & 1)
            {
                // A strip that already starts with a doubled vertex gives one up instead, which
                // corrects the parity with one vertex fewer.
                if (length >= 2 && strip[0] == strip[1])
                {
                    ++strip;
                    --length;
                }
                else
                {
                    ok &= m_JoinedStrip.Append(strip[0]);
                    ++joined;
                }
            }
        }
        for (uint32_t k = 0; k < length; ++k)
            ok &= m_JoinedStrip.Append(strip[k]);
        joined += length;
    }
    m_JoinedLength = joined;
    return ok;
}

// After the swap strip is empty, and it stays so on every failure. Its old contents live in result
// until the function returns.
bool StripifyToSingleStrip(const uint32_t* triangles, uint32_t indexCount, dynamic_array<uint32_t>& strip)
{
    dynamic_array<uint32_t> result(kMemGeometryTemp);
    strip.swap(result); // the caller's old contents are freed with their own label
    if (indexCount == 0)
        return false;

    StripifierResult input;
    // Leftover indices are dropped: 8 indices make 2 triangles, and fewer than 3 make none, which
    // the build refuses.
    input.count = indexCount / 3;
    input.indices32 = triangles;
    TriangleStripifier stripifier;
    StripifierResult output;
    if (!stripifier.BuildStripAdjacency(input) || !stripifier.Stripify(output) || output.count != 1)
        return false;

    const uint32_t length = output.lengths[0];
    strip.reserve(length);
    // A failed reserve shows as too little capacity, so it is tested before the copy.
    if (strip.capacity() < length)
        return false;
    // The copy must happen here, while the stripifier that owns the indices still exists.
    strip.assign(output.indices32, output.indices32 + length);
    return true;
}
