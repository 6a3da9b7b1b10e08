// Lathrik layers and controllers: a golden generic run, layer blending modes and masks, the pivot
// and root motion integration, and the relocated runtime memory.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/ControllerBlending.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/MemoryTransfer.h"
#include "Runtime/Animation/Lathrik/RootMotion.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"
#include "Runtime/Serialize/Blobification/RelocatableBlobWriter.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// A power of two is exact in binary floating point, so summed frame times carry no rounding: 16
// frames are exactly 0.5 s. Some checks below compare with EXPECT_EQ and depend on this.
const float kFrame = 1.0f / 32.0f;

// The fixed-name type id of xform component curve kind k (t.x, t.y, t.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z).
uint32_t Component(int fixedName) { return FixedNameId(kFirstTransformComponentName + fixedName); }

// The node path serves as the value name and the component picks the type id, so component 1 is
// t.y and 7 is s.x. The curve's start and stop deltas stay 0.
CurveDesc NodeCurve(const std::string& node, int component, std::vector<std::pair<float, float>> keys)
{
    return {node, Component(component), std::move(keys)};
}

// A 3-node chain; state A plays clip 1 (root t.x 0 -> 1, b's t.y 2), state B a 1D tree of clips 2
// and 3 (a's t.z 1 and 3) by Speed; A -> B when Go, over half of A's duration.
struct GoldenRun
{
    // Builds everything the rig is bound to before the rig itself. The avatar, clip and controller
    // pointers refer into the blobs, whose structures never move, so one blob can hold all three
    // clips.
    GoldenRun()
    {
        BuildCrc32Table();
        avatar = BuildGenericAvatar(avatarBlob, {{-1, "root", Xform({0, 0, 0, 0})}, {0, "root/a", Xform({0, 1, 0, 0})}, {1, "root/a/b", Xform({0, 1, 0, 0})}});
        ClipDesc one;
        one.curves = {NodeCurve("root", 0, {{0, 0}, {1, 1}}), NodeCurve("root/a/b", 1, {{0, 2}, {1, 2}})};
        ClipDesc two;
        // Clip 1 is streamed while clips 2 and 3 are dense, so the blend from A to B mixes both
        // kinds of sampling.
        two.streamed = false;
        two.curves = {NodeCurve("root/a", 2, {{0, 1}, {1, 1}})};
        ClipDesc three = two;
        three.curves[0].keys = {{0, 3}, {1, 3}};
        // The first number of each entry is the id that a tree leaf's clip field names; it is not
        // a position in this list.
        clips = {{1, BuildMuscleClip(clipBlob, one)}, {2, BuildMuscleClip(clipBlob, two)}, {3, BuildMuscleClip(clipBlob, three)}};

        ControllerDesc desc;
        desc.parameters = {{"Speed", kFloatType, 0.5f}, {"Go", kBoolType}};
        StateDesc a;
        a.trees = {SingleClipTree(1)};
        // Destination 1 is state B. A lasts 1 s, so the relative duration 0.5 gives a blend of 0.5
        // s, or 16 frames.
        a.transitions = {{1, 0.5f, 0.0f, false, {{kConditionIf, "Go"}}}};
        StateDesc b;
        TreeDesc tree;
        TreeNodeDesc root;
        root.parameter = "Speed";
        // Speed defaults to 0.5, midway between the thresholds, so both leaves weigh 0.5 and B's
        // t.z for node a is 0.5 * 1 + 0.5 * 3 = 2.
        root.thresholds = {0, 1};
        root.children = {1, 2};
        TreeNodeDesc leaf2, leaf3;
        leaf2.clip = 2;
        leaf3.clip = 3;
        tree.nodes = {root, leaf2, leaf3};
        b.trees = {tree};
        StateMachineDesc machine;
        machine.states = {a, b};
        desc.machines = {machine};
        desc.layers = {LayerDesc()};
        controller = BuildController(controllerBlob, desc);
        rig.reset(new LathrikRig(*avatar, *controller, clips, allocator));
    }
    // Members are destroyed in reverse order. The rig comes last so that it is released first,
    // while the allocator, the clips and the blobs it was built from still exist.
    LathrikBlob avatarBlob, clipBlob, controllerBlob;
    AvatarConstant* avatar;
    ControllerConstant* controller;
    std::vector<RigClip> clips;
    CountingAllocator allocator;
    std::unique_ptr<LathrikRig> rig;
};

