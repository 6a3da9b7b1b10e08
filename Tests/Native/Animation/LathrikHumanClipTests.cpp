// Lathrik human clip evaluation: time mapping and root motion, the motion frame's conditioning,
// loop pose correction, targets, mirroring and the human pose operations.
#include <cmath>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikExpectations.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/HumanClip.h"
#include "Runtime/Animation/Lathrik/HumanMotionFrame.h"
#include "Runtime/Animation/Lathrik/HumanPoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
const float kPi = 3.14159265f;

// Rotation about y. The factor pi / 360 converts to radians and halves the angle, as a quaternion
// needs: 200 degrees gives sin and cos of 100 degrees, so y is about 0.985 and w about -0.174.
float4 YawQuat(float degrees)
{
    const float h = degrees * kPi / 360.0f;
    return {0.0f, std::sin(h), 0.0f, std::cos(h)};
}

// Curve k on m_IndexArray entry e, linear between its keys.
struct EntryCurve
{
    int entry;
    // Pairs of time in seconds and value.
    std::vector<std::pair<float, float>> keys;
};

// Owns one clip with the output and memory it is evaluated into. Tests may edit constant between
// calls, since each Evaluate reads it again.
struct HumanClipRig
{
    HumanClipRig(const std::vector<EntryCurve>& curves, float stopTime = 1.0f, bool loop = false)
    {
        ClipDesc desc;
        desc.stopTime = stopTime;
        desc.loopBlend = loop;
        for (const EntryCurve& c : curves)
        {
            // The size is read before the curve is appended, so it is the index that curve is
            // about to get: 0 for the first, 1 for the second.
            desc.indexEntries.push_back({c.entry, static_cast<int32_t>(desc.curves.size())});
            desc.curves.push_back({"Human" + std::to_string(c.entry), 0, c.keys});
        }
        constant = BuildMuscleClip(blob, desc);
        output = CreateClipOutput(*constant, allocator);
        memory = CreateMotionMemory(*constant, true, nullptr, allocator);
    }
    // Runs before the members are destroyed, so the allocator is still alive for both calls.
    ~HumanClipRig()
    {
        DestroyClipOutput(output, allocator);
        DestroyMotionMemory(memory, allocator);
    }
    // Times are normalized: 0.3 on a two-second clip samples at 0.6 s. The input is a copy whose
    // two times are overwritten, while its other settings pass through. The result is the rig's
    // single output, so a reference from an earlier call shows the values of the latest one.
    const ClipOutput& Evaluate(float previous, float time, ClipInput input = ClipInput())
    {
        input.previousTime = previous;
        input.time = time;
        EvaluateHumanClip(*constant, input, *output, *memory);
        return *output;
    }
    LathrikBlob blob;
    ClipMuscleConstant* constant;
    CountingAllocator allocator;
    ClipOutput* output;
    MotionMemory* memory;
};

class LathrikHumanClip : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};

// Root x moves one unit per second.
std::vector<EntryCurve> WalkingRoot(float seconds) { return {{7, {{0.0f, 0.0f}, {seconds, seconds}}}}; }
}

