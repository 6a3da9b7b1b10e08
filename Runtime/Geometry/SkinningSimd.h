#pragma once
// Vertex skinning kernels. Vertices are packed float records in one of three layouts: position
// (12 bytes), position and normal (24), position, normal and tangent (40; tangent w is carried
// unchanged). Each kernel reads the vertices from sourceBegin to sourceEnd, one influence record
// per vertex, and writes one record of the same layout per vertex to destination, never past its
// last record. The blended matrix is the weighted sum of the bone matrices (weights used as given);
// positions take its full affine part, normals and tangents its 3x3 part, without renormalising.
// The destination must not overlap the source.

#include <cstdint>

#include "Runtime/Geometry/BoneInfluence.h"

class Matrix4x4f;

void SkinPositions1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination);
void SkinPositionsNormals1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination);
void SkinPositionsNormalsTangents1BoneSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const int32_t* boneIndices, float* destination);

void SkinPositions2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination);
void SkinPositionsNormals2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination);
void SkinPositionsNormalsTangents2BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence2* influences, float* destination);

void SkinPositions4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination);
void SkinPositionsNormals4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination);
void SkinPositionsNormalsTangents4BonesSimd(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd, const BoneInfluence* influences, float* destination);