class LathrikController : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};
}

TEST_F(LathrikController, GoldenGenericRun)
{
    // Frames 1 to 16 play A alone, frames 17 to 32 blend, and from frame 33 B plays alone. The
    // checks sample each phase.
    GoldenRun run;
    LathrikRig& rig = *run.rig;
    for (int frame = 1; frame <= 60; ++frame)
    {
        // The parameter is set before frame 17 is evaluated, and that frame starts the blend at
        // factor 0. Frame 25 is 8 of 16 frames later, hence factor 0.5 there, and frame 33
        // completes it.
        if (frame == 17)
            rig.SetBool("Go", true);
        rig.Evaluate(kFrame);
        if (frame == 16)
        {
            // A at time 0.5 alone.
            EXPECT_FLOAT_EQ(0.5f, rig.Node(0).t.x);
            EXPECT_FLOAT_EQ(2.0f, rig.Node(2).t.y);
            EXPECT_FLOAT_EQ(0.0f, rig.Node(1).t.z);
            EXPECT_FLOAT_EQ(0.5f, rig.memory->m_AvatarX.t.x) << "node 0 is animated: the avatar follows it";
        }
        if (frame == 25)
        {
            // Half way: A (time 25/32) weighs 0.5, B's two clips 0.25 each.
            EXPECT_FLOAT_EQ(0.5f, rig.MachineOutput().m_BlendFactor);
            // B has no curve for node 0, so its half contributes the default x of 0 and the sum is
            // 0.5 * 0.78125 = 0.390625.
            EXPECT_FLOAT_EQ(0.5f * 25.0f / 32.0f, rig.Node(0).t.x);
            EXPECT_FLOAT_EQ(0.25f * 1.0f + 0.25f * 3.0f, rig.Node(1).t.z);
            EXPECT_FLOAT_EQ(0.5f * 2.0f + 0.5f * 1.0f, rig.Node(2).t.y) << "B's clips bring the default pose of b";
            EXPECT_FLOAT_EQ(0.5f * 25.0f / 32.0f, rig.memory->m_AvatarX.t.x);
            EXPECT_FLOAT_EQ(1.0f, rig.Node(1).q.w);
        }
    }
    // Since frame 33 B alone: node 0 no longer animated, the avatar keeps frame 32's transform.
    EXPECT_FALSE(rig.Machine().m_InTransition);
    EXPECT_EQ(1u, rig.Machine().m_CurrentStateIndex);
    EXPECT_FLOAT_EQ(2.0f, rig.Node(1).t.z);
    EXPECT_FLOAT_EQ(0.0f, rig.Node(0).t.x);
    // On frame 32 the blend factor is 15/16, so A still weighs 1/16 while its x has reached 1.
    // That product stays in the avatar for the remaining 28 frames, although node 0 itself has
    // gone back to its default.
    EXPECT_FLOAT_EQ(1.0f / 16.0f, rig.memory->m_AvatarX.t.x);
}

TEST_F(LathrikController, OneClipLayerCopiesTheClipsValuesAndOnlyItsAdditionalCurves)
{
    LathrikBlob avatarBlob, clipBlob, controllerBlob;
    AvatarConstant* avatar = BuildGenericAvatar(avatarBlob, {{-1, "root", Xform({0, 0, 0, 0})}});
    ClipDesc clip;
    // Three kinds of curve share the clip: a node component, a curve named like a controller
    // parameter, and one that reaches the output as the gravity weight.
    clip.curves = {NodeCurve("root", 1, {{0, 4}, {1, 4}}), {"Driven", 0, {{0, 7}, {1, 7}}}, {"GravityWeight", 0, {{0, 0.3f}, {1, 0.3f}}}};
    // Lists curve index 1, Driven, as the additional curve. The gravity weight is read without
    // being listed.
    clip.additionalCurves = {1};
    const ClipMuscleConstant* constant = BuildMuscleClip(clipBlob, clip);
    ControllerDesc desc;
    desc.parameters = {{"Driven", kFloatType, 1.0f}, {"Other", kFloatType, 2.0f}};
    StateMachineDesc machine;
    StateDesc state;
    // Clip id 5 is matched by the entry passed to the rig below, so ids need not start at 0 or be
    // contiguous.
    state.trees = {SingleClipTree(5)};
    machine.states = {state};
    desc.machines = {machine};
    desc.layers = {LayerDesc()};
    ControllerConstant* controller = BuildController(controllerBlob, desc);
    CountingAllocator allocator;
    {
        LathrikRig rig(*avatar, *controller, {{5, constant}}, allocator);
        rig.Evaluate(kFrame);
        EXPECT_FLOAT_EQ(4.0f, rig.Node(0).t.y);
        EXPECT_FLOAT_EQ(7.0f, rig.GetFloat("Driven")) << "a clip-driven parameter takes the clip's value";
        EXPECT_FLOAT_EQ(2.0f, rig.GetFloat("Other"));
        // Weights follow the parameter order. Driven is written by the clip and weighs 1; Other
        // has no curve, weighs 0 and keeps its default of 2.
        EXPECT_EQ(1.0f, rig.controllerWorkspace->valueWeights[0]);
        EXPECT_EQ(0.0f, rig.controllerWorkspace->valueWeights[1]);
        EXPECT_FLOAT_EQ(0.3f, rig.output->gravityWeight);
    }
    EXPECT_EQ(0u, allocator.LiveBytes()) << "the bound rig releases everything";
}