// Covers plain, reversed, clamped and looping time. Root x equals the time in seconds, so each
// expected delta can be read directly as a time difference.
TEST_F(LathrikHumanClip, TimesMapIntoTheClipAndTheDeltaRunsBetweenMotionFrames)
{
    HumanClipRig clip(WalkingRoot(2.0f), 2.0f);
    const ClipOutput& forward = clip.Evaluate(0.2f, 0.3f);
    EXPECT_FLOAT_EQ(0.3f, forward.normalizedTime);
    EXPECT_NEAR(0.6f, forward.clipValues->m_Values->m_FloatValues[0], 1e-5f) << "sampled at 0.6 s";
    ExpectFloat4({0.2f, 0, 0, 0}, forward.deltaX.t, "from the root at 0.4 s to the one at 0.6 s");
    ExpectFloat4({0, 0, 0, 0}, forward.pose.m_RootX.t, "the frame carries the translation");

    ClipInput reverse;
    // Reversing maps 0.3 to 1 - 0.3 = 0.7, which is 1.4 s.
    reverse.reverse = true;
    clip.Evaluate(0.3f, 0.3f, reverse);
    EXPECT_FLOAT_EQ(0.7f, clip.output->normalizedTime);
    EXPECT_NEAR(1.4f, clip.output->clipValues->m_Values->m_FloatValues[0], 1e-5f);
    ExpectFloat4({0, 0, 0, 0}, clip.output->deltaX.t, "no time passed");

    // Without looping, 1.5 and 1.2 both become 1.0, so there is no movement even though the
    // previous time is the later one.
    ExpectFloat4({0, 0, 0, 0}, clip.Evaluate(1.5f, 1.2f).deltaX.t, "both clamp to the end");

    HumanClipRig loop(WalkingRoot(2.0f), 2.0f, true);
    // The delta pose is the start seen from the end: 0 - 2 = -2. The wrap needs it to join the two
    // ends of the clip.
    loop.constant->m_DeltaPose.m_RootX.t.x = -2.0f; // the end root is 2 along x
    ExpectFloat4({0.4f, 0, 0, 0}, loop.Evaluate(0.9f, 0.1f).deltaX.t, "a forward wrap: 0.2 to the end, 0.2 from the start", 1e-5f);
    // From 0.2 s back to the start is -0.2, then from the end at 2 s back to 1.8 s is another
    // -0.2.
    ExpectFloat4({-0.4f, 0, 0, 0}, loop.Evaluate(0.1f, 0.9f).deltaX.t, "a backward wrap", 1e-5f);
}

// Entries 11 and 13 drive y and w of the root rotation, from identity to a yaw of 200 degrees. A
// quaternion and its negation are the same rotation, but the lanes are compared directly, so the
// result must be the form with positive w: y about -0.985, w about 0.174.
TEST_F(LathrikHumanClip, DeltaRotationsTurnTheShortWay)
{
    const float4 q = YawQuat(200.0f);
    HumanClipRig clip({{11, {{0.0f, 0.0f}, {1.0f, q.y}}}, {13, {{0.0f, 1.0f}, {1.0f, q.w}}}});
    ExpectFloat4(YawQuat(-160.0f), clip.Evaluate(0.0f, 1.0f).deltaX.q, "200 degrees come out as -160", 1e-4f);
}

// Time does advance here, from 0.25 to 0.5, so the identity delta comes from the missing curves
// and not from equal times. Rotations must default to w = 1, not to all zeros.
TEST_F(LathrikHumanClip, AClipWithoutCurvesGivesIdentities)
{
    HumanClipRig clip({});
    const ClipOutput& output = clip.Evaluate(0.25f, 0.5f);
    ExpectFloat4({0, 0, 0, 1}, output.pose.m_RootX.q, "root");
    ExpectFloat4({0, 0, 0, 0}, output.pose.m_RootX.t, "root");
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        ExpectFloat4({0, 0, 0, 1}, output.pose.m_GoalArray[g].m_X.q, "goal");
    EXPECT_EQ(0.0f, output.pose.m_DoFArray[10]);
    ExpectFloat4({0, 0, 0, 0}, output.deltaX.t, "delta");
    ExpectFloat4({0, 0, 0, 1}, output.deltaX.q, "delta");
}

