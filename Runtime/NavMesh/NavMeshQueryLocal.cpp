// Local searches of the mesh query over the small node pool: moves along the surface, the
// non-overlapping neighbourhood of a polygon and its wall segments.
#include "Runtime/NavMesh/NavMeshQuery.h"

#include <cstring>

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
const int kMaxStack = 48;
const int kMaxNeighbours = 8;
const int kMaxIntervals = 16;

// A front-taking list of at most kMaxStack nodes.
struct NodeStack
{
    // Despite the name, nodes leave in the order they were added, which makes the searches
    // breadth-first. Callers check count before adding or taking.
    nmSearchNode* nodes[kMaxStack];
    int count = 0;

    nmSearchNode* TakeFront()
    {
        nmSearchNode* front = nodes[0];
        count--;
        std::memmove(&nodes[0], &nodes[1], sizeof(nodes[0]) * count);
        return front;
    }
};

struct WallInterval
{
    nmNavRef ref;
    // Signed 16 bits, because the end markers used by GetPolyWallSegments reach from -1 to 256,
    // outside a link's byte range.
    int16_t tmin;
    int16_t tmax;
};

void InsertInterval(WallInterval* list, int& count, int16_t tmin, int16_t tmax, nmNavRef ref)
{
    // A full list drops the new interval.
    if (count >= kMaxIntervals)
        return;
    // The new interval goes before the first one starting at or beyond its end, so the list stays
    // sorted: with 100 to 200 held, 0 to 50 goes in front and 200 to 255 behind.
    int at = 0;
    while (at < count && list[at].tmin < tmax)
        ++at;
    std::memmove(&list[at + 1], &list[at], sizeof(WallInterval) * (count - at));
    list[at].ref = ref;
    list[at].tmin = tmin;
    list[at].tmax = tmax;
    count++;
}

// Decodes a link's target with the checked decode: the tile it names may be gone.
bool TargetPasses(const nmTileMesh* mesh, nmNavRef ref, const nmPassFilter* filter)
{
    const nmTile* tile;
    const nmNavPoly* poly;
    // The decode comes first, so the filter is not run on unset pointers when it fails.
    return !NavFailed(mesh->GetTileAndPoly(ref, &tile, &poly)) && filter->Passes(ref, tile, poly);
}
}

int nmMeshQuery::CopyParentChain(const nmSearchNodePool* pool, nmSearchNode* last, nmNavRef* path, int capacity,
                                 nmResult& status)
{
    if (capacity <= 0)
    {
        status |= kNavBufferTooSmall;
        return 0;
    }
    // Turns the parent links around in place: a chain C to B to A becomes A to B to C, and is then
    // read from A. Afterwards the pool's parents on this path point towards the goal, so the
    // search cannot simply go on from them.
    nmSearchNode* prev = nullptr;
    nmSearchNode* node = last;
    do
    {
        // The old parent must be read before it is overwritten. Index 0 stands for no parent and
        // ends both loops.
        nmSearchNode* next = pool->NodeAtIndex(node->ParentIndex());
        node->SetParentIndex(prev ? pool->NodeIndex(prev) : 0);
        prev = node;
        node = next;
    } while (node);
    int n = 0;
    for (node = prev; node; node = pool->NodeAtIndex(node->ParentIndex()))
    {
        path[n++] = node->ref;
        // A path that does not fit loses its far end, not its start.
        if (n >= capacity)
        {
            status |= kNavBufferTooSmall;
            break;
        }
    }
    return n;
}

