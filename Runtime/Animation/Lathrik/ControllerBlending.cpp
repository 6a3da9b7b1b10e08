/*
 * Folds the layers of a controller into the avatar output in one forward pass.
 * BlendControllerLayers clears the frame's motion, puts the clip-driven parameters back to their
 * defaults, then evaluates a layer into one shared scratch state and blends it in before the next
 * layer reuses that state. Two bits per node in the workspace's node mask tell what a layer may
 * touch and what it has written, while a 64-bit mask makes the selection for human poses. The
 * blend and add helpers change their destination in place, so the order of the layers matters.
 */
#include "Runtime/Animation/Lathrik/ControllerBlending.h"

#include <algorithm>

#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/LayerEvaluation.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/RootMotion.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Muscle n sits at bit 1 + n, so muscles fill bits 1 to 52, goals 53 to 56 and the hands 57 and
// 58. These positions must stay in step with kFullHumanPoseMask, which has exactly those 59 bits
// set.
const int kRootBit = 0;
const int kFirstMuscleBit = 1;
const int kFirstGoalBit = 53;
const int kLeftHandBit = 57;
const int kRightHandBit = 58;

bool Has(uint64_t mask, int bit) { return ((mask >> bit) & 1u) != 0; }

// A null flag array selects every entry.
bool Selected(const bool* flags, uint32_t i) { return flags == nullptr || (flags[i] & 1) != 0; }

// Calls f (destination muscle, source muscle) for each muscle the mask selects.
template<class F>
void ForSelectedMuscles(HumanPose& destination, const HumanPose& source, uint64_t mask, F f)
{
    for (int n = 0; n < HumanPose::kDoFCount; ++n)
        if (Has(mask, kFirstMuscleBit + n))
            f(destination.m_DoFArray[n], source.m_DoFArray[n]);
    for (int i = 0; i < HandPose::kDoFCount; ++i)
    {
        // One bit stands for a whole hand, so its finger muscles are taken or left together.
        if (Has(mask, kLeftHandBit))
            f(destination.m_LeftHandPose.m_DoFArray[i], source.m_LeftHandPose.m_DoFArray[i]);
        if (Has(mask, kRightHandBit))
            f(destination.m_RightHandPose.m_DoFArray[i], source.m_RightHandPose.m_DoFArray[i]);
    }
}

// Calls f (destination transform, source transform) for the root and the goals the mask selects.
template<class F>
void ForSelectedTransforms(HumanPose& destination, const HumanPose& source, uint64_t mask, F f)
{
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        if (Has(mask, kFirstGoalBit + g))
            f(destination.m_GoalArray[g].m_X, source.m_GoalArray[g].m_X);
    if (Has(mask, kRootBit))
        f(destination.m_RootX, source.m_RootX);
}

// The cast comes before the shift because shifting a 32-bit value by 32 is undefined.
uint64_t LayerHumanMask(const LayerConstant& layer) { return layer.m_BodyMask[0] | (static_cast<uint64_t>(layer.m_BodyMask[1]) << 32); }

// Sets or clears the layer bit of the nodes the mask lists. A node it does not list keeps the bit
// it had after the layer before.
void ApplyLayerSkeletonMask(const SkeletonMask* mask, uint32_t* nodeMask, uint32_t nodes)
{
    if (mask == nullptr)
    {
        for (uint32_t i = 0; i < nodes; ++i)
            nodeMask[i] |= kNodeMaskInLayerMask;
        return;
    }
    for (uint32_t e = 0; e < mask->m_Count; ++e)
    {
        const SkeletonMaskElement& element = mask->m_Data[e];
        if (element.m_Index >= nodes)
            continue;
        // The weight acts as a switch: 0.2 and 1 both let the node in fully, 0 shuts it out.
        if (element.m_Weight > 0.0f)
            nodeMask[element.m_Index] |= kNodeMaskInLayerMask;
        else
            nodeMask[element.m_Index] &= ~kNodeMaskInLayerMask;
    }
}

