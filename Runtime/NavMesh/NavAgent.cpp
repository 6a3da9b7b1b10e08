#include "Runtime/NavMesh/NavAgent.h"

#include <cmath>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/NavMesh/NavMeshManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const uint32_t kNoTarget = 0xFFFFFFFFu;
const float kPi = 3.1415927f;
const float kTwoPi = 6.2831855f;

void LogNotPlaced(const char* message)
{
    WriteLogEntry(message, 0, "", 0, kLogModeError, 0, 0);
}

nmCrowdSim* Crowd()
{
    NavMeshManager* manager = GetNavMeshManager();
    return manager ? manager->GetCrowd() : nullptr;
}
}

NavAgent::NavAgent(Tarnu::Transform* transform)
    : destination{0, 0, 0}
    , baseOffset(0)
    , angularSpeed(120)
    , heading(INFINITY)
    , stoppingDistance(0)
    , crowdIndex(-1)
    , targetRef(kNoTarget)
    , autoRepath(1)
    , state(kUpdatePosition | kUpdateRotation)
    , m_Transform(transform)
{
}

nmSimAgent* NavAgent::CrowdAgent() const
{
    nmCrowdSim* crowd = crowdIndex >= 0 ? Crowd() : nullptr;
    return crowd ? crowd->GetAgent(crowdIndex) : nullptr;
}

bool NavAgent::SetDestination(const float* position)
{
    nmSimAgent* agent = CrowdAgent();
    if (!agent)
    {
        LogNotPlaced("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.");
        return false;
    }
    nmCrowdSim* crowd = Crowd();
    nmNavRef ref = 0;
    float nearest[3];
    if (NavFailed(crowd->GetQuery()->FindNearestPoly(position, crowd->GetQueryExtents(),
                                                     crowd->GetAgentFilter(crowdIndex), &ref, nearest)) ||
        !ref)
        return false;
    if (targetRef == kNoTarget || targetRef != ref)
    {
        if (!crowd->RequestTarget(crowdIndex, ref, nearest))
            return false;
        targetRef = ref;
    }
    else if (!crowd->AdjustTarget(crowdIndex, targetRef, nearest))
        return false;
    NavCopy(destination, nearest);
    state &= uint8_t(~kStoppedOnRequest);
    return true;
}

float NavAgent::GetRemainingDistance() const
{
    const nmSimAgent* agent = CrowdAgent();
    if (!agent)
    {
        LogNotPlaced(
            "\"GetRemainingDistance\" can only be called on an active agent that has been placed on a NavMesh.");
        return INFINITY;
    }
    const int n = agent->cornerCount;
    if (n > 0)
    {
        if (!(agent->cornerFlags[n - 1] & kNavStraightPathEnd))
            return INFINITY;
        return NavDist(agent->position, &agent->cornerVerts[(n - 1) * 3]);
    }
    if (agent->corridor.GetPathCount() == 1)
        return NavDist(agent->position, agent->corridor.GetTarget());
    return INFINITY;
}

void NavAgent::ResetPath()
{
    if (!CrowdAgent())
    {
        LogNotPlaced("\"ResetPath\" can only be called on an active agent that has been placed on a NavMesh.");
        return;
    }
    Crowd()->ResetTarget(crowdIndex);
    state &= uint8_t(~(kStopping | kStoppedOnRequest));
    targetRef = kNoTarget;
}

bool NavAgent::HasPath() const
{
    const nmSimAgent* agent = CrowdAgent();
    if (!agent || targetRef == kNoTarget)
        return false;
    return agent->cornerCount > 0 || agent->corridor.GetPathCount() > 1;
}

bool NavAgent::IsPathValid() const
{
    const nmSimAgent* agent = CrowdAgent();
    return agent && (agent->corridor.GetFlags() & kNavCorridorValid);
}

bool NavAgent::IsPathPartial() const
{
    const nmSimAgent* agent = CrowdAgent();
    return agent && (agent->corridor.GetFlags() & kNavCorridorPartial);
}

bool NavAgent::IsPathStale() const
{
    const nmSimAgent* agent = CrowdAgent();
    if (!agent)
        return false;
    const int32_t stamp = agent->corridor.GetMeshStamp();
    return stamp == 0 || stamp != Crowd()->GetQuery()->GetMesh()->stamp;
}

bool NavAgent::IsCrossingBridge() const
{
    const nmSimAgent* agent = CrowdAgent();
    return agent && agent->state == NM_SIM_CROSSING;
}

void NavAgent::UpdateState(float dt)
{
    const float remaining = GetRemainingDistance();
    UpdateStopping(remaining);
    if (autoRepath & 1)
        AutoRepath(remaining);
    UpdateTransform(dt);
}

void NavAgent::UpdateStopping(float remaining)
{
    if (stoppingDistance > remaining && HasPath())
        state |= kStopping;
    else
        state &= uint8_t(~kStopping);
    if (!(state & kStoppedOnRequest))
        state &= uint8_t(~kRotationHeld);
    if (state & (kStopping | kStoppedOnRequest))
        Crowd()->SetAgentStopped(crowdIndex);
    else
        Crowd()->ClearAgentStopped(crowdIndex);
}

void NavAgent::AutoRepath(float remaining)
{
    const nmSimAgent* agent = CrowdAgent();
    const bool replan = !IsPathValid() || (!IsCrossingBridge() && IsPathPartial() && IsPathStale() &&
                                           remaining <= agent->params.radius);
    if (!replan)
        return;
    float target[3];
    NavCopy(target, destination);
    ResetPath();
    SetDestination(target);
}

void NavAgent::UpdateTransform(float dt)
{
    if (!m_Transform)
        return;
    const nmSimAgent* agent = CrowdAgent();
    if (state & kUpdatePosition)
    {
        Vector3f base = m_Transform->TransformPoint(Vector3f(0, -baseOffset, 0));
        Vector3f current = m_Transform->GetWorldPosition();
        m_Transform->SetWorldPosition(Vector3f(agent->position[0] - base.x + current.x,
                                               agent->position[1] - base.y + current.y,
                                               agent->position[2] - base.z + current.z));
    }
    if ((state & kUpdateRotation) && !(state & kRotationHeld))
        UpdateRotation(dt);
}

void NavAgent::UpdateRotation(float dt)
{
    if (std::isinf(heading))
        heading = QuaternionToEuler(m_Transform->GetWorldRotation()).y;
    const float* v = CrowdAgent()->velocity;
    const float speedSq = v[0] * v[0] + v[2] * v[2];
    if (speedSq > 0.001f)
    {
        float delta = std::atan2(v[0], v[2]) - heading;
        delta -= std::floor(delta / kTwoPi) * kTwoPi;
        if (delta > kPi)
            delta -= kTwoPi;
        const float turn = std::fabs(delta);
        const float maxStep = std::fmin(angularSpeed / 360.0f * 2 * kPi, turn * (std::sqrt(speedSq) + 1)) * dt;
        heading += std::fmin(maxStep, turn) * (delta >= 0 ? 1.0f : -1.0f);
    }
    m_Transform->SetWorldRotation(Quaternionf(0, std::sin(heading / 2), 0, std::cos(heading / 2)));
}