TEST_F(LathrikController, SecondLayersAtWeightOneOverrideOrAddExactly)
{
    for (uint32_t mode : {uint32_t(kLayerBlendingOverride), uint32_t(kLayerBlendingAdditive)})
    {
        LathrikBlob avatarBlob, clipBlob, controllerBlob;
        AvatarConstant* avatar = BuildGenericAvatar(avatarBlob, {{-1, "root", Xform({0, 0, 0, 0})}, {0, "root/a", Xform({0, 1, 0, 0})}});
        ClipDesc base;
        // Components 0, 6 and 7 are t.x, q.w and s.x. The base holds x at 0.3 and the scale at 2
        // throughout, so any change over time in the result comes from the top layer.
        base.curves = {NodeCurve("root/a", 0, {{0, 0.3f}, {1, 0.3f}}), NodeCurve("root/a", 6, {{0, 2.0f}, {1, 2.0f}}),
                       NodeCurve("root/a", 7, {{0, 2.0f}, {1, 2.0f}})};
        ClipDesc top = base;
        // The top clip moves x by 1 and the scale by 3 over its second, starting from scale 3.
        // After one frame that is x 0.7 + 1/32 and scale 3 + 3/32.
        top.curves[0].keys = {{0, 0.7f}, {1, 1.7f}};
        top.curves[2].keys = {{0, 3.0f}, {1, 6.0f}};
        const ClipMuscleConstant* baseClip = BuildMuscleClip(clipBlob, base);
        const ClipMuscleConstant* topClip = BuildMuscleClip(clipBlob, top);
        ControllerDesc desc;
        StateMachineDesc first, second;
        StateDesc s1, s2;
        s1.trees = {SingleClipTree(1)};
        s2.trees = {SingleClipTree(2)};
        first.states = {s1};
        second.states = {s2};
        desc.machines = {first, second};
        desc.layers = {LayerDesc(), LayerDesc()};
        // Each layer gets its own machine, so the two clips play independently and the blending
        // mode is the one thing that differs between the passes.
        desc.layers[1].stateMachine = 1;
        desc.layers[1].blendingMode = mode;
        ControllerConstant* controller = BuildController(controllerBlob, desc);
        CountingAllocator allocator;
        LathrikRig rig(*avatar, *controller, {{1, baseClip}, {2, topClip}}, allocator);
        rig.Evaluate(kFrame);
        if (mode == kLayerBlendingOverride)
        {
            // Exact equality is intended: a full-weight override has to hand over the layer's
            // value, while a lerp from 0.3 could round differently.
            EXPECT_EQ(0.7f + kFrame, rig.Node(1).t.x) << "a copy of the layer, no interpolation error";
            EXPECT_EQ(3.0f + 3.0f * kFrame, rig.Node(1).s.x);
        }
        else
        {
            // The additive layer adds its clip's change since the clip's start (a translation in the
            // reference's scale 3, applied in the base's scale 2); scales multiply.
            EXPECT_FLOAT_EQ(0.3f + 2.0f * kFrame / 3.0f, rig.Node(1).t.x);
            EXPECT_FLOAT_EQ(2.0f * (1.0f + kFrame), rig.Node(1).s.x);
        }
    }
}

