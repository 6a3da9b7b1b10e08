/*
 * Copies poses, converts them between local and global space and turns muscle values into node
 * rotations, all in storage the caller supplies. The conversions rely on a parent being finished
 * before its children: the whole-skeleton pass gets this from the node order, the chain version
 * from recursion. SetMuscleRotation goes from muscle value to limited angle, to half-angle
 * tangent, to quaternion, and finally into the node's own frame.
 */
#include "Runtime/Animation/Lathrik/PoseOperations.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Copies the bytes to get exactly the given bit pattern without breaking the aliasing rules.
float FloatFromBits(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

const float kTangentLow = FloatFromBits(0xBFC90FD3u);
const float kTangentHigh = FloatFromBits(0x3FC90FE3u);
const float kTangentC1 = FloatFromBits(0xBDC42983u);
const float kTangentC2 = FloatFromBits(0xBEDBB51Eu);
const float kTangentC3 = FloatFromBits(0x3C1F166Du);
const float kHalfSqrt2 = FloatFromBits(0x3F3504F7u);

// The angle of a muscle value between the axis limits.
float LimitedAngle(float value, float lower, float upper)
{
    // The limit acts as a magnitude, so the value's sign is kept: -0.5 with lower = -0.8 gives
    // -0.4. A limit on the wrong side of 0 passes the value through as the angle.
    if (value < 0.0f)
        return lower < 0.0f ? value * -lower : (lower > 0.0f ? value : 0.0f);
    return upper > 0.0f ? value * upper : (upper < 0.0f ? value : 0.0f);
}

// Axis is 0, 1 or 2 and indexes from q.x, so x, y and z must lie next to each other in float4.
float4 AxisAngle(float angle, int axis)
{
    float4 q = {0.0f, 0.0f, 0.0f, std::cos(angle * 0.5f)};
    (&q.x)[axis] = std::sin(angle * 0.5f);
    return q;
}
}

void ResetHandPose(HandPose& pose) { pose = HandPose(); }

void ResetHumanPose(HumanPose& pose) { pose = HumanPose(); }

void CopyHandPose(const HandPose& source, HandPose& destination)
{
    std::copy(source.m_DoFArray, source.m_DoFArray + HandPose::kDoFCount, destination.m_DoFArray);
}

void CopyHumanPose(HumanPose& destination, const HumanPose& source, bool musclesOnly)
{
    if (!musclesOnly)
    {
        destination.m_RootX = source.m_RootX;
        for (int i = 0; i < HumanPose::kGoalCount; ++i)
            destination.m_GoalArray[i].m_X = source.m_GoalArray[i].m_X;
    }
    std::copy(source.m_DoFArray, source.m_DoFArray + HumanPose::kDoFCount, destination.m_DoFArray);
    CopyHandPose(source.m_LeftHandPose, destination.m_LeftHandPose);
    CopyHandPose(source.m_RightHandPose, destination.m_RightHandPose);
}

void CopySkeletonPose(const SkeletonPose& source, SkeletonPose& destination)
{
    // The counts may differ; destination nodes past the shorter count keep their transforms.
    const uint32_t count = std::min(source.m_Count, destination.m_Count);
    if (count > 0)
        std::memcpy(static_cast<void*>(destination.m_X.Get()), source.m_X.Get(), sizeof(xform) * count);
}

void SkeletonPoseLocalToGlobal(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global)
{
    if (skeleton.m_Count == 0)
        return;
    const SkeletonNode* nodes = skeleton.m_Node.Get();
    const xform* l = local.m_X.Get();
    xform* g = global.m_X.Get();
    g[0] = l[0];
    // One forward pass is enough because a parent's index is below its children's, so g[parent] is
    // ready when read.
    for (uint32_t i = 1; i < skeleton.m_Count; ++i)
        g[i] = nodes[i].m_ParentId < 0 ? l[i] : ComposeXform(g[nodes[i].m_ParentId], l[i]);
}

