#pragma once
// Frustum corners from a matrix, sub-frustums for shadow cascades and bounding spheres.
// Corners are in face order: near face (clip z -1) counter-clockwise from the lower left, then the
// far face in the same order; corner i + 4 is the far partner of corner i.

#include "Runtime/Math/Matrix4x4.h"

// The clip cube's corners carried through the matrix with division by w; a corner with |w| <= 1e-7
// becomes the origin. With an inverse view-projection matrix: world-space frustum corners.
void FrustumCornersFromMatrix(const Matrix4x4f& matrix, Vector3f out[8]);
// The sub-frustum between the depth fractions t0 and t1.
void SliceFrustumCorners(const Vector3f corners[8], float t0, float t1, Vector3f out[8]);
// A sphere around the frustum slice, from its corners 0, 3, 5 and 7.
void FrustumCornersBoundingSphere(const Vector3f corners[8], Vector3f& outCenter, float& outRadius);
// The sphere through four points; coplanar points (no such sphere) give the sphere around their
// bounding box.
void CircumsphereOfFourPoints(const Vector3f points[4], Vector3f& outCenter, float& outRadius);
