/*
 * Cuts polygons by planes for two users: one grows projected bounds, the other clips a closed
 * solid to a box and extends its vertices along a ray. Both call ClipPolygonAgainstPlane, which
 * walks the edges once and reports kept vertices and crossings separately. The solid clipper
 * alternates between two fixed lists, one plane at a time, and uses the crossings to close a cut
 * with a new face. Its output is appended only after all six planes.
 */
#include "Runtime/Geometry/PolygonClipping.h"

#include <cmath>

#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Utilities/Log.h"

// For each edge, emits the crossing if the edge changes side, then the end vertex if it is in
// front. With plane y >= 0, triangle (0,1), (2,1), (0,-1) yields (2,1), (1,0), (0,0), (0,1): four
// vertices, the full capacity for three, and two crossings. outVertices must not overlap vertices,
// since vertex 0 is read again for the last edge.
bool ClipPolygonAgainstPlane(int count, const Vector3f* vertices, const Plane& plane, uint8_t& outCount,
                             Vector3f* outVertices, size_t& crossingCount, Vector3f* crossingVertices)
{
    outCount = 0;
    if (count <= 2)
        return false;

    size_t emitted = 0;
    bool previousBehind = plane.IsBehind(vertices[0]);
    for (int j = 0; j < count; ++j)
    {
        const Vector3f& from = vertices[j];
        const Vector3f& to = vertices[(j + 1) % count];
        const bool behind = plane.IsBehind(to);
        Vector3f crossing;
        if (previousBehind != behind && IntersectSegmentPlane(from, to, plane, crossing))
        {
            outVertices[emitted++] = crossing;
            crossingVertices[crossingCount++] = crossing;
        }
        if (!behind)
            outVertices[emitted++] = to;
        previousBehind = behind;
    }
    // Only a non-convex polygon of more than 170 vertices can get here.
    ERROR_RETURN_IF(emitted > 255, "ClipPolygonAgainstPlane: clipped polygon has more than 255 vertices", false);
    outCount = static_cast<uint8_t>(emitted);
    return emitted > 0;
}

namespace
{
inline Vector3f ProjectPoint(const Matrix4x4f& matrix, const Vector3f& p)
{
    Vector3f projected;
    return matrix.PerspectiveMultiplyPoint3(p, projected) ? projected : Vector3f::zero;
}
}

void ProjectedBoundsOfClippedPolygons(const Vector3f* vertices, const uint8_t* counts, int polygonCount,
                                      const Plane& plane, const Matrix4x4f& matrix, MinMaxBox& bounds)
{
    // One polygon at a time, in buffers sized for the largest possible polygon.
    Vector3f clipped[ClippedPolygonCapacity(255)];
    // An edge gives at most one crossing, and a count byte allows 255 edges.
    Vector3f crossings[255];
    for (int i = 0; i < polygonCount; ++i)
    {
        size_t crossingCount = 0;
        uint8_t clippedCount = 0;
        ClipPolygonAgainstPlane(counts[i], vertices, plane, clippedCount, clipped, crossingCount, crossings);
        // Advances by the input count even when the polygon was clipped away, to reach the next
        // polygon's first vertex.
        vertices += counts[i];
        for (int k = 0; k < clippedCount; ++k)
            bounds.Encapsulate(ProjectPoint(matrix, clipped[k]));
    }
    // Only the outer sides are clamped, so bounds wholly outside, such as x from 2 to 3, end with
    // min 2 and max 1.
    if (bounds.m_Min.x < -1.0f)
        bounds.m_Min.x = -1.0f;
    if (bounds.m_Min.y < -1.0f)
        bounds.m_Min.y = -1.0f;
    if (bounds.m_Max.x > 1.0f)
        bounds.m_Max.x = 1.0f;
    if (bounds.m_Max.y > 1.0f)
        bounds.m_Max.y = 1.0f;
}

namespace
{
// A polygon list with fixed room; the clip refuses work that would not fit.
struct PolygonList
{
    enum { kMaxPolygons = 128, kMaxVertices = 256 };
    uint8_t counts[kMaxPolygons];
    Vector3f vertices[kMaxVertices];
    int polygonCount = 0;
    size_t vertexCount = 0;

