#pragma once
// Geometry helpers of the navigation core. Positions are three floats (x, y, z) with y up; every
// 2D test uses x and z only.

#include <cmath>

const float kNavFloatMax = 3.4028235e38f;

inline float NavSqrt(float x) { return std::sqrt(x); }

inline void NavCopy(float* d, const float* a) { d[0] = a[0]; d[1] = a[1]; d[2] = a[2]; }
inline void NavSet(float* d, float x, float y, float z) { d[0] = x; d[1] = y; d[2] = z; }
inline void NavSub(float* d, const float* a, const float* b) { d[0] = a[0] - b[0]; d[1] = a[1] - b[1]; d[2] = a[2] - b[2]; }
inline void NavAdd(float* d, const float* a, const float* b) { d[0] = a[0] + b[0]; d[1] = a[1] + b[1]; d[2] = a[2] + b[2]; }
// d = a + (b - a) t
inline void NavLerp(float* d, const float* a, const float* b, float t)
{
    d[0] = a[0] + (b[0] - a[0]) * t;
    d[1] = a[1] + (b[1] - a[1]) * t;
    d[2] = a[2] + (b[2] - a[2]) * t;
}
inline float NavDot(const float* a, const float* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline float NavDistSqr(const float* a, const float* b)
{
    float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return dx * dx + dy * dy + dz * dz;
}
inline float NavDist(const float* a, const float* b) { return NavSqrt(NavDistSqr(a, b)); }
inline float NavDistSqr2D(const float* a, const float* b)
{
    float dx = b[0] - a[0], dz = b[2] - a[2];
    return dx * dx + dz * dz;
}
inline float NavDist2D(const float* a, const float* b) { return NavSqrt(NavDistSqr2D(a, b)); }
inline float NavDot2D(const float* a, const float* b) { return a[0] * b[0] + a[2] * b[2]; }
// perp(u, v) = u.z v.x - u.x v.z
inline float NavPerp2D(const float* u, const float* v) { return u[2] * v[0] - u[0] * v[2]; }
// Twice the signed 2D area of the triangle a, b, c.
inline float TriArea2D(const float* a, const float* b, const float* c)
{
    return (c[0] - a[0]) * (b[2] - a[2]) - (b[0] - a[0]) * (c[2] - a[2]);
}
// Equal within (1/16384) in 3D.
inline bool NavPointsEqual(const float* a, const float* b)
{
    return NavDistSqr(a, b) < (1.0f / 16384.0f) * (1.0f / 16384.0f);
}

// Squared 2D distance from p to the segment a-b; t receives the clamped segment parameter.
inline float DistancePtSegSqr2D(const float* p, const float* a, const float* b, float& t)
{
    float abx = b[0] - a[0], abz = b[2] - a[2];
    float dx = p[0] - a[0], dz = p[2] - a[2];
    float d = abx * abx + abz * abz;
    t = abx * dx + abz * dz;
    // A projection outside the segment is clamped without the division, whose quotient would be
    // clamped to the same end.
    if (t <= 0)
        t = 0;
    else if (t >= d)
        t = 1;
    else
        t /= d;
    dx = a[0] + t * abx - p[0];
    dz = a[2] + t * abz - p[2];
    return dx * dx + dz * dz;
}
// Height of the triangle a, b, c under p; false when p lies outside (tolerance 1e-4).
bool ClosestHeightOnTriangle(const float* p, const float* a, const float* b, const float* c, float& height);
// Points on an edge count as inside. verts holds count points of 3 floats.
bool PointInConvexPoly(const float* p, const float* verts, int count);
// Whether the edge vi-vj crosses the ray from p towards +x (a step of the even-odd inside test).
inline bool CrossesEdge2D(const float* p, const float* vi, const float* vj)
{
    return ((vi[2] > p[2]) != (vj[2] > p[2])) && (p[0] < (vj[0] - vi[0]) * (p[2] - vi[2]) / (vj[2] - vi[2]) + vi[0]);
}
// Even-odd inside test; edgeDist[j] and edgeT[j] receive edge j -> j + 1's DistancePtSegSqr2D.
bool DistancePtPolyEdgesSqr(const float* p, const float* verts, int count, float* edgeDist, float* edgeT);
// Clips the segment p0-p1 against the convex polygon; enter and leave edges are -1 when none.
bool IntersectSegmentPoly2D(const float* p0, const float* p1, const float* verts, int count,
                            float& tmin, float& tmax, int& enterEdge, int& leaveEdge);
void ProjectPoly(const float* axis, const float* verts, int count, float& min, float& max);
// Separating-axis overlap with a 1e-4 margin, so polygons sharing an edge do not overlap.
bool OverlapPolyPoly2D(const float* a, int countA, const float* b, int countB);
