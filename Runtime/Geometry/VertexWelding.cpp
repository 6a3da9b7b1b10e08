/*
 * Drops vertices with repeated positions from a 16-bit indexed mesh by means of a chained hash
 * table. After the input checks, one pass looks up each vertex among those kept so far, records
 * its new number in remap and compacts the kept ones to the front of the same array. The indices
 * are rewritten through remap last, and only if a vertex was dropped.
 */
#include "Runtime/Geometry/VertexWelding.h"

#include <cstring>

#include "Runtime/Utilities/Log.h"

namespace
{
const size_t kMaxWeldVertices = 65536; // vertex numbers must fit 16-bit indices

uint32_t FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

uint32_t PositionHash(const Vector3f& p)
{
    uint32_t h = FloatBits(p.x) + 11u * FloatBits(p.y) - 17u * FloatBits(p.z);
    // Clearing the top bit makes -0 and +0 hash alike: their bits differ by 0x80000000, and the
    // odd multipliers leave that difference in the top bit. SamePosition treats the two as equal,
    // so they must share a bucket.
    h &= 0x7FFFFFFF;
    return h ^ (h >> 22) ^ (h >> 12);
}

bool SamePosition(const Vector3f& a, const Vector3f& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool IndicesInRange(const dynamic_array<uint16_t>& indices, size_t vertexCount)
{
    for (uint16_t index : indices)
        if (index >= vertexCount)
            return false;
    return true;
}
} // namespace

bool WeldVertices(dynamic_array<Vector3f>& vertices, dynamic_array<uint16_t>& indices, dynamic_array<uint16_t>& remap)
{
    const size_t vertexCount = vertices.size();
    remap.clear();
    ERROR_RETURN_IF(vertexCount > kMaxWeldVertices,
                    "WeldVertices: more than 65536 vertices cannot be welded with 16-bit indices", false);
    ERROR_RETURN_IF(!IndicesInRange(indices, vertexCount), "WeldVertices: an index refers past the last vertex", false);

    size_t bucketCount = 1;
    // A power of two lets the mask pick the bucket: 5 vertices give 8 buckets and mask 7, no
    // vertices give 1 bucket.
    while (bucketCount < vertexCount)
        bucketCount *= 2;
    const uint32_t mask = uint32_t(bucketCount - 1);

    // Bucket heads, then one chain link per kept vertex; -1 ends a chain.
    dynamic_array<int32_t> table(kMemGeometryTemp);
    table.resize_uninitialized(bucketCount + vertexCount);
    remap.resize_uninitialized(vertexCount);
    ERROR_RETURN_IF(table.size() != bucketCount + vertexCount || remap.size() != vertexCount,
                    "WeldVertices: out of memory", false);
    int32_t* buckets = table.data();
    int32_t* links = buckets + bucketCount;
    // Bytes of 0xFF make each head -1. The links need no fill, since a link is written when its
    // vertex is kept.
    std::memset(buckets, 0xFF, bucketCount * sizeof(int32_t));

    int32_t kept = 0;
    for (size_t j = 0; j < vertexCount; ++j)
    {
        const Vector3f position = vertices[j];
        const uint32_t bucket = PositionHash(position) & mask;
        int32_t match = buckets[bucket];
        while (match != -1 && !SamePosition(vertices[match], position))
            match = links[match];
        if (match != -1)
        {
            remap[j] = uint16_t(match);
            continue;
        }
        remap[j] = uint16_t(kept);
        // kept is at most j, so this overwrites no vertex that is still to be read.
        vertices[kept] = position;
        links[kept] = buckets[bucket];
        buckets[bucket] = kept;
        ++kept;
    }

    if (size_t(kept) == vertexCount)
        return false;
    vertices.resize_uninitialized(size_t(kept));
    for (uint16_t& index : indices)
        index = remap[index];
    return true;
}
