// The Animator's binding pieces: Transforms found by name, layer masks in avatar node indices
// and the skeleton targets of clip curves.
#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikRig.h"
#include "AnimatorTestScene.h"
#include "Runtime/Animation/AnimatorBinding.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
class AnimatorBinding : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};

// Each entry's first number is its parent's index, so the root is node 0, "a" is node 1 and "a/b"
// is node 2. The tests below check against these indices.
std::vector<NodeDesc> FlatChain()
{
    return {{-1, "", Xform({0, 0, 0, 0})}, {0, "a", Xform({0, 0, 0, 0})}, {1, "a/b", Xform({0, 0, 0, 0})}};
}

// The first of each pair is a path id, not a node index; turning one into the other is the work of
// CreateLayerSkeletonMask. Both the mask and its elements are made in the blob, so they are not
// released through DestroySkeletonMask.
SkeletonMask* MaskConstant(LathrikBlob& blob, const std::vector<std::pair<uint32_t, float>>& elements)
{
    SkeletonMask* mask = blob.New<SkeletonMask>();
    SkeletonMaskElement* data = blob.New<SkeletonMaskElement>(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        data[i] = {elements[i].first, elements[i].second};
    mask->m_Count = static_cast<uint32_t>(elements.size());
    mask->m_Data.Set(data);
    return mask;
}
}

TEST_F(AnimatorBinding, TheFirstDescendantInDepthFirstOrderWins)
{
    Tarnu::Transform* root = NewTransform("root");
    Tarnu::Transform* first = NewTransform("first", root);
    Tarnu::Transform* deep = NewTransform("hand", first);
    // A second "hand" directly under the root. A breadth-first search would return this one, so
    // the test tells the two orders apart.
    NewTransform("hand", root);
    EXPECT_EQ(deep, FindDescendantByName(*root, "hand")) << "deeper in an earlier child wins over a later child";
    EXPECT_EQ(first, FindDescendantByName(*root, "first"));
    EXPECT_EQ(nullptr, FindDescendantByName(*root, "root")) << "the Transform itself is never compared";
    EXPECT_EQ(nullptr, FindDescendantByName(*root, "Hand")) << "names match exactly";
    DestroyHierarchy(root);
}

TEST_F(AnimatorBinding, AFullWeightMaskIsNoMask)
{
    LathrikBlob blob;
    const Skeleton& skeleton = *BuildGenericAvatar(blob, FlatChain())->m_AvatarSkeleton;
    CountingAllocator allocator;
    // The elements name all three nodes and none weighs less than 1, so there is nothing to mask
    // and the result is null. A weight of 1.5 counts as full too.
    EXPECT_EQ(nullptr, CreateLayerSkeletonMask(*MaskConstant(blob, {{0, 1.0f}, {Id("a"), 1.0f}, {Id("a/b"), 1.5f}}), skeleton, allocator));
    SkeletonMask* half = CreateLayerSkeletonMask(*MaskConstant(blob, {{0, 1.0f}, {Id("a"), 0.5f}, {Id("a/b"), 1.0f}}), skeleton, allocator);
    ASSERT_NE(nullptr, half);
    ASSERT_EQ(3u, half->m_Count);
    EXPECT_EQ(0u, half->m_Data[0].m_Index) << "path id 0 is node 0";
    EXPECT_EQ(1u, half->m_Data[1].m_Index);
    EXPECT_FLOAT_EQ(0.5f, half->m_Data[1].m_Weight);
    DestroySkeletonMask(half, allocator);
    // The one path that resolves has full weight, but nodes 0 and 1 are not listed, so a mask is
    // still needed and the result is not null.
    SkeletonMask* partial = CreateLayerSkeletonMask(*MaskConstant(blob, {{Id("a/b"), 1.0f}, {Id("missing"), 1.0f}}), skeleton, allocator);
    ASSERT_NE(nullptr, partial);
    EXPECT_EQ(1u, partial->m_Count) << "an unknown path is dropped";
    EXPECT_EQ(2u, partial->m_Data[0].m_Index);
    DestroySkeletonMask(partial, allocator);
    // The masks are released through the allocator that made them. A zero count also shows that
    // the call returning null left nothing allocated.
    EXPECT_EQ(0u, allocator.LiveBlocks());
}

