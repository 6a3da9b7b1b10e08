/*
 * Builds an SDK with one scene before each test, tears both down afterwards, and offers helpers
 * that make box actors and rays.
 */
#include "Tests/Native/PhysicsKit/KitTestSupport.h"

#include "Runtime/Dynamics/PhysicsKitAllocator.h"

void KitTest::SetUp()
{
    sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &GetPhysicsKitAllocator(), &output, NxPhysicsSDKDesc());
    ASSERT_NE(nullptr, sdk);
    NxSceneDesc desc;
    scene = sdk->createScene(desc);
    ASSERT_NE(nullptr, scene);
}

void KitTest::TearDown()
{
    // The scene belongs to the SDK and goes first. Either pointer may be null: a test can release
    // the scene itself, and a failed SetUp leaves what it did not create unset.
    if (scene != nullptr)
        sdk->releaseScene(*scene);
    if (sdk != nullptr)
        sdk->release();
}

NxActor* KitTest::AddStaticBox(const Vector3f& position, const Vector3f& halfExtents, uint16_t group, const Quaternionf& rotation)
{
    NxBoxShapeDesc box;
    box.dimensions = halfExtents;
    box.group = group;
    NxActorDesc actor;
    // The description stores only the address, so the box must outlive the createActor call below.
    actor.shapes.push_back(&box);
    actor.globalPose = NxMat34(position, rotation);
    return scene->createActor(actor);
}

NxActor* KitTest::AddDynamicBox(const Vector3f& position, const Vector3f& halfExtents, uint16_t group)
{
    NxBoxShapeDesc box;
    box.dimensions = halfExtents;
    box.group = group;
    NxBodyDesc body;
    body.mass = 1.0f;
    NxActorDesc actor;
    actor.shapes.push_back(&box);
    // Having a body is what makes the actor dynamic; the static helper leaves this unset.
    actor.body = &body;
    actor.globalPose = NxMat34(position, Quaternionf::identity());
    return scene->createActor(actor);
}

NxRay MakeRay(const Vector3f& origin, const Vector3f& direction)
{
    // With a unit direction, hit distances come out in world units.
    return NxRay{ origin, Normalize(direction) };
}
