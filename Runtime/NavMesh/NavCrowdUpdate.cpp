// The per-update phases of the crowd, in the order nmCrowdSim::Update runs them.

#include <cstring>

#include "Runtime/NavMesh/NavCrowd.h"
#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// Candidates beyond this number are not looked at, however near they are.
const int kMaxGridIds = 64;
// Pushing one pair apart can press either agent into a third, so the push is repeated.
const int kCollisionIterations = 4;
// Agents and obstacles of zero radius standing still would give the grid no cell size.
const float kMinCellSize = 0.01f;

float Max(float a, float b) { return a > b ? a : b; }
float Min(float a, float b) { return a < b ? a : b; }
float Abs(float a) { return a < 0 ? -a : a; }
float Length3(const float* v) { return NavSqrt(NavDot(v, v)); }

// The disc swept over twice its velocity: minX, minZ, maxX, maxZ.
void SweptBox(const float* p, const float* v, float r, float* box)
{
    // At p = (0, 0) with v = (1, 0) and r = 0.5 the box runs from (-0.5, -0.5) to (2.5, 0.5). The
    // factor 2 matches the two-second limit on contact times in GatherNeighbours.
    float ex = p[0] + 2 * v[0], ez = p[2] + 2 * v[2];
    box[0] = Min(p[0], ex) - r;
    box[1] = Min(p[2], ez) - r;
    box[2] = Max(p[0], ex) + r;
    box[3] = Max(p[2], ez) + r;
}

// The part of an interaction an agent takes against a neighbour of the given priority.
float PriorityShare(int mine, int other, float equal, float greater)
{
    // The larger number has the right of way. With shares 0.5 and 1, two agents of priority 50
    // take half each; against a 60, the 50 takes everything and the 60 nothing.
    return mine == other ? equal : (other > mine ? greater : 0.0f);
}

// Scales v (x, z) to unit length; a zero vector stays zero.
void Normalize2D(float* v)
{
    float sq = v[0] * v[0] + v[2] * v[2];
    if (sq > 0)
    {
        float len = NavSqrt(sq);
        v[0] /= len;
        v[2] /= len;
    }
}
}

