// The sliced A* search of the mesh query. A node sits on its entry portal at the point nearest to
// its parent (kept 5 % from the portal's ends); the heuristic is the distance from the goal to
// the polygon's nearest point; a bridge may charge its own cost multiplier. The search walks the
// query's compact copy of the polygon graph, which follows the mesh's stamp between slices.
#include "Runtime/NavMesh/NavMeshQuery.h"

#include <algorithm>
#include <cstring>

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// Keeps the estimate just under the straight distance: 100 units count as 99.9.
const float kHeuristicScale = 0.999f;
}

// Cost of moving between two points within one polygon. A bridge with the override bit bypasses
// the filter's cost: a distance of 4 with a modifier of 2.5 costs 10. Bridge records are indexed
// from bridgeBase, so polygon 42 with a base of 40 reads bridges[2].
inline float nmMeshQuery::StepCost(const nmTile* tile, const nmNavPoly* poly, const float* from, const float* to) const
{
    if (poly->IsBridge() && (poly->BridgeState() & kNavBridgeCostOverride))
        return NavDist(from, to) * tile->bridges[(poly - tile->polys) - tile->header->bridgeBase].costModifier;
    return m_Search.filter->Cost(from, to, poly);
}

// Outside a level polygon the nearest point lies on its outline, at the polygon's height whatever
// the detail triangles say, and outside a level box it is the goal clamped to the box; only the
// general case asks the detail triangles.
float nmMeshQuery::GoalDistance(int32_t index) const
{
    const nmGraphPoly& node = m_Graph.Poly(index);
    float closest[3];
    // A height hook rules out both shortcuts, since they take the height from flatHeight alone.
    if (node.rectangle && !m_HeightHook)
    {
        const nmGraphBounds& box = m_Graph.Bounds(index);
        const float* goal = m_Search.endPos;
        // With a box from 0 to 10 in x and z at height 2, the goal (13, 2, 14) clamps to (10, 2,
        // 10), a distance of 5. A goal over the box falls through to the tests below.
        if (goal[0] < box.minX || goal[0] > box.maxX || goal[2] < box.minZ || goal[2] > box.maxZ)
        {
            NavSet(closest, std::min(std::max(goal[0], box.minX), box.maxX), node.flatHeight,
                   std::min(std::max(goal[2], box.minZ), box.maxZ));
            return NavDist(goal, closest);
        }
    }
    if (node.flat && !m_HeightHook)
    {
        if (!ClosestPointInPlane(m_Graph.Verts(node), node.vertCount, m_Search.endPos, closest))
        {
            // The outline point may carry another height, so the polygon's level one replaces it
            // before measuring.
            closest[1] = node.flatHeight;
            return NavDist(m_Search.endPos, closest);
        }
    }
    ClosestPointOf(node.tile, node.poly, node.ref, m_Search.endPos, closest);
    return NavDist(m_Search.endPos, closest);
}

// Brings the graph in step with the mesh. A rebuild renumbers the polygons, so the nodes of a
// running search are looked up again by reference and both directions of the mapping are restored.
// BeginPathSearch clears the pool first, which leaves nothing to remap there.
nmResult nmMeshQuery::SyncSearchGraph()
{
    bool rebuilt = false;
    nmResult synced = m_Graph.Sync(m_Mesh, &nmMeshQuery::PortalPointsOf, &rebuilt);
    if (NavFailed(synced) || !rebuilt)
        return synced;
    // The rebuild zeroed the polygon-to-node entries and the serial alike; a new serial is needed
    // before entries are written for this search.
    m_Graph.BeginSearch();
    for (int i = 1; i <= m_NodePool->GetCount(); ++i)
    {
        int32_t index = m_Graph.IndexOf(m_NodePool->NodeAtIndex(uint32_t(i))->ref);
        // Negative when the node's reference no longer decodes. The node stays in the pool, and
        // UpdatePathSearch fails if it expands that node or one whose parent it is. Node indices
        // start at 1, the extras at 0.
        m_NodeExtras[i - 1].polyIndex = index;
        if (index >= 0)
            m_Graph.SetNodeOf(index, uint32_t(i));
    }
    return synced;
}