// Rebuilds the one scratch state that the layers share, so nothing of the previous layer's motion
// stays in it. The returned reference holds this layer's result only until the next call.
BlendingState& PrepareLayerState(AvatarWorkspace& workspace)
{
    LayerBlendingScratch& scratch = *workspace.layerScratch;
    new (&scratch.state) BlendingState;
    ResetHumanPose(scratch.pose);
    scratch.state.m_Pose.Set(&scratch.pose);
    scratch.state.m_SkeletonPose.Set(workspace.layerSkeletonPose);
    return scratch.state;
}

// The generic root motion node takes part when this layer drives it inside its mask.
bool GenericRootTakesPart(const AvatarConstant& avatar, const uint32_t* nodeMask)
{
    // The index -1 means there is no such bone and must be ruled out before it is used on
    // nodeMask.
    const int32_t root = avatar.m_RootMotionBoneIndex;
    return root != -1 && (nodeMask[root] & kNodeMaskComponents) != 0 && (nodeMask[root] & kNodeMaskInLayerMask) != 0;
}
}

// Scale is blended geometrically: from 1 to 4 at w = 0.5 it gives 2, where a linear blend would
// give 2.5.
xform InterpolateXform(const xform& a, const xform& b, float w)
{
    xform r;
    r.t = a.t + (b.t - a.t) * w;
    // q and -q are the same rotation, so b is negated when the two lie on opposite hemispheres;
    // otherwise the sum would turn the long way round or come close to zero length before
    // normalizing.
    const float4 c = Dot4(a.q, b.q) < 0.0f ? b.q * -1.0f : b.q;
    r.q = QuatNormalize(a.q + (c - a.q) * w);
    r.s = Pow4(a.s, 1.0f - w) * Pow4(b.s, w);
    return r;
}

xform PartialXform(const xform& x, float w)
{
    xform r;
    r.t = x.t * w;
    // With w of the quaternion kept, the tangent of the half angle is what gets scaled. A 90
    // degree turn at 0.5 has half-angle tangent 0.5 and becomes about 53 degrees, not 45.
    r.q = QuatNormalize({x.q.x * w, x.q.y * w, x.q.z * w, x.q.w});
    r.s = Pow4(x.s, w);
    return r;
}

// Runs once per frame before the layers. Later layers add to these values, so without the reset
// their contributions would pile up from frame to frame. The flags must be present here, unlike in
// the two functions below.
void ResetAdditionalValues(ValueArray& values, const ValueArrayConstant& constant, const ValueArray& defaults, const bool* flags)
{
    for (uint32_t i = 0; i < constant.m_Count; ++i)
    {
        const uint32_t index = constant.m_ValueArray[i].m_Index;
        if ((flags[i] & 1) && index < values.m_FloatCount && index < defaults.m_FloatCount)
            values.m_FloatValues[index] = defaults.m_FloatValues[index];
    }
}

void LerpFloatValues(const ValueArrayConstant& constant, ValueArray& destination, const ValueArray& source, float weight, const float* weights,
                     const bool* flags)
{
    for (uint32_t i = 0; i < constant.m_Count; ++i)
    {
        const ValueConstant& entry = constant.m_ValueArray[i];
        if (!Selected(flags, i) || entry.m_Type != kFloatType || entry.m_Index >= destination.m_FloatCount || entry.m_Index >= source.m_FloatCount)
            continue;
        // Weights and flags are indexed by the entry i, the value arrays by the entry's m_Index.
        // With a stored 2, a source of 6, weight 1 and an entry weight of 0.25, f is 0.25 and the
        // result is 2 * 0.75 + 6 * 0.25 = 3.
        const float f = weight * (weights != nullptr ? weights[i] : 1.0f);
        float& d = destination.m_FloatValues[entry.m_Index];
        d = d * (1.0f - f) + source.m_FloatValues[entry.m_Index] * f;
    }
}

