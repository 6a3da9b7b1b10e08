#pragma once
// Transforms the channels of vertices by one matrix into a tightly packed output (batching):
// each output vertex holds, for the channels present and in channel order, position (3 floats),
// normal (3 floats), colour (4 bytes), the UV sets (2 floats each) and tangent (4 floats).
// Positions take the whole matrix; normals and tangent xyz its 3x3 part divided by the length of
// its first column (when above 1e-6), so a uniform scale does not lengthen them; tangent w is
// copied. Layouts the vector-unit kernels cover go to them unless forceGeneric is set.

#include <cstdint>

#include "Runtime/Geometry/StrideIterator.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

class Matrix4x4f;

struct TransformVerticesInput
{
    StrideIterator<const Vector3f> position; // required
    StrideIterator<const Vector3f> normal;   // the others null when absent
    StrideIterator<const ColorRGBA32> color;
    StrideIterator<const Vector2f> texCoord0;
    StrideIterator<const Vector2f> texCoord1;
    StrideIterator<const Vector4f> tangent;
};

// Returns the end of what was written.
uint8_t* TransformVertices(const TransformVerticesInput& input, uint8_t* output, const Matrix4x4f& matrix,
                           uint32_t vertexCount, bool forceGeneric);
