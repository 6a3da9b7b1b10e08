/*
 * Keeps the one live SDK and turns meshes into and out of the kit's cooked format.
 * NxCreatePhysicsSDK installs the kit allocator before it builds the SDK, and release withdraws it
 * last, so whatever the SDK made must be released in between. The cooking functions check a
 * description and write it to a stream; createTriangleMesh and createConvexMesh read such a stream
 * back and check its tags, counts and indices. Cooking has its own ready flag and error stream,
 * apart from the SDK's, and a controller manager lives in memory of the allocator passed to it.
 */
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <cmath>
#include <cstring>

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/Kit/NxScene.h"

namespace
{
NxPhysicsSDK* gSDK = nullptr;
// Borrowed from the caller: the stream must live until NxCloseCooking or until another
// NxInitCooking replaces it.
NxUserOutputStream* gCookingOutput = nullptr;
bool gCookingReady = false;

void CookingError(const char* message)
{
    if (gCookingOutput != nullptr)
        gCookingOutput->reportError(NXE_INVALID_PARAMETER, message, __FILE__, __LINE__);
}

// The stride counts bytes, so points may sit inside larger vertices: with a stride of 32, point 3
// starts at byte 96. Widening the index to size_t first keeps the product from wrapping at 32 bits
// on a 64-bit target.
const Vector3f& PointAt(const NxSimpleTriangleMesh& mesh, uint32_t index)
{
    return *reinterpret_cast<const Vector3f*>(static_cast<const char*>(mesh.points) + size_t(index) * mesh.pointStrideBytes);
}

const uint32_t* TriangleAt(const NxSimpleTriangleMesh& mesh, uint32_t index)
{
    return reinterpret_cast<const uint32_t*>(static_cast<const char*>(mesh.triangles) + size_t(index) * mesh.triangleStrideBytes);
}

// Checks nothing itself: both callers run isValid first, since pointers and strides are followed
// as they are. Four points and two triangles make 3 + 12 + 6 + 1 = 22 stored values.
void CookPointsAndTriangles(uint32_t tag, const NxSimpleTriangleMesh& desc, NxStream& stream)
{
    stream.storeDword(tag).storeDword(desc.numVertices).storeDword(desc.numTriangles);
    for (uint32_t i = 0; i < desc.numVertices; ++i)
    {
        const Vector3f& p = PointAt(desc, i);
        stream.storeFloat(p.x).storeFloat(p.y).storeFloat(p.z);
    }
    for (uint32_t i = 0; i < desc.numTriangles; ++i)
    {
        const uint32_t* t = TriangleAt(desc, i);
        stream.storeDword(t[0]).storeDword(t[1]).storeDword(t[2]);
    }
    stream.storeDword(tag);
}

// Reads a cooked mesh; false for another tag, counts out of range, indices outside the points or
// a stream that ends early (the closing tag then reads as 0).
bool ReadPointsAndTriangles(uint32_t tag, const NxStream& stream, KitVector<Vector3f>& points, KitVector<uint32_t>& triangles)
{
    if (stream.readDword() != tag)
        return false;
    const uint32_t pointCount = stream.readDword();
    const uint32_t triangleCount = stream.readDword();
    // Tested before either resize, so that a damaged count cannot ask for more than 12 MiB of
    // points (2^20 of 12 bytes) or 24 MiB of indices. After a later failure the vectors stay
    // partly filled; the callers then delete the mesh.
    if (pointCount > kNxMaxCookedPoints || triangleCount > kNxMaxCookedTriangles)
        return false;
    points.resize(pointCount);
    for (Vector3f& p : points)
    {
        p.x = stream.readFloat();
        p.y = stream.readFloat();
        p.z = stream.readFloat();
    }
    triangles.resize(size_t(triangleCount) * 3);
    for (uint32_t& index : triangles)
    {
        index = stream.readDword();
        // The tree built in GetTree addresses the points with these indices directly, so one past
        // the end must not get through.
        if (index >= pointCount)
            return false;
    }
    return stream.readDword() == tag;
}
}

bool NxSimpleTriangleMesh::isValid() const
{
    // Pointers and strides come first because the loops below read through them. Twelve bytes hold
    // three floats or three 32-bit indices. A mesh without triangles passes, even with a null
    // triangle pointer; the cooking functions add their own minimum counts.
    if (numVertices == 0 || points == nullptr || pointStrideBytes < 12)
        return false;
    if (numTriangles != 0 && (triangles == nullptr || triangleStrideBytes < 12))
        return false;
    for (uint32_t i = 0; i < numVertices; ++i)
    {
        const Vector3f& p = PointAt(*this, i);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return false;
    }
    for (uint32_t i = 0; i < numTriangles; ++i)
    {
        const uint32_t* t = TriangleAt(*this, i);
        if (t[0] >= numVertices || t[1] >= numVertices || t[2] >= numVertices)
            return false;
    }
    return true;
}

