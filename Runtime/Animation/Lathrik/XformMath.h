#pragma once
// Four-lane arithmetic on float4 and the transform algebra of xform values. Quaternions are
// (x, y, z, w) with the Hamilton product; normalising a zero quaternion gives zero.

#include <cmath>

#include "Runtime/Animation/Lathrik/CoreTypes.h"

namespace lathrik
{
inline float4 operator+(const float4& a, const float4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline float4 operator-(const float4& a, const float4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline float4 operator*(const float4& a, const float4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
inline float4 operator/(const float4& a, const float4& b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }
inline float4 operator*(const float4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
inline float Dot4(const float4& a, const float4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float Dot3(const float4& a, const float4& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length3(const float4& v) { return std::sqrt(Dot3(v, v)); }
inline float4 Cross3(const float4& a, const float4& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f}; }
// The direction of v (w 0); zero for a zero vector.
inline float4 Normalize3(const float4& v)
{
    const float length = Length3(v);
    return length > 0.0f ? float4{v.x / length, v.y / length, v.z / length, 0.0f} : float4{0.0f, 0.0f, 0.0f, 0.0f};
}

inline float4 QuatMul(const float4& a, const float4& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline float4 QuatConj(const float4& q) { return {-q.x, -q.y, -q.z, q.w}; }
inline float4 QuatNormalize(const float4& q)
{
    const float d = Dot4(q, q);
    return d > 0.0f ? q * (1.0f / std::sqrt(d)) : float4{0.0f, 0.0f, 0.0f, 0.0f};
}
inline float4 QuatIdentity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

// (2 w^2 - 1) v + 2 (u . v) u + 2 w (u x v), u the vector part; the rotation for a unit q. w stays v's.
inline float4 QuatRotate(const float4& q, const float4& v)
{
    const float k = 2.0f * q.w * q.w - 1.0f;
    const float uv = 2.0f * Dot3(q, v);
    const float w2 = 2.0f * q.w;
    return {k * v.x + uv * q.x + w2 * (q.y * v.z - q.z * v.y), k * v.y + uv * q.y + w2 * (q.z * v.x - q.x * v.z),
            k * v.z + uv * q.z + w2 * (q.x * v.y - q.y * v.x), v.w};
}

// a then b: b expressed in the space of a.
inline xform ComposeXform(const xform& a, const xform& b)
{
    xform r;
    r.t = a.t + QuatRotate(a.q, a.s * b.t);
    r.q = QuatNormalize(QuatMul(a.q, b.q));
    r.s = a.s * b.s;
    return r;
}

// The inverse of a, then b: ComposeXform (a, InverseComposeXform (a, b)) gives b.
inline xform InverseComposeXform(const xform& a, const xform& b)
{
    xform r;
    const float4 conj = QuatConj(a.q);
    r.t = QuatRotate(conj, b.t - a.t) / a.s;
    r.q = QuatNormalize(QuatMul(conj, b.q));
    r.s = b.s / a.s;
    return r;
}

inline float4 Pow4(const float4& base, float e)
{
    return {std::pow(base.x, e), std::pow(base.y, e), std::pow(base.z, e), std::pow(base.w, e)};
}
}