TEST_F(LathrikController, HumanPoseMasksSelectWhatALayerBlends)
{
    HumanPose destination;
    destination.m_RootX.t.x = 1;
    destination.m_DoFArray[0] = 0.2f;
    destination.m_DoFArray[1] = 0.4f;
    HumanPose layer;
    layer.m_RootX.t.x = 5;
    layer.m_DoFArray[0] = 1.0f;
    layer.m_DoFArray[1] = 1.0f;
    layer.m_GoalArray[0].m_X.t.y = 3;
    layer.m_LeftHandPose.m_DoFArray[0] = 1.0f;
    // Bit 0 stands for the root and bit i + 1 for muscle i. Clearing bit 0 leaves every muscle
    // selected.
    const uint64_t noRoot = kFullHumanPoseMask & ~1ull;
    HumanPose blended = destination;
    // At weight 1 the selected parts take the layer's values outright, so muscle 0 goes from 0.2
    // to 1, while the root keeps its x of 1 instead of 5.
    BlendHumanPose(blended, layer, 1.0f, noRoot);
    EXPECT_EQ(1.0f, blended.m_DoFArray[0]);
    EXPECT_EQ(1.0f, blended.m_RootX.t.x) << "a mask without bit 0 leaves the root";
    HumanPose added = destination;
    // Clearing bit 2 takes out muscle 1 alone: muscle 0 becomes 0.2 + 1.0, muscle 1 keeps 0.4, and
    // the root translations add to 1 + 5.
    AddHumanPose(added, layer, 1.0f, kFullHumanPoseMask & ~(1ull << 2));
    EXPECT_FLOAT_EQ(1.2f, added.m_DoFArray[0]) << "muscles sum";
    EXPECT_FLOAT_EQ(0.4f, added.m_DoFArray[1]) << "muscle 1 is bit 2";
    EXPECT_FLOAT_EQ(6.0f, added.m_RootX.t.x);
    HumanPose masked;
    // Bit 53 selects the first goal. The destination is a new pose, so the zeros checked below
    // show that nothing else was copied.
    CopyHumanPoseMasked(masked, layer, 1ull << 53);
    EXPECT_EQ(3.0f, masked.m_GoalArray[0].m_X.t.y);
    EXPECT_EQ(0.0f, masked.m_DoFArray[0]);
    EXPECT_EQ(0.0f, masked.m_RootX.t.x);
    EXPECT_TRUE(MaskHasBothLegs(kFullHumanPoseMask));
    // Losing one bit, 25, is enough for the mask to stop covering both legs.
    EXPECT_FALSE(MaskHasBothLegs(kFullHumanPoseMask & ~(1ull << 25)));
    const xform q = Xform({0, 0, 0, 0}, {0, 0, std::sqrt(0.5f), std::sqrt(0.5f)});
    xform negated = q;
    // q and -q are the same rotation, here 90 degrees about z. Averaging them component by
    // component would give a zero quaternion, so the interpolation has to flip one sign first.
    negated.q = {0, 0, -std::sqrt(0.5f), -std::sqrt(0.5f)};
    EXPECT_NEAR(std::sqrt(0.5f), InterpolateXform(q, negated, 0.5f).q.z, 1e-6f) << "q against -q interpolates to q";
}