// Spreads breadth-first from the start polygon through edges the filter allows. It ends at endPos
// if a visited polygon contains it, otherwise at the visited edge point nearest to it. The visited
// list is the chain of polygons from the start to the one holding the result.
nmResult nmMeshQuery::MoveAlongSurface(nmNavRef startRef, const float* startPos, const float* endPos,
                                       const nmPassFilter* filter, float* resultPos, nmNavRef* visited,
                                       int* visitedCount, int capacity)
{
    *visitedCount = 0;
    if (!startRef || !m_Mesh->IsValidRef(startRef))
        return kNavFailure | kNavInvalidParam;
    nmResult status = kNavSuccess;
    // The small pool is shared with FindLocalNeighbourhood, so nodes of an earlier local search
    // are gone from here on.
    m_SmallPool->Clear();
    NodeStack stack;
    nmSearchNode* startNode = m_SmallPool->GetNode(startRef);
    if (!startNode)
        return kNavFailure | kNavOutOfNodes;
    startNode->bits = kNavNodeClosed;
    stack.nodes[stack.count++] = startNode;

    float bestPos[3];
    NavCopy(bestPos, startPos);
    float bestDist = kNavFloatMax;
    nmSearchNode* bestNode = nullptr;
    float searchPos[3];
    // The search stays inside a circle around the middle of the move: from (0, 0, 0) to (4, 0, 0)
    // the centre is (2, 0, 0) and the radius 2.001. The small addition keeps the radius above zero
    // for a move of no length.
    NavLerp(searchPos, startPos, endPos, 0.5f);
    float searchRadius = NavDist(startPos, endPos) / 2.0f + 0.001f;
    float searchRadSqr = searchRadius * searchRadius;

    float verts[kNavMaxPolyVerts * 3];
    while (stack.count)
    {
        nmSearchNode* current = stack.TakeFront();
        const nmTile* tile;
        const nmNavPoly* poly;
        // The unchecked decode relies on what is queued: the start passed IsValidRef and the
        // neighbours were decoded or lie in the same tile.
        m_Mesh->GetTileAndPolyUnsafe(current->ref, &tile, &poly);
        int nv = NavPolyVerts(tile, poly, verts);
        if (PointInConvexPoly(endPos, verts, nv))
        {
            bestNode = current;
            NavCopy(bestPos, endPos);
            break;
        }
        nmNavRef base = m_Mesh->GetRefBase(tile);
        for (int i = 0, j = nv - 1; i < nv; j = i++)
        {
            nmNavRef neis[kMaxNeighbours];
            int neiCount = 0;
            // An edge on the tile's border can lead to several polygons, found through the links
            // that name it; any other edge has at most one neighbour.
            if (poly->neis[j] & kNavExternalLink)
            {
                for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
                {
                    const nmPolyLink& link = tile->links[k];
                    if (link.edge == j && link.ref && TargetPasses(m_Mesh, link.ref, filter) && neiCount < kMaxNeighbours)
                        neis[neiCount++] = link.ref;
                }
            }
            else if (poly->neis[j])
            {
                // In-tile neighbours are stored plus one, with 0 for none: a stored 5 means
                // polygon 4.
                nmNavRef ref = base | nmNavRef(poly->neis[j] - 1);
                if (filter->Passes(ref, tile, &tile->polys[poly->neis[j] - 1]))
                    neis[neiCount++] = ref;
            }
            const float* vj = &verts[j * 3];
            const float* vi = &verts[i * 3];
            float t;
            float d = DistancePtSegSqr2D(endPos, vj, vi, t);
            // Portals compete as well as walls, and the strict comparison keeps the first edge
            // found among equally near ones.
            if (d < bestDist)
            {
                NavLerp(bestPos, vj, vi, t);
                bestDist = d;
                bestNode = current;
            }
            for (int k = 0; k < neiCount; ++k)
            {
                nmSearchNode* node = m_SmallPool->GetNode(neis[k]);
                // Closed here means already queued, so a polygon enters the queue once. A null
                // node means the small pool is used up, and the polygon is passed over.
                if (!node || node->IsClosed())
                    continue;
                float tseg;
                if (DistancePtSegSqr2D(searchPos, vj, vi, tseg) > searchRadSqr)
                    continue;
                if (stack.count < kMaxStack)
                {
                    // The parent is what CopyParentChain later follows back to the start.
                    node->SetParentIndex(m_SmallPool->NodeIndex(current));
                    node->bits |= kNavNodeClosed;
                    stack.nodes[stack.count++] = node;
                }
            }
        }
    }
    int n = bestNode ? CopyParentChain(m_SmallPool, bestNode, visited, capacity, status) : 0;
    // When the goal was reached this carries endPos's own height, otherwise the height along the
    // edge; the surface is not sampled.
    NavCopy(resultPos, bestPos);
    *visitedCount = n;
    return status;
}

