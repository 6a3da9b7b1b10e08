// Ray walks of the mesh query: polygon to polygon along a 2D segment, stopping at walls.
#include "Runtime/NavMesh/NavMeshQuery.h"

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// Corrupt links could send a walk around in circles; no sound mesh needs this many steps.
const int kMaxWalkSteps = 1 << 16;

// Scales v to unit length; a zero vector stays zero, as when the filter refuses the start polygon
// and no edge was met.
void Normalise(float* v)
{
    float len = NavSqrt(NavDot(v, v));
    if (len > 0)
    {
        v[0] /= len;
        v[1] /= len;
        v[2] /= len;
    }
}

// Tells whether value lies in the part of an edge that a link covers, with bmin and bmax as 255ths
// of the way from a to b. For a = 10, b = 20, bmin = 51 and bmax = 102 the opening is 12 to 14.
bool WithinPortal(float a, float b, float bmin, float bmax, float value)
{
    const float s = 1.0f / 255.0f;
    float lo = a + (b - a) * bmin * s;
    float hi = a + (b - a) * bmax * s;
    // An edge running towards smaller coordinates gives its ends swapped: a = 20 and b = 10 yield
    // 18 and 16 for the same bytes.
    if (lo > hi)
    {
        float tmp = lo;
        lo = hi;
        hi = tmp;
    }
    return value >= lo && value <= hi;
}
}

// Leaves each polygon through the segment's exit edge and follows a link there. At a wall *t is
// the fraction reached and hitPos, if given, is filled; when the segment ends inside a polygon *t
// is kNavFloatMax and hitPos stays untouched. The start polygon is not put to the filter.
nmResult nmMeshQuery::Raycast(nmNavRef startRef, const float* startPos, const float* endPos,
                              const nmPassFilter* filter, float* t, float* hitPos, float* hitNormal,
                              nmNavRef* visited, int* visitedCount, int capacity) const
{
    *t = 0;
    NavSet(hitNormal, 0, 0, 0);
    *visitedCount = 0;
    if (!startRef || !m_Mesh->IsValidRef(startRef))
        return kNavFailure | kNavInvalidParam;
    nmResult status = kNavSuccess;
    int n = 0;
    float verts[kNavMaxPolyVerts * 3];
    nmNavRef current = startRef;
    for (int step = 0; current; ++step)
    {
        if (step == kMaxWalkSteps)
        {
            *visitedCount = n;
            return kNavFailure | kNavInvalidParam;
        }
        const nmTile* tile;
        const nmNavPoly* poly;
        // The unchecked decode is enough here: the start was validated above, and each later ref
        // passed GetTileAndPoly before it became next.
        m_Mesh->GetTileAndPolyUnsafe(current, &tile, &poly);
        int nv = NavPolyVerts(tile, poly, verts);
        float tmin, tmax;
        int enterEdge, leaveEdge;
        if (!IntersectSegmentPoly2D(startPos, endPos, verts, nv, tmin, tmax, enterEdge, leaveEdge) && leaveEdge != -1)
        {
            *visitedCount = n;
            return status;
        }
        if (tmax > *t)
            *t = tmax;
        // A full buffer does not stop the walk: the hit is still found, and the status tells that
        // visited is cut short.
        if (n < capacity)
            visited[n++] = current;
        else
            status |= kNavBufferTooSmall;
        if (leaveEdge == -1)
        {
            *t = kNavFloatMax;
            *visitedCount = n;
            return status;
        }

        const float* va = &verts[leaveEdge * 3];
        const float* vb = &verts[((leaveEdge + 1) % nv) * 3];
        nmNavRef next = 0;
        for (uint32_t k = poly->firstLink; k != kNavNullLink && !next; k = tile->links[k].next)
        {
            const nmPolyLink& link = tile->links[k];
            if (link.edge != leaveEdge)
                continue;
            const nmTile* nextTile;
            const nmNavPoly* nextPoly;
            if (NavFailed(m_Mesh->GetTileAndPoly(link.ref, &nextTile, &nextPoly)) || nextPoly->IsBridge() ||
                !filter->PassesFlags(nextPoly))
                continue;
            if (link.side == kNavLinkInsideTile || (link.bmin == 0 && link.bmax == 255))
                next = link.ref;
            else if (link.side == 0 || link.side == 4)
            {
                // Sides 0 and 4 measure the opening along z, sides 2 and 6 along x, at the point
                // where the segment leaves this polygon.
                if (WithinPortal(va[2], vb[2], link.bmin, link.bmax, startPos[2] + (endPos[2] - startPos[2]) * tmax))
                    next = link.ref;
            }
            else if (link.side == 2 || link.side == 6)
            {
                if (WithinPortal(va[0], vb[0], link.bmin, link.bmax, startPos[0] + (endPos[0] - startPos[0]) * tmax))
                    next = link.ref;
            }
        }
        if (!next)
        {
            NavSet(hitNormal, vb[2] - va[2], 0, -(vb[0] - va[0]));
            Normalise(hitNormal);
            if (hitPos)
            {
                hitPos[0] = startPos[0] + (endPos[0] - startPos[0]) * *t;
                hitPos[2] = startPos[2] + (endPos[2] - startPos[2]) * *t;
                float edge[3], rel[3];
                NavSub(edge, vb, va);
                NavSub(rel, hitPos, va);
                float lenSqr = NavDot2D(edge, edge);
                // The height comes from the edge, not the segment. For an edge from (0, 1, 0) to
                // (4, 3, 0) hit at x = 1, s is 4 / 16 = 0.25 and the height 1.5. An edge of no
                // length takes the height of va.
                float s = lenSqr > 0 ? NavDot2D(rel, edge) / lenSqr : 0;
                hitPos[1] = va[1] + (vb[1] - va[1]) * s;
            }
            *visitedCount = n;
            return status;
        }
        current = next;
    }
    *visitedCount = n;
    return status;
}

