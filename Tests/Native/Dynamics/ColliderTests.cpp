// Colliders in the physics scene: sizes under scale, triggers and ray casts, enabling, layers,
// following their transforms, bounds, the refusals and the continuous-collision skeleton.
#include <cmath>
#include <set>
#include <tuple>

#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/Kit/NxShape.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

using Tarnu::Transform;

// Half extents are the absolute value of size times scale, halved, on each axis. Size (2, 4, 6)
// under scale (1, -1, 0.5) gives (1, 2, 1.5). A negative size or scale must not yield a negative
// extent, and a zero size stays zero.
TEST_F(PhysicsTest, BoxHalfExtentsFollowTheLossyScale)
{
    struct Case
    {
        Vector3f size, scale, halfExtents;
    };
    const Case cases[] = {
        { Vector3f(2, 4, 6), Vector3f(1, -1, 0.5f), Vector3f(1, 2, 1.5f) },
        { Vector3f(1, 1, 1), Vector3f(1, 1, 1), Vector3f(0.5f, 0.5f, 0.5f) },
        { Vector3f(-2, 1, 0), Vector3f(3, 1, 1), Vector3f(3, 0.5f, 0) },
    };
    for (const Case& c : cases)
    {
        BoxCollider* box = NewBoxCollider("box", Vector3f::zero, c.size);
        TransformOf(*box).SetLocalScale(c.scale);
        ExpectNear(c.halfExtents, box->GetHalfExtents());
        ASSERT_NE(nullptr, box->GetShape());
        // A scale change reaches the shape through the transform's change message.
        ExpectNear(c.halfExtents, box->GetShape()->getDimensions());
        DestroyObjectWithChecks(box->GetGameObject(), true);
    }
}

// The box is centred at its position plus its rotated centre, and the ray from the origin stops at
// the near face. At z = 20 with centre -5 and half depth 1 that is 20 - 5 - 1 = 14. After the half
// turn the centre lies at 25, so the distance is 24, and with a half depth of 5 it becomes 20.
TEST_F(PhysicsTest, CollidersFollowTheirTransformAndCentre)
{
    BoxCollider* box = NewBoxCollider("mover", Vector3f(0, 0, 10), Vector3f(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    EXPECT_FLOAT_EQ(9.0f, hit.distance);
    // The normal points back at the ray's origin, out of the face that was struck.
    ExpectNear(Vector3f(0, 0, -1), hit.normal);
    TransformOf(*box).SetWorldPosition(Vector3f(0, 0, 20));
    ASSERT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    EXPECT_FLOAT_EQ(19.0f, hit.distance);
    box->SetCenter(Vector3f(0, 0, -5));
    ASSERT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    EXPECT_FLOAT_EQ(14.0f, hit.distance);
    // Turned about y, the centre turns with it.
    TransformOf(*box).SetWorldRotation(AxisAngleToQuaternion(Vector3f::yAxis, 3.14159265f));
    ASSERT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    EXPECT_NEAR(24.0f, hit.distance, 1e-4f);
    box->SetSize(Vector3f(2, 2, 10));
    ASSERT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    EXPECT_NEAR(20.0f, hit.distance, 1e-4f);
}

// The setting belongs to the manager and not to a collider, so it affects each later ray cast
// until it is set again.
TEST_F(PhysicsTest, TriggersAreUnseenWhileRaycastsDoNotHitTriggers)
{
    PhysicsManager& manager = GetPhysicsManager();
    struct Case
    {
        bool hitTriggers;
        bool trigger;
        bool seen;
    };
    // A collider is missed only if it is a trigger and the setting is off; a solid one is hit even
    // with the setting off.
    const Case cases[] = { { true, true, true }, { false, true, false }, { false, false, true } };
    for (const Case& c : cases)
    {
        manager.SetRaycastsHitTriggers(c.hitTriggers);
        BoxCollider* box = NewBoxCollider("trigger", Vector3f(0, 0, 5));
        box->SetIsTrigger(c.trigger);
        RaycastHit hit;
        EXPECT_EQ(c.seen, RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit)) << c.hitTriggers << c.trigger;
        EXPECT_EQ(c.trigger, box->GetShape()->IsTrigger());
        // The solid box of the last case would otherwise stay in the ray's way, and the check
        // further down that nothing is hit would fail.
        DestroyObjectWithChecks(box->GetGameObject(), true);
    }
    // A trigger made while triggers are unseen becomes visible once it is no trigger.
    BoxCollider* box = NewBoxCollider("trigger", Vector3f(0, 0, 5));
    // The last case left the setting off, which the next two ray casts rely on.
    box->SetIsTrigger(true);
    RaycastHit hit;
    EXPECT_FALSE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    box->SetIsTrigger(false);
    EXPECT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    // Puts the setting back to true after the cases turned it off.
    manager.SetRaycastsHitTriggers(true);
}

TEST_F(PhysicsTest, DisablingReleasesTheShapeAndEnablingMakesItAgain)
{
    BoxCollider* box = NewBoxCollider("toggle", Vector3f(0, 0, 5));
    ASSERT_NE(nullptr, box->GetShape());
    RaycastHit hit;
    box->SetEnabled(false);
    EXPECT_EQ(nullptr, box->GetShape());
    // This collider has no rigid body, so its shape sat on an actor of its own, which must go with
    // it.
    EXPECT_EQ(0u, GetDynamicsScene()->getNbActors());
    EXPECT_FALSE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    box->SetEnabled(true);
    // The shape is made anew on enabling, so callers should ask for it again and not keep a
    // pointer across the change.
    ASSERT_NE(nullptr, box->GetShape());
    EXPECT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit));
    // Deactivating the game object releases it as well.
    box->GetGameObject()->DeactivateSelf(0);
    EXPECT_EQ(nullptr, box->GetShape());
    box->GetGameObject()->ActivateSelf();
    EXPECT_NE(nullptr, box->GetShape());
}