// Evaluates one clip plain, mirrored, mirrored twice and with an end target. The output reference
// stays valid throughout and is read again after each call.
TEST_F(LathrikHumanClip, MusclesGoalsAndTargetsFollowTheCurves)
{
    // Root at x = time, left foot goal 0.1 below and 0.2 left of it, muscle 5 at 2 x time.
    HumanClipRig clip({{7, {{0.0f, 0.0f}, {1.0f, 1.0f}}}, {14, {{0.0f, -0.2f}, {1.0f, -0.2f}}}, {15, {{0.0f, -0.1f}, {1.0f, -0.1f}}},
                       {42 + 5, {{0.0f, 0.0f}, {1.0f, 2.0f}}}, {94 + 3, {{0.0f, 1.0f}, {1.0f, 1.0f}}}});
    ClipInput input;
    // Selector 2 picks the left foot, 3 the right foot and 1 the root.
    input.targetSelector = 2;
    input.targetNormalizedTime = 0.5f;
    const ClipOutput& output = clip.Evaluate(0.25f, 0.5f, input);
    EXPECT_NEAR(1.0f, output.pose.m_DoFArray[5], 1e-5f);
    EXPECT_NEAR(1.0f, output.pose.m_LeftHandPose.m_DoFArray[3], 1e-5f);
    // The root is at x = 0.5 here, but the motion frame carries that, so only the goal's offset
    // from the root remains.
    ExpectFloat4({-0.2f, -0.1f, 0, 0}, output.pose.m_GoalArray[0].m_X.t, "goal in the motion frame", 1e-5f);
    ExpectFloat4({-0.2f, -0.1f, 0, 0}, output.targetX.t, "target at the current time is the pose's goal", 1e-5f);
    ExpectFloat4({-0.2f, -0.1f, 0, 0}, output.prevLeftFootX.t, "previous foot", 1e-5f);

    // Mirroring negates x and exchanges the sides, so the left foot at -0.2 comes out as the right
    // foot at 0.2.
    input.mirror = true;
    input.targetSelector = 3;
    clip.Evaluate(0.25f, 0.5f, input);
    EXPECT_NEAR(1.0f, output.pose.m_RightHandPose.m_DoFArray[3], 1e-5f) << "fingers exchanged";
    EXPECT_NEAR(-1.0f, output.pose.m_DoFArray[5], 1e-5f) << "centre muscle 5 flips";
    ExpectFloat4({0.2f, -0.1f, 0, 0}, output.pose.m_GoalArray[1].m_X.t, "the left foot becomes the right", 1e-5f);
    ExpectFloat4({0.2f, -0.1f, 0, 0}, output.prevRightFootX.t, "previous feet exchanged", 1e-5f);
    // The foot's rotation was identity; the foot fix adds a half turn about y, which is the
    // quaternion (0, 1, 0, 0).
    ExpectFloat4({0, 1, 0, 0}, output.prevRightFootX.q, "with the foot fix", 1e-5f);
    ExpectFloat4({0.2f, -0.1f, 0, 0}, output.targetX.t, "the right foot target reads the left foot, mirrored", 1e-5f);

    // The input still asks for mirroring, so with the clip's own flag both are on and muscle 5
    // returns to +1.
    clip.constant->m_Mirror = true;
    clip.Evaluate(0.25f, 0.5f, input);
    EXPECT_NEAR(1.0f, output.pose.m_DoFArray[5], 1e-5f) << "clip and input mirror cancel";

    // Starts from a default input, which also drops the mirror flag set above.
    input = ClipInput();
    input.targetSelector = 1;
    input.targetNormalizedTime = 1.0f;
    clip.constant->m_Mirror = false;
    // The current root is at x = 0.5, so the target is 3 - 0.5 = 2.5. Reading the root curve at
    // its end, x = 1, would give 0.5 instead.
    clip.constant->m_StartX = Xform({3, 0, 0, 0});
    ExpectFloat4({2.5f, 0, 0, 0}, clip.Evaluate(0.25f, 0.5f, input).targetX.t, "the end target is m_StartX in the current frame", 1e-5f);
}

