/*
 * Builds frustum corners by carrying the clip cube through a matrix, cuts slices between near and
 * far corners and fits spheres around points. The slice and sphere routines rely on the corner
 * order that FrustumCornersFromMatrix writes. The sphere fit tries two diameter spheres first,
 * then the sphere through four corners, which itself falls back to a box sphere.
 */
#include "Runtime/Geometry/FrustumUtility.h"

#include <cmath>

#include "Runtime/Math/AABB.h"

namespace
{
// The clip cube's corners in face order.
const float kCubeCorners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                  {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

// Determinant of the 4x4 matrix whose row i is (a[i], b[i], c[i], d[i]).
float DeterminantOfRows(const double a[4], const double b[4], const double c[4], const double d[4])
{
    Matrix4x4f m;
    for (int i = 0; i < 4; ++i)
    {
        m.Get(i, 0) = float(a[i]);
        m.Get(i, 1) = float(b[i]);
        m.Get(i, 2) = float(c[i]);
        m.Get(i, 3) = float(d[i]);
    }
    return float(m.GetDeterminant());
}
}

void FrustumCornersFromMatrix(const Matrix4x4f& matrix, Vector3f out[8])
{
    for (int i = 0; i < 8; ++i)
    {
        const Vector3f corner(kCubeCorners[i]);
        if (!matrix.PerspectiveMultiplyPoint3(corner, out[i]))
            out[i] = Vector3f::zero;
    }
}

void SliceFrustumCorners(const Vector3f corners[8], float t0, float t1, Vector3f out[8])
{
    for (int i = 0; i < 4; ++i)
    {
        // out must not be corners: out[i] is written before nearCorner is read again for out[i +
        // 4].
        const Vector3f& nearCorner = corners[i];
        const Vector3f& farCorner = corners[i + 4];
        // With near z 1 and far z 101, t0 = 0.1 gives 0.9 + 10.1 = 11.
        out[i] = nearCorner * (1.0f - t0) + farCorner * t0;
        out[i + 4] = nearCorner * (1.0f - t1) + farCorner * t1;
    }
}

namespace
{
// The sphere on the diameter a-b, when it contains both c and d.
bool DiameterSphereContains(const Vector3f& a, const Vector3f& b, const Vector3f& c, const Vector3f& d,
                            Vector3f& center, float& radiusSquared)
{
    center = (a + b) * 0.5f;
    radiusSquared = SqrMagnitude(a - center);
    return SqrMagnitude(c - center) <= radiusSquared && SqrMagnitude(d - center) <= radiusSquared;
}
}

void FrustumCornersBoundingSphere(const Vector3f corners[8], Vector3f& outCenter, float& outRadius)
{
    // Corners 0, 3 and 7 share a side face and 5 lies off it, so a slice with volume gives four
    // points that are not coplanar.
    const Vector3f& p0 = corners[0];
    const Vector3f& p1 = corners[3];
    const Vector3f& p2 = corners[5];
    const Vector3f& p3 = corners[7];
    float radiusSquared;
    // The first pair is the far face's diagonal. A failed test still writes outCenter, which the
    // next attempt overwrites.
    if (DiameterSphereContains(p2, p3, p0, p1, outCenter, radiusSquared) ||
        DiameterSphereContains(p0, p1, p2, p3, outCenter, radiusSquared))
    {
        outRadius = std::sqrt(radiusSquared);
        return;
    }
    const Vector3f points[4] = {p0, p1, p2, p3};
    CircumsphereOfFourPoints(points, outCenter, outRadius);
}

void CircumsphereOfFourPoints(const Vector3f points[4], Vector3f& outCenter, float& outRadius)
{
    double x[4], y[4], z[4], lengths[4];
    const double ones[4] = {1, 1, 1, 1};
    for (int i = 0; i < 4; ++i)
    {
        x[i] = points[i].x;
        y[i] = points[i].y;
        z[i] = points[i].z;
        lengths[i] = float(x[i] * x[i] + y[i] * y[i] + z[i] * z[i]);
    }
    const float a = DeterminantOfRows(x, y, z, ones);
    if (a != 0.0f)
    {
        // Cramer's rule: each centre coordinate swaps its own column for the squared lengths. For
        // (1,0,0), (-1,0,0), (0,1,0), (0,0,1), a is 2, dx, dy and dz are 0 and c is -2, so the
        // centre is the origin and the squared radius is 0 - (-2 / 2) = 1.
        const float dx = DeterminantOfRows(lengths, y, z, ones);
        const float dy = DeterminantOfRows(x, lengths, z, ones);
        const float dz = DeterminantOfRows(x, y, lengths, ones);
        const float c = DeterminantOfRows(lengths, x, y, z);
        outCenter = Vector3f(float(dx * 0.5 / a), float(dy * 0.5 / a), float(dz * 0.5 / a));
        const float radiusSquared = SqrMagnitude(outCenter) - float(c / double(a));
        // Nearly coplanar points can overflow or round to a negative square; they also go to the
        // box sphere.
        if (std::isfinite(radiusSquared) && radiusSquared >= 0.0f)
        {
            outRadius = std::sqrt(radiusSquared);
            return;
        }
    }
    // Coplanar points: no sphere passes through all four; the box sphere contains them.
    MinMaxBox bounds;
    for (int i = 0; i < 4; ++i)
        bounds.Encapsulate(points[i]);
    outCenter = bounds.GetCenter();
    outRadius = Magnitude(bounds.GetExtent());
}
