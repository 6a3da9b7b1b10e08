#include "Runtime/NavMesh/NavCorridor.h"

#include <cstring>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
const int kMaxMoveVisited = 16;
const int kMaxRayVisited = 32;
const int kTopologyIterations = 8;
const int kTopologyPath = 8;
}

nmCorridor::nmCorridor()
    : position{0, 0, 0}
    , target{0, 0, 0}
    , mesh(nullptr)
    , path(nullptr)
    , count(0)
    , capacity(0)
    , flags(kNavCorridorValid)
    , meshStamp(0)
{
}

nmCorridor::nmCorridor(nmCorridor&& other) noexcept
    : mesh(other.mesh)
    , path(other.path)
    , count(other.count)
    , capacity(other.capacity)
    , flags(other.flags)
    , meshStamp(other.meshStamp)
{
    NavCopy(position, other.position);
    NavCopy(target, other.target);
    other.path = nullptr;
    other.count = 0;
    other.capacity = 0;
}

nmCorridor::~nmCorridor()
{
    Release();
}

bool nmCorridor::Init(const nmTileMesh* tileMesh, int pathCapacity)
{
    Release();
    mesh = tileMesh;
    if (pathCapacity < 1)
        return false;
    path = static_cast<nmNavRef*>(NavAlloc(sizeof(nmNavRef) * pathCapacity, 0, 0));
    if (!path)
        return false;
    capacity = pathCapacity;
    return true;
}

void nmCorridor::Release()
{
    NavFree(path);
    path = nullptr;
    count = 0;
    capacity = 0;
}

void nmCorridor::Reset(nmNavRef ref, const float* pos)
{
    NavCopy(position, pos);
    NavCopy(target, pos);
    path[0] = ref;
    count = 1;
    flags = kNavCorridorValid;
    meshStamp = mesh->stamp;
}

void nmCorridor::SetPath(const float* newTarget, const nmNavRef* polys, int n, bool partial)
{
    NavCopy(target, newTarget);
    count = n < capacity ? n : capacity;
    std::memmove(path, polys, sizeof(nmNavRef) * count);
    flags = partial ? (kNavCorridorValid | kNavCorridorPartial) : kNavCorridorValid;
}

void nmCorridor::SetValid(int v)
{
    if (v == 1)
        flags |= kNavCorridorValid;
    else
        flags &= uint8_t(~kNavCorridorValid);
}

void nmCorridor::CollapseToEnd()
{
    NavCopy(position, target);
    path[0] = path[count - 1];
    count = 1;
}

int nmCorridor::FindCorners(float* cornerVerts, uint8_t* cornerFlags, nmNavRef* cornerRefs, int maxCorners,
                            nmMeshQuery* query, const nmPassFilter*) const
{
    int n = 0;
    if (NavFailed(query->FindStraightPath(position, target, path, count, cornerVerts, cornerFlags, cornerRefs, &n,
                                          maxCorners)))
        return 0;
    // Drop corners on the position itself, but never a bridge entry.
    while (n > 0 && !(cornerFlags[0] & kNavStraightPathBridge) && NavDistSqr2D(&cornerVerts[0], position) <= 0.0001f)
    {
        n--;
        std::memmove(cornerVerts, cornerVerts + 3, sizeof(float) * 3 * n);
        std::memmove(cornerFlags, cornerFlags + 1, n);
        if (cornerRefs)
            std::memmove(cornerRefs, cornerRefs + 1, sizeof(nmNavRef) * n);
    }
    for (int i = 0; i < n; ++i)
        if (cornerFlags[i] & kNavStraightPathBridge)
            return i + 1;
    return n;
}

void nmCorridor::OptimizeVisibility(const float* next, float range, nmMeshQuery* query, const nmPassFilter* filter)
{
    float dist = NavDist2D(position, next);
    if (dist < 0.01f)
        return;
    dist = dist + 0.01f < range ? dist + 0.01f : range;
    float goal[3];
    NavLerp(goal, position, next, range / dist);
    float t, normal[3];
    nmNavRef visited[kMaxRayVisited];
    int visitedCount = 0;
    query->Raycast(path[0], position, goal, filter, &t, nullptr, normal, visited, &visitedCount, kMaxRayVisited);
    if (visitedCount > 1 && t > 0.99f)
        count = MergeShortcutAtStart(path, count, capacity, visited, visitedCount);
}

bool nmCorridor::OptimizeTopology(nmMeshQuery* query, const nmPassFilter* filter)
{
    if (count < 3)
        return false;
    nmResult status = query->BeginPathSearch(path[0], path[count - 1], position, target, filter);
    if (!NavFailed(status))
        status = query->UpdatePathSearch(kTopologyIterations, nullptr);
    if (!NavSucceeded(status))
        return false;
    nmNavRef result[kTopologyPath];
    int resultCount = 0;
    status = query->FinishPartialPathSearch(path, count, result, &resultCount, kTopologyPath);
    if (NavFailed(status) || resultCount < 1)
        return false;
    count = MergeShortcutAtStart(path, count, capacity, result, resultCount);
    return true;
}

bool nmCorridor::MoveOverBridge(nmNavRef bridgeRef, float* start, float* end, nmMeshQuery*)
{
    int k = 0;
    nmNavRef prev = 0;
    if (path[0] != bridgeRef)
    {
        int i = 1;
        while (i < count && path[i] != bridgeRef)
            ++i;
        if (i >= count)
            return false;
        k = i + 1;
        prev = path[i - 1];
    }
    count -= k;
    std::memmove(path, path + k, sizeof(nmNavRef) * count);
    if (NavFailed(mesh->GetBridgeEndPoints(prev, bridgeRef, start, end)))
        return false;
    NavCopy(position, end);
    return true;
}

void nmCorridor::MovePosition(const float* npos, nmMeshQuery* query, const nmPassFilter* filter)
{
    if (NavDistSqr2D(npos, position) == 0)
        return;
    float result[3];
    nmNavRef visited[kMaxMoveVisited];
    int visitedCount = 0;
    if (NavFailed(query->MoveAlongSurface(path[0], position, npos, filter, result, visited, &visitedCount,
                                          kMaxMoveVisited)))
        return;
    count = MergeVisitedAtStart(path, count, capacity, visited, visitedCount);
    float h = position[1];
    query->QueryPolyHeight(path[0], result, &h);
    NavSet(position, result[0], h, result[2]);
}

void nmCorridor::MoveTarget(const float* npos, nmMeshQuery* query, const nmPassFilter* filter)
{
    float result[3];
    nmNavRef visited[kMaxMoveVisited];
    int visitedCount = 0;
    if (NavFailed(query->MoveAlongSurface(path[count - 1], target, npos, filter, result, visited, &visitedCount,
                                          kMaxMoveVisited)))
        return;
    count = MergeVisitedAtEnd(path, count, capacity, visited, visitedCount);
    NavCopy(target, result);
}