TEST_F(LathrikHumanClip, WeightMirrorAndAddKeepPosesSound)
{
    // w is negative on purpose: it shows whether weighting keeps the quaternion's sign or flips it
    // to the other hemisphere.
    const xform back = Xform({1, 2, 3, 0}, QuatNormalize({0.3f, 0.2f, 0.1f, -0.9f}), {4, 1, 1, 1});
    const xform none = WeightXform(back, 0.0f);
    ExpectFloat4({0, 0, 0, -1}, none.q, "w = 0 keeps the sign of w");
    ExpectFloat4({0, 0, 0, 0}, none.t, "w = 0: no translation");
    ExpectFloat4({1, 1, 1, 1}, none.s, "w = 0: unit scale");
    EXPECT_LT(WeightXform(back, 0.5f).q.w, 0.0f) << "no hemisphere change";
    ExpectFloat4(back.q, WeightXform(back, 1.0f).q, "w = 1 is the transform");
    ExpectFloat4({0, 1, 0, 0}, MirrorXform(xform(), kMirrorFootFix).q, "a mirrored foot");

    HumanPose pose;
    pose.m_RootX = back;
    // Position and rotation differ from goal to goal, so goals left exchanged after two mirrors
    // would be noticed.
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
        pose.m_GoalArray[g].m_X = Xform({0.1f * g, 0.5f, -0.3f, 0}, QuatNormalize({0.1f, 0.2f * g, 0.3f, 0.9f}));
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        pose.m_DoFArray[i] = 0.01f * i;
    pose.m_LeftHandPose.m_DoFArray[4] = 0.7f;
    // Mirroring twice must restore the pose. The checks after the first mirror show that it
    // changes something: muscle 34, at 0.34, has moved to 43, and the left finger value to the
    // right hand.
    HumanPose twice = pose;
    HumanPoseMirror(twice);
    EXPECT_FLOAT_EQ(pose.m_DoFArray[34], twice.m_DoFArray[43]);
    EXPECT_FLOAT_EQ(0.7f, twice.m_RightHandPose.m_DoFArray[4]);
    HumanPoseMirror(twice);
    for (int i = 0; i < HumanPose::kDoFCount; ++i)
        EXPECT_FLOAT_EQ(pose.m_DoFArray[i], twice.m_DoFArray[i]) << "muscle " << i;
    // Lanes are compared with their signs, so the negative w has to survive both mirrors too.
    ExpectFloat4(pose.m_RootX.q, twice.m_RootX.q, "root after two mirrors");
    for (int g = 0; g < HumanPose::kGoalCount; ++g)
    {
        ExpectFloat4(pose.m_GoalArray[g].m_X.q, twice.m_GoalArray[g].m_X.q, "goal after two mirrors");
        ExpectFloat4(pose.m_GoalArray[g].m_X.t, twice.m_GoalArray[g].m_X.t, "goal after two mirrors");
    }

    // A default HumanPose is the identity for adding, so the sum equals the other operand.
    HumanPose sum;
    HumanPoseAdd(sum, pose, HumanPose());
    ExpectFloat4(pose.m_GoalArray[2].m_X.t, sum.m_GoalArray[2].m_X.t, "adding identities");
    EXPECT_FLOAT_EQ(pose.m_DoFArray[9], sum.m_DoFArray[9]);
    HumanPoseWeight(sum, pose, 0.5f);
    EXPECT_FLOAT_EQ(0.5f * pose.m_DoFArray[9], sum.m_DoFArray[9]);
}

