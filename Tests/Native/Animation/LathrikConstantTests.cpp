// Lathrik constants: the builder's blobs pass the bind-time validator, corrupted copies are refused.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Animation/Lathrik/ConstantValidation.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// Three nodes in a straight line, parents before children, with valid indices 0 to 2 and no axes.
// The corruption cases rely on this: root motion node 3 is just past the end, and even axes index
// 0 is out of range.
std::vector<NodeDesc> Chain3()
{
    return {{-1, "root", Xform({0, 0, 0, 0})}, {0, "root/a", Xform({0, 1, 0, 0})}, {1, "root/a/b", Xform({0, 1, 0, 0})}};
}

class LathrikConstants : public ::testing::Test
{
protected:
    // Node and parameter ids are CRC-32 values of their names, so the table has to exist before a
    // builder or a lookup hashes one.
    static void SetUpTestSuite() { BuildCrc32Table(); }
};
}

TEST_F(LathrikConstants, BuilderOutputPassesTheValidatorAndACopyElsewhereToo)
{
    // A separate blob per structure is needed because the validators take the root at the start of
    // the block, which is where the first structure placed lands.
    LathrikBlob avatarBlob;
    BuildGenericAvatar(avatarBlob, Chain3(), 1);
    EXPECT_TRUE(ValidateAvatarConstant(Root<AvatarConstant>(avatarBlob), avatarBlob.Size()));
    LathrikBlob humanBlob;
    BuildHumanAvatar(humanBlob);
    EXPECT_TRUE(ValidateAvatarConstant(Root<AvatarConstant>(humanBlob), humanBlob.Size()));
    EXPECT_TRUE(IsHumanAvatar(*Root<AvatarConstant>(humanBlob)));

    LathrikBlob controllerBlob;
    BuildController(controllerBlob, SampleController());
    EXPECT_TRUE(ValidateControllerConstant(Root<ControllerConstant>(controllerBlob), controllerBlob.Size()));
    // The copy must be the new blob's first allocation, so that Root finds it at the start. The 64
    // spare bytes leave room for alignment.
    LathrikBlob copy(controllerBlob.Size() + 64);
    std::memcpy(copy.Allocate(controllerBlob.Size(), 16), controllerBlob.Data(), controllerBlob.Size());
    EXPECT_TRUE(ValidateControllerConstant(Root<ControllerConstant>(copy), copy.Size()));
    // Follows three levels of pointers inside the copy, from machine to any-state transition to
    // destination. They resolve there because offsets are relative to their own position. State 2
    // is the last of the sample's three.
    EXPECT_EQ(2u, Root<ControllerConstant>(copy)->m_StateMachineArray[0]->m_AnyStateTransitionConstantArray[0]->m_DestinationState);
}

TEST_F(LathrikConstants, CorruptedAvatarsAreRefused)
{
    // Each entry breaks one rule of an otherwise valid avatar of three nodes. The pose of 2
    // disagrees with the 3 nodes, and a count of 1000 claims nodes past the used bytes.
    const std::vector<std::pair<const char*, std::function<void(AvatarConstant&)>>> corruptions = {
        {"a parent after its child", [](AvatarConstant& a) { a.m_AvatarSkeleton->m_Node[1].m_ParentId = 2; }},
        {"an axes index out of range", [](AvatarConstant& a) { a.m_AvatarSkeleton->m_Node[2].m_AxesId = 0; }},
        {"a root motion node out of range", [](AvatarConstant& a) { a.m_RootMotionBoneIndex = 3; }},
        {"a default pose of another size", [](AvatarConstant& a) { a.m_DefaultPose->m_Count = 2; }},
        {"nodes beyond the blob", [](AvatarConstant& a) { a.m_AvatarSkeleton->m_Count = 1000; }},
    };
    for (const auto& corruption : corruptions)
    {
        // A new blob for each case keeps one corruption from hiding behind another.
        LathrikBlob blob;
        BuildGenericAvatar(blob, Chain3(), 1);
        corruption.second(*Root<AvatarConstant>(blob));
        // The capture starts after building and corrupting, so the count covers the validator
        // alone: a refusal is expected to log exactly one message.
        LogCapture log;
        EXPECT_FALSE(ValidateAvatarConstant(Root<AvatarConstant>(blob), blob.Size())) << corruption.first;
        EXPECT_EQ(1u, log.Count()) << corruption.first;
    }
    LathrikBlob blob;
    BuildGenericAvatar(blob, Chain3(), 1);
    LogCapture log;
    // The bytes are intact and just the size passed in is short, so the validator has to go by
    // that size.
    EXPECT_FALSE(ValidateAvatarConstant(Root<AvatarConstant>(blob), 20)) << "a truncated blob";
}