nmResult nmMeshQuery::BeginPathSearch(nmNavRef startRef, nmNavRef endRef, const float* startPos, const float* endPos,
                                      const nmPassFilter* filter)
{
    std::memset(&m_Search, 0, sizeof(m_Search));
    // Failure stands until the setup is complete, so an early return leaves no search that
    // UpdatePathSearch would continue.
    m_Search.status = kNavFailure;
    m_Search.startRef = startRef;
    m_Search.endRef = endRef;
    NavCopy(m_Search.startPos, startPos);
    NavCopy(m_Search.endPos, endPos);
    m_Search.filter = filter;
    if (!startRef || !endRef || !m_Mesh->IsValidRef(startRef) || !m_Mesh->IsValidRef(endRef))
        return kNavFailure | kNavInvalidParam;
    // No node is created here; FinishPathSearch recognises equal references and writes the single
    // polygon itself.
    if (startRef == endRef)
    {
        m_Search.status = kNavSuccess;
        return kNavSuccess;
    }
    m_NodePool->Clear();
    m_OpenList->Clear();
    nmResult synced = SyncSearchGraph();
    if (NavFailed(synced))
        return synced;
    // Forgets the polygon-to-node entries of the previous search. When Sync had nothing to rebuild
    // they are still present, and would name nodes of the pool that was just cleared.
    m_Graph.BeginSearch();
    nmSearchNode* start = m_NodePool->AddNode(startRef);
    if (!start)
        return kNavFailure | kNavOutOfNodes;
    const int32_t startIndex = m_Graph.IndexOf(startRef);
    m_Graph.SetNodeOf(startIndex, m_NodePool->NodeIndex(start));
    float closest[3];
    // The start's estimate is measured from the point of its polygon nearest to the goal, as for
    // the other nodes, and not from startPos.
    ClosestPointOnPoly(startRef, endPos, closest);
    NavCopy(start->pos, startPos);
    start->cost = 0;
    start->total = NavDist(endPos, closest) * kHeuristicScale;
    start->bits = kNavNodeOpen;
    m_OpenList->Push(start);
    m_NodeExtras[m_NodePool->NodeIndex(start) - 1] = NodeExtra{ start->total, startIndex };
    // Until a neighbour with a smaller heuristic turns up, the start is the closest polygon known,
    // so lastBestNode is set from the first slice on.
    m_Search.lastBestNode = start;
    m_Search.lastBestCost = start->total;
    m_Search.status = kNavInProgress;
    return kNavInProgress;
}