// Feeds one root through ConditionHumanRootX under different settings. The frame keeps the root's
// x and z in each case, while the settings decide its height and yaw.
TEST_F(LathrikHumanClip, MotionFramesFollowTheClipsSettings)
{
    LathrikBlob blob;
    ClipMuscleConstant& c = *BuildMuscleClip(blob, ClipDesc());
    c.m_StartX = Xform({1, 0.8f, 2, 0}, YawQuat(40.0f));
    c.m_LeftFootStartX = Xform({0, -0.9f, 0, 0});
    c.m_RightFootStartX = Xform({0, -0.7f, 0, 0});
    // The added x tilts the root without changing the ratio of y to w, so its yaw stays 70
    // degrees. The frame must drop the tilt and come out as pure yaw.
    const xform root = Xform({4, 1.0f, 5, 0}, QuatNormalize(YawQuat(70.0f) + float4{0.1f, 0, 0, 0}));
    // Expected yaws: the offset adds, 70 + 30 = 100; keeping the orientation subtracts the start
    // yaw, 70 - 40 = 30. With keep and loop both set, the offset of 30 has no effect. Expected
    // heights from feet: the lowest of root, fl and fr, so 0.3 in one case and the root's 1.0 in
    // the next. Keeping Y then subtracts the same measure at the start, where the lower foot is at
    // 0.8 - 0.9 = -0.1, giving 1.1.
    const struct
    {
        const char* what;
        float level, offset;
        bool keepOrientation, loopOrientation, heightFromFeet, keepY;
        float fl, fr;
        float4 t;
        float yaw;
    } cases[] = {
        {"level 0.5", 0.5f, 0, false, false, false, false, 0, 0, {4, 1.5f, 5, 0}, 70},
        {"offset 30", 0, 30, false, false, false, false, 0, 0, {4, 1, 5, 0}, 100},
        {"keep orientation", 0, 0, true, false, false, false, 0, 0, {4, 1, 5, 0}, 30},
        {"keep and loop orientation", 0, 30, true, true, false, false, 0, 0, {4, 1, 5, 0}, 30},
        {"height from feet, root above them", 0, 0, false, false, true, false, 0.4f, 0.3f, {4, 0.3f, 5, 0}, 70},
        {"height from feet, root below a foot", 0, 0, false, false, true, false, 1.2f, 1.1f, {4, 1, 5, 0}, 70},
        {"height from feet kept from the start feet", 0, 0, false, false, true, true, 1.2f, 1.1f, {4, 1.0f + 0.1f, 5, 0}, 70},
    };
    // Each round writes all six settings, so nothing carries over from the case before.
    for (const auto& k : cases)
    {
        c.m_Level = k.level;
        c.m_OrientationOffsetY = k.offset;
        c.m_KeepOriginalOrientation = k.keepOrientation;
        c.m_LoopBlendOrientation = k.loopOrientation;
        c.m_HeightFromFeet = k.heightFromFeet;
        c.m_KeepOriginalPositionY = k.keepY;
        const xform frame = ConditionHumanRootX(root, k.fl, k.fr, c);
        ExpectFloat4(k.t, frame.t, k.what, 1e-5f);
        ExpectFloat4(YawQuat(k.yaw), frame.q, k.what, 1e-5f);
    }
    // The last case left both flags on; they would change the height that the level check depends
    // on.
    c.m_HeightFromFeet = false;
    c.m_KeepOriginalPositionY = false;
    c.m_Level = 0.5f;
    const xform frame = ConditionHumanRootX(root, 0, 0, c);
    // The frame sits at 1.0 + 0.5 = 1.5 and the root at 1.0, so the root seen from the frame is at
    // -0.5.
    EXPECT_NEAR(-0.5f, InverseComposeXform(frame, root).t.y, 1e-5f) << "the pose root keeps -level";
}

// With an identity delta pose, start and end agree and the correction must be identity at each u
// tried. With a real difference, the full correction at u = 1 has to close the gap.
TEST_F(LathrikHumanClip, LoopPoseCorrectionMakesTheEndMeetTheStart)
{
    LathrikBlob blob;
    ClipMuscleConstant& c = *BuildMuscleClip(blob, ClipDesc());
    c.m_LoopBlend = true;
    c.m_StartX = Xform({0, 1, 0, 0}, QuatNormalize({0.1f, 0, 0, 1}));
    HumanClipFrames identity = ComputeHumanClipFrames(c);
    for (float u : {0.0f, 0.3f, 1.0f})
    {
        ExpectFloat4({0, 0, 0, 0}, LoopPoseCorrection(identity, u).t, "identity delta pose");
        ExpectFloat4({0, 0, 0, 1}, LoopPoseCorrection(identity, u).q, "identity delta pose");
    }
    c.m_DeltaPose.m_RootX = Xform({0.5f, 0.2f, 0.1f, 0}, QuatNormalize({0, 0.1f, 0.2f, 1}));
    // The frames are computed from the constant, so they have to be computed again after the delta
    // pose changes.
    const HumanClipFrames frames = ComputeHumanClipFrames(c);
    // A pose root is the root seen from its own motion frame, so the distance travelled drops out
    // and only the difference in pose is left to correct.
    const xform startPose = InverseComposeXform(frames.startFrame, frames.start);
    const xform endPose = InverseComposeXform(frames.endFrame, frames.end);
    // The correction goes on the right, applied within the end pose; the other order would give a
    // different transform once rotations are involved.
    const xform corrected = ComposeXform(endPose, LoopPoseCorrection(frames, 1.0f));
    ExpectFloat4(startPose.t, corrected.t, "u = 1 turns the end pose into the start pose", 1e-5f);
    ExpectFloat4(startPose.q, corrected.q, "u = 1 turns the end pose into the start pose", 1e-5f);
}
