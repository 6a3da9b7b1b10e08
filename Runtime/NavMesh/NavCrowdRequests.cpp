// Target requests: new destinations become sliced path searches, small moves of a destination
// move the corridor's end, finished paths are joined with what the agent walked meanwhile; and the
// periodic local re-search of one long corridor.

#include <cstring>

#include "Runtime/NavMesh/NavCrowd.h"
#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// Stays below kMaxProvisional, as MergeVisitedAtEnd requires a visited list no longer than the
// path's capacity.
const int kMaxAdjustVisited = 16;
const float kTopologyInterval = 0.5f;
}

// Each agent has at most one request, so capacity slots are enough. A new one is zeroed, which
// means state kNavRequestFailed and no adjustment until the caller fills it in. The pointer holds
// only until ProcessTargetRequests closes up the list.
nmTargetRequest* nmCrowdSim::FindOrAddRequest(int index, bool& added)
{
    added = false;
    for (int i = 0; i < requestCount; ++i)
        if (requests[i].agentIndex == index)
            return &requests[i];
    if (requestCount >= capacity)
        return nullptr;
    nmTargetRequest* request = &requests[requestCount++];
    std::memset(static_cast<void*>(request), 0, sizeof(nmTargetRequest));
    request->agentIndex = index;
    added = true;
    return request;
}

// Takes over the agent's open request if there is one. The provisional path restarts at ref, and
// later adjustments of the target extend it from there.
bool nmCrowdSim::RequestTarget(int index, nmNavRef ref, const float* pos)
{
    if (index < 0 || index >= capacity || !ref)
        return false;
    bool added;
    nmTargetRequest* request = FindOrAddRequest(index, added);
    if (!request)
        return false;
    request->targetRef = ref;
    NavCopy(request->targetPos, pos);
    request->queueHandle = 0;
    request->state = kNavRequestSearch;
    request->provisionalPath[0] = ref;
    request->provisionalCount = 1;
    nmSimAgent& agent = agents[index];
    // A crossing agent keeps its state, so the bridge crossing runs to its end;
    // CompleteBridgeCrossing then sets it walking.
    if (agent.state != NM_SIM_CROSSING)
        agent.state = NM_SIM_WALKING;
    agent.hasRequest = 1;
    return true;
}

bool nmCrowdSim::AdjustTarget(int index, nmNavRef ref, const float* pos)
{
    if (index < 0 || index >= capacity || !ref)
        return false;
    bool added;
    nmTargetRequest* request = FindOrAddRequest(index, added);
    if (!request)
        return false;
    // Only a request made here becomes a pure adjustment. One that is already searching or waiting
    // keeps its state, and the new position is worked into it by ProcessTargetRequests.
    if (added)
        request->state = kNavRequestAdjust;
    request->adjustRef = ref;
    NavCopy(request->adjustPos, pos);
    nmSimAgent& agent = agents[index];
    if (agent.state != NM_SIM_CROSSING)
        agent.state = NM_SIM_WALKING;
    agent.hasRequest = 1;
    return true;
}

void nmCrowdSim::ResetTarget(int index)
{
    nmSimAgent* agent = GetAgent(index);
    if (!agent)
        return;
    agent->cornerCount = 0;
    agent->hasRequest = 0;
    // The corridor shrinks to the polygon the agent stands in, or to ref 0 when the path is empty.
    // With hasRequest cleared above, the next ProcessTargetRequests drops the open request.
    agent->corridor.Reset(agent->corridor.GetPathCount() > 0 ? agent->corridor.GetPath()[0] : 0, agent->position);
    agent->state = NM_SIM_IDLE;
    NavSet(agent->desiredVelocity, 0, 0, 0);
    // A reset during a crossing releases the bridge too: nothing else would clear its mark.
    if (crossings[index].active && query)
        const_cast<nmTileMesh*>(query->GetMesh())->SetBridgeOccupied(crossings[index].bridgeRef, 0);
    crossings[index].active = 0;
}

