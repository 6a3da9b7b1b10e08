// The kit's SDK, scenes, materials, skeletons and stepping on the real Bullet world, and where its
// memory comes from.
#include "Runtime/Dynamics/PhysicsKitAllocator.h"
#include "Tests/Native/PhysicsKit/KitTestSupport.h"

namespace
{
// Height of a unit box dropped from 3 onto a static box top at 0.5, after two seconds.
float HeightAfterDrop(NxScene& scene, NxActor& falling)
{
    // 120 steps of 1/60 make the two seconds; the fixed step keeps the result independent of real
    // time.
    for (int i = 0; i < 120; ++i)
        scene.simulate(1.0f / 60.0f);
    return falling.getGlobalPosition().y;
}
}

// Uses no fixture, because KitTest already holds an SDK and only one may exist at a time.
TEST(KitSdk, OnlyItsOwnVersionAndOneAtATime)
{
    RecordingOutputStream output;
    EXPECT_EQ(nullptr, NxCreatePhysicsSDK(0x02070000, &GetPhysicsKitAllocator(), &output, NxPhysicsSDKDesc()));
    NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &GetPhysicsKitAllocator(), &output, NxPhysicsSDKDesc());
    ASSERT_NE(nullptr, sdk);
    EXPECT_EQ(sdk, NxGetPhysicsSDK());
    EXPECT_EQ(nullptr, NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &GetPhysicsKitAllocator(), &output, NxPhysicsSDKDesc()));
    // Parameters are kept as given, with no clamping of negative values.
    sdk->setParameter(NX_BOUNCE_THRESHOLD, -3.0f);
    EXPECT_FLOAT_EQ(-3.0f, sdk->getParameter(NX_BOUNCE_THRESHOLD));
    // The count is the first index past the valid ones; reading it yields 0.
    EXPECT_FLOAT_EQ(0.0f, sdk->getParameter(kNxParameterCount));
    sdk->setParameter(-1, 1.0f);
    // One entry for the whole test: the two refused creations, the read past the end and the write
    // at -1 together leave a single report.
    EXPECT_EQ(1u, output.errors.size());
    sdk->release();
    EXPECT_EQ(nullptr, NxGetPhysicsSDK());
}

TEST(KitSdk, AllMemoryComesFromThePhysicsAllocatorAndReturnsAfterShutdown)
{
    // The baseline is taken before the SDK exists, so the final comparison covers everything the
    // SDK, its scene and the actors allocate.
    const int64_t before = PhysicsKitAllocator::GetLiveBlockCount();
    RecordingOutputStream output;
    NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &GetPhysicsKitAllocator(), &output, NxPhysicsSDKDesc());
    ASSERT_NE(nullptr, sdk);
    NxScene* scene = sdk->createScene(NxSceneDesc());
    const int64_t withScene = PhysicsKitAllocator::GetLiveBlockCount();
    EXPECT_GT(withScene, before);
    NxBoxShapeDesc box;
    box.dimensions = Vector3f(1, 1, 1);
    NxActorDesc desc;
    desc.shapes.push_back(&box);
    // The boxes are 2 wide and 3 apart, so they do not touch. Each must account for at least three
    // live blocks, 60 in all beyond those of the empty scene.
    for (int i = 0; i < 20; ++i)
    {
        desc.globalPose.t = Vector3f(3.0f * i, 0, 0);
        ASSERT_NE(nullptr, scene->createActor(desc));
    }
    // The library's own blocks (broadphase proxies, shapes, bodies) come through the allocator too.
    EXPECT_GE(PhysicsKitAllocator::GetLiveBlockCount(), withScene + 20 * 3);
    scene->simulate(1.0f / 60.0f);
    // The actors are not released one by one: giving up the scene must return their blocks as
    // well.
    sdk->releaseScene(*scene);
    sdk->release();
    EXPECT_EQ(before, PhysicsKitAllocator::GetLiveBlockCount());
}

TEST_F(KitTest, MaterialsAreIndexedFromTheDefault)
{
    // Index 0 is taken as soon as the scene exists, so materials created later start at 1.
    ASSERT_NE(nullptr, scene->getMaterialFromIndex(0));
    NxMaterialDesc desc;
    desc.restitution = 0.5f;
    NxMaterial* first = scene->createMaterial(desc);
    NxMaterial* second = scene->createMaterial(desc);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(1, first->getMaterialIndex());
    EXPECT_EQ(2, second->getMaterialIndex());
    // Leaves a gap at index 1 while index 2 stays in use. The next material fills the gap instead
    // of becoming number 3.
    scene->releaseMaterial(*first);
    EXPECT_EQ(nullptr, scene->getMaterialFromIndex(1));
    EXPECT_EQ(1, scene->createMaterial(desc)->getMaterialIndex());
    // A restitution of 2 is refused with null. The copy saved from the second material still shows
    // the 0.5 it was created with.
    desc.restitution = 2.0f;
    EXPECT_EQ(nullptr, scene->createMaterial(desc));
    NxMaterialDesc saved;
    second->saveToDesc(saved);
    EXPECT_FLOAT_EQ(0.5f, saved.restitution);
}