// Expands up to maxIterations nodes and keeps everything else in the query for the next call. The
// open list, the pool and m_Search must therefore stay untouched between slices.
nmResult nmMeshQuery::UpdatePathSearch(int maxIterations, int* doneIterations)
{
    if (doneIterations)
        *doneIterations = 0;
    if (!NavInProgress(m_Search.status))
        return m_Search.status;
    // The mesh may have changed since the last slice, so both ends are tested again before the
    // graph is brought up to date.
    if (!m_Mesh->IsValidRef(m_Search.startRef) || !m_Mesh->IsValidRef(m_Search.endRef))
    {
        m_Search.status = kNavFailure;
        return kNavFailure;
    }
    if (NavFailed(SyncSearchGraph()))
    {
        m_Search.status = kNavFailure | kNavOutOfMemory;
        return m_Search.status;
    }
    int iterations = 0;
    // Reports the iterations used on each exit from here on, so that the queue can charge them to
    // its budget.
    auto finish = [&](nmResult result) {
        if (doneIterations)
            *doneIterations = iterations;
        return result;
    };
    const nmPassFilter* filter = m_Search.filter;
    while (iterations < maxIterations && !m_OpenList->Empty())
    {
        nmSearchNode* best = m_OpenList->Pop();
        best->bits = (best->bits & ~kNavNodeOpen) | kNavNodeClosed;
        iterations++;
        // The search ends when the goal is taken off the open list, not when it is first reached:
        // until then a cheaper way into it may still be found.
        if (best->ref == m_Search.endRef)
        {
            m_Search.lastBestNode = best;
            // Replaces the in-progress bit but keeps the details: 0x20000020, in progress and out
            // of nodes, becomes 0x40000020.
            m_Search.status = kNavSuccess | NavDetail(m_Search.status);
            return finish(m_Search.status);
        }
        // The graph is in step with the mesh here, so a node's kept polygon index decodes its
        // reference as the mesh would.
        const uint32_t bestNodeIndex = m_NodePool->NodeIndex(best);
        const int32_t bestIndex = m_NodeExtras[bestNodeIndex - 1].polyIndex;
        if (bestIndex < 0)
        {
            m_Search.status = kNavFailure;
            return finish(kNavFailure);
        }
        const nmGraphPoly& bestNode = m_Graph.Poly(bestIndex);
        const nmTile* bestTile = bestNode.tile;
        const nmNavPoly* bestPoly = bestNode.poly;
        nmNavRef parentRef = 0;
        bool parentStale = false;
        // Index 0 means no parent, which holds for the start node.
        if (const uint32_t parentIndex = best->ParentIndex())
        {
            parentRef = m_NodePool->NodeAtIndex(parentIndex)->ref;
            parentStale = m_NodeExtras[parentIndex - 1].polyIndex < 0;
        }
        // The parent's polygon vanished in a rebuild, so the chain back to the start is broken and
        // the search fails.
        if (parentStale)
        {
            m_Search.status = kNavFailure;
            return finish(kNavFailure);
        }
        // Links and portals are parallel arrays: entry k of one belongs to entry k of the other.
        const nmGraphLink* links = m_Graph.Links(bestNode);
        const nmGraphPortal* portals = m_Graph.Portals(bestNode);
        // The neighbours' polygons lie in the mesh's tiles, far apart: their loads are started
        // together before the links are weighed one by one.
        for (uint32_t k = 0; k < bestNode.linkCount; ++k)
            __builtin_prefetch(links[k].poly);
        for (uint32_t k = 0; k < bestNode.linkCount; ++k)
        {
            const nmGraphLink& link = links[k];
            nmNavRef neighbourRef = link.ref;
            // A link whose target does not decode names a removed tile.
            if (!neighbourRef || neighbourRef == parentRef || link.target < 0)
                continue;
            const nmTile* neighbourTile = link.tile;
            const nmNavPoly* neighbourPoly = link.poly;
            if (!filter->Passes(neighbourRef, neighbourTile, neighbourPoly))
                continue;
            // 0 when this search has no node for the polygon yet, which is why node indices start
            // at 1.
            const uint32_t known = m_Graph.NodeOf(link.target);
            nmSearchNode* neighbour = known ? m_NodePool->NodeAtIndex(known) : m_NodePool->AddNode(neighbourRef);
            if (!neighbour)
            {
                // A full pool does not stop the search: known nodes can still be improved, and the
                // bit travels with the status into the result.
                m_Search.status |= kNavOutOfNodes;
                continue;
            }
            const uint32_t neighbourIndex = known ? known : m_NodePool->NodeIndex(neighbour);
            if (!known)
            {
                m_Graph.SetNodeOf(link.target, neighbourIndex);
                m_NodeExtras[neighbourIndex - 1].polyIndex = link.target;
            }
            // A node's heuristic depends only on its polygon and the goal: it is kept from the
            // first visit.
            float& cachedHeuristic = m_NodeExtras[neighbourIndex - 1].heuristic;
            // A node just added has neither bit. Its position is chosen on this first visit only;
            // later and cheaper routes into the polygon keep it.
            const bool fresh = !(neighbour->bits & (kNavNodeOpen | kNavNodeClosed));
            if (fresh)
            {
                const nmGraphPortal& gate = portals[k];
                if (NavFailed(gate.portal))
                    return finish(kNavFailure);
                const float* left = gate.left;
                const float* right = gate.right;
                float d[3], rel[3];
                NavSub(d, right, left);
                float lenSqr = NavDot(d, d);
                // Portals up to 0.01 units long use their left end, which avoids dividing by a
                // length near zero.
                if (lenSqr > 1e-4f)
                {
                    NavSub(rel, best->pos, left);
                    // Projects the parent's position onto the portal. For a portal from x = 0 to x
                    // = 4, a parent at x = 1 gives t = 0.25 and the point 1; one at x = -3 gives
                    // -0.75, raised to 0.05, and the point 0.2.
                    float t = NavDot(d, rel) / lenSqr;
                    t = t < 0.05f ? 0.05f : (t > 0.95f ? 0.95f : t);
                    NavLerp(neighbour->pos, left, right, t);
                }
                else
                    NavCopy(neighbour->pos, left);
            }
            // The step from portal to portal crosses the expanded polygon, so that polygon's cost
            // applies, not the neighbour's.
            float cost = best->cost + StepCost(bestTile, bestPoly, best->pos, neighbour->pos);
            float heuristic;
            // The goal polygon also pays for the last leg to endPos and needs no estimate, so its
            // total is the full path cost. This branch comes first on every visit, so the goal's
            // cached heuristic is not read.
            if (neighbourRef == m_Search.endRef)
            {
                cost += StepCost(neighbourTile, neighbourPoly, neighbour->pos, m_Search.endPos);
                heuristic = 0;
            }
            else if (fresh)
                heuristic = cachedHeuristic = GoalDistance(link.target) * kHeuristicScale;
            else
                heuristic = cachedHeuristic;
            // Remembers the polygon closest to the goal by estimate alone, whatever it cost to
            // reach. It becomes the end of a partial path when the goal is not reached.
            if (heuristic < m_Search.lastBestCost)
            {
                m_Search.lastBestCost = heuristic;
                m_Search.lastBestNode = neighbour;
            }
            float total = cost + heuristic;
            // The heuristic of a node stays the same, so comparing totals compares costs. An equal
            // total is rejected too, so that Modify below only sees totals that fell.
            if ((neighbour->IsOpen() || neighbour->IsClosed()) && total >= neighbour->total)
                continue;
            bool wasOpen = neighbour->IsOpen();
            neighbour->SetParentIndex(bestNodeIndex);
            neighbour->ref = neighbourRef;
            neighbour->cost = cost;
            neighbour->total = total;
            // A closed node reached more cheaply is opened again, so that its neighbours are
            // weighed anew with the lower cost.
            neighbour->bits &= ~kNavNodeClosed;
            // The heap keeps its own copy of the total, so this must follow the assignment above.
            // An open node is moved within the heap, since pushing it again would enter it twice.
            if (wasOpen)
                m_OpenList->Modify(neighbour);
            else
            {
                neighbour->bits |= kNavNodeOpen;
                m_OpenList->Push(neighbour);
            }
        }
    }
    // An exhausted open list also counts as success; FinishPathSearch tells from lastBestNode
    // whether the goal was reached.
    if (m_OpenList->Empty())
        m_Search.status = kNavSuccess | NavDetail(m_Search.status);
    return finish(m_Search.status);
}

