/*
 * Derives frustum planes from a clip matrix and converts points between world space and a
 * viewport. In both conversions the screen point's z is the distance in front of the camera, not a
 * clip depth, so the result of ProjectPoint can be given to UnprojectPoint when the two clip
 * matrices are inverses.
 */
#include "Runtime/Camera/ProjectionPlanes.h"

#include <cmath>

#include "Runtime/Math/Vector4.h"

namespace
{
constexpr float kMinimumW = 1e-7f;
constexpr float kMinimumDepth = 1e-6f;

// Dividing all four numbers by the normal's length keeps the plane in place: (0, 0, 2, 6) becomes
// (0, 0, 1, 3). The normal must not be zero.
Plane NormalizedPlane(const Vector4f& p)
{
    float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    return Plane(p.x / length, p.y / length, p.z / length, p.w / length);
}

Vector4f Multiply(const Matrix4x4f& m, const Vector3f& p)
{
    return Vector4f(m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 2) * p.z + m.Get(0, 3),
                    m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 2) * p.z + m.Get(1, 3),
                    m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 2) * p.z + m.Get(2, 3),
                    m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 2) * p.z + m.Get(3, 3));
}
}

// A point is inside when each of its clip x, y and z lies between -w and w. Thus x + w >= 0 gives
// row 3 plus row 0 as the left plane, and the normals point inward.
void ExtractProjectionPlanes(const Matrix4x4f& m, Plane planes[kFrustumPlaneCount])
{
    Vector4f r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    planes[kPlaneLeft] = NormalizedPlane(r3 + r0);
    planes[kPlaneRight] = NormalizedPlane(r3 - r0);
    planes[kPlaneBottom] = NormalizedPlane(r3 + r1);
    planes[kPlaneTop] = NormalizedPlane(r3 - r1);
    planes[kPlaneNear] = NormalizedPlane(r3 + r2);
    planes[kPlaneFar] = NormalizedPlane(r3 - r2);
}

void ExtractNearPlane(const Matrix4x4f& m, Plane& plane)
{
    plane = NormalizedPlane(m.GetRow(3) + m.GetRow(2));
}

bool ProjectPoint(const Vector3f& point, const Matrix4x4f& cameraToWorld, const Matrix4x4f& worldToClip,
                  const RectInt& viewport, Vector3f& out)
{
    Vector4f clip = Multiply(worldToClip, point);
    // Guards the divisions below. A point behind a perspective camera has a negative w and still
    // passes, with a negative out.z.
    if (std::fabs(clip.w) <= kMinimumW)
    {
        out = Vector3f(0.0f, 0.0f, 0.0f);
        return false;
    }
    // Maps -1..1 onto the viewport: 0.5 with x 100 and width 200 gives 250.
    out.x = viewport.x + (clip.x / clip.w + 1.0f) * viewport.width * 0.5f;
    out.y = viewport.y + (clip.y / clip.w + 1.0f) * viewport.height * 0.5f;
    // The camera looks down its negative z axis, hence the sign.
    out.z = -Dot(cameraToWorld.GetAxisZ(), point - cameraToWorld.GetPosition());
    return true;
}

bool UnprojectPoint(const Vector3f& screenPoint, const Matrix4x4f& cameraToWorld, const Matrix4x4f& clipToWorld,
                    const RectInt& viewport, Vector3f& out)
{
    // Both failure returns leave zero. The out argument must not be the same object as
    // screenPoint, which is read afterwards.
    out = Vector3f(0.0f, 0.0f, 0.0f);
    // The depth 0.95 only picks some point on the ray; the requested distance is applied at the
    // end.
    Vector3f normalized((screenPoint.x - viewport.x) * 2.0f / viewport.width - 1.0f,
                        (screenPoint.y - viewport.y) * 2.0f / viewport.height - 1.0f, 0.95f);
    Vector4f q = Multiply(clipToWorld, normalized);
    if (std::fabs(q.w) <= kMinimumW)
        return false;
    Vector3f world(q.x / q.w, q.y / q.w, q.z / q.w);
    Vector3f position = cameraToWorld.GetPosition();
    Vector3f axis = cameraToWorld.GetAxisZ();
    Vector3f offset = world - position;
    float depth = -Dot(axis, offset);
    if (std::fabs(depth) < kMinimumDepth)
        return false;
    bool orthographic = clipToWorld.Get(3, 0) == 0.0f && clipToWorld.Get(3, 1) == 0.0f && clipToWorld.Get(3, 2) == 0.0f &&
                        clipToWorld.Get(3, 3) == 1.0f;
    // From depth 10 to a requested 4, an orthographic point moves 6 back along the axis, while a
    // perspective one has its offset from the camera scaled by 0.4.
    if (orthographic)
        out = world + axis * (depth - screenPoint.z);
    else
        out = position + offset * (screenPoint.z / depth);
    return true;
}
