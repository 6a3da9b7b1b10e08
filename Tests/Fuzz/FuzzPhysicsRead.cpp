// Reads arbitrary bytes as cooked triangle and convex meshes (building a shape of each mesh read
// and casting a ray at it), then as the physics settings (applied to the scene) and as a box
// collider's fields.
#include <cstddef>
#include <cstdint>

#include "Runtime/Dynamics/BoxCollider.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/MemoryStream.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{

// Puts the mesh into the shared scene as the single shape of a temporary actor, casts one ray and
// takes the actor out again. The mesh stays the caller's, who releases it after this returns, when
// the actor that used it is gone.
template<class Mesh, class ShapeDesc>
void CastAtMesh(Mesh* mesh)
{
    if (mesh == nullptr)
        return;
    ShapeDesc shape;
    shape.meshData = mesh;
    NxActorDesc desc;
    // The descriptor holds a pointer to the local shape, so both must live until createActor
    // returns.
    desc.shapes.push_back(&shape);
    NxScene* scene = GetDynamicsScene();
    if (NxActor* actor = scene->createActor(desc))
    {
        NxRaycastHit hit;
        // The ray starts at y = 10 and runs 100 units straight down, to y = -90, along x = 0.1, z
        // = 0.2. The hit is dropped: the traversal of the read mesh is what counts.
        scene->raycastClosestShape(NxRay{ Vector3f(0.1f, 10.0f, 0.2f), Vector3f(0, -1, 0) }, NX_ALL_SHAPES, hit, 0xFFFFFFFF, 100.0f);
        scene->releaseActor(*actor);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    ManagerTable::Instance().Set(ManagerContext_PhysicsManager, CreateDefaultManager(ClassID_PhysicsManager));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    NxPhysicsSDK* sdk = PhysicsSdkInstance();
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);

    MemoryStream triangles(data.data(), static_cast<uint32_t>(data.size()));
    NxTriangleMesh* triangleMesh = sdk->createTriangleMesh(triangles);
    CastAtMesh<NxTriangleMesh, NxTriangleMeshShapeDesc>(triangleMesh);
    if (triangleMesh != nullptr)
        sdk->releaseTriangleMesh(*triangleMesh);
    // A second stream over the same bytes, so the convex reader starts at the first byte and not
    // where the triangle reader stopped.
    MemoryStream points(data.data(), static_cast<uint32_t>(data.size()));
    NxConvexMesh* convexMesh = sdk->createConvexMesh(points);
    CastAtMesh<NxConvexMesh, NxConvexShapeDesc>(convexMesh);
    if (convexMesh != nullptr)
        sdk->releaseConvexMesh(*convexMesh);

    PhysicsManager* settings = static_cast<PhysicsManager*>(ProduceObjectOfClass(ClassID_PhysicsManager, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*settings, data, 0);
    settings->PostLoadAwake(kDefaultAwakeFromLoad);
    DeleteObject(settings);
    BoxCollider* box = static_cast<BoxCollider*>(ProduceObjectOfClass(ClassID_BoxCollider, 0, kMemBaseObject, CreationModeDefault));
    // The box is read and deleted without the awake call that the settings get.
    ReadObjectFromMemory(*box, data, 0);
    DeleteObject(box);
    // What the settings applied to the scene outlives their deleted object; resetting keeps it
    // from carrying over into the next input.
    GetPhysicsManager().ResetToDefaults();
    return 0;
}
