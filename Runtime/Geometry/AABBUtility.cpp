/*
 * Turns boxes into corner points and rebuilds boxes around points or transformed boxes. The rigid
 * and matrix transforms move centre and extent separately: the centre as a point, the extent
 * through the absolute matrix, so no corner is visited. Growing by a point and the corner route go
 * through a MinMaxBox instead. Nothing is shared between calls; each result goes to the caller's
 * output.
 */
#include "Runtime/Geometry/AABBUtility.h"

#include <cmath>

#include "Runtime/Math/Matrix3x3.h"

void AABBCorners(const AABB& box, Vector3f out[8])
{
    for (int i = 0; i < 8; ++i)
        out[i] = Vector3f(box.m_Center.x + ((i & 1) ? box.m_Extent.x : -box.m_Extent.x),
                          box.m_Center.y + ((i & 2) ? box.m_Extent.y : -box.m_Extent.y),
                          box.m_Center.z + ((i & 4) ? box.m_Extent.z : -box.m_Extent.z));
}

// Indices 2 and 3, and likewise 6 and 7, are exchanged relative to AABBCorners, so the two orders
// cannot be mixed.
void MinMaxBoxCorners(const MinMaxBox& box, Vector3f out[8])
{
    const Vector3f& lo = box.m_Min;
    const Vector3f& hi = box.m_Max;
    out[0] = Vector3f(lo.x, lo.y, lo.z);
    out[1] = Vector3f(hi.x, lo.y, lo.z);
    out[2] = Vector3f(hi.x, hi.y, lo.z);
    out[3] = Vector3f(lo.x, hi.y, lo.z);
    out[4] = Vector3f(lo.x, lo.y, hi.z);
    out[5] = Vector3f(hi.x, lo.y, hi.z);
    out[6] = Vector3f(hi.x, hi.y, hi.z);
    out[7] = Vector3f(lo.x, hi.y, hi.z);
}

void AABBEncapsulatePoint(AABB& box, const Vector3f& point)
{
    MinMaxBox minMax;
    MinMaxBoxFromAABB(minMax, box);
    minMax.Encapsulate(point);
    AABBFromMinMaxBox(box, minMax);
}

namespace
{
// |m| . extent for the 3x3 matrix m.
Vector3f AbsoluteTimes(const Matrix3x3f& m, const Vector3f& extent)
{
    // Absolute values stop signs from cancelling and give the furthest reach on each axis: a
    // quarter turn about z takes extent (2, 1, 1) to (1, 2, 1).
    Vector3f out;
    for (int r = 0; r < 3; ++r)
        out[r] = std::fabs(m.Get(r, 0)) * extent.x + std::fabs(m.Get(r, 1)) * extent.y + std::fabs(m.Get(r, 2)) * extent.z;
    return out;
}
}

void TransformAABBRigid(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out)
{
    Matrix3x3f r;
    QuaternionToMatrix3x3(rotation, r);
    out.m_Center = r.MultiplyVector3(box.m_Center) + position;
    out.m_Extent = AbsoluteTimes(r, box.m_Extent);
}

void InverseTransformAABBRigid(const AABB& box, const Vector3f& position, const Quaternionf& rotation, AABB& out)
{
    Matrix3x3f r;
    // The conjugate undoes the rotation only for a unit quaternion.
    QuaternionToMatrix3x3(Conjugate(rotation), r);
    // The forward transform adds position last, so the inverse subtracts it before rotating back.
    out.m_Center = r.MultiplyVector3(box.m_Center - position);
    out.m_Extent = AbsoluteTimes(r, box.m_Extent);
}

void TransformAABBByMatrix(const AABB& box, const Matrix4x4f& matrix, AABB& out)
{
    out.m_Center = matrix.MultiplyPoint3(box.m_Center);
    out.m_Extent = AbsoluteTimes(Matrix3x3f(matrix), box.m_Extent);
}

void TransformAABBViaCorners(const AABB& box, const Matrix4x4f& matrix, AABB& out)
{
    Vector3f corners[8];
    AABBCorners(box, corners);
    MinMaxBox bounds;
    for (const Vector3f& corner : corners)
        bounds.Encapsulate(matrix.MultiplyPoint3(corner));
    AABBFromMinMaxBox(out, bounds);
}