void AddFloatValues(const ValueArrayConstant& constant, ValueArray& destination, const ValueArray& source, float weight, const float* weights,
                    const bool* flags)
{
    for (uint32_t i = 0; i < constant.m_Count; ++i)
    {
        const ValueConstant& entry = constant.m_ValueArray[i];
        if (!Selected(flags, i) || entry.m_Type != kFloatType || entry.m_Index >= destination.m_FloatCount || entry.m_Index >= source.m_FloatCount)
            continue;
        // Nothing is taken from the old value: a stored 2 with a source of 6, weight 0.5 and entry
        // weight 0.25 becomes 2.75.
        destination.m_FloatValues[entry.m_Index] += weight * source.m_FloatValues[entry.m_Index] * (weights != nullptr ? weights[i] : 1.0f);
    }
}

// Overwrites the destination's muscles, goals and root completely: what the mask leaves out
// becomes zero or a default transform, not the earlier content. The shortcut compares the whole
// mask, so one with extra bits above 58 takes the element path.
void CopyHumanPoseMasked(HumanPose& destination, const HumanPose& source, uint64_t mask)
{
    if (mask == kFullHumanPoseMask)
    {
        CopyHumanPose(destination, source, false);
        return;
    }
    for (int n = 0; n < HumanPose::kDoFCount; ++n)
        destination.m_DoFArray[n] = Has(mask, kFirstMuscleBit + n) ? source.m_DoFArray[n] : 0.0f;
    for (int i = 0; i < HandPose::kDoFCount; ++i)
    {
        destination.m_LeftHandPose.m_DoFArray[i] = Has(mask, kLeftHandBit) ? source.m_LeftHandPose.m_DoFArray[i] : 0.0f;
        destination.m_RightHandPose.m_DoFArray[i] = Has(mask, kRightHandBit) ? source.m_RightHandPose.m_DoFArray[i] : 0.0f;
    }
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        destination.m_GoalArray[g].m_X = Has(mask, kFirstGoalBit + g) ? source.m_GoalArray[g].m_X : xform();
    destination.m_RootX = Has(mask, kRootBit) ? source.m_RootX : xform();
}

void BlendHumanPose(HumanPose& destination, const HumanPose& source, float w, uint64_t mask)
{
    // Written as a negated test so that a NaN weight is turned away along with zero and negative
    // ones.
    if (!(w > 0.0f))
        return;
    // From w = 1 upwards the source is copied exactly, so a weight above 1 does not extrapolate.
    ForSelectedMuscles(destination, source, mask, [w](float& d, float s) { d = w < 1.0f ? d * (1.0f - w) + s * w : s; });
    ForSelectedTransforms(destination, source, mask, [w](xform& d, const xform& s) { d = w < 1.0f ? InterpolateXform(d, s, w) : s; });
}

void AddHumanPose(HumanPose& destination, const HumanPose& source, float w, uint64_t mask)
{
    if (!(w > 0.0f))
        return;
    ForSelectedMuscles(destination, source, mask, [w](float& d, float s) { d += s * w; });
    ForSelectedTransforms(destination, source, mask, [w](xform& d, const xform& s) { d = ComposeXform(d, PartialXform(s, w)); });
}

// Nodes outside the layer mask keep what the destination held. The written bit is not consulted,
// unlike in the blend and add functions below.
void CopySkeletonPoseMasked(const SkeletonPose& source, SkeletonPose& destination, const uint32_t* nodeMask)
{
    const uint32_t count = std::min(source.m_Count, destination.m_Count);
    for (uint32_t i = 0; i < count; ++i)
        if (nodeMask[i] & kNodeMaskInLayerMask)
            destination.m_X[i] = source.m_X[i];
}

// Uses the x component of the weight alone. A node needs both bits: the mask must allow it and the
// layer must have written it, or a pose value the layer never produced would be mixed in. The
// source must have at least as many nodes as the destination.
void BlendSkeletonPose(SkeletonPose& destination, const SkeletonPose& source, const float4& weight, const uint32_t* nodeMask)
{
    const float w = weight.x;
    if (!(w > 0.0f) || destination.m_Count == 0)
        return;
    const uint32_t both = kNodeMaskInLayerMask | kNodeMaskWrittenByLayer;
    for (uint32_t i = 0; i < destination.m_Count; ++i)
        if ((nodeMask[i] & both) == both)
            destination.m_X[i] = w < 1.0f ? InterpolateXform(destination.m_X[i], source.m_X[i], w) : source.m_X[i];
}

