#pragma once
// An agent's path corridor: the polygons from the one its position lies in to the one of its
// target. The crowd moves both ends along the surface, reads the next corners, shortens the
// corridor by ray casts and local re-searches, and steps it over bridges.

#include <cstdint>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavMeshQuery.h"

enum : uint8_t
{
    kNavCorridorValid = 1 << 0,
    kNavCorridorPartial = 1 << 1
};

class nmCorridor
{
public:
    nmCorridor();
    ~nmCorridor();
    nmCorridor(const nmCorridor&) = delete;
    nmCorridor& operator=(const nmCorridor&) = delete;
    // Takes over other's path buffer, leaving it empty (crowd slots move when the crowd grows).
    nmCorridor(nmCorridor&& other) noexcept;

    // Gives the corridor its mesh and a path buffer of capacity polygons; false when it cannot be had.
    bool Init(const nmTileMesh* mesh, int capacity);
    void Release();

    void Reset(nmNavRef ref, const float* pos);
    // Installs a path (cut to the capacity) ending at target.
    void SetPath(const float* target, const nmNavRef* polys, int n, bool partial);
    void SetValid(int v);
    void SetMeshStamp(int32_t stamp) { meshStamp = stamp; }
    void CollapseToEnd();

    // The next corners (at most maxCorners), none beyond the first bridge entry.
    int FindCorners(float* cornerVerts, uint8_t* cornerFlags, nmNavRef* cornerRefs, int maxCorners,
                    nmMeshQuery* query, const nmPassFilter* filter) const;
    void OptimizeVisibility(const float* next, float range, nmMeshQuery* query, const nmPassFilter* filter);
    bool OptimizeTopology(nmMeshQuery* query, const nmPassFilter* filter);
    // Drops the walked polygons up to the bridge and puts the position on its far end.
    bool MoveOverBridge(nmNavRef bridgeRef, float* start, float* end, nmMeshQuery* query);
    // Both leave the corridor unchanged when the move along the surface fails.
    void MovePosition(const float* npos, nmMeshQuery* query, const nmPassFilter* filter);
    void MoveTarget(const float* npos, nmMeshQuery* query, const nmPassFilter* filter);

    const float* GetPosition() const { return position; }
    const float* GetTarget() const { return target; }
    const nmNavRef* GetPath() const { return path; }
    int GetPathCount() const { return count; }
    int GetCapacity() const { return capacity; }
    uint8_t GetFlags() const { return flags; }
    int32_t GetMeshStamp() const { return meshStamp; }

private:
    float position[3];
    float target[3];
    const nmTileMesh* mesh;
    nmNavRef* path;
    int32_t count;
    int32_t capacity;
    uint8_t flags;
    int32_t meshStamp;
};

// Splice a move's visited polygons into a path; each returns the new count. visitedCount must not
// exceed capacity.
int MergeVisitedAtStart(nmNavRef* path, int count, int capacity, const nmNavRef* visited, int visitedCount);
int MergeVisitedAtEnd(nmNavRef* path, int count, int capacity, const nmNavRef* visited, int visitedCount);
int MergeShortcutAtStart(nmNavRef* path, int count, int capacity, const nmNavRef* visited, int visitedCount);
