// Lathrik foot stabilisation and the human pose turned into the human skeleton's transforms.
#include <cmath>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikExpectations.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/ConstantValidation.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/FootStabilization.h"
#include "Runtime/Animation/Lathrik/HumanSkeletonPose.h"
#include "Runtime/Animation/Lathrik/XformMath.h"
#include "Tests/Native/Support/LogCapture.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// The avatar records of one human avatar.
struct HumanAvatarRig
{
    HumanAvatarRig()
        : avatar(*BuildHumanAvatar(blob)), human(*avatar.m_Human), input(CreateAvatarInput(avatar, allocator)),
          memory(CreateAvatarMemory(avatar, allocator)), output(CreateAvatarOutput(avatar, allocator)),
          workspace(CreateAvatarWorkspace(avatar, allocator))
    {
    }
    // Releases the records in the reverse order of their creation, through the allocator that made
    // them.
    ~HumanAvatarRig()
    {
        DestroyAvatarWorkspace(workspace, allocator);
        DestroyAvatarOutput(output, allocator);
        DestroyAvatarMemory(memory, allocator);
        DestroyAvatarInput(input, allocator);
    }
    // The blob and the allocator come first because the members below are initialised from them in
    // this order.
    LathrikBlob blob;
    CountingAllocator allocator;
    AvatarConstant& avatar;
    Human& human;
    AvatarInput* input;
    AvatarMemory* memory;
    AvatarOutput* output;
    AvatarWorkspace* workspace;
};

class LathrikHumanSkeleton : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};
}

TEST_F(LathrikHumanSkeleton, StabilisedFeetMoveOnlyAsFastAsTheyAreAnimated)
{
    const float dt = 1.0f / 30.0f;
    // Speeds are per second, while moved and turned are what one step of 1/30 second may cover.
    // Speed 0.5 gives 0.5 / 30 = 0.0167 units. Speed 3 is above 1, so its limit is 6 and the step
    // is 0.2. A turn of 2 rad/s gives 4 / 30 = 0.133 rad.
    const struct
    {
        const char* what;
        float translationSpeed, rotationSpeed, footScale;
        float moved, turned;
    } cases[] = {
        {"at rest the goal goes back onto the foot", 0, 0, 1, 0, 0},
        {"0.5 units a second", 0.5f, 0, 1, 0.5f * dt, 0},
        {"above 1 unit a second the limit doubles", 3.0f, 0, 1, 6.0f * dt, 0},
        {"2 rad/s may turn 4 rad/s", 0, 2.0f, 1, 0, 4.0f * dt},
        {"a foot of scale 2 moves in its own units", 0.5f, 0, 2, 2.0f * 0.5f * dt, 0},
    };
    for (const auto& c : cases)
    {
        // A new rig for each case, because the call overwrites the remembered foot that the next
        // case would start from.
        HumanAvatarRig rig;
        rig.input->m_DeltaTime = dt;
        rig.input->stabilizeFeet = true;
        // Cleared so that the foot set on the next line counts as the one from the frame before.
        rig.memory->m_FirstEval = false;
        rig.memory->m_LeftFootX = Xform({0, 0, 0, 0}, {0, 0, 0, 1}, {c.footScale, c.footScale, c.footScale, 1});
        rig.workspace->footSpeeds = {c.translationSpeed, c.rotationSpeed, 0, 0};
        // A quaternion holds half the angle, so this is a turn of 1.5 rad about y.
        const float half = 0.5f * 1.5f;
        // One unit and 1.5 rad away from the remembered foot is more than any case allows in a
        // step, so the result shows the limit and not the goal.
        rig.output->pose.m_GoalArray[0].m_X = Xform({1, 0, 0, 0}, {0, std::sin(half), 0, std::cos(half)});
        StabilizeFoot(true, rig.avatar, *rig.input, *rig.memory, *rig.workspace, *rig.output);
        const HumanGoal& goal = rig.output->pose.m_GoalArray[0];
        EXPECT_NEAR(c.moved, goal.m_X.t.x, 1e-5f) << c.what;
        EXPECT_NEAR(c.turned, QuatAngle(goal.m_X.q), 1e-4f) << c.what;
        // The weights are never set here: the stabilisation itself turns the goal on, so that the
        // IK step will act on it.
        EXPECT_EQ(1.0f, goal.m_WeightT);
        EXPECT_EQ(1.0f, goal.m_WeightR);
        // The limited position is stored, not the requested one, so the next frame's limit counts
        // from where the foot really was.
        EXPECT_FLOAT_EQ(goal.m_X.t.x, rig.memory->m_LeftFootX.t.x) << "the foot is remembered";
    }

    HumanAvatarRig rig;
    // The spacing is multiplied by the human's scale: 0.1 * 2 = 0.2 units for each foot.
    rig.human.m_Scale = 2.0f;
    rig.human.m_FeetSpacing = 0.1f;
    rig.input->stabilizeFeet = true;
    rig.memory->m_FirstEval = false; // with dt 0 there is no speed: only the spacing applies
    // Half of a quarter turn, so the left foot is turned 90 degrees about y and its own -z points
    // along the world's -x.
    const float half = 0.25f * 3.14159265f;
    rig.output->pose.m_GoalArray[0].m_X = Xform({1, 0, 0, 0}, {0, std::sin(half), 0, std::cos(half)});
    // This foot is pitched about 53 degrees about x, so its own z axis also points down. Moving
    // along that axis as it is would change the height of 0.5.
    rig.output->pose.m_GoalArray[1].m_X = Xform({-1, 0.5f, 0, 0}, QuatNormalize({0.5f, 0, 0, 1}));
    StabilizeFoot(true, rig.avatar, *rig.input, *rig.memory, *rig.workspace, *rig.output);
    StabilizeFoot(false, rig.avatar, *rig.input, *rig.memory, *rig.workspace, *rig.output);
    ExpectFloat4({1 - 0.2f, 0, 0, 0}, rig.output->pose.m_GoalArray[0].m_X.t, "left: 0.2 along its own -z", 1e-5f);
    const float4 right = rig.output->pose.m_GoalArray[1].m_X.t;
    EXPECT_NEAR(0.5f, right.y, 1e-6f) << "the spacing stays horizontal";
    // The right foot goes along +z where the left one went along its -z, which spreads the two
    // apart.
    EXPECT_GT(right.z, 0.0f);
    // The memory holds neither the goal's x of 1 nor the spaced 0.8. If the spacing were
    // remembered, it would be added again on the next frame.
    ExpectFloat4({0, 0, 0, 0}, rig.memory->m_LeftFootX.t, "the remembered foot has no spacing");
}