TEST_F(LathrikController, PivotAndRootMotionIntegration)
{
    LathrikBlob blob;
    AvatarConstant* human = BuildHumanAvatar(blob);
    CountingAllocator allocator;
    // The four objects are created by hand, without a rig, so the two functions can be called
    // alone on chosen values.
    AvatarInput* input = CreateAvatarInput(*human, allocator);
    AvatarMemory* memory = CreateAvatarMemory(*human, allocator);
    AvatarOutput* output = CreateAvatarOutput(*human, allocator);
    AvatarWorkspace* workspace = CreateAvatarWorkspace(*human, allocator);
    // The feet stand at x 0 and x 1, so the pivot's x directly shows the weight given to the
    // second foot.
    output->pose.m_GoalArray[0].m_X.t = {0, 0, 0, 0};
    output->pose.m_GoalArray[1].m_X.t = {1, 0, 0, 0};
    output->deltaX.t = {0, 0, 1, 0};
    workspace->footSpeeds = {10, 0, 0, 0};
    const xform left;
    xform right;
    right.t = {1, 0, 0, 0};
    UpdatePivotAndAvatarX(*human, *input, *output, *memory, *workspace, left, right);
    // The weight is (10 + 0.25) / (10 + 0 + 0.5), about 0.976. The faster first foot pushes the
    // pivot toward the slower one, and the added constants keep the division defined when both
    // speeds are 0.
    EXPECT_FLOAT_EQ(10.25f / 10.5f, memory->m_PivotWeight);
    EXPECT_FLOAT_EQ(10.25f / 10.5f, memory->m_Pivot.x);
    EXPECT_FLOAT_EQ(1.0f, output->deltaX.t.z) << "the first evaluation is not corrected";
    // From here on the correction applies. With both speeds 0 the weight is 0.25 / 0.5 = 0.5 and
    // the new pivot lies at x 0.5, so the stored pivot differs from it in height alone.
    memory->m_FirstEval = false;
    memory->m_Pivot = {0.5f, 7.0f, 0, 0};
    memory->m_PivotWeight = 0.5f;
    workspace->footSpeeds = {0, 0, 0, 0};
    UpdatePivotAndAvatarX(*human, *input, *output, *memory, *workspace, left, right);
    EXPECT_FLOAT_EQ(1.0f, output->deltaX.t.z) << "a pivot that moved only in y changes nothing";
    EXPECT_FLOAT_EQ(0.5f, memory->m_PivotWeight);
    // The stored pivot is now at x 1.5 and the new one again at 0.5. The difference of 1 goes into
    // deltaX, which had no x motion before.
    memory->m_Pivot = {1.5f, 0, 0, 0};
    UpdatePivotAndAvatarX(*human, *input, *output, *memory, *workspace, left, right);
    EXPECT_FLOAT_EQ(1.0f, output->deltaX.t.x) << "the old pivot's move is taken out";
    // Integration scales the delta's z of 1 by 2 and adds it to an avatar still at the origin,
    // hence 2.
    human->m_Human->m_Scale = 2.0f;
    IntegrateRootMotion(*human, *input, *output, *memory, *workspace);
    EXPECT_FLOAT_EQ(2.0f, memory->m_AvatarX.t.z) << "the human scale doubles the translation";
    // Each object goes back through the allocator that made it, which lets the final count show
    // that the four are fully released.
    DestroyAvatarWorkspace(workspace, allocator);
    DestroyAvatarOutput(output, allocator);
    DestroyAvatarMemory(memory, allocator);
    DestroyAvatarInput(input, allocator);
    EXPECT_EQ(0u, allocator.LiveBytes());
}

TEST_F(LathrikController, TheRelocatedMemoryIsOneBlockInFieldOrder)
{
    GoldenRun run;
    LathrikRig& rig = *run.rig;
    dynamic_array<uint8_t> blob(kMemTempOverflow);
    RelocatableBlobWriter writer(blob, 0, kBlobNativeTarget);
    // The writer starts with an empty array and fills it as it goes, so the pointers into the
    // array are taken after the transfer, once it has stopped growing.
    TransferAvatarMemory(writer, *rig.memory, "Base");
    const AvatarMemory& written = *reinterpret_cast<const AvatarMemory*>(blob.data());
    const uint8_t* base = blob.data();
    // Turns a resolved pointer into its distance from the start of the block, which makes the
    // layout order comparable with plain numbers.
    auto offset = [&](const void* p) { return static_cast<size_t>(static_cast<const uint8_t*>(p) - base); };
    const ControllerMemory& controller = *written.m_ControllerMemory;
    EXPECT_EQ(sizeof(AvatarMemory), offset(&controller)) << "the controller memory follows the avatar memory";
    // These offsets are listed in the order the blocks must appear. The comparisons below check
    // neighbours pairwise, so a field written out of turn fails at the pair concerned.
    const size_t machines = offset(controller.m_StateMachineMemory.Get());
    const size_t machine = offset(controller.m_StateMachineMemory[0].Get());
    const size_t blending = offset(controller.m_InteruptedTransitionsBlendingStateArray.Get());
    const size_t weights = offset(controller.m_LayerWeights.Get());
    const size_t masks = offset(controller.m_LayerSkeletonMask.Get());
    const size_t flags = offset(controller.m_IsAdditionalArray.Get());
    const size_t values = offset(controller.m_Values.Get());
    EXPECT_LT(offset(&controller), machines);
    EXPECT_LT(machines, machine);
    EXPECT_LT(machine, blending);
    EXPECT_LT(blending, weights);
    EXPECT_LT(weights, masks);
    EXPECT_LT(masks, flags);
    EXPECT_LT(flags, values);
    EXPECT_TRUE(controller.m_LayerSkeletonMask[0].IsNull()) << "no mask: a null pointer, no block";
    EXPECT_TRUE(controller.m_InteruptedTransitionsBlendingStateArray[0].m_AdditionalValueConstant.IsNull());
    // The golden controller has one float, Speed, and one bool, Go, so the other value arrays have
    // nothing to store.
    const ValueArray& parameters = *controller.m_Values;
    EXPECT_TRUE(parameters.m_IntValues.IsNull() && parameters.m_VectorValues.IsNull()) << "empty arrays are null";
    EXPECT_EQ(0.5f, parameters.m_FloatValues[0]);
    EXPECT_LT(offset(parameters.m_BoolValues.Get()), offset(parameters.m_FloatValues.Get()));
    // Speed is a single 4-byte float in the last array, so the block has to end 4 bytes after that
    // array starts.
    EXPECT_EQ(blob.size(), offset(parameters.m_FloatValues.Get()) + 4) << "the parameter arrays end the block";
}