// Walks like Raycast, but finds the exit edges itself and sums length times area cost. A wall or a
// refused polygon is still a success: *t below 1 tells that the end was not reached. A bad start
// ref returns before the outputs are touched.
nmResult nmMeshQuery::RaycastWithCost(nmNavRef startRef, const float* startPos, const float* endPos,
                                      const nmPassFilter* filter, float* t, float* hitNormal,
                                      uint32_t* rejectedFlags, float* cost) const
{
    if (!startRef || !m_Mesh->IsValidRef(startRef))
        return kNavFailure | kNavInvalidParam;
    *t = 0;
    *cost = 0;
    *rejectedFlags = 0;
    NavSet(hitNormal, 0, 0, 0);
    const float dx = endPos[0] - startPos[0], dz = endPos[2] - startPos[2];
    const float len = NavSqrt(dx * dx + dz * dz), lenSqr = dx * dx + dz * dz;
    float verts[kNavMaxPolyVerts * 3];
    nmNavRef current = startRef;
    for (int step = 0; current; ++step)
    {
        const nmTile* tile;
        const nmNavPoly* poly;
        if (step == kMaxWalkSteps)
            return kNavFailure | kNavInvalidParam;
        // The next polygon came from a link whose tile may be gone: that ends the walk like a wall.
        if (NavFailed(m_Mesh->GetTileAndPoly(current, &tile, &poly)))
            break;
        if (!filter->Passes(current, tile, poly))
        {
            *rejectedFlags = poly->flags;
            break;
        }
        int nv = NavPolyVerts(tile, poly, verts);
        for (int i = 0; i < nv; ++i)
        {
            verts[i * 3] -= startPos[0];
            verts[i * 3 + 2] -= startPos[2];
        }
        float best = 1.0f;
        nmNavRef next = 0;
        float travelled = len * (1.0f - *t);
        for (int i = 0, j = nv - 1; i < nv; j = i++)
        {
            const float* vj = &verts[j * 3];
            const float* vi = &verts[i * 3];
            float sj = dx * vj[2] - dz * vj[0];
            float si = dx * vi[2] - dz * vi[0];
            // An exit edge passes from the positive to the negative side of the ray. Both cases
            // keep sj - si above 1e-4, so it can divide below. A segment of zero length matches no
            // edge, which leaves best at 1 and avoids dividing by lenSqr.
            if (!((sj > 1e-4f && si <= 0) || (sj >= 0 && si < -1e-4f)))
                continue;
            float dotI = vi[0] * dx + vi[2] * dz, dotJ = vj[0] * dx + vj[2] * dz;
            // For a ray from the origin to x = 4 and an edge from x = 2, z = 1 to x = 2, z = -1,
            // sj is 4, si is -4 and both dots are 8, so tc = 64 / 8 / 16 = 0.5.
            float tc = (dotI * sj - si * dotJ) / (sj - si) / lenSqr;
            if (tc < best || (tc == best && !next))
            {
                next = 0;
                for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
                    if (tile->links[k].edge == j)
                    {
                        next = tile->links[k].ref;
                        break;
                    }
                NavSet(hitNormal, vi[2] - vj[2], 0, vj[0] - vi[0]);
                best = tc;
                // The charge covers the stretch since the last exit: with len = 10, *t = 0.2 and
                // tc = 0.5 that is 3.
                travelled = len * (tc - *t);
            }
        }
        *cost += travelled * filter->areaCost[poly->Area() & (kNavMaxAreas - 1)];
        if (best > 0.9999f)
        {
            *t = 1.0f;
            NavSet(hitNormal, 0, 0, 0);
            return kNavSuccess;
        }
        *t = best > 0 ? best : 0;
        current = next;
    }
    Normalise(hitNormal);
    return kNavSuccess;
}