NxPhysicsSDK::NxPhysicsSDK(NxUserAllocator* allocator, NxUserOutputStream* output, const NxPhysicsSDKDesc& desc)
    : m_Allocator(allocator), m_Output(output), m_Desc(desc)
{
    for (float& parameter : m_Parameters)
        parameter = 0.0f;
    m_Parameters[NX_SKIN_WIDTH] = 0.025f;
    m_Parameters[NX_DEFAULT_SLEEP_LIN_VEL_SQUARED] = 0.15f * 0.15f;
    m_Parameters[NX_DEFAULT_SLEEP_ANG_VEL_SQUARED] = 0.14f * 0.14f;
    m_Parameters[NX_BOUNCE_THRESHOLD] = -2.0f;
    m_Parameters[NX_MAX_ANGULAR_VELOCITY] = 7.0f;
}

void NxPhysicsSDK::setParameter(int parameter, float value)
{
    // Slot 0 exists in the array but is refused, so 1 to 127 can be set.
    if (parameter <= 0 || parameter >= kNxParameterCount)
    {
        NxReportError(NXE_INVALID_PARAMETER, "setParameter: unknown parameter", __FILE__, __LINE__);
        return;
    }
    m_Parameters[parameter] = value;
}

float NxPhysicsSDK::getParameter(int parameter) const
{
    return parameter > 0 && parameter < kNxParameterCount ? m_Parameters[parameter] : 0.0f;
}

NxScene* NxPhysicsSDK::createScene(const NxSceneDesc& desc)
{
    NxScene* scene = KitNew<NxScene>(*this, desc);
    if (scene != nullptr)
        ++m_SceneCount;
    return scene;
}

void NxPhysicsSDK::releaseScene(NxScene& scene)
{
    KitDelete(&scene);
    --m_SceneCount;
}

NxCCDSkeleton* NxPhysicsSDK::createCCDSkeleton(const NxSimpleTriangleMesh& mesh)
{
    if (!mesh.isValid())
    {
        NxReportError(NXE_INVALID_PARAMETER, "createCCDSkeleton: invalid mesh", __FILE__, __LINE__);
        return nullptr;
    }
    NxCCDSkeleton* skeleton = KitNew<NxCCDSkeleton>();
    if (skeleton == nullptr)
        return nullptr;
    skeleton->m_PointCount = mesh.numVertices;
    skeleton->m_TriangleCount = mesh.numTriangles;
    skeleton->m_Points = static_cast<Vector3f*>(KitAlloc(sizeof(Vector3f) * mesh.numVertices));
    // Room for one triangle more than needed keeps the request above zero bytes when the mesh has
    // none.
    skeleton->m_Triangles = static_cast<uint32_t*>(KitAlloc(sizeof(uint32_t) * 3 * (mesh.numTriangles + 1)));
    for (uint32_t i = 0; i < mesh.numVertices; ++i)
        skeleton->m_Points[i] = PointAt(mesh, i);
    for (uint32_t i = 0; i < mesh.numTriangles; ++i)
        std::memcpy(skeleton->m_Triangles + 3 * i, TriangleAt(mesh, i), 3 * sizeof(uint32_t));
    return skeleton;
}

void NxPhysicsSDK::releaseCCDSkeleton(NxCCDSkeleton& skeleton)
{
    // The skeleton has no destructor that frees its arrays, so they go first, while the pointers
    // to them can still be read.
    KitFree(skeleton.m_Points);
    KitFree(skeleton.m_Triangles);
    KitDelete(&skeleton);
}

NxTriangleMesh* NxPhysicsSDK::createTriangleMesh(const NxStream& stream)
{
    NxTriangleMesh* mesh = KitNew<NxTriangleMesh>();
    if (mesh != nullptr && !ReadPointsAndTriangles(kNxTriangleMeshTag, stream, mesh->m_Points, mesh->m_Triangles))
    {
        NxReportError(NXE_INVALID_PARAMETER, "createTriangleMesh: the stream holds no cooked triangle mesh", __FILE__, __LINE__);
        KitDelete(mesh);
        return nullptr;
    }
    return mesh;
}

void NxPhysicsSDK::releaseTriangleMesh(NxTriangleMesh& mesh) { KitDelete(&mesh); }

NxConvexMesh* NxPhysicsSDK::createConvexMesh(const NxStream& stream)
{
    NxConvexMesh* mesh = KitNew<NxConvexMesh>();
    // Read only to get through the stream to the closing tag; a convex mesh keeps its points
    // alone.
    KitVector<uint32_t> triangles;
    if (mesh != nullptr && !ReadPointsAndTriangles(kNxConvexMeshTag, stream, mesh->m_Points, triangles))
    {
        NxReportError(NXE_INVALID_PARAMETER, "createConvexMesh: the stream holds no cooked convex mesh", __FILE__, __LINE__);
        KitDelete(mesh);
        return nullptr;
    }
    return mesh;
}

