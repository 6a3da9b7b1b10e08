/*
 * A plain value type for three floats, with in-place members, free operators that return new
 * values, and shared constants. Sums, products and comparisons work component by component, while
 * the length functions all build on Dot. Normalize is the quick form for inputs known to have a
 * usable length; NormalizeRobust and NormalizeWithLength also take zero and extreme ones.
 */
#pragma once
// Three-component float vector: positions, directions, scales, euler angles.

#include <cmath>
#include <limits>

#include "Runtime/Math/MathSerializeTraits.h"

struct Vector3f
{
    float x, y, z;

    Vector3f() : x(0.0f), y(0.0f), z(0.0f) {}
    Vector3f(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // v must point to at least three readable floats.
    explicit Vector3f(const float* v) : x(v[0]), y(v[1]), z(v[2]) {}

    void Set(float x_, float y_, float z_) { x = x_; y = y_; z = z_; }
    float* GetPtr() { return &x; }
    const float* GetPtr() const { return &x; }
    // Counts on x, y and z lying next to each other in memory, as GetPtr does; i must be 0 to 2.
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    Vector3f& operator+=(const Vector3f& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector3f& operator-=(const Vector3f& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector3f& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3f& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    Vector3f operator-() const { return Vector3f(-x, -y, -z); }
    // Exact comparison; CompareApproximately is the form with a tolerance.
    bool operator==(const Vector3f& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3f& v) const { return !(*this == v); }

    static const Vector3f zero;
    static const Vector3f one;
    static const Vector3f xAxis;
    static const Vector3f yAxis;
    static const Vector3f zAxis;
    static const Vector3f infinityVec;  // (+inf, +inf, +inf): the min of an empty MinMaxBox

    static const char* GetTypeString() { return "Vector3f"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
    }
};

TARNU_MATH_SERIALIZE_TRAITS(Vector3f)

inline const Vector3f Vector3f::zero(0.0f, 0.0f, 0.0f);
inline const Vector3f Vector3f::one(1.0f, 1.0f, 1.0f);
inline const Vector3f Vector3f::xAxis(1.0f, 0.0f, 0.0f);
inline const Vector3f Vector3f::yAxis(0.0f, 1.0f, 0.0f);
inline const Vector3f Vector3f::zAxis(0.0f, 0.0f, 1.0f);
// Min of this and a finite point is that point, so a box minimum can start here without a special
// case for the first point.
inline const Vector3f Vector3f::infinityVec(std::numeric_limits<float>::infinity(),
                                            std::numeric_limits<float>::infinity(),
                                            std::numeric_limits<float>::infinity());

inline Vector3f operator+(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x + b.x, a.y + b.y, a.z + b.z); }
inline Vector3f operator-(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x - b.x, a.y - b.y, a.z - b.z); }
inline Vector3f operator*(const Vector3f& v, float s) { return Vector3f(v.x * s, v.y * s, v.z * s); }
inline Vector3f operator*(float s, const Vector3f& v) { return Vector3f(v.x * s, v.y * s, v.z * s); }
inline Vector3f operator/(const Vector3f& v, float s) { return Vector3f(v.x / s, v.y / s, v.z / s); }

inline float Dot(const Vector3f& a, const Vector3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: xAxis with yAxis gives zAxis, and swapping them gives its negative. Parallel
// vectors give zero.
inline Vector3f Cross(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
// The squares overflow to infinity once a component passes about 1.8e19, and Magnitude and
// Normalize inherit that limit.
inline float SqrMagnitude(const Vector3f& v) { return Dot(v, v); }
inline float Magnitude(const Vector3f& v) { return std::sqrt(SqrMagnitude(v)); }
// Needs a non-zero length: the zero vector gives 0 / 0, NaN in every component.
inline Vector3f Normalize(const Vector3f& v) { return v / Magnitude(v); }
// Component-wise product.
inline Vector3f Scale(const Vector3f& a, const Vector3f& b) { return Vector3f(a.x * b.x, a.y * b.y, a.z * b.z); }
inline Vector3f Abs(const Vector3f& v) { return Vector3f(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }
// A comparison with NaN is false, so when either side holds NaN the component of b is taken; Max
// behaves the same way.
inline Vector3f Min(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
}
inline Vector3f Max(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z);
}
// t is not clamped, so values outside 0 to 1 extrapolate: from 2 to 4 with t = 1.5 gives 5.
inline Vector3f Lerp(const Vector3f& from, const Vector3f& to, float t) { return from + (to - from) * t; }
// epsilon bounds the distance, not each component: a difference of (8e-6, 8e-6, 0) has squared
// length 1.28e-10, above 1e-10, and fails. Two equal infinities also fail, because their
// difference is NaN.
inline bool CompareApproximately(const Vector3f& a, const Vector3f& b, float epsilon = 1e-5f)
{
    return SqrMagnitude(a - b) <= epsilon * epsilon;
}

// Unit vector through the largest component, robust for tiny and huge inputs: components below
// 1e-5 in magnitude count as 0; the zero vector gives (0, 1, 0) with factor 0 and largest 1.
// factor / largest is 1 / length of the (cleaned) input.
Vector3f NormalizeRobust(const Vector3f& v, float& factor, float& largest);
// NormalizeRobust, storing 1 / length in inverseLength.
Vector3f NormalizeWithLength(const Vector3f& v, float& inverseLength);