// Collects polygons around the start whose connecting portals come within radius of the centre,
// leaving out those that overlap one already collected in the ground plane. The result can thus be
// treated as flat, without one floor lying over another.
nmResult nmMeshQuery::FindLocalNeighbourhood(nmNavRef startRef, const float* centerPos, float radius,
                                             const nmPassFilter* filter, nmNavRef* resultRefs,
                                             nmNavRef* resultParents, int* resultCount, int capacity)
{
    *resultCount = 0;
    if (!startRef || !m_Mesh->IsValidRef(startRef))
        return kNavFailure | kNavInvalidParam;
    m_SmallPool->Clear();
    NodeStack stack;
    nmSearchNode* startNode = m_SmallPool->GetNode(startRef);
    if (!startNode)
        return kNavFailure | kNavOutOfNodes;
    startNode->bits = kNavNodeClosed;
    stack.nodes[stack.count++] = startNode;
    const float radiusSqr = radius * radius;

    nmResult status = kNavSuccess;
    int n = 0;
    if (capacity > 0)
    {
        // The start comes first and has parent 0.
        resultRefs[n] = startRef;
        if (resultParents)
            resultParents[n] = 0;
        n++;
    }
    else
        status |= kNavBufferTooSmall;

    float verts[kNavMaxPolyVerts * 3], other[kNavMaxPolyVerts * 3];
    while (stack.count)
    {
        nmSearchNode* current = stack.TakeFront();
        const nmTile* tile;
        const nmNavPoly* poly;
        m_Mesh->GetTileAndPolyUnsafe(current->ref, &tile, &poly);
        for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
        {
            nmNavRef r = tile->links[k].ref;
            if (!r)
                continue;
            nmSearchNode* node = m_SmallPool->GetNode(r);
            if (!node || node->IsClosed())
                continue;
            const nmTile* rTile;
            const nmNavPoly* rPoly;
            // Bridges are left out, and polygons are filtered by flags alone. A polygon refused
            // here or by the distance test below is not closed, so it may still be reached through
            // another neighbour.
            if (NavFailed(m_Mesh->GetTileAndPoly(r, &rTile, &rPoly)) || rPoly->IsBridge() || !filter->PassesFlags(rPoly))
                continue;
            float left[3], right[3];
            if (NavFailed(PortalPointsOf(current->ref, poly, tile, r, rPoly, rTile, left, right)))
                continue;
            float t;
            if (DistancePtSegSqr2D(centerPos, left, right, t) > radiusSqr)
                continue;
            // Closed before the overlap test, so a polygon that overlaps is not tried again from
            // elsewhere.
            node->bits = kNavNodeClosed;
            node->SetParentIndex(m_SmallPool->NodeIndex(current));

            int nv = NavPolyVerts(rTile, rPoly, verts);
            bool overlaps = false;
            for (int j = 0; j < n && !overlaps; ++j)
            {
                bool connected = false;
                // Results linked directly to the current polygon are skipped: they meet around it,
                // and touching outlines should not count as overlap.
                for (uint32_t l = poly->firstLink; l != kNavNullLink; l = tile->links[l].next)
                    if (tile->links[l].ref == resultRefs[j])
                    {
                        connected = true;
                        break;
                    }
                if (connected)
                    continue;
                const nmTile* pastTile;
                const nmNavPoly* pastPoly;
                // Collected references were decoded with checks earlier in this call, so the
                // unchecked form will do.
                m_Mesh->GetTileAndPolyUnsafe(resultRefs[j], &pastTile, &pastPoly);
                int pastCount = NavPolyVerts(pastTile, pastPoly, other);
                overlaps = OverlapPolyPoly2D(verts, nv, other, pastCount);
            }
            if (overlaps)
                continue;
            if (n < capacity)
            {
                resultRefs[n] = r;
                if (resultParents)
                    resultParents[n] = current->ref;
                n++;
            }
            else
                status |= kNavBufferTooSmall;
            // Queued even when the results are full, so the search goes on but adds nothing more.
            if (stack.count < kMaxStack)
                stack.nodes[stack.count++] = node;
        }
    }
    *resultCount = n;
    return status;
}