// The phases depend on each other's results: corridors before corners, the grid before neighbours,
// all desired velocities before planning, all planning before anyone moves. Within a phase, agents
// run in list order.
void nmCrowdSim::Update(float dt, nmSimDebugInfo* debug, nmContext* profiler)
{
    sampleCount = 0;
    const int watched = debug ? debug->agentIndex : -1;
    // Neighbour indexes and grid ids are positions in this list, so neither it nor n may change
    // until the update ends.
    const int n = GetActiveAgents(activeList, capacity);
    if (n == 0)
        return;
    {
        nmScopedTimer timer(profiler, kNavTimerRequests);
        ProcessTargetRequests();
        RunTopologyOptimisation(activeList, n, dt);
    }
    {
        nmScopedTimer timer(profiler, kNavTimerProximity);
        FillGrid(n);
        nmScopedTimer neighbourTimer(profiler, kNavTimerNeighbours);
        for (int i = 0; i < n; ++i)
        {
            nmSimAgent* agent = activeList[i];
            // UpdateWalls reads the corners found in the previous update, since UpdateCorners runs
            // only in the next phase.
            if (agent->state == NM_SIM_CROSSING || !(agent->params.updateFlags & NM_SIM_AVOIDANCE))
                continue;
            GatherNeighbours(agent, n);
            UpdateWalls(agent);
        }
    }
    {
        nmScopedTimer timer(profiler, kNavTimerSteering);
        // A waiting agent keeps the corners it had, so UpdateBridgeEntry can test the same bridge
        // entry again in every update.
        for (int i = 0; i < n; ++i)
            if (activeList[i]->state == NM_SIM_WALKING)
                UpdateCorners(activeList[i]);
        for (int i = 0; i < n; ++i)
            CheckCorridorPassable(activeList[i]);
        for (int i = 0; i < n; ++i)
            if (activeList[i]->state != NM_SIM_CROSSING)
                UpdateBridgeEntry(activeList[i]);
        for (int i = 0; i < n; ++i)
            Steer(activeList[i], dt);
        for (int i = 0; i < n; ++i)
            if (activeList[i]->state != NM_SIM_IDLE && activeList[i]->state != NM_SIM_CROSSING)
                Separate(activeList[i], n);
    }
    {
        nmScopedTimer timer(profiler, kNavTimerVelocityPlanning);
        // Planning reads the neighbours' velocity and desiredVelocity. Those stay fixed during
        // this loop, as results go to plannedVelocity and Integrate runs afterwards.
        for (int i = 0; i < n; ++i)
            if (activeList[i]->state != NM_SIM_CROSSING)
                sampleCount += PlanVelocity(activeList[i], n, i == watched && debug ? debug->samplerDebug : nullptr,
                                            profiler);
    }
    {
        nmScopedTimer timer(profiler, kNavTimerIntegration);
        for (int i = 0; i < n; ++i)
        {
            // movedVelocity holds the old position until the last loop of the update turns it into
            // a velocity.
            NavCopy(activeList[i]->movedVelocity, activeList[i]->position);
            if (activeList[i]->state != NM_SIM_CROSSING)
                Integrate(activeList[i], dt);
        }
        ResolveCollisions(n);
    }
    {
        nmScopedTimer timer(profiler, kNavTimerSteering);
        // Runs before the corridors are moved: an agent that finishes its crossing here is walking
        // again and is put back on the mesh by the next loop.
        for (int i = 0; i < n; ++i)
            AdvanceCrossing(activeList[i], dt);
        for (int i = 0; i < n; ++i)
        {
            nmSimAgent* agent = activeList[i];
            if (agent->state == NM_SIM_CROSSING)
                continue;
            // Integration and collision pushes ignore the mesh. The corridor follows along the
            // surface, and the agent takes the position it reached, so the two agree again.
            // Crossing agents are off the surface and left out.
            agent->corridor.MovePosition(agent->position, query, RefreshFilter(agent));
            NavCopy(agent->position, agent->corridor.GetPosition());
        }
        // A zero step moved nothing; it must not divide by zero.
        const float invDt = dt > 0 ? 1.0f / dt : 0.0f;
        for (int i = 0; i < n; ++i)
        {
            nmSimAgent* agent = activeList[i];
            // The distance really covered, with pushes and mesh limits included: from 2.0 to 2.1
            // in 0.05 s gives 2. It can differ from velocity, which steering uses.
            for (int k = 0; k < 3; ++k)
                agent->movedVelocity[k] = (agent->position[k] - agent->movedVelocity[k]) * invDt;
        }
    }
}

// Cells are as large as the largest swept box, so as a rule a box touches at most two cells per
// axis, four in all. RebuildCellGrid applies the same factor to the number of slots.
void nmCrowdSim::FillGrid(int n)
{
    // Ids are 16 bits wide and obstacles come after the agents, so the obstacle count is cut to
    // keep n + j in range. With 3 agents, obstacle 0 has id 3.
    const int m = obstacleCount < 65535 - n ? obstacleCount : 65535 - n;
    float cellWidth = 0, cellDepth = 0;
    for (int i = 0; i < n; ++i)
    {
        const nmSimAgent* a = activeList[i];
        // Radius 0.5 and a speed of 3 along x need 1 + 6 = 7, the width SweptBox gives.
        cellWidth = Max(cellWidth, 2 * a->params.radius + 2 * Abs(a->velocity[0]));
        cellDepth = Max(cellDepth, 2 * a->params.radius + 2 * Abs(a->velocity[2]));
    }
    for (int j = 0; j < m; ++j)
    {
        cellWidth = Max(cellWidth, 2 * obstacles[j].radius + 2 * Abs(obstacles[j].velocity[0]));
        cellDepth = Max(cellDepth, 2 * obstacles[j].radius + 2 * Abs(obstacles[j].velocity[2]));
    }
    grid->Clear(Max(cellWidth, kMinCellSize), Max(cellDepth, kMinCellSize));
    float box[4];
    for (int i = 0; i < n; ++i)
    {
        SweptBox(activeList[i]->position, activeList[i]->velocity, activeList[i]->params.radius, box);
        grid->AddItem(uint16_t(i), box[0], box[1], box[2], box[3]);
    }
    for (int j = 0; j < m; ++j)
    {
        SweptBox(obstacles[j].position, obstacles[j].velocity, obstacles[j].radius, box);
        grid->AddItem(uint16_t(n + j), box[0], box[1], box[2], box[3]);
    }
}

