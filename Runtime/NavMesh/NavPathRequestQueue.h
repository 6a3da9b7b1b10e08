#pragma once
// Queued path searches for many agents: eight slots advanced one sliced search at a time within
// an iteration budget per update. Callers poll by handle and take the finished path out; results
// nobody takes are discarded on the third update that finds them finished.

#include <cstdint>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavMeshQuery.h"

class nmPathRequestQueue
{
public:
    static const int kSlotCount = 8;

    nmPathRequestQueue();
    ~nmPathRequestQueue();
    nmPathRequestQueue(const nmPathRequestQueue&) = delete;
    nmPathRequestQueue& operator=(const nmPathRequestQueue&) = delete;

    bool Init(int maxPathSize, int maxNodes, const nmTileMesh* mesh);
    // Frees the query and the path buffers.
    void Purge();

    // A handle (never 0), or 0 when every slot is taken. filter must live until the slot is freed.
    uint32_t Request(nmNavRef startRef, nmNavRef endRef, const float* startPos, const float* endPos,
                     const nmPassFilter* filter);
    void Update(int maxIterations);
    // The slot's status (0 = not started), or failure for an unknown handle.
    nmResult GetStatus(uint32_t handle) const;
    // Frees the slot and copies out at most maxPath polygons; failure for an unknown handle.
    nmResult TakeResult(uint32_t handle, nmNavRef* path, int* pathCount, int32_t* meshStamp, int maxPath);

    // Test hook: the next handle to hand out.
    void SetNextHandle(uint32_t handle) { m_NextHandle = handle ? handle : 1; }

private:
    struct Slot
    {
        uint32_t handle;
        float startPos[3];
        float endPos[3];
        nmNavRef startRef;
        nmNavRef endRef;
        nmNavRef* path;
        int32_t pathCount;
        nmResult status;
        int32_t keepAlive;
        const nmPassFilter* filter;
        int32_t meshStamp;
    };

    Slot* FindSlot(uint32_t handle);
    const Slot* FindSlot(uint32_t handle) const;

    Slot m_Slots[kSlotCount];
    uint32_t m_NextHandle;
    int32_t m_MaxPathSize;
    int32_t m_Head;
    nmMeshQuery* m_Query;
};
