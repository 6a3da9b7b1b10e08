/*
 * Sets up a mesh query's buffers and answers closest point, height and portal questions about
 * single polygons. Public lookups decode a reference into tile and polygon and pass the pair on,
 * so the inner functions can call each other without decoding again. Polygon heights are chosen in
 * PolyHeightOf between a bridge's line, the height hook and the detail triangles. Init has to come
 * first, because the lookups use the mesh pointer unchecked. These lookups leave the node pools
 * alone; Init prepares those for the searches.
 */
#include "Runtime/NavMesh/NavMeshQuery.h"

#include <cstring>
#include <new>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavGeometry.h"

int NavPolyVerts(const nmTile* tile, const nmNavPoly* poly, float* verts)
{
    // Polygons store vertex indices: index 7 starts at float 21 of the tile's vertices. The output
    // needs room for vertCount * 3 floats.
    for (int i = 0; i < poly->vertCount; ++i)
        NavCopy(&verts[i * 3], &tile->verts[poly->verts[i] * 3]);
    return poly->vertCount;
}

nmMeshQuery::nmMeshQuery()
    : m_Mesh(nullptr)
    , m_HeightHook(nullptr)
    , m_SmallPool(nullptr)
    , m_NodePool(nullptr)
    , m_OpenList(nullptr)
    , m_NodeExtras(nullptr)
{
    std::memset(&m_Search, 0, sizeof(m_Search));
}

nmMeshQuery::~nmMeshQuery()
{
    // The mesh and the height hook are borrowed and stay untouched.
    NavDelete(m_SmallPool);
    NavDelete(m_NodePool);
    NavDelete(m_OpenList);
    NavFree(m_NodeExtras);
}

nmMeshQuery* nmMeshQuery::Create()
{
    void* block = NavAlloc(sizeof(nmMeshQuery), 0, 0);
    return block ? new (block) nmMeshQuery() : nullptr;
}

void nmMeshQuery::Destroy(nmMeshQuery* query)
{
    if (!query)
        return;
    // The object was built by placement new in a NavAlloc block, so the destructor is run by hand
    // before the block is freed.
    query->~nmMeshQuery();
    NavFree(query);
}

// Can be called again: buffers that are already large enough are cleared and reused, others are
// replaced.
nmResult nmMeshQuery::Init(const nmTileMesh* mesh, int maxNodes)
{
    if (maxNodes < 1 || maxNodes > 0xFFFF)
        return kNavFailure | kNavInvalidParam;
    m_Mesh = mesh;
    m_Graph.Reset();
    if (m_NodePool && m_NodePool->GetCapacity() >= maxNodes)
        m_NodePool->Clear();
    else
    {
        // The extras run parallel to the pool's nodes, so the two are replaced together.
        NavDelete(m_NodePool);
        NavFree(m_NodeExtras);
        // Rounds maxNodes / 4 up to a power of two: 1000 nodes give 250 and so 256 buckets, and 5
        // nodes give 1.
        int buckets = 1;
        while (buckets < maxNodes / 4)
            buckets <<= 1;
        m_NodePool = NavNew<nmSearchNodePool>(maxNodes, buckets);
        m_NodeExtras = static_cast<NodeExtra*>(NavAlloc(sizeof(NodeExtra) * maxNodes, 0, 0));
    }
    // The local searches' pool has a fixed size, whatever maxNodes is.
    if (m_SmallPool)
        m_SmallPool->Clear();
    else
        m_SmallPool = NavNew<nmSearchNodePool>(64, 32);
    if (m_OpenList && m_OpenList->GetCapacity() >= maxNodes)
        m_OpenList->Clear();
    else
    {
        NavDelete(m_OpenList);
        m_OpenList = NavNew<nmSearchHeap>(maxNodes);
    }
    // Checked once at the end; whatever was allocated stays with the query and is freed by its
    // destructor.
    if (!m_NodePool || !m_SmallPool || !m_OpenList || !m_NodeExtras)
        return kNavFailure | kNavOutOfMemory;
    return kNavSuccess;
}

nmResult nmMeshQuery::ClosestPointOnPoly(nmNavRef ref, const float* pos, float* closest) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(m_Mesh->GetTileAndPoly(ref, &tile, &poly)) || !tile)
        return kNavFailure | kNavInvalidParam;
    ClosestPointOf(tile, poly, ref, pos, closest);
    return kNavSuccess;
}