// Turns the grid's candidates into the list that separation, planning and collision handling
// share, sorted by time to contact. Whoever is dropped here does not exist for those steps.
void nmCrowdSim::GatherNeighbours(nmSimAgent* agent, int n)
{
    float box[4];
    SweptBox(agent->position, agent->velocity, agent->params.radius, box);
    uint16_t ids[kMaxGridIds];
    int idCount = grid->QueryItems(box[0], box[1], box[2], box[3], ids, kMaxGridIds);
    const float top = agent->position[1] + agent->params.height;
    int count = 0;
    for (int k = 0; k < idCount; ++k)
    {
        const float *pos, *vel;
        float radius, height;
        if (ids[k] < n)
        {
            const nmSimAgent* other = activeList[ids[k]];
            // Agents with a lower priority number are ignored: a 50 sees a 60, but the 60 does not
            // see the 50 and keeps its way.
            if (other == agent || other->params.priority < agent->params.priority)
                continue;
            pos = other->position;
            vel = other->velocity;
            radius = other->params.radius;
            height = other->params.height;
        }
        else
        {
            int j = ids[k] - n;
            if (!(obstacleActive[j] & 1))
                continue;
            pos = obstacles[j].position;
            vel = obstacles[j].velocity;
            radius = obstacles[j].radius;
            height = obstacles[j].height;
        }
        // The height ranges must overlap. An agent from y = 0 to 2 skips one standing at y = 3,
        // such as on a floor above.
        if (top < pos[1] || pos[1] + height < agent->position[1])
            continue;
        float dist = NavDist2D(agent->position, pos);
        float gap = dist - radius - agent->params.radius;
        // Discs that touch keep key 0 and so come first in the list, whatever their velocities.
        float key = 0;
        if (gap >= 0.00001f)
        {
            float rv[3], rp[3];
            NavSub(rv, agent->velocity, vel);
            NavSub(rp, pos, agent->position);
            // The dot product is the closing speed times dist, so this is gap divided by closing
            // speed. At dist 5 with radii of 0.5, gap is 4; closing at 4 gives 4 * 5 / 20 = 1
            // second.
            key = gap * dist / NavDot2D(rv, rp);
            // Negative means moving apart, and no relative motion gives an infinite or undefined
            // value. The negated form rejects the undefined one as well.
            if (!(key >= 0 && key <= 2))
                continue;
        }
        count = InsertNeighbour(ids[k], key, agent->neighbours, count);
    }
    agent->neighbourCount = count;
}

// In the goal's polygon, or when the next corner is the goal or a bridge entry, the walls are
// dropped, and the planner is then free to go right up to that point.
void nmCrowdSim::UpdateWalls(nmSimAgent* agent)
{
    const nmCorridor& corridor = agent->corridor;
    const int pathCount = corridor.GetPathCount();
    if (pathCount == 0 || corridor.GetPath()[0] == corridor.GetPath()[pathCount - 1] ||
        (agent->cornerCount > 0 && (agent->cornerFlags[0] & (kNavStraightPathEnd | kNavStraightPathBridge))))
    {
        agent->walls.Reset();
        return;
    }
    // Walls are collected for two seconds of travel and refreshed only after a quarter of that
    // range. Radius 0.5 at speed 3 gives 6.5, so the next refresh comes after 1.625.
    const float range = agent->params.radius + 2 * Length3(agent->velocity);
    if (NavDistSqr2D(agent->position, agent->walls.GetCentre()) >= (0.25f * range) * (0.25f * range))
        agent->walls.Update(corridor.GetPath()[0], agent->position, range, query, RefreshFilter(agent));
}

