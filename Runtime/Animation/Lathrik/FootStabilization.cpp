/*
 * Limits how far a foot goal may move from where the foot was last placed, then shifts it sideways
 * by the feet spacing. StabilizeFoot measures the goal relative to the remembered foot, turns the
 * distance and angle into speeds, and scales them down to the limits SpeedLimit derives from the
 * foot's own speed plus the root's. The limited placement goes both into the goal and back into
 * AvatarMemory, where the next call starts from it.
 */
#include "Runtime/Animation/Lathrik/FootStabilization.h"

#include <cmath>

#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
struct SpeedLimits
{
    float low;
    float high;
};
const SpeedLimits kTranslationLimits = {0.1f, 1.0f};
const SpeedLimits kRotationLimits = {0.17453292f, 1.7453293f};

// Slow motions are held still, fast ones may move twice as fast as they go.
float SpeedLimit(float speed, const SpeedLimits& limits)
{
    // Rotation limits are in radians per second. With the translation limits, 0.05 gives 0, 0.5
    // stays 0.5 and 2 becomes 4.
    if (speed <= limits.low)
        return 0.0f;
    return speed <= limits.high ? speed : 2.0f * speed;
}

// The rotation q scaled to the fraction k of its angle, about the same axis.
float4 ScaleRotation(const float4& q, float k)
{
    // q and -q are the same rotation; the form with positive w makes the scaling follow the
    // shorter arc.
    const float4 unit = q.w < 0.0f ? q * -1.0f : q;
    const float length = Length3(unit);
    if (length <= 0.0f)
        return QuatIdentity();
    const float half = 0.5f * QuatAngle(unit) * k;
    const float s = std::sin(half) / length;
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}
}

// atan2 stays accurate near zero angle and needs no clamping, unlike acos of w.
float QuatAngle(const float4& q) { return 2.0f * std::atan2(Length3(q), std::fabs(q.w)); }

void StabilizeFoot(bool left, const AvatarConstant& avatar, const AvatarInput& input, AvatarMemory& memory, const AvatarWorkspace& workspace,
                   AvatarOutput& output)
{
    HumanGoal& goal = output.pose.m_GoalArray[left ? 0 : 1];
    goal.m_WeightT = 1.0f;
    goal.m_WeightR = 1.0f;
    const float dt = input.m_DeltaTime;
    // With no time passed no speed is defined: the goal stays where the animation puts it.
    if (input.stabilizeFeet && !memory.m_FirstEval && dt > 0.0f)
    {
        xform& foot = left ? memory.m_LeftFootX : memory.m_RightFootX;
        const float footTranslationSpeed = left ? workspace.footSpeeds.x : workspace.footSpeeds.z;
        const float footRotationSpeed = left ? workspace.footSpeeds.y : workspace.footSpeeds.w;
        const xform root = InverseComposeXform(memory.m_AvatarX, workspace.avatarX);
        xform local = InverseComposeXform(foot, goal.m_X);

        const float translationLimit = SpeedLimit(footTranslationSpeed + Length3(root.t) / dt, kTranslationLimits);
        const float translationSpeed = Length3(local.t) / dt;
        // A limit of 0 scales the step to nothing, which plants the foot. At speed 3 with limit
        // 1.5 the foot covers half the distance.
        if (translationSpeed > 0.0f && translationLimit < translationSpeed)
            local.t = local.t * (translationLimit / translationSpeed);

        const float rotationLimit = SpeedLimit(footRotationSpeed + QuatAngle(root.q) / dt, kRotationLimits);
        const float rotationSpeed = QuatAngle(local.q) / dt;
        if (rotationSpeed > 0.0f && rotationLimit < rotationSpeed)
            local.q = ScaleRotation(local.q, rotationLimit / rotationSpeed);

        xform placed;
        placed.t = foot.t + QuatRotate(foot.q, local.t * foot.s);
        placed.q = QuatNormalize(QuatMul(foot.q, local.q));
        placed.s = goal.m_X.s;
        // Stored before the spacing offset below is added, so the offset does not pile up from
        // call to call.
        foot = placed;
        goal.m_X = placed;
    }
    const Human& human = *avatar.m_Human;
    float4 offset = QuatRotate(goal.m_X.q, {0.0f, 0.0f, (left ? -1.0f : 1.0f) * human.m_Scale * human.m_FeetSpacing, 0.0f});
    // The sideways shift follows the foot's rotation but must not raise or lower it.
    offset.y = 0.0f;
    offset.w = 0.0f;
    goal.m_X.t = goal.m_X.t + offset;
}
}