void NxPhysicsSDK::releaseConvexMesh(NxConvexMesh& mesh) { KitDelete(&mesh); }

void NxPhysicsSDK::release()
{
    // The order matters: gSDK is cleared first, so NxGetPhysicsSDK no longer hands out the dying
    // SDK, and the allocator is withdrawn only after the SDK's own memory has gone back. No member
    // may be used after KitFree.
    if (gSDK == this)
        gSDK = nullptr;
    this->~NxPhysicsSDK();
    KitFree(this);
    SetKitAllocator(nullptr);
}

NxTriangleMesh::~NxTriangleMesh()
{
    // The tree refers to the vertex array, so it goes first.
    KitDelete(m_Tree);
    KitDelete(m_Vertices);
}

btBvhTriangleMeshShape* NxTriangleMesh::GetTree()
{
    if (m_Tree == nullptr && !m_Triangles.empty())
    {
        // The array stores pointers into the two vectors, not copies, so they must not be resized
        // once the tree exists. Reading Vector3f as btScalar needs the library built in single
        // precision.
        m_Vertices = KitNew<btTriangleIndexVertexArray>(static_cast<int>(getNbTriangles()), reinterpret_cast<int*>(m_Triangles.data()),
                                                        static_cast<int>(3 * sizeof(uint32_t)), static_cast<int>(m_Points.size()),
                                                        reinterpret_cast<btScalar*>(m_Points.data()), static_cast<int>(sizeof(Vector3f)));
        m_Tree = KitNew<btBvhTriangleMeshShape>(m_Vertices, true);
    }
    return m_Tree;
}

NxPhysicsSDK* NxCreatePhysicsSDK(uint32_t version, NxUserAllocator* allocator, NxUserOutputStream* output, const NxPhysicsSDKDesc& desc)
{
    if (version != NX_PHYSICS_SDK_VERSION || allocator == nullptr || gSDK != nullptr)
        return nullptr;
    // KitNew draws from this allocator, so it is set before the SDK is made and withdrawn again if
    // that fails.
    SetKitAllocator(allocator);
    gSDK = KitNew<NxPhysicsSDK>(allocator, output, desc);
    if (gSDK == nullptr)
        SetKitAllocator(nullptr);
    return gSDK;
}

NxPhysicsSDK* NxGetPhysicsSDK() { return gSDK; }

void NxReportError(int code, const char* message, const char* file, int line)
{
    if (gSDK != nullptr && gSDK->getOutputStream() != nullptr)
        gSDK->getOutputStream()->reportError(code, message, file, line);
}

bool NxInitCooking(NxUserOutputStream* output)
{
    gCookingOutput = output;
    gCookingReady = true;
    return true;
}

void NxCloseCooking()
{
    gCookingOutput = nullptr;
    gCookingReady = false;
}

bool NxCookTriangleMesh(const NxTriangleMeshDesc& desc, NxStream& stream)
{
    if (!gCookingReady || !desc.isValid() || desc.numTriangles == 0)
    {
        CookingError("cookTriangleMesh: invalid mesh or cooking not initialised");
        return false;
    }
    CookPointsAndTriangles(kNxTriangleMeshTag, desc, stream);
    return true;
}

bool NxCookConvexMesh(const NxConvexMeshDesc& desc, NxStream& stream)
{
    // Four points are the fewest that can enclose a volume.
    if (!gCookingReady || !desc.isValid() || desc.numVertices < 4)
    {
        CookingError("cookConvexMesh: invalid mesh or cooking not initialised");
        return false;
    }
    // A copy with its triangle count at 0 fits the same format. The points are written as given;
    // no hull is computed here.
    NxConvexMeshDesc pointsOnly = desc;
    pointsOnly.numTriangles = 0;
    CookPointsAndTriangles(kNxConvexMeshTag, pointsOnly, stream);
    return true;
}

NxControllerManager* NxCreateControllerManager(NxUserAllocator* allocator)
{
    if (allocator == nullptr)
        return nullptr;
    void* memory = allocator->malloc(sizeof(NxControllerManager));
    return memory != nullptr ? new (memory) NxControllerManager(allocator) : nullptr;
}

void NxReleaseControllerManager(NxControllerManager* manager)
{
    if (manager == nullptr)
        return;
    // Fetched before the destructor runs, because the pointer lives inside the manager being
    // destroyed.
    NxUserAllocator* allocator = manager->getAllocator();
    manager->~NxControllerManager();
    allocator->free(manager);
}
