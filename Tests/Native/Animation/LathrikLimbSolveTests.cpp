// Lathrik two-bone limb solve: reaching a goal, partial weights, straight limbs and stretching.
#include <cmath>

#include <gtest/gtest.h>

#include "LathrikConstantBuilder.h"
#include "LathrikExpectations.h"
#include "LathrikRig.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/LimbGoalSolve.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/Animation/Lathrik/XformMath.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
class LathrikLimb : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { BuildCrc32Table(); }
};

// The angle is in radians; a positive one swings a bone that hangs along -y toward +x.
float4 AboutZ(float angle) { return {0, 0, std::sin(0.5f * angle), std::cos(0.5f * angle)}; }

// Root, top, middle and end: two bones of length 1 hanging down, the middle bent by its angle.
struct Limb
{
    // With bend 0 the end is at (0, -2, 0). With 0.4 it is at (sin 0.4, -1 - cos 0.4), about
    // (0.389, -1.921).
    explicit Limb(float bend)
    {
        avatar = BuildGenericAvatar(blob, {{-1, "r", Xform({0, 0, 0, 0})},
                                           {0, "r/t", Xform({0, 0, 0, 0})},
                                           {1, "r/t/m", Xform({0, -1, 0, 0}, AboutZ(bend))},
                                           {2, "r/t/m/e", Xform({0, -1, 0, 0})}});
        // This pose lies in the blob, so solving changes the avatar's default pose in place and
        // the destructor must not free it. The global pose is the one allocated here.
        local = avatar->m_DefaultPose.Get();
        global = CreateSkeletonPose(*avatar->m_AvatarSkeleton, allocator);
        // The solve is handed both poses, so the global one must match the local one before the
        // first call.
        SkeletonPoseLocalToGlobal(*avatar->m_AvatarSkeleton, *local, *global);
    }
    ~Limb() { DestroySkeletonPose(global, allocator); }
    const Skeleton& skeleton() const { return *avatar->m_AvatarSkeleton; }
    void Solve(const float4& goal, float w) { SolveLimb(skeleton(), 1, 2, 3, Xform(goal), w, *local, *global); }
    // The global pose is computed anew from the local one, so the end position is judged by the
    // joints' rotations and not by what the solve left in the global pose.
    float4 End()
    {
        SkeletonPoseLocalToGlobal(skeleton(), *local, *global);
        return global->m_X[3].t;
    }
    LathrikBlob blob;
    CountingAllocator allocator;
    AvatarConstant* avatar;
    SkeletonPose* local;
    SkeletonPose* global;
};
}

TEST_F(LathrikLimb, AReachableGoalIsMet)
{
    // The goals are about 1.58, 1.04 and 1.91 from the top, all within the limb's length of 2. Two
    // of them leave the plane the limb is bent in.
    for (const float4 goal : {float4{0.5f, -1.5f, 0, 0}, float4{-0.8f, -0.6f, 0.3f, 0}, float4{0.2f, -1.9f, 0.1f, 0}})
    {
        Limb limb(0.4f);
        limb.Solve(goal, 1.0f);
        ExpectFloat4(goal, limb.End(), "the end on the goal", 1e-4f);
    }
}

TEST_F(LathrikLimb, WeightsBlendTheJointsAndStraightLimbsOnlyAim)
{
    // The goal is 2 units away, the limb's full length, and 0.5 rad off straight down, so no bend
    // is needed to meet it.
    const float4 goal = {2.0f * std::sin(0.5f), -2.0f * std::cos(0.5f), 0, 0};
    Limb full(0.0f);
    full.Solve(goal, 1.0f);
    ExpectFloat4(AboutZ(0.5f), full.local->m_X[1].q, "a straight limb at full length only aims the top", 1e-5f);
    ExpectFloat4(QuatIdentity(), full.local->m_X[2].q, "no bend axis, no middle rotation", 1e-5f);

    Limb half(0.0f);
    half.Solve(goal, 0.5f);
    // At weight 0.5 a share of 0.0625, which is 0.5 to the fourth power, is left of the old
    // rotation: weights do not act linearly on the top joint.
    ExpectFloat4(QuatNlerp(AboutZ(0.5f), QuatIdentity(), 0.0625f), half.local->m_X[1].q, "the top moves 0.9375 of its way", 1e-5f);

    Limb straight(0.0f);
    // The goal is on the top joint itself. Folding the limb that far takes a half turn of the
    // middle, and a straight limb has no axis to turn about.
    straight.Solve({0, 0, 0, 0}, 1.0f);
    // A NaN in any component also makes the second comparison fail, and the bound of 0.5 catches a
    // rotation that has collapsed toward zero.
    for (int n = 1; n < 4; ++n)
        EXPECT_TRUE(std::isfinite(straight.local->m_X[n].q.w) && Dot4(straight.local->m_X[n].q, straight.local->m_X[n].q) > 0.5f)
            << "a half-turn bend on a straight limb is skipped, node " << n;

    Limb limb(0.4f);
    // Must be a copy, since the solve writes into the same pose.
    const float4 middleBefore = limb.local->m_X[2].q;
    limb.Solve({0.5f, -1.5f, 0, 0}, 0.0f);
    ExpectFloat4(middleBefore, limb.local->m_X[2].q, "weight 0 keeps the middle joint", 1e-5f);
}

TEST_F(LathrikLimb, FarTargetsStretchTheLimb)
{
    // The limb is 2 long. At 1.7, or 85 percent, nothing is stretched; at the full length a
    // quarter of the stretch applies, giving 1.025; at 2.4, or 120 percent, all of it does.
    const struct
    {
        float stretch, distance, factor;
    } cases[] = {{0.1f, 2.4f, 1.1f}, {0.1f, 1.7f, 1.0f}, {0.1f, 2.0f, 1.0f + 0.1f * 0.25f}, {0.0f, 3.0f, 1.0f}};
    for (const auto& c : cases)
    {
        Limb limb(0.0f);
        StretchLimb(limb.skeleton(), 1, 2, 3, {0, -c.distance, 0, 0}, {c.stretch, c.stretch, c.stretch, c.stretch}, *limb.local, *limb.global);
        // Both bones have length 1, so each local y is the factor itself, and the stretch is
        // shared equally.
        EXPECT_NEAR(-c.factor, limb.local->m_X[2].t.y, 1e-6f) << c.distance;
        EXPECT_NEAR(-c.factor, limb.local->m_X[3].t.y, 1e-6f) << c.distance;
    }
}
