/*
 * Answers point, segment and overlap questions about triangles and polygons on the x-z plane;
 * height is only interpolated, never tested. The polygon edge loops pair vertex j with its
 * successor i, starting j at the last vertex so the closing edge comes first. Point containment
 * and segment clipping depend on one winding, in which interior points give a non-negative
 * perpendicular product for each edge. No state is kept between calls.
 */
#include "Runtime/NavMesh/NavGeometry.h"

bool ClosestHeightOnTriangle(const float* p, const float* a, const float* b, const float* c, float& height)
{
    float v0[3], v1[3], v2[3];
    NavSub(v0, c, a);
    NavSub(v1, b, a);
    NavSub(v2, p, a);
    float dot00 = NavDot2D(v0, v0), dot01 = NavDot2D(v0, v1), dot02 = NavDot2D(v0, v2);
    float dot11 = NavDot2D(v1, v1), dot12 = NavDot2D(v1, v2);
    float denom = dot00 * dot11 - dot01 * dot01;
    // Zero when the triangle has no area seen from above; the division below needs it non-zero,
    // and height is left untouched.
    if (denom == 0)
        return false;
    float inv = 1.0f / denom;
    // u weighs c and v weighs b; a gets the remaining 1 - u - v.
    float u = (dot11 * dot02 - dot01 * dot12) * inv;
    float v = (dot00 * dot12 - dot01 * dot02) * inv;
    const float eps = 1e-4f;
    if (u >= -eps && v >= -eps && (u + v) <= 1 + eps)
    {
        height = a[1] + v0[1] * u + v1[1] * v;
        return true;
    }
    return false;
}

bool PointInConvexPoly(const float* p, const float* verts, int count)
{
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        const float* vi = &verts[i * 3];
        const float* vj = &verts[j * 3];
        if ((vi[2] - vj[2]) * (p[0] - vj[0]) < (vi[0] - vj[0]) * (p[2] - vj[2]))
            return false;
    }
    return true;
}

bool DistancePtPolyEdgesSqr(const float* p, const float* verts, int count, float* edgeDist, float* edgeT)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        const float* vi = &verts[i * 3];
        const float* vj = &verts[j * 3];
        // Each crossing flips the result, so an odd total means inside, whatever the winding.
        if (CrossesEdge2D(p, vi, vj))
            inside = !inside;
        edgeDist[j] = DistancePtSegSqr2D(p, vj, vi, edgeT[j]);
    }
    return inside;
}

bool IntersectSegmentPoly2D(const float* p0, const float* p1, const float* verts, int count,
                            float& tmin, float& tmax, int& enterEdge, int& leaveEdge)
{
    tmin = 0;
    tmax = 1;
    enterEdge = -1;
    leaveEdge = -1;
    float dir[3];
    NavSub(dir, p1, p0);
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        float edge[3], diff[3];
        NavSub(edge, &verts[i * 3], &verts[j * 3]);
        NavSub(diff, p0, &verts[j * 3]);
        float n = NavPerp2D(edge, diff);
        float d = NavPerp2D(dir, edge);
        // The segment runs parallel to this edge: a negative n puts it wholly outside, otherwise
        // this edge cannot clip it.
        if (std::fabs(d) < 1e-8f)
        {
            if (n < 0)
                return false;
            continue;
        }
        // With the square (0,0), (0,2), (2,2), (2,0) in x, z and a segment from (-1,1) to (3,1),
        // edge 0 gives -2 / -8, entering at 0.25, and edge 2 gives 6 / 8, leaving at 0.75.
        float t = n / d;
        if (d < 0)
        {
            if (t > tmin)
            {
                tmin = t;
                enterEdge = j;
                if (tmin > tmax)
                    return false;
            }
        }
        else if (t < tmax)
        {
            tmax = t;
            leaveEdge = j;
            if (tmax < tmin)
                return false;
        }
    }
    return true;
}

void ProjectPoly(const float* axis, const float* verts, int count, float& min, float& max)
{
    min = max = axis[0] * verts[0] + axis[2] * verts[2];
    for (int i = 1; i < count; ++i)
    {
        float d = axis[0] * verts[i * 3] + axis[2] * verts[i * 3 + 2];
        if (d < min)
            min = d;
        if (d > max)
            max = d;
    }
}

namespace
{
bool SeparatedByEdgesOf(const float* a, int countA, const float* b, int countB)
{
    const float eps = 1e-4f;
    for (int i = 0, j = countA - 1; i < countA; j = i++)
    {
        const float* vi = &a[i * 3];
        const float* vj = &a[j * 3];
        float axis[3] = {vi[2] - vj[2], 0, -(vi[0] - vj[0])};
        float amin, amax, bmin, bmax;
        ProjectPoly(axis, a, countA, amin, amax);
        ProjectPoly(axis, b, countB, bmin, bmax);
        if (amin + eps > bmax || amax - eps < bmin)
            return true;
    }
    return false;
}
}

bool OverlapPolyPoly2D(const float* a, int countA, const float* b, int countB)
{
    // Both polygons must offer their edges, as the separating axis may come from only one of them.
    return !SeparatedByEdgesOf(a, countA, b, countB) && !SeparatedByEdgesOf(b, countB, a, countA);
}
