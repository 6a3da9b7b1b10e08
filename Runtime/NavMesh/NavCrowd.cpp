/*
 * Owns the crowd's tables and hands out checked access to their slots. Init starts with a Purge,
 * builds the shared helpers and then lets Grow create the per-agent tables, so an empty crowd and
 * a growing one take the same path. Agents, requests, filters, crossings and the active list share
 * one slot count, capacity, which changes only once every new table exists. Agent records move in
 * memory when the crowd grows, while each filter stays at its address because queued path searches
 * point at it. The neighbour list insertion used by the update is here too.
 */
#include "Runtime/NavMesh/NavCrowd.h"

#include <cstring>
#include <new>
#include <utility>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
const int kQueryNodes = 512;
const int kQueueNodes = 4096;
const int kObstacleSlots = 4;

// Raw storage: no constructor runs, so records that need one are built in place later. A count of
// 0 or less still asks for one element, which keeps null for failure alone.
template <typename T>
T* AllocArray(int n)
{
    return static_cast<T*>(NavAlloc(sizeof(T) * size_t(n > 0 ? n : 1), 0, 0));
}
}

nmCrowdSim::nmCrowdSim()
    : capacity(0)
    , maxIterations(0)
    , agents(nullptr)
    , activeList(nullptr)
    , crossings(nullptr)
    , filters(nullptr)
    , sampler(nullptr)
    , grid(nullptr)
    , pathResult(nullptr)
    , obstacleCapacity(0)
    , obstacleCount(0)
    , obstacleActive(nullptr)
    , obstacles(nullptr)
    , queryExtents{0, 0, 0}
    , sampleCount(0)
    , requests(nullptr)
    , requestCount(0)
    , query(nullptr)
{
}

nmCrowdSim::~nmCrowdSim()
{
    Purge();
    pathQueue.Purge();
}

bool nmCrowdSim::Init(int initialCapacity, float maxAgentRadius, const nmTileMesh* mesh, int iterations)
{
    Purge();
    maxIterations = iterations;
    NavSet(queryExtents, 2 * maxAgentRadius, 1.5f * maxAgentRadius, 2 * maxAgentRadius);
    sampler = nmVelocitySampler::Create();
    if (!sampler || !sampler->Init(kNavMaxNeighbours, nmLocalWalls::kMaxSegments))
        return false;
    for (nmSamplerParams& params : samplerParams)
        params = nmSamplerParams();
    pathResult = AllocArray<nmNavRef>(kNavCrowdPathCapacity);
    if (!pathResult || !pathQueue.Init(kNavCrowdPathCapacity, kQueueNodes, mesh))
        return false;
    obstacles = AllocArray<nmSimObstacle>(kObstacleSlots);
    obstacleActive = AllocArray<uint8_t>(kObstacleSlots);
    // If either table is missing, obstacleCapacity stays 0 from Purge and the crowd runs without
    // obstacles; Init does not fail for it.
    if (obstacles && obstacleActive)
    {
        obstacleCapacity = kObstacleSlots;
        std::memset(obstacleActive, 0, kObstacleSlots);
        std::memset(static_cast<void*>(obstacles), 0, sizeof(nmSimObstacle) * kObstacleSlots);
    }
    query = nmMeshQuery::Create();
    if (!query || NavFailed(query->Init(mesh, kQueryNodes)))
        return false;
    requestCount = 0;
    // capacity is 0 after Purge, so an initialCapacity of 0 or less makes Grow, and with it Init,
    // return false.
    return Grow(initialCapacity);
}