// Reads the next corners and then tries to shorten the corridor. The corners are not read again
// after a shortcut, so its effect on them shows in the next update.
void nmCrowdSim::UpdateCorners(nmSimAgent* agent)
{
    nmPassFilter* filter = RefreshFilter(agent);
    nmCorridor& corridor = agent->corridor;
    agent->cornerCount = corridor.FindCorners(agent->cornerVerts, agent->cornerFlags, agent->cornerRefs,
                                              kNavMaxCorners, query, filter);
    if (agent->cornerCount == 0 || !(agent->params.updateFlags & NM_SIM_OPTIMIZE_VISIBILITY))
        return;
    const float* target = &agent->cornerVerts[0];
    if (agent->cornerCount > 1)
    {
        const float* pos = corridor.GetPosition();
        const float* c0 = &agent->cornerVerts[0];
        const float* c1 = &agent->cornerVerts[3];
        float t, normal[3], direct = 0, first = 0, second = 0;
        uint32_t rejected = 0;
        // Any t but 1 means the straight way to the second corner is blocked, and the corridor
        // stays as it is.
        query->RaycastWithCost(corridor.GetPath()[0], pos, c1, filter, &t, normal, &rejected, &direct);
        if (t != 1.0f)
            return;
        query->RaycastWithCost(corridor.GetPath()[0], pos, c0, filter, &t, normal, &rejected, &first);
        query->RaycastWithCost(agent->cornerRefs[0], c0, c1, filter, &t, normal, &rejected, &second);
        // A free ray is not enough, since it may cross costlier ground. Direct cost 9 against 4 +
        // 6 takes the shortcut; equal costs keep the corridor.
        if (!(direct < first + second))
            return;
        target = c1;
    }
    corridor.OptimizeVisibility(target, NavDist2D(corridor.GetPosition(), target), query, filter);
}

// Sets or clears the corridor's valid mark and replans nothing itself. Only the stretch up to the
// next corner is tested, so a blocked polygon further on is noticed when the agent gets closer.
void nmCrowdSim::CheckCorridorPassable(nmSimAgent* agent)
{
    const nmPassFilter* filter = RefreshFilter(agent);
    nmCorridor& corridor = agent->corridor;
    const nmNavRef* path = corridor.GetPath();
    const int count = corridor.GetPathCount();
    if (count == 0)
        return;
    // Without a usable corner ref the test covers the first two polygons, or the only one. A limit
    // that is not in the path makes the loop check all of it.
    nmNavRef limit = agent->cornerCount > 0 && agent->cornerRefs[0] ? agent->cornerRefs[0]
                                                                    : (count > 1 ? path[1] : path[0]);
    if (!limit)
        return;
    const nmTileMesh* mesh = query->GetMesh();
    for (int i = 0; i < count; ++i)
    {
        const nmTile* tile;
        const nmNavPoly* poly;
        // A polygon that no longer resolves rejects the corridor, so the owner replans.
        if (NavFailed(mesh->GetTileAndPoly(path[i], &tile, &poly)) || !filter->Passes(path[i], tile, poly))
        {
            corridor.SetValid(0);
            return;
        }
        // Compared after the filter test, so the limit polygon itself is tested too.
        if (path[i] == limit)
            break;
    }
    corridor.SetValid(1);
}

