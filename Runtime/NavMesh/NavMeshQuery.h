#pragma once
// The query object through which everything reads the navigation mesh: closest points and
// heights, portals, nearest polygon and box queries, moves along the surface, ray walks, local
// neighbourhoods and walls, and the sliced A* search with string pulling. No query allocates.

#include <cstdint>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavNodePool.h"
#include "Runtime/NavMesh/NavResult.h"
#include "Runtime/NavMesh/NavSearchGraph.h"
#include "Runtime/NavMesh/NavTileMesh.h"

// A pluggable height source; without one the polygons' detail triangles give the heights.
class nmHeightQuery
{
public:
    virtual ~nmHeightQuery() {}
    virtual nmResult GetHeight(nmNavRef ref, const float* pos, float* height) const = 0;
};

// Corner flags of a straight path.
enum : uint8_t
{
    kNavStraightPathStart = 1,
    kNavStraightPathEnd = 2,
    kNavStraightPathBridge = 4
};

class nmMeshQuery
{
public:
    // A NavAlloc block with every field but the mesh zeroed; null when it cannot be had.
    static nmMeshQuery* Create();
    // Destroys the pools and the open list, then frees the query; null is ignored.
    static void Destroy(nmMeshQuery* query);

    nmResult Init(const nmTileMesh* mesh, int maxNodes);
    const nmTileMesh* GetMesh() const { return m_Mesh; }
    void SetHeightHook(const nmHeightQuery* hook) { m_HeightHook = hook; }
    const nmHeightQuery* GetHeightHook() const { return m_HeightHook; }

    // ---- Local queries ----
    nmResult ClosestPointOnPoly(nmNavRef ref, const float* pos, float* closest) const;
    nmResult QueryPolyHeight(nmNavRef ref, const float* pos, float* height) const;
    nmResult DetailHeight(nmNavRef ref, const float* pos, float* height) const;
    nmResult ClosestPointOnPolyBoundary(nmNavRef ref, const float* pos, float* closest) const;
    nmResult PortalPoints(nmNavRef from, nmNavRef to, float* left, float* right, uint8_t& fromType, uint8_t& toType) const;
    nmResult FindNearestPoly(const float* center, const float* extents, const nmPassFilter* filter,
                             nmNavRef* nearestRef, float* nearestPt) const;
    nmResult QueryPolygons(const float* center, const float* extents, const nmPassFilter* filter,
                           nmNavRef* polys, int* polyCount, int capacity) const;
    nmResult MoveAlongSurface(nmNavRef startRef, const float* startPos, const float* endPos, const nmPassFilter* filter,
                              float* resultPos, nmNavRef* visited, int* visitedCount, int capacity);
    nmResult Raycast(nmNavRef startRef, const float* startPos, const float* endPos, const nmPassFilter* filter,
                     float* t, float* hitPos, float* hitNormal, nmNavRef* visited, int* visitedCount, int capacity) const;
    // Walks the ray summing length times area cost; rejectedFlags receive the flags of a polygon
    // the filter stopped the walk at.
    nmResult RaycastWithCost(nmNavRef startRef, const float* startPos, const float* endPos, const nmPassFilter* filter,
                             float* t, float* hitNormal, uint32_t* rejectedFlags, float* cost) const;
    nmResult FindLocalNeighbourhood(nmNavRef startRef, const float* centerPos, float radius, const nmPassFilter* filter,
                                    nmNavRef* resultRefs, nmNavRef* resultParents, int* resultCount, int capacity);
    // Six floats per segment; with segmentRefs given, portals are emitted with their neighbours.
    nmResult GetPolyWallSegments(nmNavRef ref, const nmPassFilter* filter, float* segments, nmNavRef* segmentRefs,
                                 int* segmentCount, int capacity) const;

    // ---- Sliced path search ----
    nmResult BeginPathSearch(nmNavRef startRef, nmNavRef endRef, const float* startPos, const float* endPos,
                             const nmPassFilter* filter);
    nmResult UpdatePathSearch(int maxIterations, int* doneIterations);
    nmResult FinishPathSearch(nmNavRef* path, int* pathCount, int capacity);
    // Ends the path at the furthest polygon of existing that the search reached.
    nmResult FinishPartialPathSearch(const nmNavRef* existing, int existingCount, nmNavRef* path, int* pathCount,
                                     int capacity);
    // Corners of the polygon path (flags and refs optional).
    nmResult FindStraightPath(const float* startPos, const float* endPos, const nmNavRef* path, int pathSize,
                              float* straightPath, uint8_t* straightPathFlags, nmNavRef* straightPathRefs,
                              int* straightPathCount, int capacity) const;

    nmSearchNodePool* GetNodePool() const { return m_NodePool; }

private:
    struct SearchState
    {
        nmResult status;
        nmSearchNode* lastBestNode;
        float lastBestCost;
        nmNavRef startRef;
        nmNavRef endRef;
        float startPos[3];
        float endPos[3];
        const nmPassFilter* filter;
    };

    nmMeshQuery();
    ~nmMeshQuery();

    static nmResult PortalPointsOf(nmNavRef from, const nmNavPoly* fromPoly, const nmTile* fromTile, nmNavRef to,
                                   const nmNavPoly* toPoly, const nmTile* toTile, float* left, float* right);
    // The decoded forms of ClosestPointOnPoly, QueryPolyHeight and DetailHeight.
    void ClosestPointOf(const nmTile* tile, const nmNavPoly* poly, nmNavRef ref, const float* pos, float* closest) const;
    // The point of the polygon's outline (nv vertices) nearest to pos in the ground plane, or pos
    // itself (true) when pos lies inside.
    static bool ClosestPointInPlane(const float* verts, int nv, const float* pos, float* point);
    // The search's heuristic for the graph's polygon of that index: the distance from the goal to
    // the polygon's nearest point.
    float GoalDistance(int32_t index) const;
    nmResult PolyHeightOf(const nmTile* tile, const nmNavPoly* poly, nmNavRef ref, const float* pos, float* height) const;
    nmResult DetailHeightOf(const nmTile* tile, const nmNavPoly* poly, const float* pos, float* height) const;
    int QueryPolygonsInTile(const nmTile* tile, const float* qmin, const float* qmax, const nmPassFilter* filter,
                            nmNavRef* polys, int capacity) const;
    float StepCost(const nmTile* tile, const nmNavPoly* poly, const float* from, const float* to) const;
    // Brings the search graph up to the mesh; after a rebuild, maps the pool's nodes anew.
    nmResult SyncSearchGraph();
    // Reverses the parent chain ending at last and copies its references from the start on.
    static int CopyParentChain(const nmSearchNodePool* pool, nmSearchNode* last, nmNavRef* path, int capacity,
                               nmResult& status);

    const nmTileMesh* m_Mesh;
    const nmHeightQuery* m_HeightHook;
    SearchState m_Search;
    nmSearchNodePool* m_SmallPool;
    nmSearchNodePool* m_NodePool;
    nmSearchHeap* m_OpenList;
    // Per node of m_NodePool: its heuristic, set when the node is first opened, and the graph index
    // of its polygon (-1 once the reference no longer decodes).
    struct NodeExtra
    {
        float heuristic;
        int32_t polyIndex;
    };
    NodeExtra* m_NodeExtras;
    nmSearchGraph m_Graph;
};

// Gathers the polygon's vertices into verts (3 floats each); returns the count.
int NavPolyVerts(const nmTile* tile, const nmNavPoly* poly, float* verts);