    // vertexRoom is the worst case for the next polygon; Append itself checks nothing.
    bool HasRoomFor(size_t vertexRoom) const { return polygonCount < kMaxPolygons && vertexCount + vertexRoom <= kMaxVertices; }
    void Append(const Vector3f* polygon, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            vertices[vertexCount + i] = polygon[i];
        vertexCount += count;
        counts[polygonCount++] = static_cast<uint8_t>(count);
    }
};

// The largest t in [0, 1e30] at which the ray p + t d is inside the box (slab method, axes z, y,
// x); false when the ray misses it.
bool RayExitFromBox(const Vector3f& p, const Vector3f& d, const MinMaxBox& box, float& exit)
{
    float tMin = 0.0f, tMax = 1e30f;
    for (int axis = 2; axis >= 0; --axis)
    {
        // Too small to divide by: the ray is taken to stay at its start on this axis, so the start
        // alone decides.
        if (d[axis] >= -1e-10f && d[axis] <= 1e-10f)
        {
            if (p[axis] < box.m_Min[axis] || p[axis] > box.m_Max[axis])
                return false;
            continue;
        }
        const float inverse = 1.0f / d[axis];
        float t0 = (box.m_Min[axis] - p[axis]) * inverse;
        float t1 = (box.m_Max[axis] - p[axis]) * inverse;
        // A negative direction meets the max face first. From x = 0 with d.x = -2 in a box from -1
        // to 1, t0 and t1 are 0.5 and -0.5; after the swap tMin stays 0 and tMax becomes 0.5.
        if (t0 > t1)
        {
            const float swap = t0;
            t0 = t1;
            t1 = swap;
        }
        tMin = t0 > tMin ? t0 : tMin;
        tMax = t1 < tMax ? t1 : tMax;
        if (tMin > tMax)
            return false;
    }
    exit = tMax;
    return true;
}
}

void ClipFrustumFacesToPlanes(const Vector3f corners[8], const Vector3f& direction, const MinMaxBox& box,
                              dynamic_array<Vector3f>& points)
{
    static const int kFaces[6][4] = {{0, 1, 2, 3}, {7, 6, 5, 4}, {0, 3, 7, 4}, {1, 5, 6, 2}, {4, 5, 1, 0}, {6, 7, 3, 2}};
    // Normals point into the box, so its inside is in front: min y of -2 gives y + 2 >= 0.
    const Plane planes[6] = {Plane(0, 1, 0, -box.m_Min.y), Plane(0, -1, 0, box.m_Max.y),
                             Plane(1, 0, 0, -box.m_Min.x), Plane(-1, 0, 0, box.m_Max.x),
                             Plane(0, 0, 1, -box.m_Min.z), Plane(0, 0, -1, box.m_Max.z)};

    PolygonList lists[2];
    PolygonList* current = &lists[0];
    PolygonList* next = &lists[1];
    for (const int* face : kFaces)
    {
        const Vector3f quad[4] = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
        current->Append(quad, 4);
    }

    Vector3f crossings[PolygonList::kMaxVertices];
    for (int p = 0; p < 6; ++p)
    {
        // Drops the polygons left from an earlier plane; their vertices are simply overwritten.
        next->polygonCount = 0;
        next->vertexCount = 0;
        size_t crossingCount = 0;
        const Vector3f* polygon = current->vertices;
        for (int i = 0; i < current->polygonCount; ++i)
        {
            const int count = current->counts[i];
            // Tested before clipping because the clip writes unchecked: a quad needs room for 6
            // vertices and up to 4 crossings. Returning here leaves points untouched.
            ERROR_RETURN_VOID_IF(!next->HasRoomFor(ClippedPolygonCapacity(count)) ||
                                     crossingCount + count > PolygonList::kMaxVertices,
                                 "ClipFrustumFacesToPlanes: clipped solid exceeds the polygon buffers");
            uint8_t outCount = 0;
            if (ClipPolygonAgainstPlane(count, polygon, planes[p], outCount, next->vertices + next->vertexCount,
                                        crossingCount, crossings))
            {
                next->vertexCount += outCount;
                next->counts[next->polygonCount++] = outCount;
            }
            polygon += count;
        }
        if (next->polygonCount == 0)
            return;
        // The cap where the solid was cut by this plane.
        if (p < 5 && crossingCount > 0)
        {
            // Later planes must cut this face too. After the sixth plane no cap is needed: the
            // crossings are already vertices of the clipped faces, and only vertices are read from
            // then on.
            ERROR_RETURN_VOID_IF(crossingCount > 255 || !next->HasRoomFor(crossingCount),
                                 "ClipFrustumFacesToPlanes: clipped solid exceeds the polygon buffers");
            next->Append(crossings, crossingCount);
        }
        PolygonList* swap = current;
        current = next;
        next = swap;
    }

    // Each vertex adds itself and at most one exit point.
    points.reserve(points.size() + current->vertexCount * 2);
    const Vector3f towardsLight = -direction;
    for (size_t i = 0; i < current->vertexCount; ++i)
    {
        const Vector3f& p = current->vertices[i];
        points.push_back(p);
        float exit;
        if (RayExitFromBox(p, towardsLight, box, exit))
            points.push_back(p + towardsLight * exit);
    }
}