// FindCorners returns nothing past a bridge entry, so looking at the last corner is enough. Reach
// is measured in the plane; for radius 0.5 it is 1.125.
void nmCrowdSim::UpdateBridgeEntry(nmSimAgent* agent)
{
    const int k = agent->cornerCount - 1;
    const float reach = 2.25f * agent->params.radius;
    if (k < 0 || !(agent->cornerFlags[k] & kNavStraightPathBridge) ||
        NavDistSqr2D(agent->position, &agent->cornerVerts[k * 3]) >= reach * reach)
    {
        // The entry is out of reach or no longer ahead, for instance after a new path, so the
        // agent stops waiting.
        if (agent->state == NM_SIM_WAITING)
            agent->state = NM_SIM_WALKING;
        return;
    }
    // Waiting is the default within reach: the returns below leave the agent there, Steer gives it
    // no speed, and the next update tries again.
    agent->state = NM_SIM_WAITING;
    const nmNavRef bridgeRef = agent->cornerRefs[k];
    nmTileMesh* mesh = const_cast<nmTileMesh*>(query->GetMesh());
    uint16_t bridgeState = 0;
    // One comparison demands both that the bridge is enabled and that nobody is on it.
    if (NavFailed(mesh->GetBridgeState(bridgeRef, &bridgeState)) ||
        (bridgeState & (kNavBridgeEnabled | kNavBridgeOccupied)) != kNavBridgeEnabled)
        return;
    nmBridgeCrossing& crossing = crossings[AgentIndex(agent)];
    // Comes before the bridge is marked occupied, so that a failed move does not leave it blocked
    // for everyone.
    if (!agent->corridor.MoveOverBridge(bridgeRef, crossing.start, crossing.end, query))
        return;
    mesh->SetBridgeOccupied(bridgeRef, 1);
    // The agent may still be up to the reach away from the bridge's start; AdvanceCrossing blends
    // from here so that it does not jump.
    NavCopy(crossing.entryPosition, agent->position);
    crossing.bridgeRef = bridgeRef;
    crossing.active = 1;
    crossing.progress = 0;
    crossing.length = NavDist2D(crossing.start, crossing.end);
    agent->state = NM_SIM_CROSSING;
    // The corners belong to the path before the bridge, and the neighbours are positions in this
    // update's list, which no later step refreshes while the agent crosses.
    agent->cornerCount = 0;
    agent->neighbourCount = 0;
}

// The result is capped at range, so range itself means "not near". With several corners, the
// distance counts only if the path's end is among them, and it is the straight line, not the way
// along the corners.
float nmCrowdSim::DistanceToGoal(const nmSimAgent* agent, float range) const
{
    float d;
    if (agent->cornerCount <= 1)
        d = NavDist2D(agent->position, agent->corridor.GetTarget());
    else
    {
        const int last = agent->cornerCount - 1;
        d = (agent->cornerFlags[last] & kNavStraightPathEnd) ? NavDist2D(agent->position, &agent->cornerVerts[last * 3])
                                                             : range;
    }
    return d < range ? d : range;
}

