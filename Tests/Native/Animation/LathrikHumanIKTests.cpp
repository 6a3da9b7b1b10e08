// Lathrik human IK: the look-at target's clamp, the avatar IK step's consumption of requests and
// the write of the human skeleton into the avatar pose.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikExpectations.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/AvatarIK.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/HumanIK.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
class LathrikHumanIK : public ::testing::Test
{
protected:
    // Runs once before the suite's first test, so each blob built in a test body comes after the
    // table.
    static void SetUpTestSuite() { BuildCrc32Table(); }
};

// A human avatar whose records hold the default pose, as the retargeting step leaves them.
struct IKRig
{
    IKRig()
        : avatar(*BuildHumanAvatar(blob)), human(*avatar.m_Human), controller(BuildController(controllerBlob, SampleController())),
          input(CreateAvatarInput(avatar, allocator)), memory(CreateAvatarMemory(avatar, allocator)), output(CreateAvatarOutput(avatar, allocator)),
          workspace(CreateAvatarWorkspace(avatar, allocator))
    {
        // Both poses start from the avatar's own defaults. The mask starts at zero, so a bit found
        // in it later was set by the step under test.
        CopySkeletonPose(*human.m_SkeletonPose, *workspace->humanLocalPose);
        CopySkeletonPose(*avatar.m_DefaultPose, *workspace->layerSkeletonPose);
        std::fill(workspace->nodeMask, workspace->nodeMask + avatar.m_AvatarSkeleton->m_Count, 0u);
    }
    // The body of the destructor runs before the members are destroyed, so the allocator is still
    // alive for these calls.
    ~IKRig()
    {
        DestroyAvatarWorkspace(workspace, allocator);
        DestroyAvatarOutput(output, allocator);
        DestroyAvatarMemory(memory, allocator);
        DestroyAvatarInput(input, allocator);
    }
    // The controller goes in as the pointer stands, which lets a test set it to null first.
    void Solve() { SolveAvatarIK(avatar, *input, *output, *memory, *workspace, controller); }
    // Members are initialised in the order they are declared here, not in the order of the
    // constructor's list. The blobs and the allocator must stay above the references and pointers
    // that are built from them.
    LathrikBlob blob;
    LathrikBlob controllerBlob;
    CountingAllocator allocator;
    AvatarConstant& avatar;
    Human& human;
    const ControllerConstant* controller;
    AvatarInput* input;
    AvatarMemory* memory;
    AvatarOutput* output;
    AvatarWorkspace* workspace;
};

// A unit vector at the given angle from -y toward +x: 0 degrees gives (0, -1, 0) and 90 degrees
// gives (1, 0, 0).
float4 Rotated(float degrees)
{
    const float r = degrees * 3.14159265f / 180.0f;
    return {std::sin(r), -std::cos(r), 0, 0};
}
}

TEST_F(LathrikHumanIK, LookAtTargetsArePulledTowardTheForwardDirection)
{
    const float4 forward = {0, -1, 0, 0};
    // The target is 90 degrees off the forward direction and 0.8 allows 36. The result lies about
    // 49.8 degrees off, so it is pulled part of the way, not cut to 36. Its length is about 1.33,
    // so the distance of 1 is not kept.
    ExpectFloat4({1.0132f, -0.8571f, 0, 0}, ClampLookAtTarget({1, 0, 0, 0}, {0, 0, 0, 0}, forward, 0.8f), "36 degrees allowed", 1e-4f);
    ExpectFloat4(Rotated(30), ClampLookAtTarget(Rotated(30), {0, 0, 0, 0}, forward, 0.5f), "within 90 degrees: unchanged", 1e-5f);
    ExpectFloat4({0, -1, 0, 0}, ClampLookAtTarget({0, 1, 0, 0}, {0, 0, 0, 0}, forward, 0.5f), "behind: the forward point", 1e-5f);
    ExpectFloat4({0, 0, 0, 1}, AimRotation({0, 0, 0, 0}, {0, 1, 0, 0}, QuatIdentity(), {0, 1, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}),
                 "weight 0 aims nothing");
}

