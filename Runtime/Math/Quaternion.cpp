/*
 * Converts rotations between quaternions, matrices and Euler angles, with the 3x3 matrix as the
 * common middle step. Rotating a vector, reading Euler angles and filling a 4x4 matrix start from
 * QuaternionToMatrix3x3; look and from-to rotations build a matrix and return through
 * Matrix3x3ToQuaternion. Input quaternions must have unit length, since the formulas do not divide
 * by it.
 */
#include "Runtime/Math/Quaternion.h"

#include <cmath>

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"

Vector3f RotateVectorByQuat(const Quaternionf& q, const Vector3f& v)
{
    Matrix3x3f m;
    QuaternionToMatrix3x3(q, m);
    return m.MultiplyVector3(v);
}

void QuaternionSlerp(Quaternionf& out, const Quaternionf& a, const Quaternionf& bIn, float t)
{
    float d = Dot(a, bIn);
    Quaternionf b = bIn;
    // q and -q are the same rotation, so flipping b takes the shorter arc and leaves acos below a
    // value from 0 to 0.95.
    if (d < 0.0f)
    {
        d = -d;
        b = -b;
    }
    // Nearly parallel inputs would divide by a sine close to 0; at 0.95 the angle is about 0.32
    // and its sine still 0.31.
    if (d < 0.95f)
    {
        const float angle = std::acos(d);
        out = (a * std::sin((1.0f - t) * angle) + b * std::sin(t * angle)) / std::sin(angle);
        return;
    }
    out = Normalize(a + (b - a) * t);
}

Quaternionf QuaternionSlerp(const Quaternionf& a, const Quaternionf& b, float t)
{
    Quaternionf out;
    QuaternionSlerp(out, a, b, t);
    return out;
}

void EulerToQuaternion(Quaternionf& out, const Vector3f& euler)
{
    const Quaternionf qx(std::sin(euler.x * 0.5f), 0.0f, 0.0f, std::cos(euler.x * 0.5f));
    const Quaternionf qy(0.0f, std::sin(euler.y * 0.5f), 0.0f, std::cos(euler.y * 0.5f));
    const Quaternionf qz(0.0f, 0.0f, std::sin(euler.z * 0.5f), std::cos(euler.z * 0.5f));
    out = qy * qx * qz;
}

Quaternionf EulerToQuaternion(const Vector3f& euler)
{
    Quaternionf out;
    EulerToQuaternion(out, euler);
    return out;
}

bool QuaternionToEuler(Vector3f& euler, const Quaternionf& q)
{
    euler = Vector3f::zero;
    Matrix3x3f m;
    QuaternionToMatrix3x3(q, m);
    return MatrixToEuler(m, euler);
}

Vector3f QuaternionToEuler(const Quaternionf& q)
{
    Vector3f euler;
    QuaternionToEuler(euler, q);
    return euler;
}

void QuaternionToMatrix3x3(const Quaternionf& q, Matrix3x3f& out)
{
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // A quarter turn about Z, (0, 0, 0.707, 0.707), gives column 0 = (0, 1, 0): X turns onto Y.
    out.SetColumn(0, Vector3f(1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + z * w), 2.0f * (x * z - y * w)));
    out.SetColumn(1, Vector3f(2.0f * (x * y - z * w), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + x * w)));
    out.SetColumn(2, Vector3f(2.0f * (x * z + y * w), 2.0f * (y * z - x * w), 1.0f - 2.0f * (x * x + y * y)));
}

void QuaternionToMatrix4x4(const Quaternionf& q, Matrix4x4f& out)
{
    Matrix3x3f m;
    QuaternionToMatrix3x3(q, m);
    out.FromMatrix3x3(m);
}

void Matrix3x3ToQuaternion(const Matrix3x3f& m, Quaternionf& out)
{
    const float trace = m.Get(0, 0) + m.Get(1, 1) + m.Get(2, 2);
    // For a rotation the trace is 4 x w x w - 1, so here w exceeds 0.5 and s = 2w exceeds 1; the
    // identity gives trace 3, s 2, w 1.
    if (trace > 0.0f)
    {
        float s = std::sqrt(trace + 1.0f);
        out.w = s * 0.5f;
        s = 0.5f / s;
        out.x = (m.Get(2, 1) - m.Get(1, 2)) * s;
        out.y = (m.Get(0, 2) - m.Get(2, 0)) * s;
        out.z = (m.Get(1, 0) - m.Get(0, 1)) * s;
    }
    else
    {
        // w may be 0 here, so the largest diagonal element picks the component to divide by; a
        // half turn about X has diagonal (1, -1, -1), i = 0, s = 2, x = 1.
        int i = 0;
        if (m.Get(0, 0) < m.Get(1, 1))
            i = 1;
        if (m.Get(2, 2) > m.Get(i, i))
            i = 2;
        const int j = (i + 1) % 3, k = (j + 1) % 3;
        float s = std::sqrt(m.Get(i, i) - m.Get(j, j) - m.Get(k, k) + 1.0f);
        float* v = &out.x;
        v[i] = s * 0.5f;
        s = 0.5f / s;
        out.w = (m.Get(k, j) - m.Get(j, k)) * s;
        v[j] = (m.Get(j, i) + m.Get(i, j)) * s;
        v[k] = (m.Get(k, i) + m.Get(i, k)) * s;
    }
    out = Normalize(out);
}

bool LookRotationToQuaternion(const Vector3f& forward, const Vector3f& up, Quaternionf& out)
{
    Matrix3x3f m;
    if (!m.MakeLookRotation(forward, up))
        return false;
    Matrix3x3ToQuaternion(m, out);
    return true;
}

void FromToRotationQuaternion(Quaternionf& out, const Vector3f& from, const Vector3f& to)
{
    const float fromLength = Magnitude(from), toLength = Magnitude(to);
    // Dividing by a length near 0 would give a meaningless or non-finite direction.
    if (fromLength < 1e-5f || toLength < 1e-5f)
    {
        out = Quaternionf::identity();
        return;
    }
    Matrix3x3f m;
    m.MakeFromToRotation(from / fromLength, to / toLength);
    Matrix3x3ToQuaternion(m, out);
}