// Runs the same drop three times, changing only the group flag and the trigger flag. The box rests
// only if the groups collide and the floor is not a trigger.
TEST_F(KitTest, ChildShapesCollideByTheirGroupsAndTriggersLetBodiesThrough)
{
    struct Case
    {
        const char* name;
        bool groupsCollide;
        bool trigger;
        bool rests;
    };
    const Case cases[] = {
        { "colliding groups", true, false, true },
        { "groups switched off", false, false, false },
        { "trigger floor", true, true, false },
    };
    for (const Case& c : cases)
    {
        NxActor* floor = AddStaticBox(Vector3f(0, 0, 0), Vector3f(5, 0.5f, 5), 3);
        NxActor* falling = AddDynamicBox(Vector3f(0, 3, 0), Vector3f(0.5f, 0.5f, 0.5f), 7);
        floor->getShapes()[0]->setFlag(NX_TRIGGER_ENABLE, c.trigger);
        // Set as (7, 3) and read back as (3, 7), so the order of the two groups must not matter.
        // The flag outlasts the actors, so each case sets it again.
        scene->setGroupCollisionFlag(7, 3, c.groupsCollide);
        EXPECT_EQ(c.groupsCollide, scene->getGroupCollisionFlag(3, 7)) << c.name;
        scene->setGravity(Vector3f(0, -9.81f, 0));
        // Resting means the floor's top at 0.5 plus the half height 0.5, so 1. A free fall of two
        // seconds covers about 9.81 * 4 / 2 = 19.6, from 3 to roughly -16.6, far below the limit
        // of -5.
        const float height = HeightAfterDrop(*scene, *falling);
        if (c.rests)
            EXPECT_NEAR(1.0f, height, 0.05f) << c.name;
        else
            EXPECT_LT(height, -5.0f) << c.name;
        // Both actors go before the next case, or its box would fall onto an old floor.
        scene->releaseActor(*falling);
        scene->releaseActor(*floor);
    }
}

TEST_F(KitTest, BodyFlagsFreezeKinematicAndGravity)
{
    scene->setGravity(Vector3f(0, -10, 0));
    // The four bodies stand 10 apart and never meet, so each shows the effect of its own flag. The
    // free one is the control that proves gravity is acting.
    NxActor* free = AddDynamicBox(Vector3f(0, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
    NxActor* frozen = AddDynamicBox(Vector3f(10, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
    NxActor* weightless = AddDynamicBox(Vector3f(20, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
    NxActor* kinematic = AddDynamicBox(Vector3f(30, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
    frozen->raiseBodyFlag(NX_BF_FROZEN_POS_Y);
    weightless->raiseBodyFlag(NX_BF_DISABLE_GRAVITY);
    kinematic->raiseBodyFlag(NX_BF_KINEMATIC);
    // Half a second under a gravity of 10 gives a drop of about 10 * 0.25 / 2 = 1.25, enough to
    // pass the check below -1.
    for (int i = 0; i < 30; ++i)
        scene->simulate(1.0f / 60.0f);
    EXPECT_LT(free->getGlobalPosition().y, -1.0f);
    EXPECT_FLOAT_EQ(0.0f, frozen->getGlobalPosition().y);
    EXPECT_FLOAT_EQ(0.0f, weightless->getGlobalPosition().y);
    EXPECT_FLOAT_EQ(0.0f, kinematic->getGlobalPosition().y);
    // A move is reached by the next step, which gives the body the velocity of the move.
    kinematic->moveGlobalPose(NxMat34(Vector3f(30, 4, 0), Quaternionf::identity()));
    // Requesting the move changes nothing by itself; the pose is still the old one until the scene
    // is stepped.
    EXPECT_FLOAT_EQ(0.0f, kinematic->getGlobalPosition().y);
    scene->simulate(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(4.0f, kinematic->getGlobalPosition().y);
    // Four units within one step of 1/60 second make 4 * 60 = 240 units per second.
    EXPECT_NEAR(240.0f, kinematic->getLinearVelocity().y, 0.01f);
    EXPECT_TRUE(kinematic->readBodyFlag(NX_BF_KINEMATIC));
    NxBodyDesc saved;
    EXPECT_TRUE(frozen->saveBodyToDesc(saved));
    // Exactly the raised flag is reported, so a new body carries no others.
    EXPECT_EQ(uint32_t(NX_BF_FROZEN_POS_Y), saved.flags);
    EXPECT_FLOAT_EQ(1.0f, saved.mass);
    EXPECT_TRUE(free->updateMassFromShapes(0.0f, 4.0f));
    EXPECT_FLOAT_EQ(4.0f, free->getMass());
    NxActor* fixed = AddStaticBox(Vector3f(0, 10, 0), Vector3f(1, 1, 1));
    // A static actor has no body to save, which is reported by false and not by an error value in
    // the description.
    EXPECT_FALSE(fixed->saveBodyToDesc(saved));
    EXPECT_FALSE(fixed->isDynamic());
}

TEST_F(KitTest, SceneCountsActorsAndStaticShapesAndSkeletonsAreCopied)
{
    AddStaticBox(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    AddDynamicBox(Vector3f(5, 0, 0), Vector3f(1, 1, 1));
    EXPECT_EQ(2u, scene->getNbActors());
    EXPECT_EQ(1u, scene->getNbStaticShapes());
    EXPECT_EQ(0u, scene->getNbJoints());

    const Vector3f points[] = { Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0) };
    const uint32_t triangle[] = { 0, 1, 2 };
    NxSimpleTriangleMesh mesh;
    mesh.numVertices = 3;
    mesh.numTriangles = 1;
    mesh.points = points;
    mesh.triangles = triangle;
    NxCCDSkeleton* skeleton = sdk->createCCDSkeleton(mesh);
    ASSERT_NE(nullptr, skeleton);
    EXPECT_EQ(3u, skeleton->getNbPoints());
    // Reads the third point back from the skeleton itself, whose y of 1 sets it apart from the
    // other two.
    EXPECT_FLOAT_EQ(1.0f, skeleton->getPoints()[2].y);
    sdk->releaseCCDSkeleton(*skeleton);
    // Three points allow indices 0 to 2, so 3 is the smallest one out of range.
    const uint32_t outside[] = { 0, 1, 3 };
    mesh.triangles = outside;
    EXPECT_EQ(nullptr, sdk->createCCDSkeleton(mesh));
}