// Walks the polygon's edges and emits the stretches that block, plus the portals when segmentRefs
// is given. A wall is marked by reference 0.
nmResult nmMeshQuery::GetPolyWallSegments(nmNavRef ref, const nmPassFilter* filter, float* segments,
                                          nmNavRef* segmentRefs, int* segmentCount, int capacity) const
{
    *segmentCount = 0;
    const nmTile* tile;
    const nmNavPoly* poly;
    if (NavFailed(m_Mesh->GetTileAndPoly(ref, &tile, &poly)))
        return kNavFailure | kNavInvalidParam;
    nmResult status = kNavSuccess;
    int n = 0;
    const bool storePortals = segmentRefs != nullptr;
    auto emit = [&](const float* vj, const float* vi, float tmin, float tmax, nmNavRef segRef) {
        // Segments beyond capacity are dropped and reported through the status; those already
        // written stay valid.
        if (n >= capacity)
        {
            status |= kNavBufferTooSmall;
            return;
        }
        NavLerp(&segments[n * 6], vj, vi, tmin);
        NavLerp(&segments[n * 6 + 3], vj, vi, tmax);
        if (storePortals)
            segmentRefs[n] = segRef;
        n++;
    };
    nmNavRef base = m_Mesh->GetRefBase(tile);
    for (int i = 0, j = poly->vertCount - 1; i < poly->vertCount; j = i++)
    {
        const float* vj = &tile->verts[poly->verts[j] * 3];
        const float* vi = &tile->verts[poly->verts[i] * 3];
        if (poly->neis[j] & kNavExternalLink)
        {
            WallInterval ints[kMaxIntervals];
            int nints = 0;
            for (uint32_t k = poly->firstLink; k != kNavNullLink; k = tile->links[k].next)
            {
                const nmPolyLink& link = tile->links[k];
                if (link.edge == j && link.ref && TargetPasses(m_Mesh, link.ref, filter))
                    InsertInterval(ints, nints, link.bmin, link.bmax, link.ref);
            }
            // The two markers lie just outside the edge's range of 0 to 255, so that gaps at
            // either end are found like those in the middle. They carry reference 0 and are not
            // emitted as portals.
            InsertInterval(ints, nints, -1, 0, 0);
            InsertInterval(ints, nints, 255, 256, 0);
            const float s = 1.0f / 255.0f;
            for (int k = 1; k < nints; ++k)
            {
                if (storePortals && ints[k].ref)
                    emit(vj, vi, ints[k].tmin * s, ints[k].tmax * s, ints[k].ref);
                // A gap between neighbouring intervals is wall. One link from 100 to 200 gives the
                // walls 0 to 100 and 200 to 255; a link from 0 to 255 leaves none.
                if (ints[k - 1].tmax != ints[k].tmin)
                    emit(vj, vi, ints[k - 1].tmax * s, ints[k].tmin * s, 0);
            }
            continue;
        }
        nmNavRef neighbour = poly->neis[j] ? base | nmNavRef(poly->neis[j] - 1) : 0;
        if (!storePortals)
        {
            // When just walls are wanted, an edge the filter lets through is skipped, while a
            // rejected neighbour's edge is emitted whole as a wall.
            if (neighbour && filter->Passes(neighbour, tile, &tile->polys[poly->neis[j] - 1]))
                continue;
            neighbour = 0;
        }
        emit(vj, vi, 0.0f, 1.0f, neighbour);
    }
    *segmentCount = n;
    return status;
}