// Everything that can fail happens before the old tables are touched. The grid comes last among
// these steps, because replacing it is the one that already changes the crowd.
bool nmCrowdSim::Grow(int newCapacity)
{
    if (newCapacity <= capacity)
        return false;
    nmSimAgent* newAgents = AllocArray<nmSimAgent>(newCapacity);
    nmTargetRequest* newRequests = AllocArray<nmTargetRequest>(newCapacity);
    nmPassFilter** newFilters = AllocArray<nmPassFilter*>(newCapacity);
    nmBridgeCrossing* newCrossings = AllocArray<nmBridgeCrossing>(newCapacity);
    nmSimAgent** newActive = AllocArray<nmSimAgent*>(newCapacity);
    bool ok = newAgents && newRequests && newFilters && newCrossings && newActive;
    // Cleared before the loop below, which stops at the first failed filter: the cleanup then
    // finds null in the slots it did not reach.
    if (newFilters)
        std::memset(newFilters, 0, sizeof(nmPassFilter*) * size_t(newCapacity));
    for (int i = capacity; ok && i < newCapacity; ++i)
        ok = (newFilters[i] = NavNew<nmPassFilter>()) != nullptr;
    if (ok)
    {
        nmCellGrid* old = grid;
        int oldCapacity = capacity;
        // RebuildCellGrid reads capacity, so it holds the new value for this one call. It goes
        // back at once, as the code below still needs the old count to tell moved slots from new
        // ones.
        capacity = newCapacity;
        ok = RebuildCellGrid() && grid != old;
        capacity = oldCapacity;
    }
    if (!ok)
    {
        // Starts at the old capacity: the filters below it belong to the table still in use and
        // must survive a failed Grow.
        for (int i = capacity; newFilters && i < newCapacity; ++i)
            NavDelete(newFilters[i]);
        NavFree(newAgents);
        NavFree(newRequests);
        NavFree(newFilters);
        NavFree(newCrossings);
        NavFree(newActive);
        return false;
    }
    for (int i = 0; i < capacity; ++i)
    {
        // Moved one by one, since a corridor owns its path buffer and cannot be copied. The old
        // record is destroyed here because NavFree further down releases only the memory.
        new (&newAgents[i]) nmSimAgent(std::move(agents[i]));
        agents[i].~nmSimAgent();
        newFilters[i] = filters[i];
    }
    if (capacity > 0)
    {
        // These records hold no owned memory, so a byte copy moves them. On the first Grow there
        // are no old tables to copy from.
        std::memcpy(static_cast<void*>(newRequests), requests, sizeof(nmTargetRequest) * size_t(capacity));
        std::memcpy(static_cast<void*>(newCrossings), crossings, sizeof(nmBridgeCrossing) * size_t(capacity));
    }
    for (int i = capacity; i < newCapacity; ++i)
    {
        // Zeroing must come before the two constructors; the other way round it would wipe what
        // they set up.
        std::memset(static_cast<void*>(&newAgents[i]), 0, sizeof(nmSimAgent));
        new (&newAgents[i].corridor) nmCorridor();
        new (&newAgents[i].walls) nmLocalWalls();
        std::memset(static_cast<void*>(&newCrossings[i]), 0, sizeof(nmBridgeCrossing));
    }
    NavFree(agents);
    NavFree(requests);
    NavFree(filters);
    NavFree(crossings);
    // The active list is not carried over, as Update fills it anew each time. Pointers kept from
    // it or from GetAgent are stale after this.
    NavFree(activeList);
    agents = newAgents;
    requests = newRequests;
    filters = newFilters;
    crossings = newCrossings;
    activeList = newActive;
    capacity = newCapacity;
    return true;
}

// The new grid is complete before the old one goes, so a failure leaves the crowd with a working
// grid. With 100 agent slots and 4 obstacle slots it is sized 4 * 104 = 416.
bool nmCrowdSim::RebuildCellGrid()
{
    nmCellGrid* fresh = nmCellGrid::Create();
    if (!fresh || !fresh->Init(4 * (capacity + obstacleCapacity)))
    {
        nmCellGrid::Destroy(fresh);
        return false;
    }
    nmCellGrid::Destroy(grid);
    grid = fresh;
    return true;
}

// Also runs on a crowd that was never built, so NavFree and the Destroy calls have to accept null.
// The loop needs capacity, which is why the counts are zeroed last.
void nmCrowdSim::Purge()
{
    for (int i = 0; i < capacity; ++i)
    {
        agents[i].~nmSimAgent();
        NavDelete(filters[i]);
    }
    NavFree(agents);
    NavFree(activeList);
    NavFree(crossings);
    NavFree(filters);
    NavFree(pathResult);
    NavFree(requests);
    NavFree(obstacles);
    NavFree(obstacleActive);
    agents = nullptr;
    activeList = nullptr;
    crossings = nullptr;
    filters = nullptr;
    pathResult = nullptr;
    requests = nullptr;
    obstacles = nullptr;
    obstacleActive = nullptr;
    nmCellGrid::Destroy(grid);
    grid = nullptr;
    nmVelocitySampler::Destroy(sampler);
    sampler = nullptr;
    nmMeshQuery::Destroy(query);
    query = nullptr;
    // Pending searches point at the filters just freed.
    pathQueue.Purge();
    capacity = obstacleCapacity = obstacleCount = requestCount = 0;
}