TEST_F(AnimatorBinding, OnlyTransformCurvesOnKnownNodesGetTargets)
{
    LathrikBlob blob;
    const Skeleton& skeleton = *BuildGenericAvatar(blob, FlatChain())->m_AvatarSkeleton;
    ClipDesc desc;
    // Offsets from the first transform name run through position x, y, z and then rotation x, y,
    // z, w, so 1 is position y and 6 is rotation w. Curve targets number rotation w as 7 instead,
    // which fits a position that takes four lanes: 4 + 3.
    const uint32_t positionY = FixedNameId(kFirstTransformComponentName + 1);
    const uint32_t rotationW = FixedNameId(kFirstTransformComponentName + 6);
    // One curve for each outcome: a human node, an ordinary node, a path that is not in the
    // skeleton, and a property id that is no transform component. The targets keep this order,
    // with -1 as the node where nothing is driven.
    desc.curves = {{"a/b", positionY, {{0, 1}}}, {"a", rotationW, {{0, 1}}}, {"missing", positionY, {{0, 1}}}, {"a", 12345u, {{0, 1}}}};
    ClipMuscleConstant* constant = BuildMuscleClip(blob, desc);
    CountingAllocator allocator;
    MotionMemory* memory = CreateMotionMemory(*constant, false, nullptr, allocator);
    // Node 2 is "a/b", which the first curve drives, so the call reports true. With an empty list
    // the same curves give false, so the result speaks only of human nodes and not of whether
    // binding worked.
    const int32_t humanNodes[] = {2};
    EXPECT_TRUE(BindClipCurveTargets(skeleton, *constant, *memory->clipMemory, humanNodes, 1)) << "a curve on a human node";
    const CurveTarget* targets = memory->clipMemory->curveTargets;
    EXPECT_EQ(2, targets[0].node);
    EXPECT_EQ(1, targets[0].component);
    EXPECT_EQ(1, targets[1].node);
    EXPECT_EQ(7, targets[1].component) << "rotation w";
    EXPECT_EQ(-1, targets[2].node) << "a node the skeleton lacks";
    EXPECT_EQ(-1, targets[3].node) << "not a transform curve";
    EXPECT_FALSE(BindClipCurveTargets(skeleton, *constant, *memory->clipMemory, nullptr, 0));
    DestroyMotionMemory(memory, allocator);
}

namespace
{
// One machine of one state playing clip id 0; every layer on it.
ControllerDesc OneClipController(uint32_t layers, bool additiveSecond = false)
{
    ControllerDesc desc;
    StateMachineDesc machine;
    StateDesc state;
    state.trees.push_back(SingleClipTree(0));
    machine.states = {state};
    desc.machines = {machine};
    desc.layers.resize(layers);
    // Only the second layer can become additive, so the flag has no effect on a controller of one
    // layer.
    if (additiveSecond && layers > 1)
        desc.layers[1].blendingMode = kLayerBlendingAdditive;
    return desc;
}

ClipDesc NodeOneRotationClip()
{
    ClipDesc desc;
    desc.curves = {{"a", FixedNameId(kFirstTransformComponentName + 6), {{0, 1}, {1, 1}}}};
    return desc;
}
}

