/*
 * Samples a layer's clips into slots of a shared workspace, then merges those slots into the
 * layer's blended state. A context travels through the steps, and its count tells how many slots
 * are filled so far. The stored snapshot or the current state's clips fill the first slots, the
 * next state's clips the ones after them. Blending follows, then the foot speeds, and last the
 * saving of a new snapshot. That order matters: in an interrupted transition slot 0 points into
 * the very snapshot that the last step overwrites.
 */
#include "Runtime/Animation/Lathrik/LayerEvaluation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Runtime/Animation/Lathrik/HumanClip.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/SlotBlending.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

namespace lathrik
{
namespace
{
// Initialised by position in EvaluateLayer, so a member added or moved here has to be matched
// there. The slots are held by reference, so what one step writes into them is what the next step
// reads.
struct LayerContext
{
    uint32_t layer;
    const AvatarConstant& avatar;
    const AvatarInput& input;
    AvatarWorkspace& workspace;
    ControllerWorkspace& controllerWorkspace;
    MotionBlendWorkspace& slots;
    const ClipBindingTable& bindings;
    const MotionMemoryTable& motionMemories;
    bool human;
    bool additive;
    uint32_t count; // slots filled
};

// Copies the smaller of the two counts: 4 source words for 6 nodes leave the last 2 destination
// words as they were. A null on either side copies nothing.
void CopyMaskWords(const int32_t* source, uint32_t sourceCount, uint32_t* destination, uint32_t nodes)
{
    if (source != nullptr && destination != nullptr)
        std::memcpy(destination, source, sizeof(uint32_t) * std::min(sourceCount, nodes));
}

// Takes the angle about each axis from the ratio to w and returns the length of the three, in
// radians. For (0, 0, 0.707, 0.707) the ratio is 1, atan gives 0.785 and the result is 1.571, a
// quarter turn. Since only ratios count, q and -q give the same angle.
float RotationAngle(const float4& q)
{
    const float w = q.w != 0.0f ? q.w : 0.000001f;
    const float x = 2.0f * std::atan(q.x / w);
    const float y = 2.0f * std::atan(q.y / w);
    const float z = 2.0f * std::atan(q.z / w);
    return std::sqrt(x * x + y * y + z * z);
}

// Evaluates entry e of the motion and appends the result as the next slot, storing the weight just
// as given.
void EvaluateClipSlot(LayerContext& context, const MotionOutput& motion, uint32_t e, float weight, float time, float previousTime)
{
    const int32_t clip = motion.m_ClipIndex[e];
    // An entry without a clip constant, or one that finds the slots full, is dropped without
    // raising the count, so the filled slots stay contiguous from 0.
    const ClipMuscleConstant* constant = context.bindings.layers[context.layer][clip].constant;
    if (constant == nullptr || context.count >= context.slots.slotCount)
        return;
    ClipOutput& output = *context.controllerWorkspace.m_ClipOutput[context.layer][clip];
    MotionMemory& memory = *context.motionMemories.layers[context.layer][clip];
    const uint32_t k = context.count;
    MotionBlendWorkspace& slots = context.slots;

    ClipInput clipInput;
    clipInput.time = time;
    clipInput.previousTime = previousTime;
    // Keeps the selector within 0 to 5: -1 becomes 0 and 9 becomes 5.
    clipInput.targetSelector = std::min(std::max(context.input.targetSelector, 0), 5);
    clipInput.targetNormalizedTime = context.input.targetNormalizedTime;
    clipInput.reverse = motion.m_Reverse[e];
    clipInput.mirror = motion.m_Mirror[e];
    clipInput.cycleOffset = motion.m_CycleOffset[e];
    if (context.human)
        EvaluateHumanClip(*constant, clipInput, output, memory);
    else
    {
        EvaluateGenericRootMotion(*constant, clipInput, output, memory);
        EvaluateClipValues(*constant, clipInput, output, memory);
    }

    AvatarWorkspace& workspace = context.workspace;
    const uint32_t nodes = workspace.layerSkeletonPose->m_Count;
    // Clears bits 0 to 2 and 4 to 10 of each node's word before this clip is written, so they
    // don't carry over from the slot before; bit 3 and the bits from 11 up survive.
    for (uint32_t i = 0; i < nodes; ++i)
        workspace.nodeMask[i] &= 0xFFFFF808u;
    WriteClipToSkeletonPose(context.avatar, *slots.slotSkeletonPoses[k], *workspace.layerSkeletonPose, workspace.nodeMask, *workspace.loopStartPose,
                            *workspace.loopStopPose, *context.avatar.m_DefaultPose, *constant, output, *memory.clipMemory);
    slots.slotWeights[k] = weight;
    slots.slotValueConstants[k] = constant->m_Clip->m_Binding.Get();
    slots.slotValues[k] = output.clipValues != nullptr ? output.clipValues->m_Values : nullptr;
    slots.slotAdditionalCounts[k] = constant->m_AdditionalCurveIndexCount;
    slots.slotAdditionalIndices[k] = constant->m_AdditionalCurveIndexArray.Get();
    // An additive layer blends differences, so the reference pose is taken off here, before the
    // slots are merged. Without a reference the pose stays as sampled.
    if (context.additive && memory.referenceSkeletonPose != nullptr)
        SubtractSkeletonPose(*slots.slotSkeletonPoses[k], *slots.slotSkeletonPoses[k], *memory.referenceSkeletonPose);
    slots.slotDeltaX[k] = output.deltaX;
    // A gravity value found among the clip's own floats wins. Otherwise the weight is 1 only when
    // the clip has m_LoopBlendPositionY set and the avatar is human or has a root motion bone,
    // else 0.
    const int gravity = FindValueIndex(slots.slotValueConstants[k], FixedNameId(kGravityWeightName));
    const ValueArray* values = slots.slotValues[k];
    if (gravity >= 0 && values != nullptr && static_cast<uint32_t>(gravity) < values->m_FloatCount)
        slots.slotGravityWeights[k] = values->m_FloatValues[gravity];
    else
        slots.slotGravityWeights[k] = (context.human || context.avatar.m_RootMotionBoneIndex != -1) && constant->m_LoopBlendPositionY ? 1.0f : 0.0f;
    if (context.human)
    {
        // The slot keeps a pointer to the clip's output, so the in-place subtraction below also
        // reaches the blend.
        slots.slotHumanPoses[k] = &output.pose;
        if (context.additive && memory.referencePose != nullptr)
            SubtractHumanPose(output.pose, output.pose, *memory.referencePose);
        slots.slotTargetX[k] = output.targetX;
        slots.slotLeftFootX[k] = output.prevLeftFootX;
        slots.slotRightFootX[k] = output.prevRightFootX;
    }
    context.count = k + 1;
}

// Lets the saved frame stand in for the old states' clips as slot 0 with weight 1 - b; the next
// state's clips are appended after it with weights scaled by b. Its target goes straight to the
// result, as no current clips are sampled to supply one.
void UseSnapshot(LayerContext& context, const BlendingState& z, const ControllerConstant& controller, float b, BlendingState& out)
{
    MotionBlendWorkspace& slots = context.slots;
    CopySkeletonPose(*z.m_SkeletonPose, *slots.slotSkeletonPoses[0]);
    CopyMaskWords(z.m_SkeletonPoseMask.Get(), z.m_SkeletonPoseMaskCount, slots.slotNodeMasks[0], z.m_SkeletonPose->m_Count);
    slots.slotValues[0] = z.m_AdditionalValue.Get();
    // SaveSnapshot stored these values in the controller's own layout, so the controller's
    // constants describe them rather than a clip's.
    slots.slotValueConstants[0] = controller.m_Values.Get();
    slots.slotAdditionalCounts[0] = z.m_AdditionalValueCount;
    slots.slotAdditionalIndices[0] = z.m_AdditionalValueIndexArray.Get();
    // A frozen pose brings no root motion of its own, so the slot gets a default xform;
    // SaveSnapshot doesn't store m_DX either.
    slots.slotDeltaX[0] = xform();
    slots.slotGravityWeights[0] = z.m_GravityWeight;
    slots.slotWeights[0] = 1.0f - b;
    if (context.human)
    {
        slots.slotHumanPoses[0] = z.m_Pose.Get();
        slots.slotTargetX[0] = z.m_TargetX;
        slots.slotLeftFootX[0] = z.m_PrevLeftFootX;
        slots.slotRightFootX[0] = z.m_PrevRightFootX;
        out.m_TargetX = z.m_TargetX;
    }
    context.count = 1;
}

// Merges by the number of filled slots: two or more are blended by weight, a single one is copied
// whatever its weight, and none gives the default skeleton pose with cleared muscles. With no
// slot, m_DX and the foot transforms stay as the caller left them.
void BlendSlots(LayerContext& context, const ControllerConstant& controller, BlendingState& out)
{
    MotionBlendWorkspace& slots = context.slots;
    ControllerWorkspace& cw = context.controllerWorkspace;
    const uint32_t count = context.count;
    out.m_GravityWeight = 0.0f;
    if (count >= 2)
    {
        BlendSkeletonPoseSlots(*out.m_SkeletonPose, slots.slotSkeletonPoses, slots.slotWeights, count);
        BlendFloatValueSlots(slots.slotValueConstants, slots.slotValues, slots.slotWeights, count, *controller.m_Values, *controller.m_DefaultValues,
                             *cw.evaluatedValues, cw.valueWeights);
        out.m_DX = BlendXformSlots(slots.slotDeltaX, slots.slotWeights, count);
        float gravity = 0.0f;
        float total = 0.0f;
        for (uint32_t k = 0; k < count; ++k)
        {
            gravity += slots.slotWeights[k] * slots.slotGravityWeights[k];
            total += slots.slotWeights[k];
        }
        // Dividing by the total keeps the result an average when the weights don't sum to 1:
        // weights 0.3 and 0.3 with gravity 1 and 0 give 0.3 / 0.6 = 0.5.
        out.m_GravityWeight = total > 0.0f ? gravity / total : gravity;
        if (context.human)
        {
            BlendHumanPoseSlots(*out.m_Pose, slots.slotHumanPoses, slots.slotWeights, count);
            out.m_PrevLeftFootX = BlendXformSlots(slots.slotLeftFootX, slots.slotWeights, count);
            out.m_PrevRightFootX = BlendXformSlots(slots.slotRightFootX, slots.slotWeights, count);
        }
    }
    else if (count == 1)
    {
        CopySkeletonPose(*slots.slotSkeletonPoses[0], *out.m_SkeletonPose);
        CopyValuesByIndex(slots.slotValueConstants[0], slots.slotValues[0], slots.slotAdditionalIndices[0], slots.slotAdditionalCounts[0],
                          controller.m_Values.Get(), *cw.evaluatedValues, cw.valueWeights);
        out.m_DX = slots.slotDeltaX[0];
        out.m_GravityWeight = slots.slotGravityWeights[0];
        if (context.human)
        {
            CopyHumanPose(*out.m_Pose, *slots.slotHumanPoses[0], false);
            out.m_PrevLeftFootX = slots.slotLeftFootX[0];
            out.m_PrevRightFootX = slots.slotRightFootX[0];
        }
    }
    else
    {
        CopySkeletonPose(*context.avatar.m_DefaultPose, *out.m_SkeletonPose);
        if (context.human)
            ClearHumanPoseMuscles(*out.m_Pose);
    }
}

// Raises footSpeeds to the fastest slot's value, whatever that slot's weight: x and y hold the
// left foot's linear and angular speed, z and w the right foot's. Nothing is reset here, so the
// maximum also runs on across layers evaluated into the same workspace.
void MeasureFootSpeeds(LayerContext& context)
{
    // A zero time step would divide by zero below, so it leaves the speeds untouched.
    const float dt = context.input.m_DeltaTime;
    if (!context.human || dt == 0.0f || context.count == 0)
        return;
    MotionBlendWorkspace& slots = context.slots;
    float4& speeds = context.workspace.footSpeeds;
    for (uint32_t k = 0; k < context.count; ++k)
    {
        const HumanPose& pose = *slots.slotHumanPoses[k];
        // The foot goal is first carried along by the slot's root motion, so that it can be
        // compared with the previous foot transform; what remains is the foot's own movement
        // during the step.
        const xform left = ComposeXform(slots.slotDeltaX[k], pose.m_GoalArray[0].m_X);
        const xform right = ComposeXform(slots.slotDeltaX[k], pose.m_GoalArray[1].m_X);
        const xform rl = InverseComposeXform(slots.slotLeftFootX[k], left);
        const xform rr = InverseComposeXform(slots.slotRightFootX[k], right);
        speeds.x = std::max(speeds.x, Length3(rl.t) / dt);
        speeds.y = std::max(speeds.y, RotationAngle(rl.q) / dt);
        speeds.z = std::max(speeds.z, Length3(rr.t) / dt);
        speeds.w = std::max(speeds.w, RotationAngle(rr.q) / dt);
    }
}

// Stores the blended frame in the form UseSnapshot reads back. It must run after BlendSlots, which
// fills both the result and the value weights used below.
void SaveSnapshot(LayerContext& context, const ControllerConstant& controller, const BlendingState& out, BlendingState& z)
{
    ControllerWorkspace& cw = context.controllerWorkspace;
    CopySkeletonPose(*out.m_SkeletonPose, *z.m_SkeletonPose);
    // The layer's mask words: the record's own when it has them, else the workspace's.
    const int32_t* words = out.m_SkeletonPoseMask.Get();
    uint32_t wordCount = out.m_SkeletonPoseMaskCount;
    if (words == nullptr)
    {
        words = reinterpret_cast<const int32_t*>(context.workspace.nodeMask);
        wordCount = context.workspace.layerSkeletonPose->m_Count;
    }
    CopyMaskWords(words, std::min(wordCount, z.m_SkeletonPoseMaskCount), reinterpret_cast<uint32_t*>(z.m_SkeletonPoseMask.Get()), out.m_SkeletonPose->m_Count);
    ValueArrayCopy(*cw.evaluatedValues, *z.m_AdditionalValue);
    // The index list holds one entry per controller parameter.
    const uint32_t parameters = controller.m_Values->m_Count;
    int32_t* list = z.m_AdditionalValueIndexArray.Get();
    uint32_t n = 0;
    // Packs the indices of the weighted parameters to the front. n never passes j, so no later
    // entry is overwritten early: weights {0, 0.5, 0, 1} give {1, 3, -1, -1} and n = 2.
    for (uint32_t j = 0; j < parameters; ++j)
    {
        list[j] = -1;
        if (cw.valueWeights[j] > 0.0f)
            list[n++] = static_cast<int32_t>(j);
    }
    z.m_AdditionalValueCount = n;
    z.m_GravityWeight = out.m_GravityWeight;
    if (context.human)
    {
        CopyHumanPose(*z.m_Pose, *out.m_Pose, false);
        z.m_TargetX = out.m_TargetX;
        z.m_PrevLeftFootX = out.m_PrevLeftFootX;
        z.m_PrevRightFootX = out.m_PrevRightFootX;
    }
}
}

bool IsTransitionAtomic(const StateMachineConstant& machine, const StateMachineMemory& memory)
{
    // An index past the states has no transition to look up and counts as not atomic.
    if (memory.m_CurrentStateIndex >= machine.m_StateConstantCount)
        return false;
    const TransitionConstant* transition = GetTransitionConstant(machine, *machine.m_StateConstantArray[memory.m_CurrentStateIndex], memory.m_TransitionId);
    return transition != nullptr && transition->m_Atomic;
}

void EvaluateLayer(uint32_t layer, const AvatarConstant& avatar, const AvatarInput& input, BlendingState& out, AvatarMemory& memory,
                   AvatarWorkspace& workspace, const ControllerConstant& controller, const ClipBindingTable& bindings,
                   const MotionMemoryTable& motionMemories)
{
    const LayerConstant& constant = *controller.m_LayerArray[layer];
    const uint32_t s = constant.m_StateMachineIndex;
    const uint32_t m = constant.m_StateMachineMotionSetIndex;
    const StateMachineConstant& machine = *controller.m_StateMachineArray[s];
    ControllerMemory& controllerMemory = *memory.m_ControllerMemory;
    const StateMachineMemory& machineMemory = *controllerMemory.m_StateMachineMemory[s];
    ControllerWorkspace& cw = *workspace.controllerWorkspace;
    const StateMachineOutput& output = *cw.m_StateMachineOutput[s];
    LayerContext context{layer, avatar, input, workspace, cw, *cw.m_MotionBlendWorkspace, bindings, motionMemories, IsHumanAvatar(avatar),
                         constant.m_LayerBlendingMode == kLayerBlendingAdditive, 0};
    // The share of the next state: 0 leaves the current state alone, 1 leaves only the next one.
    const float b = output.m_BlendFactor;
    BlendingState& snapshot = controllerMemory.m_InteruptedTransitionsBlendingStateArray[layer];
    // A state machine without this motion set contributes no clips; unless a snapshot is used, the
    // layer then falls back to the default pose.
    const bool hasMotions = m < output.m_MotionSetCount;

    if (machineMemory.m_InInterruptedTransition)
        UseSnapshot(context, snapshot, controller, b, out);
    else if (hasMotions)
    {
        const MotionOutput& current = output.m_Current.m_Motions[m];
        // With b = 0.25, a current clip of weight 1 gets 0.75 and two next clips of 0.5 get 0.125
        // each, so the weights still sum to 1.
        for (uint32_t e = 0; e < current.m_Count; ++e)
            EvaluateClipSlot(context, current, e, (1.0f - b) * current.m_Weight[e], output.m_Current.m_Time, output.m_Current.m_PreviousTime);
        // Merged before the next state's slots are added, so the target comes from the current
        // state's clips alone.
        if (context.human && context.count >= 2)
            out.m_TargetX = BlendXformSlots(context.slots.slotTargetX, context.slots.slotWeights, context.count);
        else if (context.human && context.count == 1)
            out.m_TargetX = context.slots.slotTargetX[0];
    }
    // Runs after a snapshot too: an interrupted transition still samples the state it is heading
    // for.
    if (hasMotions)
    {
        const MotionOutput& next = output.m_Next.m_Motions[m];
        for (uint32_t e = 0; e < next.m_Count; ++e)
            EvaluateClipSlot(context, next, e, b * next.m_Weight[e], output.m_Next.m_Time, output.m_Next.m_PreviousTime);
    }
    BlendSlots(context, controller, out);
    MeasureFootSpeeds(context);
    // Refreshed on each evaluation of a non-atomic transition, so the latest blended frame is at
    // hand if it gets interrupted. An atomic transition leaves the old snapshot in place.
    if (machineMemory.m_InTransition && !IsTransitionAtomic(machine, machineMemory))
        SaveSnapshot(context, controller, out, snapshot);
}
}