// Works in three passes: apply adjustments and start searches, advance the queue by maxIterations,
// then collect results and remove closed requests. A search that finishes within that budget is
// therefore installed in the same update.
void nmCrowdSim::ProcessTargetRequests()
{
    for (int i = 0; i < requestCount; ++i)
    {
        nmTargetRequest& request = requests[i];
        nmSimAgent& agent = agents[request.agentIndex];
        if (!agent.active || !agent.hasRequest)
        {
            // Only marked here; the last loop removes it, so this pass can walk the list without
            // entries shifting.
            request.state = kNavRequestFailed;
            continue;
        }
        nmPassFilter* filter = GetAgentFilter(request.agentIndex);
        if (request.adjustRef)
        {
            if (request.state == kNavRequestAdjust)
            {
                agent.corridor.MoveTarget(request.adjustPos, query, filter);
                request.state = kNavRequestDone;
            }
            else
            {
                float reached[3];
                nmNavRef visited[kMaxAdjustVisited];
                int visitedCount = 0;
                // The corridor does not lead to the new target yet, so the move is recorded on the
                // provisional path instead. It starts from that path's last polygon, where
                // targetPos lies.
                if (!NavFailed(query->MoveAlongSurface(request.provisionalPath[request.provisionalCount - 1],
                                                       request.targetPos, request.adjustPos, filter, reached,
                                                       visited, &visitedCount, kMaxAdjustVisited)))
                {
                    request.provisionalCount =
                        MergeVisitedAtEnd(request.provisionalPath, request.provisionalCount,
                                          nmTargetRequest::kMaxProvisional, visited, visitedCount);
                    // reached is where the surface move ended, which may be short of adjustPos.
                    NavCopy(request.targetPos, reached);
                }
                request.adjustRef = 0;
                NavSet(request.adjustPos, 0, 0, 0);
            }
        }
        if (request.state == kNavRequestSearch)
        {
            // Copied, as is the position below, because SetPath is about to rewrite the corridor
            // that these pointers lead into. A handle of 0 leaves the state at search, so the
            // request is tried again next update.
            const nmNavRef first = agent.corridor.GetPath()[0];
            request.queueHandle = pathQueue.Request(first, request.targetRef, agent.corridor.GetPosition(),
                                                    request.targetPos, filter);
            if (request.queueHandle)
            {
                float here[3];
                NavCopy(here, agent.corridor.GetPosition());
                // Until the result arrives the corridor is one polygon with the agent's own
                // position as target. CompleteSearch relies on this polygon staying last, since
                // the search starts from it.
                agent.corridor.SetPath(here, &first, 1, false);
                request.state = kNavRequestWaiting;
            }
        }
    }

    pathQueue.Update(maxIterations);

    for (int i = 0; i < requestCount;)
    {
        nmTargetRequest& request = requests[i];
        if (request.state == kNavRequestWaiting)
            CompleteSearch(request);
        if (request.state != kNavRequestFailed && request.state != kNavRequestDone)
        {
            ++i;
            continue;
        }
        // i does not advance after a removal, because the next request moves into this slot. With
        // 5 requests and i = 1, the count drops to 4 and 4 - 1 = 3 records move down.
        agents[request.agentIndex].hasRequest = 0;
        requestCount--;
        std::memmove(static_cast<void*>(&requests[i]), &requests[i + 1],
                     sizeof(nmTargetRequest) * size_t(requestCount - i));
    }
}

// A search still running leaves the request waiting. Otherwise the request is closed, whether or
// not a path could be installed.
void nmCrowdSim::CompleteSearch(nmTargetRequest& request)
{
    const nmResult status = pathQueue.GetStatus(request.queueHandle);
    if (NavFailed(status))
    {
        request.queueHandle = 0;
        request.state = kNavRequestFailed;
        return;
    }
    if (!NavSucceeded(status))
        return;
    nmSimAgent& agent = agents[request.agentIndex];
    nmCorridor& corridor = agent.corridor;
    int count = 0;
    int32_t stamp = 0;
    const bool taken = !NavFailed(pathQueue.TakeResult(request.queueHandle, pathResult, &count, &stamp,
                                                       kNavCrowdPathCapacity));
    request.queueHandle = 0;
    corridor.SetMeshStamp(stamp);
    // Set ahead of the checks, so that each early return below ends the request as failed; only
    // the last line turns it into done.
    request.state = kNavRequestFailed;
    if (!taken || count <= 0)
        return;
    // More than one provisional polygon means the target moved meanwhile. Result {1,2,3} and
    // provisional {3,4} join to {1,2,3,4}; without a common polygon the result stays as it is.
    if (request.provisionalCount > 1)
        count = MergeVisitedAtEnd(pathResult, count, kNavCrowdPathCapacity, request.provisionalPath,
                                  request.provisionalCount);
    const int walked = corridor.GetPathCount();
    // The result can only be joined if it begins where the waiting corridor ends.
    if (pathResult[0] != corridor.GetPath()[walked - 1])
        return;
    // The shared polygon is taken from the result, hence walked - 1: corridor {9,8,1} and result
    // {1,2,3} give {9,8,1,2,3}. With walked = 4 and count = 255, count is cut to 253, and 3 + 253
    // fills the 256 slots.
    if (walked > 1)
    {
        // The polygons the agent entered while the search ran go in front.
        if (walked - 1 + count > kNavCrowdPathCapacity)
            count = kNavCrowdPathCapacity + 1 - walked;
        std::memmove(pathResult + walked - 1, pathResult, sizeof(nmNavRef) * size_t(count));
        std::memcpy(pathResult, corridor.GetPath(), sizeof(nmNavRef) * size_t(walked - 1));
        count += walked - 1;
    }
    float target[3];
    NavCopy(target, request.targetPos);
    // A partial path, or one extended by an adjustment, ends in another polygon than targetRef.
    // The target then becomes the closest point on that last polygon.
    if (pathResult[count - 1] != request.targetRef &&
        query->ClosestPointOnPoly(pathResult[count - 1], request.targetPos, target) != kNavSuccess)
        return;
    corridor.SetPath(target, pathResult, count, (NavDetail(status) & kNavPartialResult) != 0);
    request.state = kNavRequestDone;
}

// Re-searches at most one corridor per update, the one that has waited longest, to spread the
// cost. With timers at 0.6 and 0.9 the second agent is served, and the first goes on counting and
// gets its turn later.
void nmCrowdSim::RunTopologyOptimisation(nmSimAgent** list, int n, float dt)
{
    nmSimAgent* chosen = nullptr;
    for (int i = 0; i < n; ++i)
    {
        nmSimAgent* agent = list[i];
        if (agent->state != NM_SIM_WALKING || !(agent->params.updateFlags & NM_SIM_OPTIMIZE_TOPOLOGY) ||
            agent->corridor.GetPathCount() < 3)
            continue;
        agent->topologyTimer += dt;
        if (agent->topologyTimer >= kTopologyInterval && (!chosen || agent->topologyTimer > chosen->topologyTimer))
            chosen = agent;
    }
    if (!chosen)
        return;
    // The timer restarts even if the search improved nothing, so one agent cannot hold the turn.
    chosen->corridor.OptimizeTopology(query, RefreshFilter(chosen));
    chosen->topologyTimer = 0;
}