// Chooses direction and speed separately and multiplies them at the end. The direction stays zero
// without corners under smooth steering, while plain steering falls back to the corridor's target.
void nmCrowdSim::Steer(nmSimAgent* agent, float dt)
{
    agent->braking = 0;
    if (agent->state == NM_SIM_IDLE || agent->state == NM_SIM_CROSSING)
        return;
    float dir[3] = {0, 0, 0};
    if (agent->params.updateFlags & NM_SIM_SMOOTH_STEERING)
    {
        if (agent->cornerCount > 0)
        {
            const int ip = agent->cornerCount > 1 ? 1 : 0;
            float d0[3], d1[3];
            NavSub(d0, &agent->cornerVerts[0], agent->position);
            NavSub(d1, &agent->cornerVerts[ip * 3], agent->position);
            const float len0 = NavSqrt(d0[0] * d0[0] + d0[2] * d0[2]);
            const float len1 = NavSqrt(d1[0] * d1[0] + d1[2] * d1[2]);
            if (len1 > 0.001f)
            {
                d1[0] /= len1;
                d1[2] /= len1;
            }
            // Aims to the outer side of the first corner to round the turn. With corners at (4, 0)
            // and (4, 3) from the origin, len0 is 4 and d1 (0.8, 0.6), so dir is (2.4, -1.2). With
            // one corner both vectors agree and the aim is straight at it.
            dir[0] = d0[0] - d1[0] * len0 * 0.5f;
            dir[2] = d0[2] - d1[2] * len0 * 0.5f;
            // Standing on the corner leaves no direction: stay at rest instead of dividing by 0.
            Normalize2D(dir);
        }
    }
    else if (agent->state == NM_SIM_WALKING)
    {
        if (agent->cornerCount > 0)
            NavSub(dir, &agent->cornerVerts[0], agent->position);
        else if (agent->corridor.GetPathCount() > 0)
            NavSub(dir, agent->corridor.GetTarget(), agent->position);
        dir[1] = 0;
        Normalize2D(dir);
    }
    agent->desiredSpeed = agent->stopped || agent->state == NM_SIM_WAITING ? 0.0f : agent->params.maxSpeed;
    if (agent->params.updateFlags & NM_SIM_ARRIVE)
    {
        const float slowRadius = 2 * agent->params.radius;
        const float d = DistanceToGoal(agent, slowRadius);
        const float step = Length3(agent->velocity) * dt;
        // Stops when this update's step would reach the goal. The second half is for fast agents:
        // with slowRadius 1 and a step of 1.5, a goal 1.2 away reads as 1 in d, and only the wider
        // query finds it within the step.
        if ((d < step + 0.0001f && d < slowRadius) || (slowRadius < step && DistanceToGoal(agent, step) < step))
        {
            agent->desiredSpeed = 0;
            agent->corridor.CollapseToEnd();
            NavCopy(agent->position, agent->corridor.GetPosition());
            NavSet(agent->velocity, 0, 0, 0);
            agent->walls.Reset();
            // braking makes Integrate take desiredVelocity as it is, past both the planner's
            // result and the acceleration limit, which could carry the agent beyond the goal.
            agent->braking = 1;
        }
        else if (d < slowRadius)
        {
            // With slowRadius 1, full speed holds down to a distance of 1/3; at 0.2 the speed is
            // 0.6 of it.
            agent->desiredSpeed *= Min(1.0f, 3 * d / slowRadius);
            agent->walls.Reset();
            agent->braking = 1;
        }
    }
    for (int k = 0; k < 3; ++k)
        agent->desiredVelocity[k] = dir[k] * agent->desiredSpeed;
}

// Bends the desired velocity away from close neighbours before planning. It needs the list from
// GatherNeighbours, whose indexes from n upwards are obstacles and are skipped here.
void nmCrowdSim::Separate(nmSimAgent* agent, int n)
{
    if (!(agent->params.updateFlags & NM_SIM_SEPARATION) || agent->neighbourCount == 0)
        return;
    const float sepDist = 2.5f * agent->params.radius;
    float sum[3] = {0, 0, 0};
    float count = 0;
    for (int k = 0; k < agent->neighbourCount; ++k)
    {
        if (agent->neighbours[k].index >= n)
            continue;
        const nmSimAgent* other = activeList[agent->neighbours[k].index];
        float diff[3];
        NavSub(diff, agent->position, other->position);
        diff[1] = 0;
        const float distSq = diff[0] * diff[0] + diff[2] * diff[2];
        // Agents on the same spot give no direction to part in, and dividing by their distance has
        // to be avoided; ResolveCollisions deals with them.
        if (distSq < 0.00001f || distSq > sepDist * sepDist)
            continue;
        const float dist = NavSqrt(distSq);
        const float factor = PriorityShare(agent->params.priority, other->params.priority, 1.0f, 2.0f);
        // The weight falls with the square of the distance. For radius 0.4, sepDist is 1, and an
        // equal neighbour at 0.5 weighs 0.7 * 0.75 = 0.525; one of higher priority weighs twice
        // that.
        const float weight = factor * 0.7f * (1 - (dist / sepDist) * (dist / sepDist));
        sum[0] += diff[0] * weight / dist;
        sum[2] += diff[2] * weight / dist;
        count += 1;
    }
    if (count <= 0.0001f)
        return;
    agent->desiredVelocity[0] += sum[0] / count;
    agent->desiredVelocity[2] += sum[2] / count;
    const float sq = NavDot(agent->desiredVelocity, agent->desiredVelocity);
    const float speedSq = agent->desiredSpeed * agent->desiredSpeed;
    if (sq > speedSq)
        for (float& c : agent->desiredVelocity)
            c *= speedSq / sq;
}

