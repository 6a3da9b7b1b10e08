#pragma once
// The engine with the real runtime, the engine assembly and physics started once per process, the
// physics manager in its slot; game objects with box colliders, and objects written through the
// data writer and read back.

#include <string>

#include <gtest/gtest.h>

#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Support/DataRoundTrip.h"

// An active game object with a transform at position and a box collider of that size.
BoxCollider* NewBoxCollider(const char* name, const Vector3f& position, const Vector3f& size = Vector3f::one);
Tarnu::Transform& TransformOf(Tarnu::Component& component);
// An active game object at position (under parent when given) with a unit box collider, unless
// withCollider is false, and a rigid body.
Rigidbody* NewRigidbody(const char* name, const Vector3f& position, Tarnu::Transform* parent = nullptr, bool withCollider = true);
// Fixed steps of the physics manager at the time manager's fixed delta time.
void RunFixedSteps(int count);


// Destroys every game object after each test, so each starts from an empty scene.
class PhysicsTest : public ::testing::Test
{
protected:
    void TearDown() override;
};

bool RaycastFrom(const Vector3f& origin, const Vector3f& direction, RaycastHit& hit, int layerMask = -1, float distance = 1000.0f);

inline void ExpectNear(const Vector3f& expected, const Vector3f& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

inline void ExpectNear(const Quaternionf& expected, const Quaternionf& actual, float tolerance = 1e-5f)
{
    // q and -q are one rotation.
    const float sign = expected.x * actual.x + expected.y * actual.y + expected.z * actual.z + expected.w * actual.w < 0.0f ? -1.0f : 1.0f;
    EXPECT_NEAR(expected.x, sign * actual.x, tolerance);
    EXPECT_NEAR(expected.y, sign * actual.y, tolerance);
    EXPECT_NEAR(expected.z, sign * actual.z, tolerance);
    EXPECT_NEAR(expected.w, sign * actual.w, tolerance);
}
