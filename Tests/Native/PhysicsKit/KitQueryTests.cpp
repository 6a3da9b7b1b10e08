// Ray casts and box overlaps of the kit on the real Bullet world.
#include <cmath>
#include <limits>

#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/MemoryStream.h"
#include "Tests/Native/PhysicsKit/KitTestSupport.h"

namespace
{
// Compares each component by itself, so a failure names the axis. The tolerance is a few units in
// the last place, not a fixed distance.
void ExpectVector(const Vector3f& expected, const Vector3f& actual)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.z, actual.z);
}
}

TEST_F(KitTest, ClosestRaycastOnAxisAlignedBoxesIsExact)
{
    // A box of half extents (1, 2, 3) around (0, 0, 10), met from each side.
    NxActor* actor = AddStaticBox(Vector3f(0, 0, 10), Vector3f(1, 2, 3));
    ASSERT_NE(nullptr, actor);
    struct Case
    {
        Vector3f origin, direction, point, normal;
        float distance;
    };
    // The distance runs to the face and not to the centre: from x = 5 towards -x the face at x = 1
    // is 4 away. The off-centre origins check that the other two coordinates pass into the hit
    // point unchanged.
    const Case cases[] = {
        { Vector3f(0, 0, 0), Vector3f(0, 0, 1), Vector3f(0, 0, 7), Vector3f(0, 0, -1), 7.0f },
        { Vector3f(0, 0, 20), Vector3f(0, 0, -1), Vector3f(0, 0, 13), Vector3f(0, 0, 1), 7.0f },
        { Vector3f(5, 0.5f, 9), Vector3f(-1, 0, 0), Vector3f(1, 0.5f, 9), Vector3f(1, 0, 0), 4.0f },
        { Vector3f(0.25f, -6, 11), Vector3f(0, 1, 0), Vector3f(0.25f, -2, 11), Vector3f(0, -1, 0), 4.0f },
        // Starting inside: at once, facing back along the ray.
        { Vector3f(0, 0, 10), Vector3f(1, 0, 0), Vector3f(0, 0, 10), Vector3f(-1, 0, 0), 0.0f },
    };
    for (const Case& c : cases)
    {
        NxRaycastHit hit;
        NxShape* shape = scene->raycastClosestShape(MakeRay(c.origin, c.direction), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f);
        // The hit is meaningful only if a shape was returned, so a miss ends the test before the
        // fields are read.
        ASSERT_EQ(actor->getShapes()[0], shape);
        ExpectVector(c.point, hit.worldImpact);
        ExpectVector(c.normal, hit.worldNormal);
        EXPECT_FLOAT_EQ(c.distance, hit.distance);
    }
    NxRaycastHit hit;
    // Three misses: the near face is at 10 - 3 = 7, just beyond the 6.9 allowed; the second ray
    // points away; the third passes 0.01 outside the half width of 1, so the box must not be
    // enlarged by a margin.
    EXPECT_EQ(nullptr, scene->raycastClosestShape(MakeRay(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 6.9f));
    EXPECT_EQ(nullptr, scene->raycastClosestShape(MakeRay(Vector3f(0, 0, 0), Vector3f(0, 0, -1)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f));
    EXPECT_EQ(nullptr, scene->raycastClosestShape(MakeRay(Vector3f(1.01f, 0, 0), Vector3f(0, 0, 1)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f));
}

TEST_F(KitTest, ClosestHitIsTheFrontShapeAndAnyHitOnlyAnswers)
{
    AddStaticBox(Vector3f(0, 0, 30), Vector3f(1, 1, 1));
    // Created between the two boxes behind it, so neither the first nor the last shape made is the
    // right answer.
    NxActor* front = AddStaticBox(Vector3f(0, 0, 10), Vector3f(1, 1, 1));
    AddStaticBox(Vector3f(0, 0, 20), Vector3f(1, 1, 1));
    NxRaycastHit hit;
    EXPECT_EQ(front->getShapes()[0], scene->raycastClosestShape(MakeRay(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f));
    EXPECT_FLOAT_EQ(9.0f, hit.distance);
    EXPECT_TRUE(scene->raycastAnyShape(MakeRay(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), NX_ALL_SHAPES, 0xFFFFFFFF, 100.0f));
    EXPECT_FALSE(scene->raycastAnyShape(MakeRay(Vector3f(0, 0, 0), Vector3f(0, 1, 0)), NX_ALL_SHAPES, 0xFFFFFFFF, 100.0f));
    // The largest finite distance searches the whole scene.
    EXPECT_TRUE(scene->raycastAnyShape(MakeRay(Vector3f(0, 0, -1e6f), Vector3f(0, 0, 1)), NX_ALL_SHAPES, 0xFFFFFFFF, std::numeric_limits<float>::max()));
}

TEST_F(KitTest, RaycastsSkipShapesOutsideTheGroupMaskKindOrWithRaycastsDisabled)
{
    NxActor* nearest = AddStaticBox(Vector3f(0, 0, 10), Vector3f(1, 1, 1), 3);
    NxActor* middle = AddStaticBox(Vector3f(0, 0, 20), Vector3f(1, 1, 1), 5);
    NxActor* far = AddDynamicBox(Vector3f(0, 0, 30), Vector3f(1, 1, 1), 5);
    const NxRay ray = MakeRay(Vector3f(0, 0, 0), Vector3f(0, 0, 1));
    NxRaycastHit hit;
    // Bit n of the mask admits group n, so this mask lets groups 3 and 5 through and the nearest
    // box wins. With bit 5 alone the ray passes through the group 3 box and reaches the middle
    // one.
    EXPECT_EQ(nearest->getShapes()[0], scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 1u << 3 | 1u << 5, 100.0f));
    EXPECT_EQ(middle->getShapes()[0], scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 1u << 5, 100.0f));
    EXPECT_EQ(far->getShapes()[0], scene->raycastClosestShape(ray, NX_DYNAMIC_SHAPES, hit, 0xFFFFFFFF, 100.0f));
    EXPECT_EQ(nullptr, scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 1u << 4, 100.0f));
    // From here on the middle box is invisible to rays, which leaves the dynamic box as the only
    // hit in group 5 and no static hit in that group at all.
    middle->getShapes()[0]->setFlag(NX_SF_DISABLE_RAYCASTING, true);
    EXPECT_EQ(far->getShapes()[0], scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 1u << 5, 100.0f));
    EXPECT_FALSE(scene->raycastAnyShape(ray, NX_STATIC_SHAPES, 1u << 5, 100.0f));
}