// The closest point on one polygon of a tile (ClosestPointInPolyTile).
void nmMeshQuery::ClosestPointOf(const nmTile* tile, const nmNavPoly* poly, nmNavRef ref, const float* pos,
                                 float* closest) const
{
    // A bridge has no surface, so the answer is the nearer of its two end vertices, the second one
    // on a tie.
    if (poly->IsBridge())
    {
        const float* v0 = &tile->verts[poly->verts[0] * 3];
        const float* v1 = &tile->verts[poly->verts[1] * 3];
        NavCopy(closest, NavDistSqr(pos, v0) < NavDistSqr(pos, v1) ? v0 : v1);
        return;
    }
    float verts[kNavMaxPolyVerts * 3];
    int nv = NavPolyVerts(tile, poly, verts);
    ClosestPointInPlane(verts, nv, pos, closest);
    // Starts as pos's own height when pos is inside, or the height on the nearest edge when it is
    // outside, and stays so if no height is found below.
    float height = closest[1];
    if (PolyHeightOf(tile, poly, ref, closest, &height) != kNavSuccess && (tile->header->flags & kNavTileHasHeightMesh))
    {
        // The polygon's own fan (PolyFanHeight): (0, 1, 2), (0, 2, 3), ...
        for (int i = 2; i < nv; ++i)
            if (ClosestHeightOnTriangle(closest, &verts[0], &verts[(i - 1) * 3], &verts[i * 3], height))
                break;
    }
    closest[1] = height;
}

// One pass over the edges, as DistancePtPolyEdgesSqr walks them, keeping only the nearest edge
// (the lowest index among equally near ones) and its parameter.
bool nmMeshQuery::ClosestPointInPlane(const float* verts, int nv, const float* pos, float* point)
{
    bool inside = false;
    int nearest = 0;
    float nearestDist = 0, nearestT = 0;
    for (int i = 0, j = nv - 1; i < nv; j = i++)
    {
        const float* vi = &verts[i * 3];
        const float* vj = &verts[j * 3];
        if (CrossesEdge2D(pos, vi, vj))
            inside = !inside;
        float t;
        const float dist = DistancePtSegSqr2D(pos, vj, vi, t);
        // Edge j runs from vertex j to the next one, and a square's edges are visited as 3, 0, 1,
        // 2. A point nearest to vertex 0 is equally far from edges 3 and 0, and the index test
        // makes it 0.
        if (i == 0 || dist < nearestDist || (dist == nearestDist && j < nearest))
        {
            nearest = j;
            nearestDist = dist;
            nearestT = t;
        }
    }
    if (inside)
    {
        NavCopy(point, pos);
        return true;
    }
    // Rebuilds the edge from its index; the modulo takes edge 3 of a square from vertex 3 back to
    // vertex 0.
    NavLerp(point, &verts[nearest * 3], &verts[((nearest + 1) % nv) * 3], nearestT);
    return false;
}