// Fills plannedVelocity and returns the sampler's count for the statistics. Without avoidance the
// desired velocity is the plan and no samples are counted.
int nmCrowdSim::PlanVelocity(nmSimAgent* agent, int n, nmSamplerDebugData* log, nmContext* profiler)
{
    if (!(agent->params.updateFlags & NM_SIM_AVOIDANCE))
    {
        NavCopy(agent->plannedVelocity, agent->desiredVelocity);
        return 0;
    }
    // One sampler serves all agents, so the previous agent's discs and walls must go first.
    sampler->Reset();
    for (int k = 0; k < agent->neighbourCount; ++k)
    {
        const int index = agent->neighbours[k].index;
        if (index < n)
        {
            const nmSimAgent* other = activeList[index];
            sampler->AddDisc(other->position, other->params.radius,
                             PriorityShare(agent->params.priority, other->params.priority, 0.5f, 1.0f),
                             other->velocity, other->desiredVelocity);
        }
        else
        {
            const nmSimObstacle& obstacle = obstacles[index - n];
            // An obstacle does not give way, so the agent takes the whole share, and its velocity
            // also stands for its desired one.
            sampler->AddDisc(obstacle.position, obstacle.radius, 1.0f, obstacle.velocity, obstacle.velocity);
        }
    }
    for (int k = 0; k < agent->walls.GetCount(); ++k)
    {
        const nmLocalWalls::Segment& s = agent->walls.GetSegment(k);
        // The sign tells the side of the segment the agent is on; walls on whose other side it
        // stands are left out.
        if (TriArea2D(agent->position, s.p, s.q) >= 0)
            sampler->AddWall(s.p, s.q);
    }
    const float* goal = agent->cornerCount > 0 ? &agent->cornerVerts[0] : agent->corridor.GetTarget();
    // Indexes past the last set use the last one.
    const int set = agent->params.samplerIndex < kNavSamplerParamSets ? agent->params.samplerIndex
                                                                      : kNavSamplerParamSets - 1;
    const nmSamplerParams& params = samplerParams[set];
    nmScopedTimer timer(profiler, kNavTimerSampler);
    if (params.gridSize == 0)
        return sampler->SampleAdaptive(agent->position, agent->params.radius, agent->desiredSpeed, agent->velocity,
                                       agent->desiredVelocity, goal, agent->plannedVelocity, params, log);
    return sampler->SampleGrid(agent->position, agent->params.radius, agent->desiredSpeed, agent->velocity,
                               agent->desiredVelocity, goal, agent->plannedVelocity, params, log);
}

// Position advances with the velocity from before this update's plan, and only then does the
// velocity turn towards the plan. Outside braking, a plan thus moves the agent from the next
// update on.
void nmCrowdSim::Integrate(nmSimAgent* agent, float dt)
{
    if (agent->braking)
    {
        NavCopy(agent->plannedVelocity, agent->desiredVelocity);
        NavCopy(agent->velocity, agent->desiredVelocity);
        for (int k = 0; k < 3; ++k)
            agent->position[k] += agent->desiredVelocity[k] * dt;
        return;
    }
    for (int k = 0; k < 3; ++k)
        agent->position[k] += agent->velocity[k] * dt;
    float dv[3];
    NavSub(dv, agent->plannedVelocity, agent->velocity);
    const float len = Length3(dv), maxDelta = agent->params.maxAcceleration * dt;
    // With acceleration 8 and dt 0.05 the change is limited to 0.4, so a wanted change of 2 is
    // scaled by 0.2. A zero change never gets here, which keeps the division defined.
    if (len > maxDelta)
        for (float& c : dv)
            c *= maxDelta / len;
    NavAdd(agent->velocity, agent->velocity, dv);
}