// Writes the path of the ended search and clears the search state, so the result can be fetched
// once per search.
nmResult nmMeshQuery::FinishPathSearch(nmNavRef* path, int* pathCount, int capacity)
{
    *pathCount = 0;
    if (NavFailed(m_Search.status))
    {
        std::memset(&m_Search, 0, sizeof(m_Search));
        return kNavFailure;
    }
    int n = 0;
    if (m_Search.startRef == m_Search.endRef)
        path[n++] = m_Search.startRef;
    else
    {
        // The chain then leads to the polygon nearest the goal, and the partial bit tells the
        // caller so.
        if (m_Search.lastBestNode->ref != m_Search.endRef)
            m_Search.status |= kNavPartialResult;
        n = CopyParentChain(m_NodePool, m_Search.lastBestNode, path, capacity, m_Search.status);
    }
    // The details must be saved before the memset wipes the status.
    nmResult details = NavDetail(m_Search.status);
    std::memset(&m_Search, 0, sizeof(m_Search));
    *pathCount = n;
    return kNavSuccess | details;
}

// Ends the path on a polygon of an existing path instead of on the best node, whether or not the
// search has finished.
nmResult nmMeshQuery::FinishPartialPathSearch(const nmNavRef* existing, int existingCount, nmNavRef* path,
                                              int* pathCount, int capacity)
{
    *pathCount = 0;
    if (existingCount == 0)
        return kNavFailure;
    if (NavFailed(m_Search.status))
    {
        std::memset(&m_Search, 0, sizeof(m_Search));
        return kNavFailure;
    }
    int n = 0;
    if (m_Search.startRef == m_Search.endRef)
        path[n++] = m_Search.startRef;
    else
    {
        nmSearchNode* node = nullptr;
        // Walks back from the end of the existing path to the last polygon the search has a node
        // for: with A, B, C, D and nodes for A, B and C only, the new path ends at C.
        for (int i = existingCount - 1; i >= 0 && !node; --i)
            node = m_NodePool->FindNode(existing[i]);
        if (!node)
            return kNavFailure;
        n = CopyParentChain(m_NodePool, node, path, capacity, m_Search.status);
    }
    nmResult details = NavDetail(m_Search.status);
    std::memset(&m_Search, 0, sizeof(m_Search));
    *pathCount = n;
    return kNavSuccess | details;
}