TEST_F(LathrikController, ARelocatedMemoryMovedElsewhereEvaluatesLikeTheOriginal)
{
    GoldenRun original;
    GoldenRun moved;
    // One run keeps its memory as created and the other works in a single relocated block.
    // Everything else is built identically, so a difference points to the relocation.
    moved.rig->Relocate();
    for (int frame = 1; frame <= 30; ++frame)
    {
        if (frame == 10)
        {
            original.rig->SetBool("Go", true);
            moved.rig->SetBool("Go", true);
            // The block moves on the very frame the transition starts. The 16-frame blend then
            // runs to frame 26, so the 30 frames cover play before, during and after it with moved
            // memory.
            moved.rig->MoveBlock();
        }
        original.rig->Evaluate(kFrame);
        moved.rig->Evaluate(kFrame);
        for (uint32_t node = 0; node < 3; ++node)
            EXPECT_EQ(0, std::memcmp(&original.rig->Node(node), &moved.rig->Node(node), sizeof(xform))) << "frame " << frame << " node " << node;
        EXPECT_EQ(original.rig->memory->m_AvatarX.t.x, moved.rig->memory->m_AvatarX.t.x) << "frame " << frame;
    }
    // The rig has to be gone before counting, because until then it still holds its live
    // allocations.
    moved.rig.reset();
    EXPECT_EQ(0u, moved.allocator.LiveBytes());
}

TEST_F(LathrikController, AnInterruptedTransitionPlaysBackItsLastBlend)
{
    LathrikBlob avatarBlob, clipBlob, controllerBlob;
    AvatarConstant* avatar = BuildGenericAvatar(avatarBlob, {{-1, "root", Xform({0, 0, 0, 0})}});
    std::vector<RigClip> clips;
    for (uint32_t id = 1; id <= 3; ++id)
    {
        ClipDesc clip;
        // Each clip holds x constant at its own id, so a blended x reveals the weights directly
        // and does not depend on playback time.
        clip.curves = {NodeCurve("root", 0, {{0, float(id)}, {1, float(id)}})};
        clips.push_back({id, BuildMuscleClip(clipBlob, clip)});
    }
    ControllerDesc desc;
    desc.parameters = {{"A", kBoolType}, {"B", kBoolType}};
    StateMachineDesc machine;
    StateDesc s0, s1, s2;
    s0.trees = {SingleClipTree(1)};
    s0.transitions = {{1, 0.5f, 0.0f, false, {{kConditionIf, "A"}}}};
    s1.trees = {SingleClipTree(2)};
    s2.trees = {SingleClipTree(3)};
    machine.states = {s0, s1, s2};
    // The any-state transition can fire while the one from state 0 to state 1 is still running,
    // which is what makes the interruption possible.
    machine.anyState = {{2, 0.5f, 0.0f, false, {{kConditionIf, "B"}}}};
    desc.machines = {machine};
    desc.layers = {LayerDesc()};
    ControllerConstant* controller = BuildController(controllerBlob, desc);
    CountingAllocator allocator;
    LathrikRig rig(*avatar, *controller, clips, allocator);
    rig.SetBool("A", true);
    rig.Evaluate(kFrame);
    // Clearing A does not stop the transition already under way: its weight goes on to 1/16 in
    // this frame and 2/16 in the next.
    rig.SetBool("A", false);
    rig.Evaluate(kFrame);
    EXPECT_FLOAT_EQ(15.0f / 16.0f * 1.0f + 1.0f / 16.0f * 2.0f, rig.Node(0).t.x);
    rig.Evaluate(kFrame);
    // This is 0.875 + 0.25 = 1.125, the last pose before the interruption.
    const float snapshot = 14.0f / 16.0f * 1.0f + 2.0f / 16.0f * 2.0f;
    EXPECT_FLOAT_EQ(snapshot, rig.Node(0).t.x);
    rig.SetBool("B", true);
    rig.Evaluate(kFrame);
    EXPECT_TRUE(rig.Machine().m_InInterruptedTransition);
    // The old side is frozen at 1.125 and state 2 already weighs 1/16, giving 0.9375 * 1.125 +
    // 0.1875 = 1.2421875.
    EXPECT_FLOAT_EQ(15.0f / 16.0f * snapshot + 1.0f / 16.0f * 3.0f, rig.Node(0).t.x) << "the snapshot stands in for the old states";
}

