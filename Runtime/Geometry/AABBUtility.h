#pragma once
// Box corners, growth and moving boxes by rigid transforms and matrices. The out box of the
// transforms must not be the input box.

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

// Corner i has +extent on x for bit 0 of i, on y for bit 1, on z for bit 2.
void AABBCorners(const AABB& box, Vector3f out[8]);
// Face order: the min-z face counter-clockwise from (-,-), then the max-z face in the same order.
void MinMaxBoxCorners(const MinMaxBox& box, Vector3f out[8]);
// Grows the box in place to contain the point.
void AABBEncapsulatePoint(AABB& box, const Vector3f& point);

void TransformAABBRigid(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out);
void InverseTransformAABBRigid(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out);
// Centre by the affine part (no division by w), extent by the absolute 3x3 part.
void TransformAABBByMatrix(const AABB& box, const Matrix4x4f& matrix, AABB& out);
// The box around the eight corners, each transformed affinely.
void TransformAABBViaCorners(const AABB& box, const Matrix4x4f& matrix, AABB& out);
