#pragma once
// A crowd of agents on one navigation mesh. Every update turns target requests into corridors,
// steers each agent along its corridor, keeps it clear of neighbours, obstacles and walls with the
// velocity sampler, resolves overlaps, carries agents over bridges and pins them back onto the
// mesh. All memory comes from NavAlloc; an update allocates nothing. Main thread only.

#include <cstdint>

#include "Runtime/NavMesh/NavCellGrid.h"
#include "Runtime/NavMesh/NavContext.h"
#include "Runtime/NavMesh/NavCorridor.h"
#include "Runtime/NavMesh/NavLocalWalls.h"
#include "Runtime/NavMesh/NavPathRequestQueue.h"
#include "Runtime/NavMesh/NavVelocitySampler.h"

enum : uint8_t
{
    NM_SIM_SMOOTH_STEERING = 0x01,
    NM_SIM_AVOIDANCE = 0x02,
    NM_SIM_SEPARATION = 0x04,
    NM_SIM_OPTIMIZE_VISIBILITY = 0x08,
    NM_SIM_OPTIMIZE_TOPOLOGY = 0x10,
    NM_SIM_AUTO_CROSS = 0x20,
    NM_SIM_ARRIVE = 0x40
};

enum : uint8_t
{
    NM_SIM_IDLE = 0,
    NM_SIM_WALKING = 1,
    NM_SIM_CROSSING = 2,
    NM_SIM_WAITING = 3
};

const int kNavSamplerParamSets = 8;
const int kNavMaxNeighbours = 8;
const int kNavMaxCorners = 4;
const int kNavCrowdPathCapacity = 256;

struct nmSimAgentParams
{
    float radius;
    float height;
    float maxAcceleration;
    float maxSpeed;
    int32_t priority;
    uint8_t updateFlags;
    uint8_t samplerIndex;   // one of the crowd's parameter sets; larger values use set 7
    uint32_t walkableMask;  // include flags of the agent's filter
    void* owner;            // the owning agent component; never used by the crowd
};

// An index below the update's active count is a position in the active list, larger ones denote
// obstacle (index - n). The key is the estimated time to contact (0 when touching).
struct nmNeighbourEntry
{
    int32_t index;
    float key;
};

struct nmSimAgent
{
    nmCorridor corridor;
    nmLocalWalls walls;
    nmSimAgentParams params;
    nmNeighbourEntry neighbours[kNavMaxNeighbours];
    int32_t neighbourCount;
    nmNavRef cornerRefs[kNavMaxCorners];
    float cornerVerts[kNavMaxCorners * 3];
    uint8_t cornerFlags[kNavMaxCorners];
    int32_t cornerCount;
    float position[3];
    float displacement[3];
    float desiredVelocity[3];
    float velocity[3];
    float plannedVelocity[3];
    float movedVelocity[3];
    float topologyTimer;
    float desiredSpeed;
    uint8_t state;
    uint8_t active;
    uint8_t stopped;
    uint8_t braking;
    uint8_t hasRequest;
};

struct nmBridgeCrossing
{
    float entryPosition[3];
    float start[3];
    float end[3];
    nmNavRef bridgeRef;
    float progress;
    float length;
    uint8_t active;
};

struct nmSimObstacle
{
    float position[3];
    float velocity[3];
    float radius;
    float height;
};

struct nmSimDebugInfo
{
    int32_t agentIndex;               // position in the active list of the watched agent; -1 none
    nmSamplerDebugData* samplerDebug; // receives that agent's samples
};

struct nmTargetRequest
{
    static const int kMaxProvisional = 32;

    uint8_t state;
    int32_t agentIndex;
    nmNavRef targetRef;
    float targetPos[3];
    uint32_t queueHandle;
    nmNavRef adjustRef;
    float adjustPos[3];
    nmNavRef provisionalPath[kMaxProvisional];
    int32_t provisionalCount;
};

// States of a target request.
enum : uint8_t
{
    kNavRequestFailed = 0,
    kNavRequestDone = 1,
    kNavRequestSearch = 2,
    kNavRequestWaiting = 3,
    kNavRequestAdjust = 4
};

class nmCrowdSim
{
public:
    nmCrowdSim();
    ~nmCrowdSim();
    nmCrowdSim(const nmCrowdSim&) = delete;
    nmCrowdSim& operator=(const nmCrowdSim&) = delete;