TEST_F(LathrikConstants, CorruptedControllersAreRefused)
{
    // These helpers return references into the blob, so a write through them changes the constant
    // under test.
    auto machine = [](ControllerConstant& c) -> StateMachineConstant& { return *c.m_StateMachineArray[0]; };
    auto state = [&](ControllerConstant& c, int i) -> StateConstant& { return *machine(c).m_StateConstantArray[i]; };
    // The limits come from the sample controller: three states make 3 and 7 invalid, and a single
    // machine makes index 1 invalid. In the 1D tree, child 0 would make the root its own child,
    // while a second child 1 repeats the first leaf.
    const std::vector<std::pair<const char*, std::function<void(ControllerConstant&)>>> corruptions = {
        {"a transition's state out of range", [&](ControllerConstant& c) { state(c, 0).m_TransitionConstantArray[0]->m_DestinationState = 3; }},
        {"a default state out of range", [&](ControllerConstant& c) { machine(c).m_DefaultState = 7; }},
        {"a layer's state machine out of range", [](ControllerConstant& c) { c.m_LayerArray[1]->m_StateMachineIndex = 1; }},
        {"a blend tree index out of range", [&](ControllerConstant& c) { state(c, 1).m_BlendTreeConstantIndexArray[0] = 1; }},
        {"a child before its parent", [&](ControllerConstant& c) { state(c, 1).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_ChildIndices[1] = 0; }},
        {"a blend node with two parents", [&](ControllerConstant& c) { state(c, 1).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_ChildIndices[1] = 1; }},
        {"a missing state slot", [&](ControllerConstant& c) { machine(c).m_StateConstantArray[2].Set(nullptr); }},
        {"a missing motion set", [&](ControllerConstant& c) { state(c, 2).m_MotionSetCount = 0; }},
        {"thresholds not matching the children", [&](ControllerConstant& c) {
             state(c, 1).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_Blend1dData->m_ChildCount = 1;
         }},
        {"leaf clips beyond the layer's clip list", [&](ControllerConstant& c) { state(c, 2).m_LeafInfoArray[0].m_IndexOffset = 4; }},
        {"a parameter without a default", [](ControllerConstant& c) { c.m_DefaultValues->m_FloatCount = 1; }},
        {"a 2D neighbour out of range", [&](ControllerConstant& c) {
             state(c, 2).m_BlendTreeConstantArray[0]->m_NodeArray[0]->m_Blend2dData->m_ChildNeighborListArray[0].m_NeighborArray[0] = 9;
         }},
    };
    for (const auto& corruption : corruptions)
    {
        LathrikBlob blob;
        BuildController(blob, SampleController());
        corruption.second(*Root<ControllerConstant>(blob));
        LogCapture log;
        EXPECT_FALSE(ValidateControllerConstant(Root<ControllerConstant>(blob), blob.Size())) << corruption.first;
        EXPECT_EQ(1u, log.Count()) << corruption.first;
    }
    LathrikBlob blob;
    BuildController(blob, SampleController());
    // The cuts fall near the root structure, in the middle and in the last four bytes, so both
    // early and late structures end up outside the size.
    for (size_t cut : {size_t(8), blob.Size() / 2, blob.Size() - 4})
    {
        LogCapture log;
        EXPECT_FALSE(ValidateControllerConstant(Root<ControllerConstant>(blob), cut)) << "truncated to " << cut;
    }
}

TEST_F(LathrikConstants, SkeletonFindNodeAndStateBlendTree)
{
    LathrikBlob blob;
    BuildGenericAvatar(blob, Chain3());
    const Skeleton& skeleton = *Root<AvatarConstant>(blob)->m_AvatarSkeleton;
    EXPECT_EQ(2, SkeletonFindNode(skeleton, Id("root/a/b")));
    EXPECT_EQ(-1, SkeletonFindNode(skeleton, Id("missing")));
    // A default-constructed skeleton has no nodes, so the search must return -1 without reading
    // one.
    Skeleton empty;
    EXPECT_EQ(-1, SkeletonFindNode(empty, Id("root")));

    LathrikBlob controllerBlob;
    ControllerConstant* controller = BuildController(controllerBlob, SampleController());
    StateConstant& idle = *controller->m_StateMachineArray[0]->m_StateConstantArray[0];
    EXPECT_NE(nullptr, StateBlendTree(idle, 0));
    // The state keeps its tree and leaf info; just the motion set's index changes, and that alone
    // decides the result.
    idle.m_BlendTreeConstantIndexArray[0] = -1;
    EXPECT_EQ(nullptr, StateBlendTree(idle, 0)) << "index -1 has no motion, whatever the leaf info says";
}
