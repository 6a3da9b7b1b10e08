/*
 * Builds, multiplies and inverts 3x3 matrices in place, and reads Euler angles back from a
 * rotation. Builders that cannot fail return *this so that calls chain; routines that can fail
 * return a bool. Inversion borrows the 4x4 elimination in InvertMatrixGeneral and copies the
 * result back.
 */
#include "Runtime/Math/Matrix3x3.h"

#include <cmath>
#include <utility>

#include "Runtime/Math/MathUtility.h"
#include "Runtime/Math/Matrix4x4.h"

Matrix3x3f& Matrix3x3f::FromMatrix4x4f(const Matrix4x4f& m)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.Get(r, c);
    return *this;
}

Matrix3x3f& Matrix3x3f::MakeScale(const Vector3f& scale)
{
    MakeZero();
    m_Data[0] = scale.x;
    m_Data[4] = scale.y;
    m_Data[8] = scale.z;
    return *this;
}

Matrix3x3f& Matrix3x3f::MakeZero()
{
    for (float& e : m_Data)
        e = 0.0f;
    return *this;
}

void Matrix3x3f::Transpose()
{
    std::swap(Get(0, 1), Get(1, 0));
    std::swap(Get(0, 2), Get(2, 0));
    std::swap(Get(1, 2), Get(2, 1));
}

bool Matrix3x3f::Invert()
{
    // The 4x4 copy has an identity border, so the upper-left block of its inverse is the inverse
    // of this matrix.
    Matrix4x4f full(*this);
    const bool inverted = InvertMatrixGeneral(full, full);
    FromMatrix4x4f(full);
    return inverted;
}

bool Matrix3x3f::InvertTranspose()
{
    const bool inverted = Invert();
    Transpose();
    return inverted;
}

Matrix3x3f& Matrix3x3f::MultiplyInPlace(const Matrix3x3f& other)
{
    *this = *this * other;
    return *this;
}

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b)
{
    Matrix3x3f out;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            out.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
    return out;
}

Matrix3x3f& Matrix3x3f::MakeFromToRotation(const Vector3f& from, const Vector3f& to)
{
    const double e = static_cast<double>(Dot(from, to));
    if (e > 0.999999)
        return MakeIdentity();

    if (e < -0.999999)
    {
        // Half turn about an axis perpendicular to from.
        Vector3f left(0.0f, from.z, -from.y);
        // A from along x would make left zero, which has no direction to normalize, so another
        // perpendicular is taken.
        if (Sqr(from.y) + Sqr(from.z) < 1e-6f)
            left = Vector3f(-from.z, 0.0f, from.x);
        left = Normalize(left);
        const Vector3f up = Cross(left, from);
        // Reverses from and left and keeps up, which is the axis of the turn.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                Get(r, c) = -from[r] * from[c] + up[r] * up[c] - left[r] * left[c];
        return *this;
    }

    const float ef = static_cast<float>(e);
    const Vector3f v = Cross(from, to);
    // For unit inputs Dot(v, v) is 1 - e * e, so h equals 1 / (1 + e); the early returns keep v
    // away from zero. From x to y, v is (0, 0, 1), h is 1 and column 0 becomes (0, 1, 0).
    const float h = (1.0f - ef) / Dot(v, v);
    Get(0, 0) = ef + h * v.x * v.x;
    Get(0, 1) = h * v.x * v.y - v.z;
    Get(0, 2) = h * v.x * v.z + v.y;
    Get(1, 0) = h * v.x * v.y + v.z;
    Get(1, 1) = ef + h * v.y * v.y;
    Get(1, 2) = h * v.y * v.z - v.x;
    Get(2, 0) = h * v.x * v.z - v.y;
    Get(2, 1) = h * v.y * v.z + v.x;
    Get(2, 2) = ef + h * v.z * v.z;
    return *this;
}

bool Matrix3x3f::MakeLookRotation(const Vector3f& forward, const Vector3f& up)
{
    const float forwardLength = Magnitude(forward);
    if (forwardLength < 1e-5f)
    {
        MakeIdentity();
        return false;
    }
    const Vector3f z = forward / forwardLength;
    Vector3f x = Cross(up, z);
    const float xLength = Magnitude(x);
    if (xLength < 1e-5f)
    {
        MakeIdentity();
        return false;
    }
    x /= xLength;
    const Vector3f y = Cross(z, x);
    if (std::fabs(SqrMagnitude(y) - 1.0f) >= 1e-6f)
        return false;
    SetColumn(0, x);
    SetColumn(1, y);
    SetColumn(2, z);
    return true;
}

namespace
{
// Brings an angle into [-0.0001, 2 pi - 0.0001].
float WrapEulerAngle(float angle)
{
    // One turn is enough, since asin and atan2 stay within -pi..pi. The margin keeps a tiny
    // negative rounding error from jumping to nearly 2 pi.
    if (angle < -0.0001f)
        return angle + kTwoPI;
    if (angle > 6.2830853f)
        return angle - kTwoPI;
    return angle;
}
}

bool MatrixToEuler(const Matrix3x3f& m, Vector3f& euler)
{
    // m12 is -sin x, and cos x cancels inside both atan2 calls below. An m12 of 0.5 gives x =
    // -0.5236, wrapped to 5.7596.
    const float m12 = m.Get(1, 2);
    if (m12 < 0.999f && m12 > -0.999f)
    {
        euler.x = WrapEulerAngle(std::asin(-m12));
        euler.y = WrapEulerAngle(std::atan2(m.Get(0, 2), m.Get(2, 2)));
        euler.z = WrapEulerAngle(std::atan2(m.Get(1, 0), m.Get(1, 1)));
        return true;
    }
    if (m12 <= -0.999f)
    {
        // At this pole the matrix holds only y - z, at the other only y + z, so z is fixed at 0
        // and y takes the whole turn.
        euler.x = kPI * 0.5f;
        euler.y = WrapEulerAngle(std::atan2(m.Get(0, 1), m.Get(0, 0)));
    }
    else
    {
        euler.x = 4.712389f;
        euler.y = WrapEulerAngle(std::atan2(-m.Get(0, 1), m.Get(0, 0)));
    }
    euler.z = 0.0f;
    return false;
}
