/*
 * Aims the spine, chest, neck, head and eyes at a target in that order, then solves the limb goals
 * on the result. A turn writes a node's global rotation and carries it into the local pose, but
 * the bones below keep their old globals, so each stage rebuilds the chain it is about to read.
 * The target is clamped once, before any bone turns, and the stages share it through LookAt.
 */
#include "Runtime/Animation/Lathrik/HumanIK.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Animation/Lathrik/LimbGoalSolve.h"
#include "Runtime/Animation/Lathrik/MusclesFromRotation.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"
#include "Runtime/Math/MathUtility.h"

namespace lathrik
{
namespace
{
const int kSpineSlot = 7;
const int kChestSlot = 8;
const int kNeckSlot = 9;
const int kHeadSlot = 10;
const int kLeftEyeSlot = 21;
const int kRightEyeSlot = 22;
const float4 kHeadAxis = {0.0f, 1.0f, 0.0f, 0.0f};
const float4 kEyeAxis = {-1.0f, 0.0f, 0.0f, 0.0f};

float4 Splat(float v) { return {v, v, v, v}; }

struct LookAt
{
    const Human& human;
    SkeletonPose& local;
    SkeletonPose& global;
    float4 target;
    int spine;
    int head;

    const xform& Head() const { return global.m_X[head]; }
    // The point between the eyes of the current head, or the head itself without both eyes.
    float4 EyeCentre() const
    {
        // Takes the eye offsets from the default pose, so animated eye rotations don't shift the
        // centre; the head's current scale, rotation and position then carry it into global space.
        const int left = human.m_HumanBoneIndex[kLeftEyeSlot];
        const int right = human.m_HumanBoneIndex[kRightEyeSlot];
        const xform& h = Head();
        if (left < 0 || right < 0)
            return h.t;
        const SkeletonPose& defaults = *human.m_SkeletonPose;
        const float4 middle = (defaults.m_X[left].t + defaults.m_X[right].t) * 0.5f;
        return h.t + QuatRotate(h.q, h.s * middle);
    }
    // Updates node alone in both poses. Refresh the chain below it with
    // SkeletonPoseLocalToGlobalChain before reading a descendant's global transform.
    void Turn(int node, const float4& origin, const float4& frame, const float4& axis, float w)
    {
        xform& g = global.m_X[node];
        const float4 r = AimRotation(g.t, origin, frame, axis, target, Splat(w));
        g.q = QuatNormalize(QuatMul(r, g.q));
        SkeletonPoseGlobalToLocalRotationChain(*human.m_Skeleton, global, local, node, node);
    }
    // Swings node about its own position, yet aims along the head's facing, so that turning the
    // spine, chest or neck brings the head's line of sight onto the target.
    void TurnTowardsHead(int node, const float4& origin, float w) { Turn(node, origin, NodeFrameRotation(human, head, Head().q), kHeadAxis, w); }
};
}

// Only weight.z is read. Scaling x, y and z but not w scales the tangent of the half angle, not
// the angle: a 90 degree arc at weight 0.5 becomes about 53 degrees, not 45.
float4 AimRotation(const float4& pivot, const float4& origin, const float4& frame, const float4& axis, const float4& target, const float4& weight)
{
    const float length = Length3(target - origin);
    const float4 u = origin - QuatRotate(frame, axis) * length - pivot;
    const float4 v = target - pivot;
    const float4 c = ShortestArc(u, v);
    return QuatNormalize({weight.z * c.x, weight.z * c.y, weight.z * c.z, c.w});
}

float4 ClampLookAtTarget(const float4& target, const float4& centre, const float4& f, float k)
{
    const float4 d = target - centre;
    float4 r = ShortestArc(f, d);
    // Both signs are the same rotation; a non-negative w makes it the cosine of half the angle,
    // comparable with c below.
    if (r.w < 0.0f)
        r = r * -1.0f;
    const float c = std::cos(0.5f * (1.0f - k) * 180.0f * 0.0174532924f);
    // Since r.w is not negative, c is positive here and the division is defined. The pull grows
    // beyond the limit: with k = 0.5 the limit is 90 degrees and c is 0.707, a target 120 degrees
    // off (r.w = 0.5) comes back to about 75, and one directly behind ends up straight ahead.
    if (c > r.w)
    {
        const float s = r.w / c;
        r = {r.x * s, r.y * s, r.z * s, c + (1.0f - s) * (1.0f - c)};
    }
    const float4 v = {r.x, r.y, r.z, 0.0f};
    const float4 turned = f * (2.0f * r.w * r.w - 1.0f) + v * (2.0f * Dot3(v, f)) + Cross3(v, f) * (2.0f * r.w);
    float4 result = centre + turned;
    result.w = target.w;
    return result;
}

void SolveHumanIK(const Human& human, const HumanPose& pose, SkeletonPose& local, SkeletonPose& global, SkeletonPose& scratch)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    const int32_t* slots = human.m_HumanBoneIndex;
    const float k = Clamp01(pose.m_LookAtWeight.x);
    const float body = Clamp01(pose.m_LookAtWeight.y);
    const float headWeight = Clamp01(pose.m_LookAtWeight.z);
    const float eyes = Clamp01(pose.m_LookAtWeight.w);
    // Look-at aims from the spine to the head; both are required for it.
    if (slots[kSpineSlot] >= 0 && slots[kHeadSlot] >= 0)
    {
        LookAt look{human, local, global, pose.m_LookAtPosition, slots[kSpineSlot], slots[kHeadSlot]};
        if (k > 0.0f)
        {
            const float4 qh = NodeFrameRotation(human, look.head, look.Head().q);
            const float4 centre = look.EyeCentre();
            // The forward vector is as long as the target is far, because the clamped target is
            // placed by rotating this vector about the centre.
            const float4 f = QuatRotate(qh, {0.0f, -Length3(look.target - centre), 0.0f, 0.0f});
            look.target = ClampLookAtTarget(look.target, centre, f, k);
        }
        const int chest = slots[kChestSlot];
        if (body > 0.0f)
        {
            // With a chest, the spine takes half the body weight and the chest then aims at the
            // full weight from where the spine left it. Without one, the spine takes it all.
            look.TurnTowardsHead(look.spine, look.Head().t, chest >= 0 ? 0.5f * body : body);
            if (chest >= 0)
            {
                SkeletonPoseLocalToGlobalChain(skeleton, local, global, look.head, look.spine);
                look.TurnTowardsHead(chest, look.Head().t, body);
            }
        }
        if (headWeight > 0.0f)
        {
            SkeletonPoseLocalToGlobalChain(skeleton, local, global, look.head, look.spine);
            if (slots[kNeckSlot] >= 0)
                look.TurnTowardsHead(slots[kNeckSlot], look.EyeCentre(), 0.5f * headWeight);
            // Each pass turns the head only partly and moves the eye centre, so the aim is
            // repeated from the refreshed pose. At headWeight = 0.5 a pass has weight 0.25, and
            // three leave roughly 0.42 of a small angle.
            for (int i = 0; i < 3; ++i)
            {
                look.TurnTowardsHead(look.head, look.EyeCentre(), headWeight * headWeight);
                SkeletonPoseLocalToGlobalChain(skeleton, local, global, look.head, look.head);
            }
        }
        if (eyes > 0.0f)
            for (int slot : {kLeftEyeSlot, kRightEyeSlot})
            {
                const int eye = slots[slot];
                if (eye < 0)
                    continue;
                SkeletonPoseLocalToGlobalChain(skeleton, local, global, eye, look.spine);
                // The origin is the eye itself, so pivot and origin coincide and only the
                // direction to the target matters.
                look.Turn(eye, global.m_X[eye].t, NodeFrameRotation(human, eye, global.m_X[eye].q), kEyeAxis, eyes);
            }
    }
    // Runs even without a spine or head, and after the look-at, whose spine and chest turns move
    // the bones that hang from them.
    SolveLimbPositionGoals(human, pose, local, global);
    SolveLimbRotationGoals(human, pose, local, global, scratch);
}
}
