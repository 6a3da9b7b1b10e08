// Meshes' collision data cooked through the physics kit: the welded triangles and the hull points
// become the kit's meshes, and stopping physics lets go of them first.
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Tests/Native/Dynamics/PhysicsTestSupport.h"

namespace
{
// A unit cube's eight corners, twice over (as if split by normals), and its twelve triangles.
Mesh& NewCube(uint32_t usage)
{
    Mesh* mesh = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault));
    RegisterObjectWithNewInstanceID(mesh);
    Vector3f positions[16];
    for (int i = 0; i < 16; ++i)
        positions[i] = Vector3f(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    const uint32_t triangles[36] = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                    2, 6, 11, 3, 6, 7, 0, 4, 2, 2, 4, 6, 9, 11, 13, 11, 15, 13};
    mesh->SetVertices(positions, 16);
    mesh->SetIndices(0, triangles, 36, 0, 0);
    mesh->SetMeshUsageFlags(usage);
    return *mesh;
}
}

TEST_F(PhysicsTest, ACubesCollisionDataBecomesKitMeshesOfItsWeldedCorners)
{
    Mesh& mesh = NewCube(CollisionMeshData::kUsageTriangleMesh | CollisionMeshData::kUsageConvex);
    CollisionMeshData& collision = mesh.GetCollisionMeshData();
    collision.Cook(mesh);
    ASSERT_TRUE(collision.HasTriangleMeshStream());
    ASSERT_TRUE(collision.HasConvexStream());
    collision.AwakeFromLoad(0x2);

    NxTriangleMesh* triangles = collision.GetTriangleMesh();
    ASSERT_NE(nullptr, triangles);
    EXPECT_EQ(8u, triangles->getNbPoints()) << "the doubled corners are welded";
    EXPECT_EQ(12u, triangles->getNbTriangles());
    for (uint32_t index : triangles->getTriangles())
        EXPECT_LT(index, 8u);
    NxConvexMesh* hull = collision.GetConvexMesh();
    ASSERT_NE(nullptr, hull);
    EXPECT_EQ(8u, hull->getNbPoints());
    EXPECT_FALSE(collision.HasTriangleMeshStream()) << "the streams go once the meshes exist";

    // Stopping physics releases the kit meshes through the mesh first, so nothing dangles.
    StopPhysics();
    EXPECT_EQ(nullptr, collision.GetTriangleMesh());
    EXPECT_EQ(nullptr, collision.GetConvexMesh());
    ASSERT_TRUE(StartPhysics(NX_PHYSICS_SDK_VERSION));
    GetPhysicsManager().PostLoadAwake(kDefaultAwakeFromLoad);
    DeleteObject(&mesh);
}

TEST_F(PhysicsTest, AMeshThatAsksForNoCollisionDataCooksNothing)
{
    Mesh& mesh = NewCube(0);
    mesh.GetCollisionMeshData().Cook(mesh);
    mesh.GetCollisionMeshData().AwakeFromLoad(0x2);
    EXPECT_EQ(nullptr, mesh.GetCollisionMeshData().GetTriangleMesh());
    EXPECT_EQ(nullptr, mesh.GetCollisionMeshData().GetConvexMesh());
    DeleteObject(&mesh);
}
