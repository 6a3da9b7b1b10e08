/*
 * Puts agents into crowd slots directly, with no agent component involved. TestAgentParams
 * supplies the parameters, PlaceTestAgent snaps a position to the mesh and resets the slot around
 * it, and NavTestCrowd ties both to one mesh and one crowd. A test places its agents first, then
 * requests targets by the returned index, then steps the crowd and reads the slots back.
 */
#include "Tests/Native/NavMesh/NavCrowdTestAgent.h"

#include <cstring>

nmSimAgentParams TestAgentParams(uint8_t updateFlags)
{
    nmSimAgentParams params = {};
    params.radius = 0.5f;
    params.height = 2.0f;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = 2.0f;
    params.updateFlags = updateFlags;
    params.walkableMask = 0xFFFFFFFFu;
    return params;
}

bool PlaceTestAgent(nmCrowdSim& crowd, int index, const float* pos, const nmSimAgentParams& params)
{
    // Asking for index * 2 + 1 slots covers the index with room to spare: index 4 in a crowd of 4
    // asks for 9.
    if (index >= crowd.GetAgentCount() && !crowd.Grow(index * 2 + 1))
        return false;
    nmSimAgent* agent = crowd.GetAgent(index);
    agent->params = params;
    nmNavRef ref = 0;
    float nearest[3];
    // The query can succeed and still find no polygon, so the reference is tested as well as the
    // status.
    if (NavFailed(crowd.GetQuery()->FindNearestPoly(pos, crowd.GetQueryExtents(), crowd.GetAgentFilter(index), &ref,
                                                    nearest)) ||
        !ref)
        return false;
    if (!agent->corridor.Init(crowd.GetQuery()->GetMesh(), kNavCrowdPathCapacity))
        return false;
    agent->corridor.Reset(ref, nearest);
    NavCopy(agent->position, nearest);
    agent->walls.Reset();
    std::memset(agent->velocity, 0, sizeof(agent->velocity));
    std::memset(agent->desiredVelocity, 0, sizeof(agent->desiredVelocity));
    std::memset(agent->plannedVelocity, 0, sizeof(agent->plannedVelocity));
    std::memset(agent->movedVelocity, 0, sizeof(agent->movedVelocity));
    std::memset(agent->displacement, 0, sizeof(agent->displacement));
    agent->topologyTimer = 0;
    agent->state = NM_SIM_IDLE;
    agent->stopped = agent->braking = agent->hasRequest = 0;
    agent->neighbourCount = agent->cornerCount = 0;
    crowd.GetCrossing(index)->active = 0;
    // Set last, so a placement that fails above does not switch the slot on.
    agent->active = 1;
    return true;
}

NavTestCrowd::NavTestCrowd(std::unique_ptr<NavTestMesh> mesh, int maxIterations) : m(std::move(mesh))
{
    crowd.Init(4, 5.0f, &m->mesh, maxIterations);
}

int NavTestCrowd::Add(float x, float y, float z, uint8_t flags, int priority)
{
    float pos[3] = {x, y, z};
    nmSimAgentParams params = TestAgentParams(flags);
    params.priority = priority;
    // The slot number is used up even when placement fails, so the next agent still gets a new
    // slot.
    int index = placed++;
    return PlaceTestAgent(crowd, index, pos, params) ? index : -1;
}

bool NavTestCrowd::Request(int index, float x, float y, float z)
{
    float pos[3] = {x, y, z}, nearest[3];
    nmNavRef ref = 0;
    crowd.GetQuery()->FindNearestPoly(pos, crowd.GetQueryExtents(), crowd.GetAgentFilter(index), &ref, nearest);
    return crowd.RequestTarget(index, ref, nearest);
}

void NavTestCrowd::Step(int updates, float dt)
{
    CountingContext context;
    for (int i = 0; i < updates; ++i)
        crowd.Update(dt, nullptr, &context);
}
