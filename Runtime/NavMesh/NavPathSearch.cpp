// The sliced A* search of the mesh query. A node sits on its entry portal at the point nearest to
// its parent (kept 5 % from the portal's ends); the heuristic is the distance from the goal to
// the polygon's nearest point; a bridge may charge its own cost multiplier.
#include "Runtime/NavMesh/NavMeshQuery.h"

#include <cstring>

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
const float kHeuristicScale = 0.999f;
}

float nmMeshQuery::StepCost(const nmTile* tile, const nmNavPoly* poly, const float* from, const float* to) const
{
    if (poly->IsBridge() && (poly->BridgeState() & kNavBridgeCostOverride))
        return NavDist(from, to) * tile->bridges[(poly - tile->polys) - tile->header->bridgeBase].costModifier;
    return m_Search.filter->Cost(from, to, poly);
}

nmResult nmMeshQuery::BeginPathSearch(nmNavRef startRef, nmNavRef endRef, const float* startPos, const float* endPos,
                                      const nmPassFilter* filter)
{
    std::memset(&m_Search, 0, sizeof(m_Search));
    m_Search.status = kNavFailure;
    m_Search.startRef = startRef;
    m_Search.endRef = endRef;
    NavCopy(m_Search.startPos, startPos);
    NavCopy(m_Search.endPos, endPos);
    m_Search.filter = filter;
    if (!startRef || !endRef || !m_Mesh->IsValidRef(startRef) || !m_Mesh->IsValidRef(endRef))
        return kNavFailure | kNavInvalidParam;
    if (startRef == endRef)
    {
        m_Search.status = kNavSuccess;
        return kNavSuccess;
    }
    m_NodePool->Clear();
    m_OpenList->Clear();
    nmSearchNode* start = m_NodePool->GetNode(startRef);
    if (!start)
        return kNavFailure | kNavOutOfNodes;
    float closest[3];
    ClosestPointOnPoly(startRef, endPos, closest);
    NavCopy(start->pos, startPos);
    start->cost = 0;
    start->total = NavDist(endPos, closest) * kHeuristicScale;
    start->bits = kNavNodeOpen;
    m_OpenList->Push(start);
    m_Heuristics[m_NodePool->NodeIndex(start) - 1] = start->total;
    m_Search.lastBestNode = start;
    m_Search.lastBestCost = start->total;
    m_Search.status = kNavInProgress;
    return kNavInProgress;
}

nmResult nmMeshQuery::UpdatePathSearch(int maxIterations, int* doneIterations)
{
    if (doneIterations)
        *doneIterations = 0;
    if (!NavInProgress(m_Search.status))
        return m_Search.status;
    if (!m_Mesh->IsValidRef(m_Search.startRef) || !m_Mesh->IsValidRef(m_Search.endRef))
    {
        m_Search.status = kNavFailure;
        return kNavFailure;
    }
    int iterations = 0;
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
        if (best->ref == m_Search.endRef)
        {
            m_Search.lastBestNode = best;
            m_Search.status = kNavSuccess | NavDetail(m_Search.status);
            return finish(m_Search.status);
        }
        const nmTile* bestTile;
        const nmNavPoly* bestPoly;
        if (NavFailed(m_Mesh->GetTileAndPoly(best->ref, &bestTile, &bestPoly)))
        {
            m_Search.status = kNavFailure;
            return finish(kNavFailure);
        }
        nmNavRef parentRef = 0;
        if (nmSearchNode* parent = m_NodePool->NodeAtIndex(best->ParentIndex()))
            parentRef = parent->ref;
        if (parentRef && !m_Mesh->IsValidRef(parentRef))
        {
            m_Search.status = kNavFailure;
            return finish(kNavFailure);
        }
        for (uint32_t k = bestPoly->firstLink; k != kNavNullLink; k = bestTile->links[k].next)
        {
            nmNavRef neighbourRef = bestTile->links[k].ref;
            if (!neighbourRef || neighbourRef == parentRef)
                continue;
            // A link's target is decoded checked: the tile it names may have been removed.
            const nmTile* neighbourTile;
            const nmNavPoly* neighbourPoly;
            if (NavFailed(m_Mesh->GetTileAndPoly(neighbourRef, &neighbourTile, &neighbourPoly)) ||
                !filter->Passes(neighbourRef, neighbourTile, neighbourPoly))
                continue;
            nmSearchNode* neighbour = m_NodePool->GetNode(neighbourRef);
            if (!neighbour)
            {
                m_Search.status |= kNavOutOfNodes;
                continue;
            }
            // A node's heuristic depends only on its polygon and the goal: it is kept from the
            // first visit.
            float& cachedHeuristic = m_Heuristics[m_NodePool->NodeIndex(neighbour) - 1];
            const bool fresh = !(neighbour->bits & (kNavNodeOpen | kNavNodeClosed));
            if (fresh)
            {
                float left[3], right[3];
                if (NavFailed(PortalPointsOf(best->ref, bestPoly, bestTile, neighbourRef, neighbourPoly, neighbourTile,
                                             left, right)))
                    return finish(kNavFailure);
                float d[3], rel[3];
                NavSub(d, right, left);
                float lenSqr = NavDot(d, d);
                if (lenSqr > 1e-4f)
                {
                    NavSub(rel, best->pos, left);
                    float t = NavDot(d, rel) / lenSqr;
                    t = t < 0.05f ? 0.05f : (t > 0.95f ? 0.95f : t);
                    NavLerp(neighbour->pos, left, right, t);
                }
                else
                    NavCopy(neighbour->pos, left);
            }
            float cost = best->cost + StepCost(bestTile, bestPoly, best->pos, neighbour->pos);
            float heuristic;
            if (neighbourRef == m_Search.endRef)
            {
                cost += StepCost(neighbourTile, neighbourPoly, neighbour->pos, m_Search.endPos);
                heuristic = 0;
            }
            else if (fresh)
            {
                float closest[3];
                ClosestPointOf(neighbourTile, neighbourPoly, neighbourRef, m_Search.endPos, closest);
                heuristic = cachedHeuristic = NavDist(m_Search.endPos, closest) * kHeuristicScale;
            }
            else
                heuristic = cachedHeuristic;
            if (heuristic < m_Search.lastBestCost)
            {
                m_Search.lastBestCost = heuristic;
                m_Search.lastBestNode = neighbour;
            }
            float total = cost + heuristic;
            if ((neighbour->IsOpen() || neighbour->IsClosed()) && total >= neighbour->total)
                continue;
            bool wasOpen = neighbour->IsOpen();
            neighbour->SetParentIndex(m_NodePool->NodeIndex(best));
            neighbour->ref = neighbourRef;
            neighbour->cost = cost;
            neighbour->total = total;
            neighbour->bits &= ~kNavNodeClosed;
            if (wasOpen)
                m_OpenList->Modify(neighbour);
            else
            {
                neighbour->bits |= kNavNodeOpen;
                m_OpenList->Push(neighbour);
            }
        }
    }
    if (m_OpenList->Empty())
        m_Search.status = kNavSuccess | NavDetail(m_Search.status);
    return finish(m_Search.status);
}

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
        if (m_Search.lastBestNode->ref != m_Search.endRef)
            m_Search.status |= kNavPartialResult;
        n = CopyParentChain(m_NodePool, m_Search.lastBestNode, path, capacity, m_Search.status);
    }
    nmResult details = NavDetail(m_Search.status);
    std::memset(&m_Search, 0, sizeof(m_Search));
    *pathCount = n;
    return kNavSuccess | details;
}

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