TEST_F(LathrikHumanSkeleton, MissingBonesFoldTheirMuscles)
{
    HumanAvatarRig rig;
    rig.human.m_HumanBoneIndex[9] = -1;
    rig.human.m_HumanBoneIndex[11] = -1;
    HumanPose pose;
    // Each muscle holds its index plus one, so a sum shows which muscles went into it.
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        pose.m_DoFArray[i] = 1.0f + i;
    FoldMissingBoneMuscles(rig.human, pose);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_FLOAT_EQ(0.0f, pose.m_DoFArray[6 + i]);
        // The three muscles of slot 9 are added to the next three and then cleared: 7 + 10 = 17, 8
        // + 11 = 19 and 9 + 12 = 21.
        EXPECT_FLOAT_EQ((7.0f + i) + (10.0f + i), pose.m_DoFArray[9 + i]);
    }
    // For slot 11 the muscles are scaled before they are added: 37 + 5.25 = 42.25 here and 38 +
    // 10.125 = 48.125 below.
    EXPECT_FLOAT_EQ(37.0f + 0.15f * 35.0f, pose.m_DoFArray[36]);
    EXPECT_FLOAT_EQ(38.0f + 0.28125f * 36.0f, pose.m_DoFArray[37]);
    EXPECT_FLOAT_EQ(4.0f, pose.m_DoFArray[3]) << "slot 8 is there";
    EXPECT_FLOAT_EQ(44.0f, pose.m_DoFArray[43]) << "slot 12 is there";
}

