/*
 * Splits a node's local rotation into muscle values and moves twist along a limb without turning
 * the child bone in space. Both twist moves follow one path: BeginTwist records the rotations to
 * keep, the move rewrites slot A's rotation in pose, AlignNodeAxis restores the direction of A's
 * length axis, and EndTwist recomputes slot B's local rotation. The scratch pose is working
 * storage whose rotations along the chain are overwritten, including that of A's parent. The chain
 * helpers touch rotations and leave translation and scale alone.
 */
#include "Runtime/Animation/Lathrik/MusclesFromRotation.h"

#include <cmath>

#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Stands in for a w of exactly 0, a half turn, so the divisions by w stay finite.
const float kSmallW = 1e-6f;
// Compared with half the sine of the y angle: twice this value is about 0.999998, so the special
// case starts roughly 0.12 degrees before a quarter turn.
const float kEulerSingularity = 0.4999989867f;
const float kHalfPi = 1.57079633f;

const Axes* NodeAxes(const Skeleton& skeleton, int node)
{
    const int axes = skeleton.m_Node[node].m_AxesId;
    return axes >= 0 ? &skeleton.m_AxesArray[axes] : nullptr;
}

// The first column of the rotation matrix, which is where q takes (1, 0, 0). A quarter turn about
// z, (0, 0, 0.7071, 0.7071), gives (0, 1, 0). Needs a unit quaternion.
float4 XAxis(const float4& q)
{
    return {1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z), 2.0f * (q.x * q.z - q.w * q.y), 0.0f};
}

// Tests the sign bit, not v < 0, so a sign of -0.0 flips too, as in SetMuscleRotation.
float Signed(float v, float sign) { return std::signbit(sign) ? -v : v; }

// An angle as a muscle value: divided by the limit on its side, 0 where that limit is 0.
float LimitedMuscle(float v, float lower, float upper)
{
    // With lower = -0.5 an angle of -0.25 becomes -0.5. A limit on the wrong side of 0 leaves the
    // angle unscaled.
    if (v < 0.0f)
        return lower < 0.0f ? v / -lower : (lower > 0.0f ? v : 0.0f);
    return upper > 0.0f ? v / upper : (upper < 0.0f ? v : 0.0f);
}

float4 EulerAngles(const float4& p)
{
    const float X = p.x, Y = p.y, Z = p.z, W = p.w;
    const float t = X * Z - W * Y;
    // Near y = +-90 degrees the x and z turns share one axis and can't be told apart, so z is set
    // to 0 and x takes the whole turn. Past this test the asin argument stays inside -1..1.
    if (t >= kEulerSingularity || t <= -kEulerSingularity)
        return {std::atan2(2.0f * (W * X - Y * Z), 1.0f - 2.0f * (X * X + Z * Z)), t >= kEulerSingularity ? -kHalfPi : kHalfPi, 0.0f, 0.0f};
    return {std::atan2(2.0f * (W * X + Y * Z), 1.0f - 2.0f * (X * X + Y * Y)),
            static_cast<float>(std::asin(2.0 * (static_cast<double>(W) * Y - static_cast<double>(X) * Z))),
            std::atan2(2.0f * (W * Z + X * Y), 1.0f - 2.0f * (Y * Y + Z * Z)), 0.0f};
}

// The scratch rotations of nB relative to the parent of nA: steps shared by both twist moves.
struct TwistChain
{
    int a;
    int b;
    float4 r; // nA's local rotation before
    float4 g; // nB's rotation relative to nA's parent before
};

TwistChain BeginTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch, int slotA, int slotB)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    TwistChain chain{human.m_HumanBoneIndex[slotA], human.m_HumanBoneIndex[slotB], {}, {}};
    const int parent = skeleton.m_Node[chain.a].m_ParentId;
    // With an identity parent the chain yields rotations relative to A's parent. Later chain calls
    // of the same move rely on this value staying in scratch.
    if (parent >= 0)
        scratch.m_X[parent].q = QuatIdentity();
    SkeletonPoseLocalToGlobalRotationChain(skeleton, pose, scratch, chain.b, chain.a);
    chain.r = pose.m_X[chain.a].q;
    chain.g = scratch.m_X[chain.b].q;
    return chain;
}

// nB takes back its rotation relative to nA's parent.
void EndTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch, const TwistChain& chain)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    // A's rotation has changed, so the chain is rebuilt first to refresh B's parent. Then B's
    // recorded rotation replaces the rebuilt one, and the conversion with B as both start and stop
    // rewrites B's local rotation alone; nodes between A and B keep theirs.
    SkeletonPoseLocalToGlobalRotationChain(skeleton, pose, scratch, chain.b, chain.a);
    scratch.m_X[chain.b].q = chain.g;
    SkeletonPoseGlobalToLocalRotationChain(skeleton, scratch, pose, chain.b, chain.b);
}