nmResult nmMeshQuery::QueryPolyHeight(nmNavRef ref, const float* pos, float* height) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(m_Mesh->GetTileAndPoly(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    return PolyHeightOf(tile, poly, ref, pos, height);
}

nmResult nmMeshQuery::PolyHeightOf(const nmTile* tile, const nmNavPoly* poly, nmNavRef ref, const float* pos,
                                   float* height) const
{
    // With a hook set, its result is final: a failure is returned and the detail triangles are not
    // tried. DetailHeight bypasses the hook.
    if (!poly->IsBridge())
        return m_HeightHook ? m_HeightHook->GetHeight(ref, pos, height) : DetailHeightOf(tile, poly, pos, height);
    const float* v0 = &tile->verts[poly->verts[0] * 3];
    const float* v1 = &tile->verts[poly->verts[1] * 3];
    float d0 = NavDist(pos, v0), d1 = NavDist(pos, v1);
    // Interpolates by the distances to both ends: with end heights 2 and 6 and distances 1 and 3,
    // the result is 2 + 0.25 * 4 = 3. A zero sum means both ends lie on pos, and would divide by
    // zero.
    if (height)
        *height = d0 + d1 > 0 ? v0[1] + d0 / (d0 + d1) * (v1[1] - v0[1]) : v0[1];
    return kNavSuccess;
}

nmResult nmMeshQuery::DetailHeight(nmNavRef ref, const float* pos, float* height) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(m_Mesh->GetTileAndPoly(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    return DetailHeightOf(tile, poly, pos, height);
}

nmResult nmMeshQuery::DetailHeightOf(const nmTile* tile, const nmNavPoly* poly, const float* pos, float* height) const
{
    // The patch is found by the polygon's index, so poly must point into this tile's own array.
    const nmDetailPatch& patch = tile->detail[poly - tile->polys];
    // On a tile with a height mesh, the highest triangle at pos wins; otherwise the first one that
    // covers pos ends the search.
    bool highest = (tile->header->flags & kNavTileHasHeightMesh) != 0;
    float best = -kNavFloatMax;
    for (uint32_t t = 0; t < patch.triCount; ++t)
    {
        const uint16_t* tri = &tile->detailTris[(patch.triBase + t) * 4];
        const float* v[3];
        // Indices below vertCount name the polygon's corners, the rest its extra detail vertices:
        // with 5 corners, index 7 is detail vertex vertBase + 2.
        for (int k = 0; k < 3; ++k)
            v[k] = tri[k] < poly->vertCount ? &tile->verts[poly->verts[tri[k]] * 3]
                                            : &tile->detailVerts[(patch.vertBase + tri[k] - poly->vertCount) * 3];
        float h;
        if (!ClosestHeightOnTriangle(pos, v[0], v[1], v[2], h))
            continue;
        if (!highest)
        {
            if (height)
                *height = h;
            return kNavSuccess;
        }
        if (h > best)
            best = h;
    }
    // No triangle covered pos; height is left unwritten.
    if (best == -kNavFloatMax)
        return kNavFailure | kNavInvalidParam;
    if (height)
        *height = best;
    return kNavSuccess;
}

nmResult nmMeshQuery::ClosestPointOnPolyBoundary(nmNavRef ref, const float* pos, float* closest) const
{
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(m_Mesh->GetTileAndPoly(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    float verts[kNavMaxPolyVerts * 3];
    // A pos inside the polygon comes back unchanged, not moved to the outline, and no surface
    // height is looked up.
    ClosestPointInPlane(verts, NavPolyVerts(tile, poly, verts), pos, closest);
    return kNavSuccess;
}

nmResult nmMeshQuery::PortalPoints(nmNavRef from, nmNavRef to, float* left, float* right, uint8_t& fromType,
                                   uint8_t& toType) const
{
    const nmTile *fromTile, *toTile;
    const nmNavPoly *fromPoly, *toPoly;
    if (NavFailed(m_Mesh->GetTileAndPoly(from, &fromTile, &fromPoly)) ||
        NavFailed(m_Mesh->GetTileAndPoly(to, &toTile, &toPoly)))
        return kNavFailure | kNavInvalidParam;
    // The types are set before the portal is looked up, so they are valid even when no portal is
    // found.
    fromType = fromPoly->Type();
    toType = toPoly->Type();
    return PortalPointsOf(from, fromPoly, fromTile, to, toPoly, toTile, left, right);
}

namespace
{
const nmPolyLink* FirstLinkTo(const nmTile* tile, const nmNavPoly* poly, nmNavRef target)
{
    // A polygon's links form a list chained by index through the tile's link array.
    for (uint32_t i = poly->firstLink; i != kNavNullLink; i = tile->links[i].next)
        if (tile->links[i].ref == target)
            return &tile->links[i];
    return nullptr;
}
}

nmResult nmMeshQuery::PortalPointsOf(nmNavRef from, const nmNavPoly* fromPoly, const nmTile* fromTile, nmNavRef to,
                                     const nmNavPoly* toPoly, const nmTile* toTile, float* left, float* right)
{
    const nmPolyLink* link = FirstLinkTo(fromTile, fromPoly, to);
    // An edge index past the polygon's vertices (a link that names no edge) gives no portal.
    if (!link || (link->edge >= fromPoly->vertCount && (fromPoly->IsBridge() || !toPoly->IsBridge())))
        return kNavFailure | kNavInvalidParam;
    if (fromPoly->IsBridge())
    {
        // Leaving a bridge, the portal shrinks to the end vertex that the link names, so left
        // equals right.
        NavCopy(left, &fromTile->verts[fromPoly->verts[link->edge] * 3]);
        NavCopy(right, left);
        return kNavSuccess;
    }
    if (toPoly->IsBridge())
    {
        // Entering a bridge, the link back from it tells which of its ends touches this polygon.
        const nmPolyLink* back = FirstLinkTo(toTile, toPoly, from);
        if (!back || back->edge >= toPoly->vertCount)
            return kNavFailure | kNavInvalidParam;
        NavCopy(left, &toTile->verts[toPoly->verts[back->edge] * 3]);
        NavCopy(right, left);
        return kNavSuccess;
    }
    const float* v0 = &fromTile->verts[fromPoly->verts[link->edge] * 3];
    const float* v1 = &fromTile->verts[fromPoly->verts[(link->edge + 1) % fromPoly->vertCount] * 3];
    NavCopy(left, v0);
    NavCopy(right, v1);
    // A link across tiles may cover part of the edge, in steps of 1/255: bmin 51 and bmax 204 give
    // the stretch from 0.2 to 0.8. The clamps keep rounding from pushing a point past the edge's
    // ends.
    if (link->side != kNavLinkInsideTile && (link->bmin != 0 || link->bmax != 255))
    {
        const float s = 0.003921569f;
        float tmin = link->bmin * s, tmax = link->bmax * s;
        NavLerp(left, v0, v1, tmin > 0 ? tmin : 0);
        NavLerp(right, v0, v1, tmax < 1 ? tmax : 1);
    }
    return kNavSuccess;
}
