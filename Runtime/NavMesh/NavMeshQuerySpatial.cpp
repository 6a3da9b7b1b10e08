// Box queries of the mesh query: polygons in a box and the nearest polygon to a point.
#include "Runtime/NavMesh/NavMeshQuery.h"

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// The nearest polygon is picked from at most this many box hits.
const int kNearestCandidates = 128;
const int kTilesPerLocation = 32;

// (int) of a float, clamped to the int range (NaN gives 0).
int ClampedInt(float v)
{
    // Casting a float outside the int range is undefined, so the limits are the outermost floats
    // short of 2^31 in size. The negated test also catches NaN.
    if (!(v > -2147483520.0f))
        return v != v ? 0 : -2147483647 - 1;
    return v >= 2147483520.0f ? 2147483647 : static_cast<int>(v);
}

bool OverlapBounds(const float* amin, const float* amax, const float* bmin, const float* bmax)
{
    // Boxes that merely touch count as overlapping.
    return !(amin[0] > bmax[0] || amax[0] < bmin[0] || amin[1] > bmax[1] || amax[1] < bmin[1] ||
             amin[2] > bmax[2] || amax[2] < bmin[2]);
}
}

// Collects the polygons in the box, then keeps the one whose closest point is nearest to center.
// Finding none is still a success: nearestRef becomes 0 and nearestPt is left as it was, so
// callers must test the ref.
nmResult nmMeshQuery::FindNearestPoly(const float* center, const float* extents, const nmPassFilter* filter,
                                      nmNavRef* nearestRef, float* nearestPt) const
{
    if (nearestRef)
        *nearestRef = 0;
    nmNavRef polys[kNearestCandidates];
    int count = 0;
    if (NavFailed(QueryPolygons(center, extents, filter, polys, &count, kNearestCandidates)))
        return kNavFailure | kNavInvalidParam;
    nmNavRef nearest = 0;
    float nearestDistSqr = kNavFloatMax;
    float nearestPoint[3] = {0, 0, 0};
    for (int i = 0; i < count; ++i)
    {
        float closest[3];
        ClosestPointOnPoly(polys[i], center, closest);
        float d = NavDistSqr(center, closest);
        // On equal distances the polygon found first wins.
        if (d < nearestDistSqr)
        {
            NavCopy(nearestPoint, closest);
            nearestDistSqr = d;
            nearest = polys[i];
        }
    }
    if (nearestRef)
        *nearestRef = nearest;
    if (nearestPt && nearest)
        NavCopy(nearestPt, nearestPoint);
    return kNavSuccess;
}

// The extents are half sizes: the box reaches that far from center both ways on each axis.
nmResult nmMeshQuery::QueryPolygons(const float* center, const float* extents, const nmPassFilter* filter,
                                    nmNavRef* polys, int* polyCount, int capacity) const
{
    *polyCount = 0;
    float bmin[3], bmax[3];
    NavSub(bmin, center, extents);
    NavAdd(bmax, center, extents);
    int minx, miny, maxx, maxy;
    m_Mesh->TileCoordinates(bmin, minx, miny);
    m_Mesh->TileCoordinates(bmax, maxx, maxy);
    int n = 0;
    const nmTile* tiles[kTilesPerLocation];
    // The counters are 64-bit so that the loops would end even with a limit at the largest int,
    // where an int counter would overflow.
    for (int64_t y = miny; y <= maxy; ++y)
        for (int64_t x = minx; x <= maxx; ++x)
        {
            int tileCount = m_Mesh->TilesAt(int(x), int(y), tiles, kTilesPerLocation);
            for (int j = 0; j < tileCount; ++j)
            {
                n += QueryPolygonsInTile(tiles[j], bmin, bmax, filter, polys + n, capacity - n);
                // A buffer filled exactly to capacity is reported as too small as well, since the
                // search stops without looking further.
                if (n >= capacity)
                {
                    *polyCount = n;
                    return kNavSuccess | kNavBufferTooSmall;
                }
            }
        }
    *polyCount = n;
    return kNavSuccess;
}

int nmMeshQuery::QueryPolygonsInTile(const nmTile* tile, const float* qmin, const float* qmax,
                                     const nmPassFilter* filter, nmNavRef* polys, int capacity) const
{
    const nmTileHeader* header = tile->header;
    nmNavRef base = m_Mesh->GetRefBase(tile);
    int n = 0;
    if (tile->tree)
    {
        const float* tbmin = header->bmin;
        const float* tbmax = header->bmax;
        const float q = header->treeQuantFactor;
        int bmin[3], bmax[3];
        for (int i = 0; i < 3; ++i)
        {
            float lo = qmin[i] < tbmin[i] ? tbmin[i] : (qmin[i] > tbmax[i] ? tbmax[i] : qmin[i]);
            float hi = qmax[i] < tbmin[i] ? tbmin[i] : (qmax[i] > tbmax[i] ? tbmax[i] : qmax[i]);
            // The box is rounded outwards, the minimum down to an even number and the maximum up
            // to an odd one, so quantising cannot lose a touching polygon. With a factor of 10 and
            // a tile minimum of 0, the range 1.57 to 2.32 becomes 14 to 25.
            bmin[i] = ClampedInt(q * (lo - tbmin[i])) & 0xFFFE;
            bmax[i] = ClampedInt(q * (hi - tbmin[i]) + 1) | 1;
        }
        const nmTreeNode* node = tile->tree;
        const nmTreeNode* end = tile->tree + header->treeNodeCount;
        while (node < end)
        {
            bool overlap = node->bmax[0] >= bmin[0] && bmax[0] >= node->bmin[0] && node->bmax[1] >= bmin[1] &&
                           bmax[1] >= node->bmin[1] && node->bmax[2] >= bmin[2] && bmax[2] >= node->bmin[2];
            bool leaf = node->index >= 0;
            if (leaf && overlap && n < capacity)
            {
                nmNavRef ref = base | nmNavRef(node->index);
                if (filter->Passes(ref, tile, &tile->polys[node->index]))
                    polys[n++] = ref;
            }
            // Nodes lie in depth-first order. A leaf's index is a polygon, so the walk steps by
            // one; an inner node's negative index is the size of its subtree, so a miss with index
            // -5 jumps 5 nodes on.
            if (overlap || leaf)
                node++;
            else
                node += -node->index;
        }
        return n;
    }
    for (int i = 0; i < header->polyCount; ++i)
    {
        const nmNavPoly* poly = &tile->polys[i];
        if (poly->IsBridge() || !filter->PassesFlags(poly))
            continue;
        float pmin[3], pmax[3];
        // Without a tree the box is built from the vertices, starting at the first one so that no
        // sentinel values are needed.
        NavCopy(pmin, &tile->verts[poly->verts[0] * 3]);
        NavCopy(pmax, pmin);
        for (int j = 1; j < poly->vertCount; ++j)
        {
            const float* v = &tile->verts[poly->verts[j] * 3];
            for (int k = 0; k < 3; ++k)
            {
                pmin[k] = v[k] < pmin[k] ? v[k] : pmin[k];
                pmax[k] = v[k] > pmax[k] ? v[k] : pmax[k];
            }
        }
        if (OverlapBounds(qmin, qmax, pmin, pmax) && n < capacity)
            polys[n++] = base | nmNavRef(i);
    }
    return n;
}
