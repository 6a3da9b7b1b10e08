/*
 * Answers overlap and containment queries without storing anything. Boxes are compared axis by
 * axis in centre and extent form. The plane tests reject a shape once it is wholly behind one
 * plane, and the frustum versions pass six planes to the general loops. They are conservative: a
 * shape outside near an edge may be behind no single plane and still count as inside.
 */
#include "Runtime/Geometry/Intersection.h"

#include <cmath>

float SqrDistancePointAABB(const Vector3f& point, const AABB& box)
{
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i)
    {
        const float d = point[i] - box.m_Center[i];
        const float e = box.m_Extent[i];
        // Only the excess past a face counts: d = 5 with e = 2 adds 9.
        if (d < -e)
            sum += (d + e) * (d + e);
        else if (d > e)
            sum += (d - e) * (d - e);
    }
    return sum;
}

bool AABBsOverlapStrict(const AABB& a, const AABB& b)
{
    // Written as a negated less-than so that a NaN gives no overlap.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(a.m_Center[i] - b.m_Center[i]) < a.m_Extent[i] + b.m_Extent[i]))
            return false;
    return true;
}

bool AABBsOverlapInclusive(const AABB& a, const AABB& b)
{
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(a.m_Center[i] - b.m_Center[i]) <= a.m_Extent[i] + b.m_Extent[i]))
            return false;
    return true;
}

bool SphereIntersectsAABB(const AABB& box, const Sphere& sphere)
{
    return SqrDistancePointAABB(sphere.center, box) < sphere.radius * sphere.radius;
}

namespace
{
inline bool AABBBehindPlane(const AABB& box, const Plane& p)
{
    const Vector3f& n = p.normal;
    const Vector3f& e = box.m_Extent;
    // The absolute terms are the box's reach along n, so the sum tests its corner furthest to the
    // front.
    return Dot(n, box.m_Center) + p.distance + (std::fabs(n.x) * e.x + std::fabs(n.y) * e.y + std::fabs(n.z) * e.z) < 0.0f;
}
}

bool AABBInsidePlanes(const AABB& box, const Plane* planes, int count)
{
    for (int i = 0; i < count; ++i)
        if (AABBBehindPlane(box, planes[i]))
            return false;
    return true;
}

bool AABBInsideFrustumPlanes(const AABB& box, const Plane planes[6])
{
    return AABBInsidePlanes(box, planes, 6);
}

bool AABBInsidePlanesMasked(const AABB& box, const Plane* planes, uint32_t mask)
{
    // Stops past the highest set bit, so planes needs no entries beyond it: mask 5 tests planes 0
    // and 2 and ends at 3. Mask 0 tests nothing and returns true.
    for (uint32_t i = 0; i < 32 && (uint64_t(1) << i) <= mask; ++i)
        if ((mask & (1u << i)) && AABBBehindPlane(box, planes[i]))
            return false;
    return true;
}

bool SphereInsidePlanes(const Vector3f& center, float radius, const Plane* planes, int count)
{
    for (int i = 0; i < count; ++i)
        if (planes[i].GetDistanceToPoint(center) + radius < 0.0f)
            return false;
    return true;
}

bool SphereInsideFrustumPlanes(const Vector3f& center, float radius, const Plane planes[6])
{
    return SphereInsidePlanes(center, radius, planes, 6);
}

bool IntersectSegmentPlane(const Vector3f& p0, const Vector3f& p1, const Plane& plane, Vector3f& out)
{
    const Vector3f dir = p1 - p0;
    const float denom = Dot(plane.normal, dir);
    if (std::fabs(denom) < 1e-6f)
        return false;
    // From z = 2 to z = -2 against the plane z = 0 with normal +z, t is -2 / -4 = 0.5.
    const float t = (-Dot(plane.normal, p0) - plane.distance) / denom;
    if (t < 0.0f || t > 1.0f)
        return false;
    out = p0 + dir * t;
    return true;
}

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    return 0.5f * Magnitude(Cross(b - a, c - a));
}
