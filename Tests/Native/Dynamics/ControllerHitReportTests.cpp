// The controller hit report: hits are kept only for game objects that handle
// "OnControllerColliderHit", with the kit's double-precision point as floats.
#include "Runtime/Dynamics/ControllerHitReport.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/ScriptFixtures.h"

TEST_F(PhysicsTest, ControllerHitsAreKeptOnlyForGameObjectsHandlingThem)
{
    BoxCollider* wall = NewBoxCollider("wall", Vector3f(0, 0, 3));
    BoxCollider* mover = NewBoxCollider("mover", Vector3f::zero);
    NxController controller;
    // The report gets from the controller to its game object through this pointer, so it has to be
    // set before a hit is reported.
    controller.userData = mover;
    const NxControllerShapeHit hit = { &controller, wall->GetShape(), { 0.1, 0.25, 2.5 }, Vector3f(0, 0, -1), 0, Vector3f::zAxis, 0.75f };
    std::vector<ControllerHitRecord>& hits = GetControllerHitReport().GetHits();
    // The list is shared by whoever asks for the report, so leftovers are dropped before counting.
    hits.clear();
    // No script on the mover handles the message yet, so the hit is dropped; the same hit is kept
    // below once the listener is added.
    EXPECT_EQ(NX_ACTION_NONE, GetControllerHitReport().onShapeHit(hit));
    EXPECT_TRUE(hits.empty());

    AddScript(*mover->GetGameObject(), "ControllerHitListener");
    EXPECT_EQ(NX_ACTION_NONE, GetControllerHitReport().onShapeHit(hit));
    ASSERT_EQ(1u, hits.size());
    EXPECT_EQ(wall, hits[0].collider);
    // Exact comparison works because narrowing the double 0.1 gives the float 0.1f, and 0.25 and
    // 2.5 are exact in both types.
    EXPECT_EQ(Vector3f(0.1f, 0.25f, 2.5f), hits[0].point);
    EXPECT_EQ(Vector3f(0, 0, -1), hits[0].normal);
    EXPECT_EQ(Vector3f::zAxis, hits[0].moveDirection);
    EXPECT_FLOAT_EQ(0.75f, hits[0].moveLength);
    // Controllers meeting each other record nothing.
    const NxControllersHit between = { &controller, &controller };
    EXPECT_EQ(NX_ACTION_NONE, GetControllerHitReport().onControllerHit(between));
    EXPECT_EQ(1u, hits.size());
    // The kept hit refers to this test's wall, so it should not outlast the test.
    hits.clear();
}
