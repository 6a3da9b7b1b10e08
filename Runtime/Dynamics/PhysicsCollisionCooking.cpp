/*
 * Bridges the engine's mesh descriptions to the kit: cooking fills a kit description and writes to
 * a stream, and creation reads that stream back into a kit mesh. The object holds no state, so one
 * static instance serves every mesh, and its address tells whether this cooking is the installed
 * one. Creation and release look the SDK up on each call and do nothing without it.
 */
#include "Runtime/Dynamics/PhysicsCollisionCooking.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ClassIDs.h"
#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/MemoryStream.h"
#include "Runtime/Filters/Mesh/Mesh.h"

namespace
{
PhysicsCollisionCooking gKitCooking;
}

bool PhysicsCollisionCooking::CookTriangleMesh(const CollisionTriangleMeshDesc& desc, MemoryStream& stream)
{
    // The kit cooks 32-bit indices; the mesh hands 16-bit ones.
    dynamic_array<uint32_t> indices(kMemDynamicArray);
    // Three indices per triangle; the product is taken in size_t so that a large triangle count
    // does not overflow 32 bits.
    indices.resize_uninitialized(size_t(desc.numTriangles) * 3);
    const uint16_t* source = desc.triangles;
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = source[i];
    NxTriangleMeshDesc kitDesc;
    kitDesc.numVertices = desc.numVertices;
    kitDesc.numTriangles = desc.numTriangles;
    kitDesc.pointStrideBytes = desc.pointStrideBytes;
    kitDesc.points = desc.points;
    // Three 32-bit indices of 4 bytes each, matching the widened copy and not the 16-bit source.
    kitDesc.triangleStrideBytes = 12;
    kitDesc.triangles = indices.data();
    return NxCookTriangleMesh(kitDesc, stream);
}

bool PhysicsCollisionCooking::CookConvexMesh(const CollisionConvexMeshDesc& desc, MemoryStream& stream)
{
    NxConvexMeshDesc kitDesc;
    kitDesc.numVertices = desc.numVertices;
    kitDesc.pointStrideBytes = desc.pointStrideBytes;
    kitDesc.points = desc.points;
    return NxCookConvexMesh(kitDesc, stream);
}

NxTriangleMesh* PhysicsCollisionCooking::CreateTriangleMesh(MemoryStream& stream)
{
    NxPhysicsSDK* sdk = NxGetPhysicsSDK();
    // A stream with nothing written holds no cooked mesh, so it gives null without asking the kit.
    if (sdk == nullptr || stream.GetWrittenSize() == 0)
        return nullptr;
    // A written stream reads back from its start.
    return sdk->createTriangleMesh(stream);
}

NxConvexMesh* PhysicsCollisionCooking::CreateConvexMesh(MemoryStream& stream)
{
    NxPhysicsSDK* sdk = NxGetPhysicsSDK();
    if (sdk == nullptr || stream.GetWrittenSize() == 0)
        return nullptr;
    // A written stream reads back from its start.
    return sdk->createConvexMesh(stream);
}

void PhysicsCollisionCooking::ReleaseTriangleMesh(NxTriangleMesh& mesh)
{
    if (NxPhysicsSDK* sdk = NxGetPhysicsSDK())
        sdk->releaseTriangleMesh(mesh);
}

void PhysicsCollisionCooking::ReleaseConvexMesh(NxConvexMesh& mesh)
{
    if (NxPhysicsSDK* sdk = NxGetPhysicsSDK())
        sdk->releaseConvexMesh(mesh);
}

void InstallPhysicsCollisionCooking()
{
    SetCollisionCooking(&gKitCooking);
}

void RemovePhysicsCollisionCooking()
{
    // If another cooking is installed, or none, the meshes are left alone.
    if (GetCollisionCooking() != &gKitCooking)
        return;
    dynamic_array<Object*> meshes(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Mesh, &meshes, 0);
    for (Object* mesh : meshes)
        static_cast<Mesh*>(mesh)->GetCollisionMeshData().Release();
    // Comes last, so that this cooking is still installed while the meshes release their physics
    // data.
    SetCollisionCooking(nullptr);
}
