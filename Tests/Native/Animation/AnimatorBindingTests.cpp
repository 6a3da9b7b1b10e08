// The Animator's binding pieces: Transforms found by name, layer masks in avatar node indices
// and the skeleton targets of clip curves.
#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikRig.h"
#include "Runtime/Animation/AnimatorBinding.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/GenericClip.h"
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
class AnimatorBinding : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};

std::vector<NodeDesc> Chain()
{
    return {{-1, "", Xform({0, 0, 0, 0})}, {0, "a", Xform({0, 0, 0, 0})}, {1, "a/b", Xform({0, 0, 0, 0})}};
}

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
    const Skeleton& skeleton = *BuildGenericAvatar(blob, Chain())->m_AvatarSkeleton;
    CountingAllocator allocator;
    EXPECT_EQ(nullptr, CreateLayerSkeletonMask(*MaskConstant(blob, {{0, 1.0f}, {Id("a"), 1.0f}, {Id("a/b"), 1.5f}}), skeleton, allocator));
    SkeletonMask* half = CreateLayerSkeletonMask(*MaskConstant(blob, {{0, 1.0f}, {Id("a"), 0.5f}, {Id("a/b"), 1.0f}}), skeleton, allocator);
    ASSERT_NE(nullptr, half);
    ASSERT_EQ(3u, half->m_Count);
    EXPECT_EQ(0u, half->m_Data[0].m_Index) << "path id 0 is node 0";
    EXPECT_EQ(1u, half->m_Data[1].m_Index);
    EXPECT_FLOAT_EQ(0.5f, half->m_Data[1].m_Weight);
    DestroySkeletonMask(half, allocator);
    SkeletonMask* partial = CreateLayerSkeletonMask(*MaskConstant(blob, {{Id("a/b"), 1.0f}, {Id("missing"), 1.0f}}), skeleton, allocator);
    ASSERT_NE(nullptr, partial);
    EXPECT_EQ(1u, partial->m_Count) << "an unknown path is dropped";
    EXPECT_EQ(2u, partial->m_Data[0].m_Index);
    DestroySkeletonMask(partial, allocator);
    EXPECT_EQ(0u, allocator.LiveBlocks());
}

TEST_F(AnimatorBinding, OnlyTransformCurvesOnKnownNodesGetTargets)
{
    LathrikBlob blob;
    const Skeleton& skeleton = *BuildGenericAvatar(blob, Chain())->m_AvatarSkeleton;
    ClipDesc desc;
    const uint32_t positionY = FixedNameId(kFirstTransformComponentName + 1);
    const uint32_t rotationW = FixedNameId(kFirstTransformComponentName + 6);
    desc.curves = {{"a/b", positionY, {{0, 1}}}, {"a", rotationW, {{0, 1}}}, {"missing", positionY, {{0, 1}}}, {"a", 12345u, {{0, 1}}}};
    ClipMuscleConstant* constant = BuildMuscleClip(blob, desc);
    CountingAllocator allocator;
    MotionMemory* memory = CreateMotionMemory(*constant, false, nullptr, allocator);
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