void SkeletonPoseLocalToGlobalChain(const Skeleton& skeleton, const SkeletonPose& local, SkeletonPose& global, int node, int stopNode)
{
    const int parent = skeleton.m_Node[node].m_ParentId;
    if (parent < 0)
    {
        global.m_X[node] = local.m_X[node];
        return;
    }
    // The recursion climbs to stopNode or a root and composes on the way back down.
    if (node != stopNode)
        SkeletonPoseLocalToGlobalChain(skeleton, local, global, parent, stopNode);
    global.m_X[node] = ComposeXform(global.m_X[parent], local.m_X[node]);
}

void SkeletonPoseGlobalToLocalChain(const Skeleton& skeleton, const SkeletonPose& global, SkeletonPose& local, int node, int stopNode)
{
    for (int n = node; n >= 0;)
    {
        const int parent = skeleton.m_Node[n].m_ParentId;
        // The parent's global is read before the loop moves up and writes that parent, so
        // converting in place works.
        local.m_X[n] = parent < 0 ? global.m_X[n] : InverseComposeXform(global.m_X[parent], global.m_X[n]);
        if (n == stopNode)
            break;
        n = parent;
    }
}

float HalfAngleTangent(float h)
{
    // Keeps the input within the range meant for the rational approximation below, which grows
    // steeply near its ends. At h = 0.5 it gives about 0.546.
    h = std::min(std::max(h, kTangentLow), kTangentHigh);
    const float h2 = h * h;
    return (h + kTangentC1 * h2 * h) / (1.0f + kTangentC2 * h2 + kTangentC3 * h2 * h2);
}

void SetMuscleRotation(const Skeleton& skeleton, SkeletonPose& pose, const float4& muscles, int node)
{
    const int axesIndex = skeleton.m_Node[node].m_AxesId;
    float4 q;
    // The values act as half-angle tangents: (1, 0, 0) becomes (0.7071, 0, 0, 0.7071), a quarter
    // turn about x.
    if (axesIndex < 0)
        q = QuatNormalize({muscles.x, muscles.y, muscles.z, 1.0f});
    else
    {
        const Axes& axes = skeleton.m_AxesArray[axesIndex];
        float4 core;
        // The rightmost factor acts first, so the turns go x, then y, then z.
        if (axes.m_Type == 3)
            core = QuatMul(QuatMul(AxisAngle(muscles.z, 2), AxisAngle(muscles.y, 1)), AxisAngle(muscles.x, 0));
        else
        {
            const float* v = &muscles.x;
            const float* lower = &axes.m_LowerLimit.x;
            const float* upper = &axes.m_UpperLimit.x;
            const float* sign = &axes.m_Sgn.x;
            float t[3];
            for (int k = 0; k < 3; ++k)
            {
                // A value of 1 with upper limit 1 is an angle of 1 radian, hence a tangent of
                // about 0.546 for its half.
                t[k] = HalfAngleTangent(LimitedAngle(v[k], lower[k], upper[k]) * 0.5f);
                if (std::signbit(sign[k]))
                    t[k] = -t[k];
            }
            // A half-angle tangent beside w = 1 becomes a unit quaternion once normalized. The
            // product order below must match the cases in NodeMusclesFromRotation, which undo it.
            const float4 swing = QuatNormalize({0.0f, t[1], t[2], 1.0f});
            const float4 twist = QuatNormalize({t[0], 0.0f, 0.0f, 1.0f});
            if (axes.m_Type == 1)
                core = QuatMul(swing, twist);
            else if (axes.m_Type == 2)
                core = QuatMul(twist, swing);
            else
                core = QuatNormalize({t[0], t[1], t[2], 1.0f});
        }
        // The core acts in the axes' frame; pre- and post-rotation carry it into the node's local
        // space.
        q = QuatNormalize(QuatMul(QuatMul(axes.m_PreQ, core), QuatConj(axes.m_PostQ)));
    }
    pose.m_X[node].q = q;
}

float4 FixedOrientation(int index)
{
    switch (index)
    {
    case 0:
    case 1: return {0.5f, -0.5f, 0.5f, 0.5f};
    case 2: return {kHalfSqrt2, 0.0f, kHalfSqrt2, 0.0f};
    // Takes index 3 and also whatever lies outside 0 to 2.
    default: return {0.0f, kHalfSqrt2, 0.0f, kHalfSqrt2};
    }
}
}