// The layer number is used directly as the shape's group, and a ray's mask has one bit for each
// layer: layer 5 is seen through 1 << 5 and missed through 1 << 0.
TEST_F(PhysicsTest, LayerChangesMoveTheShapeToTheLayersGroup)
{
    BoxCollider* box = NewBoxCollider("layered", Vector3f(0, 0, 5));
    box->GetGameObject()->SetLayer(5);
    EXPECT_EQ(5, box->GetShape()->getGroup());
    RaycastHit hit;
    EXPECT_TRUE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit, 1 << 5));
    EXPECT_FALSE(RaycastFrom(Vector3f::zero, Vector3f::zAxis, hit, 1 << 0));
    // A collider made on a layer starts in its group.
    BoxCollider* other = NewBoxCollider("other", Vector3f(0, 3, 5));
    other->GetGameObject()->SetLayer(9);
    // Switching off and on drops the shape and makes another, so the group checked next comes from
    // creation and not from the earlier layer change.
    other->SetEnabled(false);
    other->SetEnabled(true);
    EXPECT_EQ(9, other->GetShape()->getGroup());
}

// With a shape, the extent is half the size: (2, 4, 6) gives (1, 2, 3). Without one, the bounds
// shrink to a point at the transform's position, so callers still get a usable centre from a
// disabled collider.
TEST_F(PhysicsTest, WorldBoundsComeFromTheShapeOrTheTransform)
{
    BoxCollider* box = NewBoxCollider("bounds", Vector3f(1, 2, 3), Vector3f(2, 4, 6));
    AABB bounds;
    box->GetWorldBounds(bounds);
    ExpectNear(Vector3f(1, 2, 3), bounds.GetCenter());
    ExpectNear(Vector3f(1, 2, 3), bounds.GetExtent());
    box->SetEnabled(false);
    box->GetWorldBounds(bounds);
    ExpectNear(Vector3f(1, 2, 3), bounds.GetCenter());
    ExpectNear(Vector3f::zero, bounds.GetExtent());
    // With no rigid body on the object, both lookups answer null, which is the normal state of a
    // static collider.
    EXPECT_EQ(nullptr, box->GetAttachedRigidbody());
    EXPECT_EQ(nullptr, box->FindAttachedRigidbody(nullptr));
}