TEST_F(AnimatorBinding, ARootOnlyAvatarBindsItsOwnTransformAndLinksBothAssets)
{
    AnimatorTestScene scene;
    TestAvatar& avatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, {{-1, "", Xform({0, 0, 0, 0})}}));
    // The state has a clip leaf, but the controller's clip list is empty, so no leaf can be bound.
    // The Animator must count as bound all the same.
    TestController& controller = scene.NewController(BuildController(scene.blob, OneClipController(1)), {});
    Animator& animator = scene.NewAnimator(avatar, controller);
    ASSERT_TRUE(animator.IsBound());
    ASSERT_EQ(1u, animator.GetBoundTransforms().size());
    EXPECT_EQ(scene.Node(animator, 0).GetInstanceID(), animator.GetBoundTransforms()[0]);
    EXPECT_EQ(0, animator.GetBoundNodeIndexes()[0]);
    EXPECT_TRUE(animator.IsAvatarLinked());
    EXPECT_TRUE(animator.IsControllerLinked());
    EXPECT_EQ(0u, animator.GetLeafCount(0)) << "an empty clip list binds no leaf";

    // A change to one asset has to drop everything made from either of them, including the link to
    // the controller, which did not change.
    avatar.Modify();
    EXPECT_FALSE(animator.IsBound());
    EXPECT_EQ(nullptr, animator.GetInput());
    EXPECT_EQ(nullptr, animator.GetOutput());
    EXPECT_EQ(nullptr, animator.GetWorkspace());
    EXPECT_EQ(nullptr, animator.GetAvatarConstant());
    EXPECT_EQ(nullptr, animator.GetClipBindings());
    EXPECT_FALSE(animator.IsAvatarLinked());
    EXPECT_FALSE(animator.IsControllerLinked());
    Animator* list[] = {&animator};
    // The motion stage alone is enough to bind again, as the pose stage is not asked for here.
    Animator::UpdateAnimators(list, 1, 0.1f, true, false);
    EXPECT_TRUE(animator.IsBound()) << "the next stage binds again";
    // The earlier change removed the controller link, so the Animator can react here only if
    // binding again restored it.
    controller.Modify();
    EXPECT_FALSE(animator.IsBound());
}

TEST_F(AnimatorBinding, TheClipListIsWalkedLayerByLayerAndStopsAtItsEnd)
{
    AnimatorTestScene scene;
    TestAvatar& avatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, FlatChain()));
    AnimationClip& clip = scene.NewClip(NodeOneRotationClip());
    // The list has four entries and the first layer uses them all, so nothing is left for the
    // second. Running out of entries must not make the binding fail.
    std::vector<AnimationClip*> fourOfSix(4, &clip);
    TestController& controller = scene.NewController(BuildController(scene.blob, SampleController()), fourOfSix);
    Animator& animator = scene.NewAnimator(avatar, controller);
    ASSERT_TRUE(animator.IsBound());
    EXPECT_EQ(2u, animator.GetLayerCount());
    EXPECT_EQ(4u, animator.GetLeafCount(0)) << "only the leaves the list reaches";
    EXPECT_EQ(0u, animator.GetLeafCount(1));
    EXPECT_EQ(clip.GetMuscleClip(), animator.GetClipBindings()->layers[0][3].constant);
    EXPECT_EQ(1, animator.GetMotionMemories()->layers[0][0]->clipMemory->curveTargets[0].node);
    EXPECT_EQ(3u, animator.GetBoundTransforms().size());
    // All four entries are the same clip, and each still gets its own link: duplicates are not
    // merged.
    EXPECT_EQ(4u, controller.GetClipDependents().size()) << "one link for each clip entry that resolves";
}

TEST_F(AnimatorBinding, AnAdditiveLayerKeepsTheClipAtTimeZeroAsItsReference)
{
    AnimatorTestScene scene;
    TestAvatar& avatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, FlatChain()));
    ClipDesc desc;
    desc.curves = {{"a", FixedNameId(kFirstTransformComponentName + 1), {{0, 3}, {1, 5}}}};
    AnimationClip& clip = scene.NewClip(desc);
    // The clip appears twice because the list is walked layer by layer, and each of the two layers
    // takes one entry.
    TestController& controller = scene.NewController(BuildController(scene.blob, OneClipController(2, true)), {&clip, &clip});
    Animator& animator = scene.NewAnimator(avatar, controller);
    ASSERT_TRUE(animator.IsBound());
    EXPECT_EQ(nullptr, animator.GetMotionMemories()->layers[0][0]->referenceSkeletonPose) << "an override layer has no reference";
    const SkeletonPose* reference = animator.GetMotionMemories()->layers[1][0]->referenceSkeletonPose;
    ASSERT_NE(nullptr, reference);
    // The curve goes from 3 at time 0 to 5 at time 1, so 3 shows that the reference was sampled at
    // the start. Index 1 is node "a".
    EXPECT_FLOAT_EQ(3.0f, reference->m_X[1].t.y);
    EXPECT_EQ(nullptr, animator.GetMotionMemories()->layers[1][0]->referencePose) << "no human pose on a generic avatar";
}

