// Rigid bodies: their actor in the main or spare scene, interpolation nodes, mass from shapes and
// triggers, kinematic moves, constraints, child colliders, deep nesting and root motion.
#include <cmath>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

using Tarnu::Transform;

TEST_F(PhysicsTest, AnInactiveBodyParksItsActorInTheSpareSceneWithoutInterpolation)
{
    Rigidbody* body = NewRigidbody("body", Vector3f(0, 5, 0));
    body->SetInterpolation(1);
    ASSERT_NE(nullptr, body->GetActor());
    EXPECT_EQ(GetDynamicsScene(), &body->GetActor()->getScene());
    ASSERT_NE(nullptr, body->GetInterpolationNode());
    EXPECT_EQ(1, body->GetInterpolationNode()->skip);
    EXPECT_EQ(1u, body->GetActor()->getNbShapes());

    body->GetGameObject()->DeactivateSelf(0);
    ASSERT_NE(nullptr, body->GetActor());
    EXPECT_EQ(GetDynamicsSpareScene(), &body->GetActor()->getScene());
    EXPECT_EQ(nullptr, body->GetInterpolationNode());
    EXPECT_EQ(0u, body->GetActor()->getNbShapes());

    body->GetGameObject()->ActivateSelf();
    EXPECT_EQ(GetDynamicsScene(), &body->GetActor()->getScene());
    ASSERT_NE(nullptr, body->GetInterpolationNode());
    EXPECT_EQ(1u, body->GetActor()->getNbShapes());
    ExpectNear(Vector3f(0, 5, 0), body->GetActor()->getGlobalPosition());
    // The first fixed step clears the skip flag.
    RunFixedSteps(1);
    EXPECT_EQ(0, body->GetInterpolationNode()->skip);
    body->SetInterpolation(0);
    EXPECT_EQ(nullptr, body->GetInterpolationNode());
}

TEST_F(PhysicsTest, MassComesFromTheShapesUnlessAllAreTriggers)
{
    Rigidbody* body = NewRigidbody("body", Vector3f::zero);
    BoxCollider* box = static_cast<BoxCollider*>(body->GetGameObject()->FindComponentDerived(ClassID_Collider));
    box->SetSize(Vector3f(2, 1, 1));
    body->SetMass(3.0f);
    NxActor& actor = *body->GetActor();
    EXPECT_FLOAT_EQ(3.0f, actor.getMass());
    const Vector3f solid = actor.getMassSpaceInertiaTensor();
    EXPECT_GT(solid.y, solid.x);  // longer along x: harder to turn about y and z

    box->SetIsTrigger(true);
    body->SetMass(2.0f);
    EXPECT_FLOAT_EQ(2.0f, actor.getMass());
    ExpectNear(Vector3f::one, actor.getMassSpaceInertiaTensor(), 1e-4f);

    // A stored mass of 0 is raised to the smallest the kit takes.
    body->SetMass(0.0f);
    body->CheckConsistency();
    EXPECT_FLOAT_EQ(1e-7f, body->GetMass());
}

TEST_F(PhysicsTest, AChildColliderBecomesAShapeOfTheBodyAtItsRelativePose)
{
    Rigidbody* body = NewRigidbody("body", Vector3f(1, 0, 0));
    BoxCollider* child = NewBoxCollider("child", Vector3f::zero);
    TransformOf(*child).SetParentKeepingWorldPose(&TransformOf(*body), Tarnu::kWorldPositionStays);
    TransformOf(*child).SetLocalPosition(Vector3f(0, 2, 0));
    // Re-parenting re-creates the collider on the body's actor.
    ASSERT_NE(nullptr, child->GetShape());
    EXPECT_EQ(body, child->GetAttachedRigidbody());
    EXPECT_EQ(2u, body->GetActor()->getNbShapes());
    ExpectNear(Vector3f(0, 2, 0), child->GetShape()->getLocalPose().t);
    RaycastHit hit;
    ASSERT_TRUE(RaycastFrom(Vector3f(1, 2, -10), Vector3f::zAxis, hit));
    EXPECT_EQ(child, hit.collider);

    // Without the body the colliders stay in the scene as static ones.
    DestroyObjectWithChecks(body, true);
    ASSERT_NE(nullptr, child->GetShape());
    EXPECT_EQ(nullptr, child->GetAttachedRigidbody());
    ASSERT_TRUE(RaycastFrom(Vector3f(1, 2, -10), Vector3f::zAxis, hit));
    EXPECT_EQ(child, hit.collider);
}

TEST_F(PhysicsTest, AKinematicBodyMovedByAScriptIsMovedAndNotWrittenBack)
{
    Rigidbody* body = NewRigidbody("kinematic", Vector3f::zero);
    Rigidbody* dynamic = NewRigidbody("dynamic", Vector3f(10, 0, 0));
    body->SetIsKinematic(true);
    body->SetInterpolation(1);
    dynamic->SetInterpolation(1);
    RunFixedSteps(1);

    TransformOf(*body).SetWorldPosition(Vector3f(0, 3, 0));
    TransformOf(*dynamic).SetWorldPosition(Vector3f(10, 3, 0));
    EXPECT_TRUE(body->IsKinematicDriven());
    EXPECT_EQ(0, body->GetInterpolationNode()->skip);     // moved, not teleported
    EXPECT_EQ(1, dynamic->GetInterpolationNode()->skip);  // teleported
    // The displayed pose of the kinematic body is its own: the step does not write it back.
    TransformOf(*body).SetWorldPositionAndRotationSilently(Vector3f(0, 7, 0), Quaternionf::identity());
    RunFixedSteps(1);
    ExpectNear(Vector3f(0, 3, 0), body->GetActor()->getGlobalPosition());
    ExpectNear(Vector3f(0, 7, 0), TransformOf(*body).GetWorldPosition());

    // A move marked 0x10 is a pure kit move: the step gives the body the move's velocity.
    TransformOf(*body).LocalPositionField() = Vector3f(0, 4, 0);
    TransformOf(*body).MarkChanged(0x11);
    ExpectNear(Vector3f(0, 3, 0), body->GetActor()->getGlobalPosition());
    RunFixedSteps(1);
    ExpectNear(Vector3f(0, 4, 0), body->GetActor()->getGlobalPosition());
    EXPECT_NEAR(1.0f / GetTimeManager().GetFixedDeltaTime(), body->GetActor()->getLinearVelocity().y, 1e-2f);
}