void AddSkeletonPose(SkeletonPose& destination, const SkeletonPose& source, const float4& weight, const uint32_t* nodeMask)
{
    const float w = weight.x;
    if (!(w > 0.0f) || destination.m_Count == 0)
        return;
    const uint32_t both = kNodeMaskInLayerMask | kNodeMaskWrittenByLayer;
    for (uint32_t i = 0; i < destination.m_Count; ++i)
        if ((nodeMask[i] & both) == both)
            destination.m_X[i] = ComposeXform(destination.m_X[i], PartialXform(source.m_X[i], w));
}

bool MaskHasBothLegs(uint64_t mask)
{
    // All sixteen bits must be present; a mask with a single leg gives false and the caller then
    // leaves both foot transforms as they are.
    const uint64_t legs = ((1ull << 16) - 1) << 19;
    return (mask & legs) == legs;
}

void BlendControllerLayers(const AvatarConstant& avatar, const AvatarInput& input, AvatarOutput& output, AvatarMemory& memory,
                           AvatarWorkspace& workspace, const ControllerConstant& controller, const ClipBindingTable& bindings,
                           const MotionMemoryTable& motionMemories)
{
    output.deltaX = xform();
    output.targetX = xform();
    output.gravityWeight = 0.0f;
    workspace.footSpeeds = {0.0f, 0.0f, 0.0f, 0.0f};
    const bool human = IsHumanAvatar(avatar);
    const uint32_t nodes = workspace.layerSkeletonPose->m_Count;
    uint32_t* nodeMask = workspace.nodeMask;
    // Starts with every node admitted, since a mask changes only the nodes it lists. The bits kept
    // by the constant survive from earlier work on this frame's mask.
    for (uint32_t i = 0; i < nodes; ++i)
        nodeMask[i] = (nodeMask[i] & 0xFF808FFFu) | kNodeMaskInLayerMask;
    ControllerMemory& controllerMemory = *memory.m_ControllerMemory;
    ControllerWorkspace& cw = *workspace.controllerWorkspace;
    // Done before the early return, so the parameters are back at their defaults even when there
    // is no state machine to run.
    ResetAdditionalValues(*controllerMemory.m_Values, *controller.m_Values, *controller.m_DefaultValues, controllerMemory.m_IsAdditionalArray.Get());
    if (controllerMemory.m_StateMachineMemory.IsNull())
        return;
    // Previous foot transforms, blended along with the layers and handed to UpdatePivotAndAvatarX
    // at the end.
    xform leftFoot;
    xform rightFoot;
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
    {
        const LayerConstant& layer = *controller.m_LayerArray[i];
        ApplyLayerSkeletonMask(controllerMemory.m_LayerSkeletonMask[i].Get(), nodeMask, nodes);
        BlendingState& state = PrepareLayerState(workspace);
        const StateMachineMemory& machine = *controllerMemory.m_StateMachineMemory[layer.m_StateMachineIndex];
        // The layer's own weight times the automatic weight of its motion set; 0.5 and 0.5 give
        // 0.25. Layer 0 does not use it.
        const float w = controllerMemory.m_LayerWeights[i] * machine.m_MotionSetAutoWeightArray[layer.m_StateMachineMotionSetIndex];
        // Cleared before the evaluation so that the bit describes this layer alone.
        for (uint32_t n = 0; n < nodes; ++n)
            nodeMask[n] &= ~kNodeMaskWrittenByLayer;
        EvaluateLayer(i, avatar, input, state, memory, workspace, controller, bindings, motionMemories);
        const HumanPose& pose = *state.m_Pose;
        const uint64_t humanMask = LayerHumanMask(layer);
        // The base layer replaces the output whatever its weight, which gives the later layers
        // something to blend onto.
        if (i == 0)
        {
            CopySkeletonPoseMasked(*workspace.layerSkeletonPose, *output.skeletonPose, nodeMask);
            // Moves the defaults towards the evaluated values by each parameter's own weight, so a
            // weight of 0 leaves the default standing.
            LerpFloatValues(*controller.m_Values, *controllerMemory.m_Values, *cw.evaluatedValues, 1.0f, cw.valueWeights,
                            controllerMemory.m_IsAdditionalArray.Get());
            output.deltaX = state.m_DX;
            output.gravityWeight = state.m_GravityWeight;
            if (human)
            {
                CopyHumanPoseMasked(output.motionPose, pose, humanMask);
                CopyHumanPoseMasked(output.pose, pose, humanMask);
                output.targetX = state.m_TargetX;
                if (Has(humanMask, kFirstGoalBit))
                    leftFoot = state.m_PrevLeftFootX;
                if (Has(humanMask, kFirstGoalBit + 1))
                    rightFoot = state.m_PrevRightFootX;
            }
            continue;
        }
        if (!(w > 0.0f))
            continue;
        // Values are added in both blending modes; the mode tested below concerns poses and
        // motion.
        AddFloatValues(*controller.m_Values, *controllerMemory.m_Values, *cw.evaluatedValues, w, cw.valueWeights,
                       controllerMemory.m_IsAdditionalArray.Get());
        uint64_t mask = humanMask;
        if (human)
        {
            const Human& h = *avatar.m_Human;
            // A hand the avatar does not have is taken out of the mask so that its muscles are not
            // blended.
            if (!h.m_HasLeftHand)
                mask &= ~(1ull << kLeftHandBit);
            if (!h.m_HasRightHand)
                mask &= ~(1ull << kRightHandBit);
        }
        const bool rootTakesPart = human ? Has(mask, kRootBit) : GenericRootTakesPart(avatar, nodeMask);
        const float4 weight = {w, w, w, w};
        if (layer.m_LayerBlendingMode == kLayerBlendingOverride)
        {
            BlendSkeletonPose(*output.skeletonPose, *workspace.layerSkeletonPose, weight, nodeMask);
            if (human)
                BlendHumanPose(output.pose, pose, w, mask);
            // Root motion, gravity and motionPose follow the layer only if it drives the root;
            // output.pose above is blended without that condition.
            if (rootTakesPart)
            {
                if (human)
                    BlendHumanPose(output.motionPose, pose, w, mask);
                output.deltaX = InterpolateXform(output.deltaX, state.m_DX, w);
                // Moves towards the layer's weight: from 1 towards 0 at w = 0.25 gives 0.75. The
                // additive branch just adds the scaled value.
                output.gravityWeight += (state.m_GravityWeight - output.gravityWeight) * w;
                if (human && MaskHasBothLegs(mask))
                {
                    leftFoot = InterpolateXform(leftFoot, state.m_PrevLeftFootX, w);
                    rightFoot = InterpolateXform(rightFoot, state.m_PrevRightFootX, w);
                }
            }
        }
        else
        {
            AddSkeletonPose(*output.skeletonPose, *workspace.layerSkeletonPose, weight, nodeMask);
            if (human)
                AddHumanPose(output.pose, pose, w, mask);
            if (rootTakesPart)
            {
                if (human)
                    AddHumanPose(output.motionPose, pose, w, mask);
                output.deltaX = ComposeXform(output.deltaX, PartialXform(state.m_DX, w));
                output.gravityWeight += state.m_GravityWeight * w;
                if (human && MaskHasBothLegs(mask))
                {
                    leftFoot = ComposeXform(leftFoot, PartialXform(state.m_PrevLeftFootX, w));
                    rightFoot = ComposeXform(rightFoot, PartialXform(state.m_PrevRightFootX, w));
                }
            }
        }
    }
    // Has to come after the loop, as it needs the finished poses, delta and foot transforms.
    if (human)
        UpdatePivotAndAvatarX(avatar, input, output, memory, workspace, leftFoot, rightFoot);
}
}