TEST_F(AnimatorBinding, BindingWarningsUseTheirExactTexts)
{
    AnimatorTestScene scene;
    AnimationClip& empty = scene.NewClip(ClipDesc(), "Empty");
    ClipDesc onHips;
    onHips.curves = {{"Human/1", FixedNameId(kFirstTransformComponentName + 4), {{0, 0}, {1, 0}}}};
    AnimationClip& generic = scene.NewClip(onHips, "Wave");
    AnimationClip& human = scene.NewClip(NodeOneRotationClip(), "Run", 3);
    TestAvatar& humanAvatar = scene.NewAvatar(BuildHumanAvatar(scene.blob));
    TestAvatar& genericAvatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, FlatChain()));
    const ControllerConstant* constant = BuildController(scene.blob, OneClipController(3));
    // There are three layers with one leaf each, so layer 0 takes "Empty", layer 1 "Wave" and
    // layer 2 "Run".
    TestController& controller = scene.NewController(constant, {&empty, &generic, &human});
    LogCapture log;
    // NewAnimator binds before it returns, when the object does not have its name yet. The warning
    // about the empty clip carries no object name and can be counted straight away; the ones that
    // do need the second Bind after SetName.
    Animator& onHuman = scene.NewAnimator(humanAvatar, controller);
    onHuman.GetGameObject()->SetName("Hero");
    EXPECT_EQ(1, log.Count("Animatorcontroller failed to load AnimationClip Empty"));
    log.Clear();
    onHuman.Bind();
    EXPECT_EQ(1, log.Count("Human Animator [Hero], has a generic AnimationClip [Wave],  with animation on human transforms, animation on those "
                           "transforms will be discarded"));
    EXPECT_EQ(nullptr, onHuman.GetClipBindings()->layers[0][0].constant) << "a clip that is not loaded binds nothing";
    Animator& onGeneric = scene.NewAnimator(genericAvatar, controller);
    onGeneric.GetGameObject()->SetName("Crate");
    // Drops what the first binding logged under the old object name, so the count covers the
    // explicit Bind alone.
    log.Clear();
    onGeneric.Bind();
    EXPECT_EQ(1, log.Count("Generic Animator [Crate] has a human AnimationClip [Run] that cannot be applied on non-human Animator"));
}

TEST_F(AnimatorBinding, AFailedBindingIsRememberedUntilAnAssetChanges)
{
    AnimatorTestScene scene;
    TestAvatar& avatar = scene.NewAvatar(BuildGenericAvatar(scene.blob, FlatChain()));
    // Without a name for this id the avatar cannot say which Transform belongs to node 2, and that
    // fails the whole binding.
    avatar.names.erase(Id("a/b"));
    TestController& controller = scene.NewController(BuildController(scene.blob, OneClipController(1)), {});
    LogCapture log;
    Animator& animator = scene.NewAnimator(avatar, controller);
    EXPECT_EQ(1, log.Count("Binding Skeleton to Avatar failed"));
    EXPECT_TRUE(animator.GetBoundTransforms().empty());
    Animator* list[] = {&animator};
    Animator::UpdateAnimators(list, 1, 0.1f, true, true);
    Animator::UpdateAnimators(list, 1, 0.1f, true, true);
    EXPECT_EQ(1, log.Count("Binding Skeleton to Avatar failed")) << "not retried, not repeated";

    // The scene created this node's Transform as "n2", so the restored name has to match it.
    // Putting the name back changes only the map; Modify is what tells the Animator to try again.
    avatar.names[Id("a/b")] = "n2";
    avatar.Modify();
    Animator::UpdateAnimators(list, 1, 0.1f, true, false);
    EXPECT_TRUE(animator.IsBound()) << "a modified avatar is tried again";

    // Now the avatar knows the name but the hierarchy has no such Transform. That costs one node
    // and not the whole binding, so two of three Transforms remain.
    scene.Node(animator, 2).GetGameObject()->SetName("renamed");
    log.Clear();
    animator.Bind();
    EXPECT_TRUE(animator.IsBound()) << "a missing Transform leaves its node unbound";
    EXPECT_EQ(1, log.Count("[lathrik]: BindSkeleton: cannot find Transform 'n2'"));
    EXPECT_EQ(2u, animator.GetBoundTransforms().size());
}