bool HasTwistNodes(const Human& human, int slotA, int slotB) { return human.m_HumanBoneIndex[slotA] >= 0 && human.m_HumanBoneIndex[slotB] >= 0; }
}

float4 NodeFrameRotation(const Human& human, int node, const float4& q)
{
    const Axes* axes = NodeAxes(*human.m_Skeleton, node);
    return axes != nullptr ? QuatNormalize(QuatMul(q, axes->m_PostQ)) : q;
}

// Undoes NodeFrameRotation: the conjugate of a unit quaternion is its inverse. Nodes without axes
// pass through both unchanged.
float4 NodeRotationFromFrame(const Human& human, int node, const float4& f)
{
    const Axes* axes = NodeAxes(*human.m_Skeleton, node);
    return axes != nullptr ? QuatNormalize(QuatMul(f, QuatConj(axes->m_PostQ))) : f;
}

void SkeletonPoseLocalToGlobalRotationChain(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stopNode)
{
    const int parent = skeleton.m_Node[node].m_ParentId;
    if (parent < 0)
    {
        global.m_X[node].q = local.m_X[node].q;
        return;
    }
    // Ancestors are filled first, since the product below reads the parent's global. At stopNode
    // the recursion ends, so the global of its parent must already be valid.
    if (node != stopNode)
        SkeletonPoseLocalToGlobalRotationChain(skeleton, local, global, parent, stopNode);
    global.m_X[node].q = QuatNormalize(QuatMul(global.m_X[parent].q, local.m_X[node].q));
}

// Walks upwards, so a node reads its parent's global before that parent is written; one pose can
// therefore serve as both global and local.
void SkeletonPoseGlobalToLocalRotationChain(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stopNode)
{
    for (int n = node; n >= 0;)
    {
        const int parent = skeleton.m_Node[n].m_ParentId;
        local.m_X[n].q = parent < 0 ? global.m_X[n].q : QuatNormalize(QuatMul(QuatConj(global.m_X[parent].q), global.m_X[n].q));
        if (n == stopNode)
            break;
        n = parent;
    }
}

float4 NodeMusclesFromRotation(const Skeleton& skeleton, const SkeletonPose& pose, int node)
{
    const float4 q = pose.m_X[node].q;
    const Axes* axes = NodeAxes(skeleton, node);
    if (axes == nullptr)
    {
        // Without axes the muscles are the half-angle tangents themselves, matching
        // SetMuscleRotation, which normalizes (x, y, z, 1).
        const float w = q.w != 0.0f ? q.w : kSmallW;
        return {q.x / w, q.y / w, q.z / w, 0.0f};
    }
    // Strips the pre- and post-rotation that SetMuscleRotation wraps around the core rotation,
    // leaving the part the muscles produce.
    const float4 p = QuatNormalize(QuatMul(QuatMul(QuatConj(axes->m_PreQ), q), axes->m_PostQ));
    const float w = p.w != 0.0f ? p.w : kSmallW;
    const float a = p.x / w, b = p.y / w, c = p.z / w;
    const float4& s = axes->m_Sgn;
    const float d = 1.0f + a * a;
    float4 angles;
    switch (axes->m_Type)
    {
    case 1:
        // Solves the swing * twist product for its factors. With twist tangent 1 and swing
        // tangents (0.5, 0) the product has a = 1, b = 0.5, c = -0.5; then (b - a * c) / 2 = 0.5
        // and (c + a * b) / 2 = 0 return the swing. Case 2 has the factors in the other order,
        // which swaps the two signs.
        angles = {2.0f * std::atan(Signed(a, s.x)), 2.0f * std::atan(Signed((b - a * c) / d, s.y)), 2.0f * std::atan(Signed((c + a * b) / d, s.z)), 0.0f};
        break;
    case 2:
        angles = {2.0f * std::atan(Signed(a, s.x)), 2.0f * std::atan(Signed((b + a * c) / d, s.y)), 2.0f * std::atan(Signed((c - a * b) / d, s.z)), 0.0f};
        break;
    case 3:
        angles = EulerAngles(p);
        break;
    default:
        angles = {2.0f * std::atan(Signed(a, s.x)), 2.0f * std::atan(Signed(b, s.y)), 2.0f * std::atan(Signed(c, s.z)), 0.0f};
        break;
    }
    const float4& lower = axes->m_LowerLimit;
    const float4& upper = axes->m_UpperLimit;
    return {LimitedMuscle(angles.x, lower.x, upper.x), LimitedMuscle(angles.y, lower.y, upper.y), LimitedMuscle(angles.z, lower.z, upper.z), 0.0f};
}

