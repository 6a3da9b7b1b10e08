#pragma once
// Vertex normals rebuilt from triangles: each triangle adds its unnormalised face normal (so larger
// triangles weigh more) to its three vertices, then every non-zero sum is normalised. A vertex used
// by no triangle, or only by degenerate ones, keeps (0, 0, 0). Triangles naming a vertex at or
// beyond vertexCount are skipped.

#include <cstdint>

#include "Runtime/Geometry/StrideIterator.h"
#include "Runtime/Math/Vector3.h"

void AccumulateTriangleNormals(StrideIterator<const Vector3f> positions, const uint32_t* indices, uint32_t vertexCount,
                               uint32_t triangleCount, StrideIterator<Vector3f> normals);
