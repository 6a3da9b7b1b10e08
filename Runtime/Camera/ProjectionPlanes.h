#pragma once
// Clip planes of a projection matrix and the projection of points between world and screen.

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector3.h"

enum FrustumPlaneIndex
{
    kPlaneLeft = 0,
    kPlaneRight,
    kPlaneBottom,
    kPlaneTop,
    kPlaneNear,
    kPlaneFar,
    kFrustumPlaneCount
};

// The planes of row combinations r3 +- r0, r3 +- r1, r3 +- r2, each with a unit normal.
void ExtractProjectionPlanes(const Matrix4x4f& matrix, Plane planes[kFrustumPlaneCount]);
void ExtractNearPlane(const Matrix4x4f& matrix, Plane& plane);

// World point to pixels (x, y) and the distance in front of the camera (z); false with (0, 0, 0)
// when the point lies in the camera's plane (|w| <= 1e-7).
bool ProjectPoint(const Vector3f& point, const Matrix4x4f& cameraToWorld, const Matrix4x4f& worldToClip,
                  const RectInt& viewport, Vector3f& out);
// Pixels (x, y) with a distance in front of the camera (z) to a world point; false with (0, 0, 0)
// when the unprojection degenerates (|w| <= 1e-7 or a depth below 1e-6).
bool UnprojectPoint(const Vector3f& screenPoint, const Matrix4x4f& cameraToWorld, const Matrix4x4f& clipToWorld,
                    const RectInt& viewport, Vector3f& out);
