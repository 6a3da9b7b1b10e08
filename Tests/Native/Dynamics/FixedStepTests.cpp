// The fixed step: free fall against the integrator's closed form, parents written before children,
// interpolation and extrapolation between steps, teleports and the zero-time-scale refresh.
#include <cmath>

#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/PhysicsMessages.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/ScriptFixtures.h"
#include "Tests/Native/Support/SteppedClock.h"

namespace
{
// The physics part of the player loop on a clock the test moves: frame time first, then the fixed
// steps that fit, then the interpolation.
class FixedStepTest : public PhysicsTest
{
protected:
    void SetUp() override
    {
        SetRealtimeClock(&m_Clock);
        GetTimeManager().ResetClocks();
        GetTimeManager().Update();
        // Frame 0.02: the first fixed step at 0 and one at 0.02.
        EXPECT_EQ(2, RunFrame(0.0));
    }
    void TearDown() override
    {
        PhysicsTest::TearDown();
        SetRealtimeClock(nullptr);
    }

    int RunFrame(double seconds)
    {
        m_Clock.Advance(seconds);
        TimeManager& time = GetTimeManager();
        time.Update();
        int steps = 0;
        while (time.NextFixedStep())
        {
            if (steps++ == 0)
                GetPhysicsManager().BeforeFixedSteps();
            GetPhysicsManager().FixedStepUpdate();
        }
        GetPhysicsManager().AfterFixedSteps();
        return steps;
    }

    SteppedClock m_Clock;
};
}

TEST_F(FixedStepTest, FreeFallFollowsTheIntegratorsClosedForm)
{
    Rigidbody* body = NewRigidbody("falling", Vector3f(0, 100, 0));
    const int steps = 10;
    const float dt = GetTimeManager().GetFixedDeltaTime();
    RunFixedSteps(steps);
    // Velocity first, then position: y = y0 + g dt^2 n (n + 1) / 2.
    const float g = GetPhysicsManager().GetGravity().y;
    EXPECT_NEAR(100.0f + g * dt * dt * steps * (steps + 1) * 0.5f, TransformOf(*body).GetWorldPosition().y, 1e-4f);
    EXPECT_NEAR(g * dt * steps, body->GetActor()->getLinearVelocity().y, 1e-4f);
}

TEST_F(FixedStepTest, AChildBodyIsWrittenAfterItsParent)
{
    Rigidbody* parent = NewRigidbody("parent", Vector3f(0, 10, 0));
    Rigidbody* child = NewRigidbody("child", Vector3f(0, 12, 0), &TransformOf(*parent));
    // The child falls faster, so a parent written last would carry it off its simulated pose.
    child->GetActor()->setLinearVelocity(Vector3f(3, -5, 0));
    RunFixedSteps(5);
    ExpectNear(parent->GetActor()->getGlobalPosition(), TransformOf(*parent).GetWorldPosition());
    ExpectNear(child->GetActor()->getGlobalPosition(), TransformOf(*child).GetWorldPosition());
}

TEST_F(FixedStepTest, InterpolationShowsTheExactLerpAndSlerpBetweenSteps)
{
    Rigidbody* body = NewRigidbody("smooth", Vector3f(0, 50, 0));
    body->SetInterpolation(1);
    body->GetActor()->setAngularVelocity(Vector3f(0, 4, 0));
    RunFrame(0.02);  // one step; clears the skip flag
    const Vector3f previousPosition = body->GetActor()->getGlobalPosition();
    const Quaternionf previousRotation = body->GetActor()->getGlobalOrientationQuat();
    // 0.03 later one step runs at 0.06 and the frame sits at 0.07: t = 0.5.
    ASSERT_EQ(1, RunFrame(0.03));
    const Vector3f current = body->GetActor()->getGlobalPosition();
    const Quaternionf currentRotation = body->GetActor()->getGlobalOrientationQuat();
    ASSERT_NE(previousPosition.y, current.y);
    ExpectNear(previousPosition * 0.5f + current * 0.5f, TransformOf(*body).GetWorldPosition());
    ExpectNear(QuaternionSlerp(previousRotation, currentRotation, 0.5f), TransformOf(*body).GetWorldRotation());
    // A frame without a step interpolates further from the last step: t = 0.75.
    ASSERT_EQ(0, RunFrame(0.005));
    ExpectNear(previousPosition * 0.25f + current * 0.75f, TransformOf(*body).GetWorldPosition());
    // Before the next steps the simulated pose is restored.
    GetPhysicsManager().BeforeFixedSteps();
    ExpectNear(current, TransformOf(*body).GetLocalPosition());
}

TEST_F(FixedStepTest, ExtrapolationWithoutAngularVelocityKeepsTheRotation)
{
    Rigidbody* body = NewRigidbody("ahead", Vector3f(0, 50, 0));
    TransformOf(*body).SetWorldRotation(AxisAngleToQuaternion(Vector3f::xAxis, 0.7f));
    body->SetInterpolation(2);
    RunFrame(0.02);
    body->GetActor()->setAngularVelocity(Vector3f::zero);
    ASSERT_EQ(1, RunFrame(0.03));
    NxActor& actor = *body->GetActor();
    ExpectNear(actor.getGlobalPosition() + actor.getLinearVelocity() * 0.01f, TransformOf(*body).GetWorldPosition(), 1e-4f);
    ExpectNear(actor.getGlobalOrientationQuat(), TransformOf(*body).GetWorldRotation());
}

TEST_F(FixedStepTest, ATeleportedBodyShowsItsNewPoseUntilTheNextStep)
{
    Rigidbody* body = NewRigidbody("teleported", Vector3f(0, 50, 0));
    body->SetInterpolation(1);
    RunFrame(0.02);
    RunFrame(0.03);
    TransformOf(*body).SetWorldPosition(Vector3f(20, 0, 0));
    EXPECT_EQ(1, body->GetInterpolationNode()->skip);
    ExpectNear(Vector3f(20, 0, 0), body->GetActor()->getGlobalPosition());
    ASSERT_EQ(0, RunFrame(0.005));
    ExpectNear(Vector3f(20, 0, 0), TransformOf(*body).GetWorldPosition());
    ASSERT_EQ(1, RunFrame(0.02));
    EXPECT_EQ(0, body->GetInterpolationNode()->skip);
}

TEST_F(FixedStepTest, TimeScaleZeroRefreshesTheContactsWithoutMoving)
{
    BoxCollider* floor = NewBoxCollider("floor", Vector3f::zero, Vector3f(10, 1, 10));
    Rigidbody* body = NewRigidbody("resting", Vector3f(0, 0.9f, 0));
    AddScript(*body->GetGameObject(), "CollisionListener");
    ASSERT_TRUE(GetPhysicsManager().GetMessages().GetCollisions().empty());
    GetPhysicsManager().ZeroTimeScaleUpdate();
    ExpectNear(Vector3f(0, 0.9f, 0), body->GetActor()->getGlobalPosition());
    const std::vector<CollisionRecord>& queued = GetPhysicsManager().GetMessages().GetCollisions();
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(2u, queued[0].events);
    EXPECT_FALSE(queued[0].contacts.empty());
    (void)floor;
    // The next step delivers it.
    RunFixedSteps(1);
    EXPECT_TRUE(GetPhysicsManager().GetMessages().GetCollisions().empty());
}
