/*
 * Runs the queued path requests through one shared mesh query, which holds a single search at a
 * time. Request fills a free slot, Update drives the slot at m_Head through begin, slices and
 * finish, and TakeResult copies the path out and frees the slot. A search that uses up the budget
 * keeps m_Head on its slot, so no other slot can begin and overwrite the query's state. Init must
 * succeed before requests are made, as a slot without a path buffer is passed over.
 */
#include "Runtime/NavMesh/NavPathRequestQueue.h"

#include <cstring>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// Updates that may find a finished result and still keep it: keepAlive reaches 1 and 2, and at 3
// the slot is freed.
const int kKeepAliveUpdates = 2;
}

nmPathRequestQueue::nmPathRequestQueue()
    : m_NextHandle(1)
    , m_MaxPathSize(0)
    , m_Head(0)
    , m_Query(nullptr)
{
    // Zeroed slots have null path pointers, which Purge and Request rely on before Init has run.
    std::memset(m_Slots, 0, sizeof(m_Slots));
}

nmPathRequestQueue::~nmPathRequestQueue()
{
    Purge();
}

void nmPathRequestQueue::Purge()
{
    nmMeshQuery::Destroy(m_Query);
    m_Query = nullptr;
    for (Slot& slot : m_Slots)
    {
        NavFree(slot.path);
        slot.path = nullptr;
        slot.handle = 0;
    }
}

bool nmPathRequestQueue::Init(int maxPathSize, int maxNodes, const nmTileMesh* mesh)
{
    Purge();
    if (maxPathSize < 1)
        return false;
    m_Query = nmMeshQuery::Create();
    if (!m_Query || NavFailed(m_Query->Init(mesh, maxNodes)))
        return false;
    m_MaxPathSize = maxPathSize;
    for (Slot& slot : m_Slots)
    {
        slot.handle = 0;
        slot.status = 0;
        slot.path = static_cast<nmNavRef*>(NavAlloc(sizeof(nmNavRef) * maxPathSize, 0, 0));
        if (!slot.path)
            return false;
    }
    m_Head = 0;
    return true;
}

uint32_t nmPathRequestQueue::Request(nmNavRef startRef, nmNavRef endRef, const float* startPos, const float* endPos,
                                     const nmPassFilter* filter)
{
    for (Slot& slot : m_Slots)
    {
        if (slot.handle || !slot.path)
            continue;
        // Handles count up across all slots, so a reused slot gets a new handle and the old one
        // stops matching. After 0xFFFFFFFF the counter wraps to 0, which marks a free slot, and so
        // restarts at 1.
        slot.handle = m_NextHandle++;
        if (m_NextHandle == 0)
            m_NextHandle = 1;
        NavCopy(slot.startPos, startPos);
        NavCopy(slot.endPos, endPos);
        slot.startRef = startRef;
        slot.endRef = endRef;
        slot.filter = filter;
        slot.pathCount = 0;
        slot.status = 0;
        slot.keepAlive = 0;
        return slot.handle;
    }
    return 0;
}

void nmPathRequestQueue::Update(int maxIterations)
{
    if (!m_Query)
        return;
    int budget = maxIterations;
    for (int step = 0; step < kSlotCount; ++step)
    {
        Slot& slot = m_Slots[m_Head % kSlotCount];
        if (!slot.handle)
        {
            m_Head++;
            continue;
        }
        if (slot.status & (kNavSuccess | kNavFailure))
        {
            if (++slot.keepAlive > kKeepAliveUpdates)
            {
                slot.handle = 0;
                slot.status = 0;
            }
            m_Head++;
            continue;
        }
        if (slot.status == 0)
        {
            slot.status = m_Query->BeginPathSearch(slot.startRef, slot.endRef, slot.startPos, slot.endPos, slot.filter);
            // Records which state of the mesh the search began on; TakeResult hands this stamp to
            // the caller.
            slot.meshStamp = m_Query->GetMesh()->stamp;
        }
        if (NavInProgress(slot.status))
        {
            int done = 0;
            slot.status = m_Query->UpdatePathSearch(budget, &done);
            // The budget is shared by the slots: with 100 iterations, a search that ends after 30
            // leaves 70 for the next.
            budget -= done;
        }
        // Runs in the same step as the success, because the next slot's BeginPathSearch clears the
        // query's search state.
        if (NavSucceeded(slot.status))
            slot.status = m_Query->FinishPathSearch(slot.path, &slot.pathCount, m_MaxPathSize);
        if (budget <= 0)
            return;
        m_Head++;
    }
}

nmPathRequestQueue::Slot* nmPathRequestQueue::FindSlot(uint32_t handle)
{
    for (Slot& slot : m_Slots)
        if (handle && slot.handle == handle)
            return &slot;
    return nullptr;
}

const nmPathRequestQueue::Slot* nmPathRequestQueue::FindSlot(uint32_t handle) const
{
    return const_cast<nmPathRequestQueue*>(this)->FindSlot(handle);
}

nmResult nmPathRequestQueue::GetStatus(uint32_t handle) const
{
    const Slot* slot = FindSlot(handle);
    return slot ? slot->status : kNavFailure;
}

nmResult nmPathRequestQueue::TakeResult(uint32_t handle, nmNavRef* path, int* pathCount, int32_t* meshStamp,
                                        int maxPath)
{
    Slot* slot = FindSlot(handle);
    if (!slot)
        return kNavFailure;
    slot->handle = 0;
    slot->status = 0;
    int n = slot->pathCount < maxPath ? slot->pathCount : maxPath;
    if (n > 0)
        std::memcpy(path, slot->path, sizeof(nmNavRef) * n);
    *pathCount = n > 0 ? n : 0;
    *meshStamp = slot->meshStamp;
    return kNavSuccess;
}