TEST_F(PhysicsTest, StoredSettingsReachTheActorAndConstraintsKeepOnlyTheirBits)
{
    Rigidbody* read = static_cast<Rigidbody*>(ReadFromDescription(
        "object 1 Rigidbody\n"
        "  m_Mass = 0\n"
        "  m_Drag = 0.5\n"
        "  m_UseGravity = false\n"
        "  m_Constraints = 65535\n"
        "  m_Interpolate = 2\n"
        "end\n"));
    ASSERT_NE(nullptr, read);
    read->CheckConsistency();
    EXPECT_FLOAT_EQ(1e-7f, read->GetMass());
    read->PostLoadAwake(kDefaultAwakeFromLoad);
    EXPECT_EQ(126, read->GetConstraints());
    ASSERT_NE(nullptr, read->GetActor());
    EXPECT_EQ(GetDynamicsSpareScene(), &read->GetActor()->getScene());
    EXPECT_TRUE(read->GetActor()->readBodyFlag(NX_BF_DISABLE_GRAVITY | NX_BF_FROZEN_POS_X | NX_BF_FROZEN_ROT_Z));
    EXPECT_FALSE(read->GetActor()->readBodyFlag(NX_BF_KINEMATIC));
    EXPECT_FLOAT_EQ(0.5f, read->GetActor()->getLinearDamping());
    EXPECT_EQ(2, read->GetInterpolation());
    EXPECT_EQ(nullptr, read->GetInterpolationNode());
    Rigidbody* copy = static_cast<Rigidbody*>(WriteAndReadBack(*read));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(126, copy->GetConstraints());
    DeleteObject(read);
    DeleteObject(copy);
}

TEST_F(PhysicsTest, SeventyNestedBodiesLogTheDepthErrorOnceForTheDeepOnes)
{
    Transform* parent = nullptr;
    Rigidbody* deepest = nullptr;
    LogCapture log;
    for (int depth = 0; depth < 70; ++depth)
    {
        deepest = NewRigidbody("nested", Vector3f::zero, parent, false);
        parent = &TransformOf(*deepest);
    }
    // Depths 63 to 69 share the last bucket; each logs once, at its first insertion.
    EXPECT_EQ(7, log.Count("Too deep hierarchy to perform rigidbody ordering. Nested rigidbodies might look strange"));
    EXPECT_TRUE(deepest->GetDepthLink().IsLinked());
}

TEST_F(PhysicsTest, RootMotionDrivesTheLocalVerticalMotionByOneMinusTheGravityWeight)
{
    struct Case
    {
        float weight;
        float expectedVertical;
    };
    // The body falls at 2 m/s; the animation moves it 0.1 up and 0.2 forward per frame.
    for (const Case& c : { Case{ 1.0f, -2.0f }, Case{ 0.0f, 0.1f }, Case{ 0.5f, -0.95f } })
    {
        Rigidbody* body = NewRigidbody("animated", Vector3f::zero);
        body->GetActor()->setLinearVelocity(Vector3f(0, -2, 0));
        const float inverseDelta = GetTimeManager().GetInvDeltaTime();
        AnimatorMoveData data = { Vector3f(0, 0.1f, 0.2f) / inverseDelta, AxisAngleToQuaternion(Vector3f::yAxis, 0.5f), c.weight, false };
        MessageData message = MessageData::FromPointer(kAnimatorMoveBuiltinMessageParameter, &data);
        body->GetGameObject()->SendMessageToComponents(kOnAnimatorMoveBuiltin, message);
        EXPECT_TRUE(data.consumed);
        const Vector3f velocity = body->GetActor()->getLinearVelocity();
        EXPECT_NEAR(c.expectedVertical, velocity.y, 1e-4f) << c.weight;
        EXPECT_NEAR(0.2f, velocity.z, 1e-4f) << c.weight;
        const Quaternionf turned = body->GetActor()->getGlobalOrientationQuat();
        EXPECT_NEAR(std::sin(0.25f), turned.y, 1e-4f);
        EXPECT_NEAR(std::cos(0.25f), turned.w, 1e-4f);
        // The counter-force of the replaced gravity shows in the next step: with weight 1 the
        // body falls freely, with weight 0 gravity is cancelled.
        const float before = body->GetActor()->getLinearVelocity().y;
        RunFixedSteps(1);
        const float change = body->GetActor()->getLinearVelocity().y - before;
        EXPECT_NEAR(-9.81f * c.weight * GetTimeManager().GetFixedDeltaTime(), change, 1e-3f) << c.weight;
        DestroyObjectWithChecks(body->GetGameObject(), true);
    }
}