// The actor's group, unlike the shape's, reflects which messages are handled. Bit 1 alone gives
// group 1, while bit 0 gives group 2 whether or not bit 1 is set, so the values 1 and 3 end in the
// same group.
TEST_F(PhysicsTest, StaticActorsReportGroupFollowsTheHandledCollisionMessages)
{
    BoxCollider* box = NewBoxCollider("reports", Vector3f(0, 0, 5));
    const std::pair<uint32_t, int> cases[] = { { 0, 0 }, { 2, 1 }, { 1, 2 }, { 3, 2 } };
    for (const auto& c : cases)
    {
        box->SupportedMessagesChanged(c.first);
        EXPECT_EQ(c.second, box->GetShape()->getActor().getGroup()) << c.first;
    }
}

TEST_F(PhysicsTest, RefusalsAreLoggedWithTheirTexts)
{
    LogCapture capture;
    BoxCollider* box = NewBoxCollider("illegal", Vector3f(0, 0, 5));
    box->SetEnabled(false);
    // The size is changed while the collider is disabled, so the illegal value is met when
    // enabling tries to make the shape. The collider then stays without one and the text is logged
    // once.
    box->SetSize(Vector3f(std::nanf(""), 1, 1));
    box->SetEnabled(true);
    EXPECT_EQ(nullptr, box->GetShape());
    EXPECT_EQ(1u, capture.CountContaining("This collider has some illegal parameters. Choose 'Reset' in the component popup menu to fix it."));

    BoxCollider* other = NewBoxCollider("far away", Vector3f::zero);
    Transform& broken = TransformOf(*other);
    broken.SetWorldPosition(Vector3f(std::numeric_limits<float>::infinity(), 0, 0));
    NxMat34 pose;
    // The pose is computed directly here, so that the return value can be checked as well as the
    // log.
    EXPECT_FALSE(other->ComputeLocalPose(TransformOf(*box), broken, pose));
    EXPECT_EQ(1u, capture.CountContaining("Invalid parameter because it was infinity or nan."));

    // The scene refuses actors beyond its capacity.
    NxScene* scene = GetDynamicsScene();
    NxBoxShapeDesc filler;
    filler.dimensions = Vector3f(0.1f, 0.1f, 0.1f);
    NxActorDesc fillerActor;
    fillerActor.shapes.push_back(&filler);
    std::vector<NxActor*> fillers;
    // The loop ends when createActor returns null, so the test needs no knowledge of the capacity.
    // Each later filler goes on a grid 256 wide at z = -50, clear of the other colliders: i = 257
    // gives x = 1, y = 1.
    for (int i = 0; NxActor* actor = scene->createActor(fillerActor); ++i)
    {
        fillers.push_back(actor);
        fillerActor.globalPose.t = Vector3f(float(i % 256), float(i / 256), -50.0f);
    }
    BoxCollider* refused = NewBoxCollider("refused", Vector3f(0, 0, 5));
    // The collider itself exists even though its actor was refused, so a null shape is possible on
    // an enabled collider too.
    EXPECT_EQ(nullptr, refused->GetShape());
    EXPECT_LE(1u, capture.CountContaining("Could not create actor. Maybe you are using too many colliders or rigidbodies in your scene?"));
    // No component owns the fillers, so they are given back by hand to free the scene's capacity.
    for (NxActor* actor : fillers)
        scene->releaseActor(*actor);
}