TEST_F(LathrikHumanIK, RequestsActOnceAndFeetAreRemembered)
{
    IKRig rig;
    rig.output->pose.m_RootX = Xform({0, 1, 0, 0});
    rig.output->pose.m_GoalArray[0].m_X = Xform({0.3f, 0, 0.1f, 0});
    rig.Solve();
    EXPECT_FLOAT_EQ(1.0f, rig.workspace->humanLocalPose->m_X[0].t.y) << "node 0 takes the pose root without requests";
    EXPECT_FLOAT_EQ(0.3f, rig.memory->m_LeftFootX.t.x) << "the foot goal is remembered";

    // The baseline is taken after the first call, so the differences below come from the requests
    // and not from placing the root.
    const std::vector<xform> untouched(rig.workspace->humanLocalPose->m_X.Get(), rig.workspace->humanLocalPose->m_X.Get() + 25);
    // A reference, so the check after the call reads the weight that the solve has cleared.
    HumanGoal& hand = rig.output->pose.m_GoalArray[2];
    hand.m_X = Xform({0.5f, 1.2f, 0.3f, 0});
    hand.m_WeightT = 1.0f;
    rig.output->pose.m_LookAtWeight = {0, 0, 2.0f, 0};
    rig.output->pose.m_LookAtPosition = {2, 1, 1, 0};
    rig.Solve();
    // m_HumanBoneIndex turns a human bone slot into a node of the human skeleton; the pose must be
    // indexed by that node, not by the slot.
    const int top = rig.human.m_HumanBoneIndex[13];
    const int head = rig.human.m_HumanBoneIndex[10];
    // A change in w shows that the rotation moved, not that the hand arrived at the goal.
    EXPECT_GT(std::fabs(rig.workspace->humanLocalPose->m_X[top].q.w - untouched[top].q.w), 1e-4f) << "the arm aims at the goal";
    EXPECT_GT(std::fabs(rig.workspace->humanLocalPose->m_X[head].q.w - untouched[head].q.w), 1e-4f) << "the head looks";
    EXPECT_EQ(0.0f, hand.m_WeightT);
    EXPECT_EQ(0.0f, rig.output->pose.m_LookAtWeight.z);
    const std::vector<xform> solved(rig.workspace->humanLocalPose->m_X.Get(), rig.workspace->humanLocalPose->m_X.Get() + 25);
    rig.Solve();
    // The weights are zero by now, so this call has no request left. The loop starts at 1 because
    // node 0 takes the pose root.
    for (int n = 1; n < 25; ++n)
        ExpectFloat4(solved[n].q, rig.workspace->humanLocalPose->m_X[n].q, "a second call moves nothing");

    IKRig noController;
    noController.output->pose.m_GoalArray[3].m_WeightR = 1.0f;
    noController.controller = nullptr;
    noController.Solve();
    EXPECT_EQ(1.0f, noController.output->pose.m_GoalArray[3].m_WeightR) << "without a controller nothing is consumed";
}

TEST_F(LathrikHumanIK, TheHumanPoseIsWrittenIntoTheAvatarPose)
{
    IKRig rig;
    rig.memory->m_AvatarX = Xform({5, 0, 0, 0});
    rig.workspace->humanLocalPose->m_X[0] = Xform({5, 1, 0, 0}); // the pose root, already in the avatar's place
    rig.workspace->humanLocalPose->m_X[1].t = {0, 0.9f, 0, 0};
    rig.workspace->humanLocalPose->m_X[7].q = QuatNormalize({0.2f, 0, 0, 1});
    FinishAvatarPose(rig.avatar, *rig.input, *rig.output, *rig.memory, *rig.workspace, rig.controller);
    const SkeletonPose& p = *rig.output->skeletonPose;
    // m_AvatarX and the human root both have x = 5, and 5 is expected, not 10: the avatar's place
    // must not be added twice.
    ExpectFloat4({5, 1, 0, 0}, p.m_X[0].t, "the avatar placed by m_AvatarX");
    ExpectFloat4({0, 0.9f, 0, 0}, p.m_X[1].t, "the hips under their avatar parent", 1e-5f);
    ExpectFloat4(QuatNormalize({0.2f, 0, 0, 1}), p.m_X[7].q, "bones copied", 1e-5f);
    // Within 0xF7000 exactly the two flags must be set, so a further flag there fails; bits
    // outside the mask are ignored.
    for (int n = 0; n < 25; ++n)
        EXPECT_EQ(kNodeMaskTranslationWritten | kNodeMaskRotationWritten, rig.workspace->nodeMask[n] & 0xF7000u) << n;

    IKRig two;
    // The shortened map still meets a turned node 7 in the human pose, so the identity expected
    // there shows that the copy stops at the count.
    two.avatar.m_HumanSkeletonIndexCount = 2;
    two.workspace->humanLocalPose->m_X[7].q = QuatNormalize({0.2f, 0, 0, 1});
    FinishAvatarPose(two.avatar, *two.input, *two.output, *two.memory, *two.workspace, two.controller);
    ExpectFloat4({0, 0, 0, 1}, two.output->skeletonPose->m_X[7].q, "a map of two writes nodes 0 and 1 only");
    // This holds because the rig cleared the mask; node 1 is checked as well to show that the two
    // mapped nodes were still marked.
    EXPECT_EQ(0u, two.workspace->nodeMask[7]);
    EXPECT_NE(0u, two.workspace->nodeMask[1]);
}