float4 ShortestArc(const float4& u, const float4& v)
{
    const float4 axis = Cross3(u, v);
    // Adding the product of the lengths to the dot product gives the half-angle quaternion without
    // trigonometry. From (1, 0, 0) to (0, 1, 0) this is (0, 0, 1, 1), normalized to a quarter turn
    // about z.
    const float4 arc = QuatNormalize({axis.x, axis.y, axis.z, Dot3(u, v) + std::sqrt(Dot3(u, u) * Dot3(v, v))});
    // A zero vector or opposite ones define no arc: no turn rather than the zero rotation.
    return Dot4(arc, arc) > 0.0f ? arc : QuatIdentity();
}

void AlignNodeAxis(const Skeleton& skeleton, const float4& reference, float4& rotation, int node)
{
    const Axes* axes = NodeAxes(skeleton, node);
    if (axes == nullptr)
        return;
    const float4 a = XAxis(QuatNormalize(QuatMul(reference, axes->m_PostQ)));
    const float4 b = XAxis(QuatNormalize(QuatMul(rotation, axes->m_PostQ)));
    // The correction is multiplied on the left because both axes are expressed in the space that
    // rotation maps into.
    rotation = QuatNormalize(QuatMul(ShortestArc(b, a), rotation));
}

void DistributeTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch, int slotA, int slotB, const float4& factor)
{
    if (!HasTwistNodes(human, slotA, slotB))
        return;
    const Skeleton& skeleton = *human.m_Skeleton;
    const TwistChain chain = BeginTwist(human, pose, scratch, slotA, slotB);
    const float4 m = NodeMusclesFromRotation(skeleton, pose, chain.a);
    // Scales the first muscle alone; a twist of 0.8 with factor 0.5 leaves 0.4. Where the twist is
    // applied after the swing, this also swings the length axis, which the next call puts back.
    SetMuscleRotation(skeleton, pose, {factor.x * m.x, m.y, m.z, 0.0f}, chain.a);
    AlignNodeAxis(skeleton, chain.r, pose.m_X[chain.a].q, chain.a);
    EndTwist(human, pose, scratch, chain);
}

void DistributeLimbTwists(const Human& human, SkeletonPose& pose, SkeletonPose& scratch)
{
    // Outer pairs come before inner ones: slot 15 hands twist to 17 before it receives any from
    // 13. In reverse order, part of the upper bone's twist would be passed on to the end bone as
    // well.
    const struct
    {
        int a, b;
        const float* factor;
    } limbs[] = {
        {15, 17, &human.m_ForeArmTwist}, {13, 15, &human.m_ArmTwist}, {16, 18, &human.m_ForeArmTwist}, {14, 16, &human.m_ArmTwist},
        {3, 5, &human.m_LegTwist},       {1, 3, &human.m_UpperLegTwist}, {4, 6, &human.m_LegTwist},  {2, 4, &human.m_UpperLegTwist},
    };
    for (const auto& limb : limbs)
        DistributeTwist(human, pose, scratch, limb.a, limb.b, {*limb.factor, *limb.factor, *limb.factor, *limb.factor});
}

void RedistributeEndTwist(const Human& human, SkeletonPose& pose, SkeletonPose& scratch, int slotA, int slotB)
{
    if (!HasTwistNodes(human, slotA, slotB))
        return;
    const Skeleton& skeleton = *human.m_Skeleton;
    const TwistChain chain = BeginTwist(human, pose, scratch, slotA, slotB);
    const float4 zero = {0.0f, 0.0f, 0.0f, 0.0f};
    // Zeroing both nodes gives the neutral rotation h of B. The turn from h to B's recorded
    // rotation g is then applied to A, so A takes on B's twist; A's own earlier rotation survives
    // only as the direction of its length axis.
    SetMuscleRotation(skeleton, pose, zero, chain.a);
    SetMuscleRotation(skeleton, pose, zero, chain.b);
    SkeletonPoseLocalToGlobalRotationChain(skeleton, pose, scratch, chain.b, chain.a);
    const float4 h = scratch.m_X[chain.b].q;
    pose.m_X[chain.a].q = QuatNormalize(QuatMul(QuatMul(chain.g, QuatConj(h)), pose.m_X[chain.a].q));
    AlignNodeAxis(skeleton, chain.r, pose.m_X[chain.a].q, chain.a);
    EndTwist(human, pose, scratch, chain);
}
}
