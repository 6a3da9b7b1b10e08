#pragma once
// Transforms of strided vertex data by one matrix, for batching small meshes into one buffer.
//
// Source: positions from sourceBegin to sourceEnd with a byte stride; in the groups with normals
// the normal (3 floats) follows the position; K extra 32-bit words per vertex (0..5) at their own
// pointer with the same stride (not read when K is 0); in the tangent group a tangent (4 floats)
// at its own pointer with the same stride. Destination, tightly packed per vertex: position,
// normal, the K extra words copied bit for bit, tangent. Positions take the affine part of the
// matrix, normals and tangent x, y, z its 3x3 part without renormalising; tangent w is copied.
// Every x86-64 processor has the vector unit, so the scalar forms for one without it
// (TransformPositionsStridedScalar, TransformPositionsNormalsStridedScalar,
// TransformPositionsNormalsTangentsStridedScalar) are not built.

#include <cstdint>

class Matrix4x4f;

// One signature for all eighteen forms; the forms without tangents ignore the tangent pointer.
typedef void (*StridedTransformFunction)(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                         const Matrix4x4f* matrix, void* destination, int sourceStride,
                                         const void* tangents);

template<int K>
void TransformPositionsStridedSimd(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                   const Matrix4x4f* matrix, void* destination, int sourceStride, const void* tangents = nullptr);
template<int K>
void TransformPositionsNormalsStridedSimd(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                          const Matrix4x4f* matrix, void* destination, int sourceStride, const void* tangents = nullptr);
template<int K>
void TransformPositionsNormalsTangentsStridedSimd(const void* sourceBegin, const void* sourceEnd, const void* extraWords,
                                                  const Matrix4x4f* matrix, void* destination, int sourceStride, const void* tangents);

// Entries 0-5: positions with K = 0..5 extra words; 6-11: positions and normals; 12-17: positions,
// normals and tangents.
extern const StridedTransformFunction StridedTransformTable[18];
