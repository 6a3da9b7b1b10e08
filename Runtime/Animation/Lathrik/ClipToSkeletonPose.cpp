/*
 * Turns the sampled values of one clip into a full avatar pose. Each bound curve writes one float
 * of a node and marks it in the node mask; the mask then decides which components are kept and
 * which come from the default pose. Next the root transform is divided out at the root motion
 * node, and last a looping clip gets a correction that grows with normalised time. The loop start
 * and stop poses pass through the same steps, so that their difference is taken in the same space
 * as the pose.
 */
#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"

#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Treats the xform as consecutive floats from t.x: 0-3 is t, 4-7 is q and 8-11 is s, so component
// 5 is q.y.
float& Component(xform& x, int32_t c) { return (&x.t.x)[c]; }

float4 Select(const float4& chosen, const float4& fallback, uint32_t bits)
{
    return {(bits & 1u) ? chosen.x : fallback.x, (bits & 2u) ? chosen.y : fallback.y, (bits & 4u) ? chosen.z : fallback.z,
            (bits & 8u) ? chosen.w : fallback.w};
}

// Components the mask marks from x, the others (and t.w, s.w) from the default.
void SelectComponents(xform& x, const xform& fallback, uint32_t mask)
{
    x.t = Select(x.t, fallback.t, mask & 7u);
    // Mixing curve and default components rarely gives unit length, hence the normalisation.
    x.q = QuatNormalize(Select(x.q, fallback.q, (mask >> 4) & 15u));
    x.s = Select(x.s, fallback.s, (mask >> 8) & 7u);
}

void Reroot(const Skeleton& skeleton, SkeletonPose& pose, SkeletonPose& global, int root, const xform& rootX)
{
    // Takes the root node's global transform before node 0 changes. The second pass starts at root
    // - 1 and so leaves that value alone, and the root's new local transform is then solved
    // against the parents placed under rootX.
    SkeletonPoseLocalToGlobalChain(skeleton, pose, global, root, 0);
    pose.m_X[0] = rootX;
    SkeletonPoseLocalToGlobalChain(skeleton, pose, global, root - 1, 0);
    SkeletonPoseGlobalToLocalChain(skeleton, global, pose, root, root);
    pose.m_X[0] = xform();
}
}

void WriteClipToSkeletonPose(const AvatarConstant& avatar, SkeletonPose& pose, SkeletonPose& globalScratch, uint32_t* nodeMask,
                             SkeletonPose& loopStartPose, SkeletonPose& loopStopPose, const SkeletonPose& defaultPose,
                             const ClipMuscleConstant& constant, const ClipOutput& output, const ClipMemory& memory)
{
    const Clip& clip = *constant.m_Clip;
    const uint32_t curves = ClipCurveCount(clip);
    const ValueArray* values = output.clipValues != nullptr ? output.clipValues->m_Values : nullptr;
    const uint32_t valueCount = values != nullptr ? values->m_FloatCount : 0;
    const bool loop = constant.m_LoopBlend;
    xform* p = pose.m_X.Get();
    xform* b = loopStartPose.m_X.Get();
    xform* c = loopStopPose.m_X.Get();
    for (uint32_t k = 0; k < curves && memory.curveTargets != nullptr; ++k)
    {
        const CurveTarget target = memory.curveTargets[k];
        // Bound components are 0-2, 4-7 and 8-10 of a node of the pose; anything else is unbound.
        if (target.node < 0 || static_cast<uint32_t>(target.node) >= pose.m_Count || target.component < 0 || target.component > 10 ||
            ((kNodeMaskComponents >> target.component) & 1u) == 0 || k >= valueCount)
            continue;
        const int32_t i = target.node;
        // Component 5 sets bits 5, 17 and 25. Bits are only added, so component bits already set
        // on entry make the pose's existing content count as animated.
        nodeMask[i] |= (1u << target.component) | (1u << (target.component + 12)) | kNodeMaskWrittenByLayer;
        Component(p[i], target.component) = values->m_FloatValues[k];
        if (loop && k < constant.m_ValueArrayDeltaCount)
        {
            Component(b[i], target.component) = constant.m_ValueArrayDelta[k].m_Start;
            Component(c[i], target.component) = constant.m_ValueArrayDelta[k].m_Stop;
        }
    }
    const int32_t root = avatar.m_RootMotionBoneIndex;
    const xform* d = defaultPose.m_X.Get();
    for (uint32_t i = 0; i < pose.m_Count; ++i)
    {
        // Nodes before the root motion node fall back to the default pose, and with their
        // component bits gone the loop correction passes them by too.
        if (static_cast<int32_t>(i) < root)
            nodeMask[i] &= ~kNodeMaskComponents;
        SelectComponents(p[i], d[i], nodeMask[i]);
        if (loop)
        {
            SelectComponents(b[i], d[i], nodeMask[i]);
            SelectComponents(c[i], d[i], nodeMask[i]);
        }
    }
    if (root >= 1)
    {
        const Skeleton& skeleton = *avatar.m_AvatarSkeleton;
        Reroot(skeleton, pose, globalScratch, root, output.rootX);
        if (loop)
        {
            Reroot(skeleton, loopStartPose, globalScratch, root, output.startX);
            Reroot(skeleton, loopStopPose, globalScratch, root, output.stopX);
        }
    }
    if (!loop || pose.m_Count == 0)
        return;
    // At 0 nothing changes; at 1 the whole start-stop difference is added. With start 2, stop 5
    // and a sample of 5 at the end, 5 + (2 - 5) * 1 = 2, the start value again.
    const float u = output.normalizedTime;
    for (uint32_t i = 0; i < pose.m_Count; ++i)
    {
        const uint32_t mask = nodeMask[i];
        if (mask & 0x7u)
            p[i].t = p[i].t + (b[i].t - c[i].t) * u;
        if (mask & 0xF0u)
        {
            // dq leads from the stop to the start rotation. Scaling x, y and z but not w, then
            // normalising, gives a part of it: 90 degrees at u = 0.5 becomes about 53.
            const float4 dq = QuatMul(QuatConj(c[i].q), b[i].q);
            p[i].q = QuatMul(p[i].q, QuatNormalize({dq.x * u, dq.y * u, dq.z * u, dq.w}));
        }
        if (mask & 0x700u)
            p[i].s = p[i].s * Pow4(b[i].s / c[i].s, u);
    }
}
}