// ---- Agent access ----

nmSimAgent* nmCrowdSim::GetAgent(int index)
{
    return index >= 0 && index < capacity ? &agents[index] : nullptr;
}

nmBridgeCrossing* nmCrowdSim::GetCrossing(int index)
{
    return index >= 0 && index < capacity ? &crossings[index] : nullptr;
}

int nmCrowdSim::GetActiveAgents(nmSimAgent** out, int max)
{
    int n = 0;
    for (int i = 0; i < capacity && n < max; ++i)
        if (agents[i].active)
            out[n++] = &agents[i];
    return n;
}

nmPassFilter* nmCrowdSim::GetAgentFilter(int index)
{
    if (index < 0 || index >= capacity)
        return nullptr;
    // The mask is copied on every call, so a change in the agent's params takes effect the next
    // time its filter is fetched.
    filters[index]->includeFlags = agents[index].params.walkableMask;
    return filters[index];
}

nmPassFilter* nmCrowdSim::RefreshFilter(nmSimAgent* agent)
{
    return GetAgentFilter(AgentIndex(agent));
}

void nmCrowdSim::SetAgentStopped(int index)
{
    if (nmSimAgent* agent = GetAgent(index))
        agent->stopped = 1;
}

void nmCrowdSim::ClearAgentStopped(int index)
{
    if (nmSimAgent* agent = GetAgent(index))
        agent->stopped = 0;
}

// Clearing the occupied mark lets the next agent waiting at this bridge enter; UpdateBridgeEntry
// refuses it until then. AdvanceCrossing calls this at the end of the way.
void nmCrowdSim::CompleteBridgeCrossing(int index)
{
    nmSimAgent* agent = GetAgent(index);
    if (!agent)
        return;
    agent->state = NM_SIM_WALKING;
    if (query)
        const_cast<nmTileMesh*>(query->GetMesh())->SetBridgeOccupied(crossings[index].bridgeRef, 0);
    crossings[index].active = 0;
}

void nmCrowdSim::SetSamplerParams(int index, const nmSamplerParams& params)
{
    if (index >= 0 && index < kNavSamplerParamSets)
        samplerParams[index] = params;
}

const nmSamplerParams* nmCrowdSim::GetSamplerParams(int index) const
{
    return index >= 0 && index < kNavSamplerParamSets ? &samplerParams[index] : nullptr;
}

nmSimObstacle* nmCrowdSim::GetObstacle(int index)
{
    return index >= 0 && index < obstacleCapacity ? &obstacles[index] : nullptr;
}

void nmCrowdSim::SetObstacleActive(int index, bool on)
{
    // Only bit 0 is switched and the others are kept. GatherNeighbours tests the same bit, so an
    // inactive obstacle is still in the grid but never becomes a neighbour.
    if (index >= 0 && index < obstacleCapacity)
        obstacleActive[index] = on ? (obstacleActive[index] | 1) : (obstacleActive[index] & ~1);
}

void nmCrowdSim::SetObstacleCount(int count)
{
    obstacleCount = count < 0 ? 0 : (count > obstacleCapacity ? obstacleCapacity : count);
}

// Keeps the smallest keys. Once the list is full, a key not below the last one is dropped, and a
// smaller one pushes the last entry out.
int InsertNeighbour(int index, float key, nmNeighbourEntry* entries, int count)
{
    nmNeighbourEntry* slot;
    if (count == 0)
        slot = &entries[0];
    else if (key >= entries[count - 1].key)
    {
        if (count >= kNavMaxNeighbours)
            return count;
        slot = &entries[count];
    }
    else
    {
        int i = 0;
        // Needs no bound: key is below the last entry's key here, so the loop stops there at the
        // latest.
        while (entries[i].key < key)
            ++i;
        // With 8 entries and i = 2, 7 - 2 = 5 entries move up and the eighth is overwritten; with
        // 3 entries and i = 2, one moves.
        int moved = (count < kNavMaxNeighbours ? count : kNavMaxNeighbours - 1) - i;
        std::memmove(&entries[i + 1], &entries[i], sizeof(nmNeighbourEntry) * size_t(moved));
        slot = &entries[i];
    }
    slot->index = index;
    slot->key = key;
    return count + 1 < kNavMaxNeighbours ? count + 1 : kNavMaxNeighbours;
}