TEST_F(LathrikController, LayerSkeletonMasksAndTheGenericRootMotionNode)
{
    // Runs the same setup without a root motion node and with node 1, root/a, so the root motion
    // results differ through that choice alone.
    for (int rootNode : {-1, 1})
    {
        LathrikBlob avatarBlob, clipBlob, controllerBlob;
        AvatarConstant* avatar =
            BuildGenericAvatar(avatarBlob, {{-1, "root", Xform({0, 0, 0, 0})}, {0, "root/a", Xform({0, 1, 0, 0})}, {1, "root/a/b", Xform({0, 1, 0, 0})}}, rootNode);
        std::vector<RigClip> clips;
        for (uint32_t id = 1; id <= 2; ++id)
        {
            ClipDesc clip;
            clip.curves = {NodeCurve("root/a", 2, {{0, 0}, {1, float(id)}}), NodeCurve("root/a/b", 2, {{0, float(id)}, {1, float(id)}})};
            // The root's t.x reads curve 0, the same curve that animates the z of root/a, so a
            // clip's root travels as many units per second as its id.
            clip.rootCurves[0] = 0;
            clips.push_back({id, BuildMuscleClip(clipBlob, clip)});
        }
        ControllerDesc desc;
        StateMachineDesc first, second;
        StateDesc s1, s2;
        s1.trees = {SingleClipTree(1)};
        s2.trees = {SingleClipTree(2)};
        first.states = {s1};
        second.states = {s2};
        desc.machines = {first, second};
        desc.layers = {LayerDesc(), LayerDesc()};
        desc.layers[1].stateMachine = 1;
        desc.layers[1].hasSkeletonMask = true;
        // Weight 0 for b keeps layer 1's value of 2 out, although that layer overrides and its
        // clip animates the node.
        desc.layers[1].skeletonMask = {{"root/a/b", 0.0f}};
        ControllerConstant* controller = BuildController(controllerBlob, desc);
        CountingAllocator allocator;
        LathrikRig rig(*avatar, *controller, clips, allocator);
        // Steps of different length tell this frame's delta apart from the accumulated motion.
        rig.Evaluate(0.5f);
        rig.Evaluate(0.25f);
        EXPECT_FLOAT_EQ(1.0f, rig.Node(2).t.z) << "node b is outside layer 1's mask: layer 0's value";
        // The root curve (curve 0) moves each clip's root 0.25 x id along x this frame.
        const float rootMotion = rootNode == -1 ? 0.25f : 0.5f;
        EXPECT_FLOAT_EQ(rootMotion, rig.output->deltaX.t.x) << "root node " << rootNode << ": layer 1 takes part only with a root node";
        // With the root node, layer 1's clip 2 moves 2 * 0.5 = 1 in the first step and 2 * 0.25 =
        // 0.5 in the second. Without it, the delta is reported but the avatar stays at 0.
        const float avatarX = rootNode == -1 ? 0.0f : 1.0f + 0.5f;
        EXPECT_FLOAT_EQ(avatarX, rig.memory->m_AvatarX.t.x) << "root node " << rootNode << ": root motion accumulates only with a root node";
    }
}