TEST_F(PhysicsTest, SkeletonHasEightCornersAndOutwardTriangles)
{
    BoxCollider* box = NewBoxCollider("skeleton", Vector3f::zero, Vector3f(2, 4, 6));
    // The factor shrinks the skeleton within the box: half extents (1, 2, 3) times 0.5 put the
    // corners at (0.5, 1, 1.5) with varying signs.
    NxCCDSkeleton* skeleton = box->CreateCCDSkeleton(0.5f);
    ASSERT_NE(nullptr, skeleton);
    ASSERT_EQ(8u, skeleton->getNbPoints());
    ASSERT_EQ(12u, skeleton->getNbTriangles());
    std::set<std::tuple<float, float, float>> corners;
    for (uint32_t i = 0; i < 8; ++i)
    {
        const Vector3f& p = skeleton->getPoints()[i];
        EXPECT_FLOAT_EQ(0.5f, std::fabs(p.x));
        EXPECT_FLOAT_EQ(1.0f, std::fabs(p.y));
        EXPECT_FLOAT_EQ(1.5f, std::fabs(p.z));
        corners.insert(std::make_tuple(p.x, p.y, p.z));
    }
    // The checks on absolute values would also pass for one corner repeated; eight different
    // entries in the set show that each sign combination occurs.
    EXPECT_EQ(8u, corners.size());
    for (uint32_t t = 0; t < 12; ++t)
    {
        const uint32_t* triangle = skeleton->getTriangles() + 3 * t;
        const Vector3f& a = skeleton->getPoints()[triangle[0]];
        const Vector3f& b = skeleton->getPoints()[triangle[1]];
        const Vector3f& c = skeleton->getPoints()[triangle[2]];
        // The cross product is the triangle's normal by its winding, and a + b + c is three times
        // its centre. As the box is centred on the origin, a positive dot product means the normal
        // points outward.
        EXPECT_GT(Dot(Cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t;
    }
    // The skeleton belongs to the caller and has to be returned to the SDK that made it.
    PhysicsSdkInstance()->releaseCCDSkeleton(*skeleton);
}

TEST_F(PhysicsTest, BoxColliderFieldsRoundTripThroughTheDataWriter)
{
    // Each value is chosen to differ from what a plain new collider would show, such as a
    // non-cubic size, so a field that was not read would be noticed.
    BoxCollider* read = static_cast<BoxCollider*>(ReadFromDescription(
        "object 1 BoxCollider\n"
        "  m_Size = { x = 2, y = 4, z = 6 }\n"
        "  m_Center = { x = 0, y = 1, z = 0 }\n"
        "  m_IsTrigger = true\n"
        "  m_Enabled = false\n"
        "end\n"));
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(Vector3f(2, 4, 6), read->GetSize());
    EXPECT_EQ(Vector3f(0, 1, 0), read->GetCenter());
    EXPECT_TRUE(read->GetIsTrigger());
    EXPECT_FALSE(read->GetEnabled());
    BoxCollider* copy = static_cast<BoxCollider*>(WriteAndReadBack(*read));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(Vector3f(2, 4, 6), copy->GetSize());
    EXPECT_TRUE(copy->GetIsTrigger());

    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, copy, sizeof(*copy));
    copy->BuildTypeTree(transfer);
    EXPECT_EQ(2, tree.m_Version);
    // Children are compared by position, so moving a field in the transfer fails here even if the
    // values still round-trip.
    const char* const order[] = { "m_GameObject", "m_Material", "m_IsTrigger", "m_Enabled", "m_Size", "m_Center" };
    ASSERT_EQ(6u, tree.m_Children.size());
    size_t index = 0;
    for (const TypeTree& child : tree.m_Children)
        EXPECT_EQ(std::string(order[index++]), std::string(child.m_Name.c_str()));
    EXPECT_EQ(std::string("PPtr<PhysicMaterial>"), std::string(FindTypeTreeChildByPath(tree, "m_Material")->m_Type.c_str()));
    DeleteObject(read);
    DeleteObject(copy);
}
