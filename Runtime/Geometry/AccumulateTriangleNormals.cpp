/*
 * Clears the normals, sums face cross products into them through the index list, then normalises
 * in place, so the output doubles as the accumulator and its old contents are lost.
 */
#include "Runtime/Geometry/AccumulateTriangleNormals.h"

#include <cmath>

void AccumulateTriangleNormals(StrideIterator<const Vector3f> positions, const uint32_t* indices, uint32_t vertexCount,
                               uint32_t triangleCount, StrideIterator<Vector3f> normals)
{
    for (uint32_t i = 0; i < vertexCount; ++i)
        normals[i] = Vector3f::zero;
    for (uint32_t t = 0; t < triangleCount; ++t)
    {
        const uint32_t a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        // The length is twice the triangle's area: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1) for
        // area 0.5.
        const Vector3f face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (uint32_t i = 0; i < vertexCount; ++i)
    {
        const float squared = SqrMagnitude(normals[i]);
        // Dividing a zero sum would give NaN.
        if (squared != 0.0f)
            normals[i] = normals[i] / std::sqrt(squared);
    }
}