// Each pass first computes all displacements from the same positions and then applies them, so the
// outcome does not depend on the agents' order. The neighbour lists stay those gathered before the
// move.
void nmCrowdSim::ResolveCollisions(int n)
{
    for (int iteration = 0; iteration < kCollisionIterations; ++iteration)
    {
        for (int i = 0; i < n; ++i)
        {
            nmSimAgent* a = activeList[i];
            if (a->state == NM_SIM_CROSSING)
                continue;
            NavSet(a->displacement, 0, 0, 0);
            float count = 0;
            const int self = AgentIndex(a);
            for (int k = 0; k < a->neighbourCount; ++k)
            {
                const int index = a->neighbours[k].index;
                const float* pos;
                float radius;
                int priority, otherIndex;
                if (index < n)
                {
                    const nmSimAgent* other = activeList[index];
                    pos = other->position;
                    radius = other->params.radius;
                    priority = other->params.priority;
                    otherIndex = AgentIndex(other);
                }
                else
                {
                    pos = obstacles[index - n].position;
                    radius = obstacles[index - n].radius;
                    // Ranks the obstacle above any agent with a number below 255, which then takes
                    // the full push. otherIndex only decides the direction when both stand on one
                    // spot.
                    priority = 255;
                    otherIndex = n;
                }
                float diff[3];
                NavSub(diff, a->position, pos);
                diff[1] = 0;
                const float r = a->params.radius + radius;
                const float distSq = diff[0] * diff[0] + diff[2] * diff[2];
                if (distSq > r * r)
                    continue;
                const float dist = NavSqrt(distSq);
                // Dividing by dist makes diff a unit vector. For r = 1 and dist = 0.8 between
                // equals, pen is 0.5 * 0.2 * 0.7 / 0.8 = 0.0875, a push of 0.07; both together
                // undo 0.14 of the 0.2 overlap per pass.
                float pen;
                if (dist < 0.0001f)
                {
                    // Coincident: push apart along the desired velocity turned a right angle,
                    // the two in opposite senses.
                    if (self > otherIndex)
                        NavSet(diff, -a->desiredVelocity[2], 0, a->desiredVelocity[0]);
                    else
                        NavSet(diff, a->desiredVelocity[2], 0, -a->desiredVelocity[0]);
                    pen = 0.01f;
                }
                else
                    pen = PriorityShare(a->params.priority, priority, 0.5f, 1.0f) * (r - dist) * 0.7f / dist;
                a->displacement[0] += diff[0] * pen;
                a->displacement[2] += diff[2] * pen;
                count += 1;
            }
            // Averaged over the contacts, so an agent in a dense group is not thrown out by the
            // sum of many pushes.
            if (count > 0.0001f)
                for (float& c : a->displacement)
                    c /= count;
        }
        for (int i = 0; i < n; ++i)
            if (activeList[i]->state != NM_SIM_CROSSING)
                NavAdd(activeList[i]->position, activeList[i]->position, activeList[i]->displacement);
    }
}

// Moves the agent along the bridge by time alone, without mesh or neighbours. Stopping the agent
// pauses the crossing, and without NM_SIM_AUTO_CROSS it stays crossing until
// CompleteBridgeCrossing or ResetTarget ends it.
void nmCrowdSim::AdvanceCrossing(nmSimAgent* agent, float dt)
{
    const int index = AgentIndex(agent);
    nmBridgeCrossing& crossing = crossings[index];
    if (agent->stopped || !crossing.active || !(agent->params.updateFlags & NM_SIM_AUTO_CROSS))
        return;
    crossing.progress += 2 * agent->params.maxSpeed * dt;
    // The code goes on after completing, so the agent is still placed near the end; Update then
    // pins it to the corridor, whose position MoveOverBridge already put on the far side.
    if (crossing.progress > crossing.length)
        CompleteBridgeCrossing(index);
    // The first stretch leads from where the agent stood to the bridge's start, the rest over the
    // bridge. Length 10 and radius 0.5 give ta = 1.125; progress 0.5 is 0.44 of the approach, and
    // 5.5625 is halfway across.
    const float ta = Min(0.15f * crossing.length, 2.25f * agent->params.radius);
    if (crossing.progress < ta)
        NavLerp(agent->position, crossing.entryPosition, crossing.start, crossing.progress / ta);
    else if (crossing.length - ta > 0)
        NavLerp(agent->position, crossing.start, crossing.end, (crossing.progress - ta) / (crossing.length - ta));
    else
        // A bridge whose ends coincide: put the agent on its end.
        NavCopy(agent->position, crossing.end);
}
