#pragma once
// Overlap and containment tests of boxes, spheres and planes. A point is behind a plane when
// normal . p + distance < 0; planes are tested in array order.

#include <cstdint>

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Math/Sphere.h"

// Squared distance from the point to the box; 0 inside or on the surface.
float SqrDistancePointAABB(const Vector3f& point, const AABB& box);

// Touching boxes do not overlap.
bool AABBsOverlapStrict(const AABB& a, const AABB& b);
// Touching boxes overlap.
bool AABBsOverlapInclusive(const AABB& a, const AABB& b);
// A sphere that only touches the box does not intersect it.
bool SphereIntersectsAABB(const AABB& box, const Sphere& sphere);

// False as soon as the box lies entirely behind one plane; a box that reaches a plane is inside.
bool AABBInsidePlanes(const AABB& box, const Plane* planes, int count);
bool AABBInsideFrustumPlanes(const AABB& box, const Plane planes[6]);
// Over the planes whose bit is set in the mask (bit i selects plane i).
bool AABBInsidePlanesMasked(const AABB& box, const Plane* planes, uint32_t mask);
bool SphereInsidePlanes(const Vector3f& center, float radius, const Plane* planes, int count);
bool SphereInsideFrustumPlanes(const Vector3f& center, float radius, const Plane planes[6]);

// The point of the segment p0..p1 on the plane; false when the segment is parallel to the plane
// (|normal . (p1 - p0)| < 1e-6) or crosses it outside the segment.
bool IntersectSegmentPlane(const Vector3f& p0, const Vector3f& p1, const Plane& plane, Vector3f& out);

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c);