TEST_F(LathrikHumanSkeleton, TheBodyFrameStandsBetweenLegsAndArms)
{
    HumanAvatarRig rig;
    SkeletonPose& global = *rig.workspace->humanGlobalPose;
    // Gives each node a known place, so bones not named below cannot carry stray values into the
    // body frame.
    for (uint32_t i = 0; i < global.m_Count; ++i)
        global.m_X[i] = Xform({0, 1, 0, 0});
    const int32_t* nodes = rig.human.m_HumanBoneIndex;
    global.m_X[nodes[1]].t = {-1, 0, 0, 0};
    global.m_X[nodes[2]].t = {1, 0, 0, 0};
    global.m_X[nodes[13]].t = {-1, 2, 0, 0};
    global.m_X[nodes[14]].t = {1, 2, 0, 0};
    // The legs' middle is (0, 0, 0) and the arms' middle (0, 2, 0), so up is +y. Left to right is
    // +x, and the two together give +z as the front: the identity.
    ExpectFloat4({0, 0, 0, 1}, BodyOrientation(rig.human, global), "a symmetric body faces +z");

    // With a mass sum of zero a weighted mean would divide by zero, so the result has to be
    // checked for being finite.
    for (float& mass : rig.human.m_HumanBoneMass)
        mass = 0.0f;
    const xform unweighted = ComputeBodyFrame(rig.human, global);
    EXPECT_TRUE(std::isfinite(unweighted.t.x) && std::isfinite(unweighted.t.y)) << "no masses: equal weights";
    // One mass among zeros makes the centre that bone's own position, here (0, 1, 0).
    rig.human.m_HumanBoneMass[5] = 1.0f;
    ExpectFloat4(global.m_X[nodes[5]].t, ComputeBodyFrame(rig.human, global).t, "all the mass on the left foot");

    rig.human.m_HumanBoneIndex[13] = -1;
    // Captures what the expected failure logs; its text and count are not checked.
    LogCapture log;
    EXPECT_FALSE(ValidateAvatarConstant(&rig.avatar, rig.blob.Size())) << "a human needs both arms' roots";
}

TEST_F(LathrikHumanSkeleton, ThePoseIsPlacedInAvatarSpaceAtTheHumansScale)
{
    HumanAvatarRig rig;
    rig.human.m_Scale = 2.0f;
    LathrikBlob controllerBlob;
    ControllerDesc desc;
    desc.machines.push_back({});
    // One layer, one machine and one state make the smallest controller the call can work with
    // here.
    desc.machines[0].states.push_back({});
    desc.machines[0].states[0].motions = {-1};
    desc.layers.push_back({});
    const ControllerConstant* controller = BuildController(controllerBlob, desc);
    const float4 tilt = QuatNormalize({0.2f, 0, 0, 1});
    rig.output->motionPose.m_RootX = Xform({0.5f, 1.0f, 0, 0}, tilt);
    rig.output->motionPose.m_GoalArray[2].m_X = Xform({0.25f, 0, 0, 0});
    rig.output->motionPose.m_DoFArray[20] = 0.5f;
    // The opposite sign shows which pose is used: a blend of the two would give 0, and keeping the
    // old value would give -0.5.
    rig.output->pose.m_DoFArray[20] = -0.5f; // one layer: the muscles come from motionPose alone
    ApplyHumanPose(rig.avatar, *rig.input, *rig.output, *rig.memory, *rig.workspace, controller);
    // The result is written to pose, while the input was in motionPose. The scale of 2 acts on
    // translations alone; scaling a rotation would break its unit length.
    ExpectFloat4({1.0f, 2.0f, 0, 0}, rig.output->pose.m_RootX.t, "root translation doubled");
    ExpectFloat4(tilt, rig.output->pose.m_RootX.q, "its rotation kept");
    ExpectFloat4({0.5f, 0, 0, 0}, rig.output->pose.m_GoalArray[2].m_X.t, "goal translation doubled");
    EXPECT_FLOAT_EQ(0.5f, rig.output->pose.m_DoFArray[20]);
    const float4 leg = rig.workspace->humanLocalPose->m_X[rig.human.m_HumanBoneIndex[1]].q;
    // The muscle 0.5 becomes (0.5, 0, 0, 1) divided by its length of 1.118, so x is about 0.447.
    ExpectFloat4(QuatNormalize({0.5f, 0, 0, 1}), leg, "the left leg turned by its x muscle");
    // The root is compared after scaling, so node 0 must get (1, 2, 0) and not the 0.5 and 1 of
    // the motion.
    ExpectFloat4(rig.output->pose.m_RootX.t, rig.workspace->humanLocalPose->m_X[0].t, "node 0 carries the root");
}
