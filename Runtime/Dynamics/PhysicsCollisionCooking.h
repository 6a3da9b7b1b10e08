#pragma once
// The cooking of meshes' collision data over the physics kit: triangles and hull points are
// written in the kit's cooked format and read back into the kit's meshes. Installed while physics
// runs; stopping physics lets go of every mesh's physics meshes before the kit releases them.

#include "Runtime/Filters/Mesh/CollisionMeshData.h"

class PhysicsCollisionCooking : public CollisionCooking
{
public:
    bool CookTriangleMesh(const CollisionTriangleMeshDesc& desc, MemoryStream& stream) override;
    bool CookConvexMesh(const CollisionConvexMeshDesc& desc, MemoryStream& stream) override;
    NxTriangleMesh* CreateTriangleMesh(MemoryStream& stream) override;
    NxConvexMesh* CreateConvexMesh(MemoryStream& stream) override;
    void ReleaseTriangleMesh(NxTriangleMesh& mesh) override;
    void ReleaseConvexMesh(NxConvexMesh& mesh) override;
};

// Installs the kit's cooking for meshes (at physics start-up).
void InstallPhysicsCollisionCooking();
// Releases the physics meshes of every loaded mesh and removes the cooking (before the kit goes).
void RemovePhysicsCollisionCooking();