    // Purges, then builds every table for initialCapacity agents on mesh; false leaves a partly
    // built crowd that the next Purge releases.
    bool Init(int initialCapacity, float maxAgentRadius, const nmTileMesh* mesh, int maxIterations);
    // More agent slots; false without change when not larger or an allocation fails. Agent
    // records move; filters stay where they are.
    bool Grow(int newCapacity);
    bool RebuildCellGrid();
    void Purge();

    int GetAgentCount() const { return capacity; }
    nmSimAgent* GetAgent(int index);
    int GetActiveAgents(nmSimAgent** out, int max);
    // The agent's filter with its walkableMask copied into the include flags.
    nmPassFilter* GetAgentFilter(int index);
    nmBridgeCrossing* GetCrossing(int index);

    // Target requests and corridor replanning.
    bool RequestTarget(int index, nmNavRef ref, const float* pos);
    bool AdjustTarget(int index, nmNavRef ref, const float* pos);
    void ResetTarget(int index);

    void SetAgentStopped(int index);
    void ClearAgentStopped(int index);
    void CompleteBridgeCrossing(int index);

    void SetSamplerParams(int index, const nmSamplerParams& params);
    const nmSamplerParams* GetSamplerParams(int index) const;

    // Obstacles: records the crowd never moves, seen as discs by the sampler.
    int GetObstacleCapacity() const { return obstacleCapacity; }
    nmSimObstacle* GetObstacle(int index);
    void SetObstacleActive(int index, bool on);
    void SetObstacleCount(int count);

    // One step of dt seconds; profiler is required, debug optional.
    void Update(float dt, nmSimDebugInfo* debug, nmContext* profiler);

    const float* GetQueryExtents() const { return queryExtents; }
    nmMeshQuery* GetQuery() const { return query; }
    int GetSampleCount() const { return sampleCount; }
    int GetRequestCount() const { return requestCount; }
    const nmTargetRequest* GetRequest(int i) const { return &requests[i]; }
    nmPathRequestQueue& GetPathQueue() { return pathQueue; }

private:
    nmPassFilter* RefreshFilter(nmSimAgent* agent);
    int AgentIndex(const nmSimAgent* agent) const { return int(agent - agents); }
    nmTargetRequest* FindOrAddRequest(int index, bool& added);
    void ProcessTargetRequests();
    void CompleteSearch(nmTargetRequest& request);
    void RunTopologyOptimisation(nmSimAgent** list, int n, float dt);

    void FillGrid(int n);
    void GatherNeighbours(nmSimAgent* agent, int n);
    void UpdateWalls(nmSimAgent* agent);
    void UpdateCorners(nmSimAgent* agent);
    void CheckCorridorPassable(nmSimAgent* agent);
    void UpdateBridgeEntry(nmSimAgent* agent);
    void Steer(nmSimAgent* agent, float dt);
    void Separate(nmSimAgent* agent, int n);
    int PlanVelocity(nmSimAgent* agent, int n, nmSamplerDebugData* log, nmContext* profiler);
    void Integrate(nmSimAgent* agent, float dt);
    void ResolveCollisions(int n);
    void AdvanceCrossing(nmSimAgent* agent, float dt);
    float DistanceToGoal(const nmSimAgent* agent, float range) const;

    int32_t capacity;
    int32_t maxIterations;
    nmSimAgent* agents;
    nmSimAgent** activeList;
    nmBridgeCrossing* crossings;
    nmPassFilter** filters;   // one block per slot, so pending searches keep theirs across Grow
    nmPathRequestQueue pathQueue;
    nmSamplerParams samplerParams[kNavSamplerParamSets];
    nmVelocitySampler* sampler;
    nmCellGrid* grid;
    nmNavRef* pathResult;
    int32_t obstacleCapacity;
    int32_t obstacleCount;
    uint8_t* obstacleActive;
    nmSimObstacle* obstacles;
    float queryExtents[3];
    int32_t sampleCount;
    nmTargetRequest* requests;
    int32_t requestCount;
    nmMeshQuery* query;
};

// Inserts into a list of at most 8 entries sorted by key; returns the new count.
int InsertNeighbour(int index, float key, nmNeighbourEntry* entries, int count);