TEST_F(KitTest, NonPositiveDistanceIsAnErrorAndHitsNothing)
{
    AddStaticBox(Vector3f(0, 0, 10), Vector3f(1, 1, 1));
    NxRaycastHit hit;
    // NaN is listed because it fails every ordered comparison: a check for distance <= 0 would let
    // it pass, while a check that distance > 0 does not hold would catch it.
    for (float distance : { 0.0f, -1.0f, std::nanf("") })
    {
        // Cleared on every pass, so the count below belongs to one distance alone.
        output.errors.clear();
        EXPECT_EQ(nullptr, scene->raycastClosestShape(MakeRay(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, distance));
        EXPECT_EQ(1u, output.errors.size());
    }
}

TEST_F(KitTest, CompoundChildKeepsItsPoseOnTheActor)
{
    // An actor at (10, 0, 0) turned 90 degrees about y; its second shape sits 2 along the actor's z.
    NxBoxShapeDesc first, second;
    // The actor description holds pointers to these two, so they must stay alive until createActor
    // has returned.
    first.dimensions = second.dimensions = Vector3f(0.5f, 0.5f, 0.5f);
    second.localPose = NxMat34(Vector3f(0, 0, 2), Quaternionf::identity());
    NxActorDesc desc;
    desc.shapes = { &first, &second };
    // A quarter turn about y carries the z axis onto x, so the child's offset (0, 0, 2) becomes
    // (2, 0, 0) and its world position is x = 10 + 2 = 12.
    desc.globalPose = NxMat34(Vector3f(10, 0, 0), AxisAngleToQuaternion(Vector3f::yAxis, 1.5707963f));
    NxActor* actor = scene->createActor(desc);
    ASSERT_NE(nullptr, actor);
    ASSERT_EQ(2u, actor->getNbShapes());
    NxShape* child = actor->getShapes()[1];
    const NxMat34 global = child->getGlobalPose();
    EXPECT_NEAR(12.0f, global.t.x, 1e-5f);
    EXPECT_NEAR(0.0f, global.t.z, 1e-5f);

    NxRaycastHit hit;
    // Coming from x = 20, the ray meets the child's outer face at 12 + 0.5 before the first shape,
    // which ends at 10.5.
    EXPECT_EQ(child, scene->raycastClosestShape(MakeRay(Vector3f(20, 0, 0), Vector3f(-1, 0, 0)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f));
    EXPECT_NEAR(12.5f, hit.worldImpact.x, 1e-5f);
    // Moving the child by its global pose keeps it on the actor.
    child->setGlobalPose(NxMat34(Vector3f(10, 5, 0), Quaternionf::identity()));
    // The actor sits at y = 0 and is turned about y only, so the height of 5 is the same in its
    // local frame.
    EXPECT_NEAR(5.0f, child->getLocalPose().t.y, 1e-5f);
    EXPECT_EQ(child, scene->raycastClosestShape(MakeRay(Vector3f(10, 20, 0), Vector3f(0, -1, 0)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f));
    EXPECT_NEAR(5.5f, hit.worldImpact.y, 1e-5f);
}

TEST_F(KitTest, BoxOverlapSeesStaticOrDynamicShapesUpToTheCapacity)
{
    // The centres run from x = 0 to 2.99, all inside the query box, which spans x from -2 to 4.
    // That makes 300 candidates for a buffer of 256.
    for (int i = 0; i < 300; ++i)
        ASSERT_NE(nullptr, AddStaticBox(Vector3f(0.01f * i, 0, 0), Vector3f(0.5f, 0.5f, 0.5f)));
    NxActor* dynamic = AddDynamicBox(Vector3f(0, 0.5f, 0), Vector3f(0.5f, 0.5f, 0.5f));
    AddStaticBox(Vector3f(50, 0, 0), Vector3f(0.5f, 0.5f, 0.5f));
    NxBox box;
    box.center = Vector3f(1, 0, 0);
    box.extents = Vector3f(3, 1, 1);
    std::vector<NxShape*> shapes(256, nullptr);
    // The result is the number written, capped at the capacity, and not the number of overlaps.
    // The vector is exactly that long, so one more entry would overrun it.
    EXPECT_EQ(256u, scene->overlapOBBShapes(box, NX_STATIC_SHAPES, 256, shapes.data(), 0xFFFFFFFF));
    for (NxShape* shape : shapes)
        EXPECT_FALSE(shape->getActor().isDynamic());
    // The same buffer is reused and only its first entry is rewritten, so the remaining ones still
    // hold static shapes from the call before.
    EXPECT_EQ(1u, scene->overlapOBBShapes(box, NX_DYNAMIC_SHAPES, 256, shapes.data(), 0xFFFFFFFF));
    EXPECT_EQ(dynamic->getShapes()[0], shapes[0]);
    // A box turned 45 degrees about z, beside a box it would overlap only by its bounds.
    box.center = Vector3f(50, 2.2f, 0);
    box.extents = Vector3f(1, 1, 1);
    QuaternionToMatrix3x3(AxisAngleToQuaternion(Vector3f::zAxis, 0.7853982f), box.rot);
    EXPECT_EQ(0u, scene->overlapOBBShapes(box, NX_ALL_SHAPES, 256, shapes.data(), 0xFFFFFFFF));
    // The turned box reaches sqrt(2), about 1.414, below its centre, so its lowest edge is at
    // 0.386, under the other box's top at 0.5. Unturned it would end at 0.8 and miss, so the
    // rotation must be taken into account.
    box.center = Vector3f(50, 1.8f, 0);
    EXPECT_EQ(1u, scene->overlapOBBShapes(box, NX_ALL_SHAPES, 256, shapes.data(), 0xFFFFFFFF));
}

TEST_F(KitTest, CookedTriangleMeshIsReadBackAndHitWithItsFaceIndex)
{
    ASSERT_TRUE(NxInitCooking(&output));
    // A square of side 2 in the y = 0 plane, split along the diagonal from point 0 to point 2.
    const Vector3f points[] = { Vector3f(-1, 0, -1), Vector3f(1, 0, -1), Vector3f(1, 0, 1), Vector3f(-1, 0, 1) };
    const uint32_t triangles[] = { 0, 1, 2, 0, 2, 3 };
    NxTriangleMeshDesc desc;
    desc.numVertices = 4;
    desc.numTriangles = 2;
    desc.points = points;
    desc.triangles = triangles;
    MemoryStream cooked(nullptr, 0);
    ASSERT_TRUE(NxCookTriangleMesh(desc, cooked));

    // Limited to the bytes written, because the capacity of the cooked stream is larger. The cast
    // is needed as the constructor takes a writable pointer; this stream is only read.
    MemoryStream reading(const_cast<uint8_t*>(cooked.GetBuffer()), cooked.GetWrittenSize());
    NxTriangleMesh* mesh = sdk->createTriangleMesh(reading);
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ(2u, mesh->getNbTriangles());
    NxTriangleMeshShapeDesc shape;
    shape.meshData = mesh;
    NxActorDesc actor;
    actor.shapes.push_back(&shape);
    actor.globalPose = NxMat34(Vector3f(0, -2, 0), Quaternionf::identity());
    ASSERT_NE(nullptr, scene->createActor(actor));
    NxRaycastHit hit;
    // The ray comes down at x = -0.5, z = 0.5, on point 3's side of the diagonal, hence face 1. It
    // starts at y = 5 and the mesh was lowered to -2, hence a distance of 7.
    ASSERT_NE(nullptr, scene->raycastClosestShape(MakeRay(Vector3f(-0.5f, 5, 0.5f), Vector3f(0, -1, 0)), NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f));
    EXPECT_NEAR(7.0f, hit.distance, 1e-4f);
    EXPECT_EQ(1u, hit.faceID);
    // The sign is left open: the check accepts a normal on either side of the plane.
    EXPECT_NEAR(1.0f, std::fabs(hit.worldNormal.y), 1e-5f);

    // Truncated at every length, or with an index past the points: refused with one error.
    for (uint32_t length = 0; length < cooked.GetWrittenSize(); length += 4)
    {
        MemoryStream truncated(const_cast<uint8_t*>(cooked.GetBuffer()), length);
        EXPECT_EQ(nullptr, sdk->createTriangleMesh(truncated)) << length;
    }
    std::vector<uint8_t> corrupt(cooked.GetBuffer(), cooked.GetBuffer() + cooked.GetWrittenSize());
    // Skips 12 leading bytes and four points of 12 bytes each, landing in the first triangle
    // index. Valid indices end at 3, so 9 is out of range.
    corrupt[12 + 4 * 12] = 9;
    MemoryStream badIndex(corrupt.data(), static_cast<uint32_t>(corrupt.size()));
    // The refused truncated streams came before, so the list is emptied to count the next error
    // alone.
    output.errors.clear();
    EXPECT_EQ(nullptr, sdk->createTriangleMesh(badIndex));
    EXPECT_EQ(1u, output.errors.size());
    // A convex mesh is not a triangle mesh.
    MemoryStream wrongKind(const_cast<uint8_t*>(cooked.GetBuffer()), cooked.GetWrittenSize());
    EXPECT_EQ(nullptr, sdk->createConvexMesh(wrongKind));
    NxCloseCooking();
    // The scene still holds an actor that uses the mesh, so it goes first. The pointer is then
    // cleared, because TearDown releases whatever scene it finds there.
    sdk->releaseScene(*scene);
    scene = nullptr;
    sdk->releaseTriangleMesh(*mesh);
}
