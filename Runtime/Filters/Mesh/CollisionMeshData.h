#pragma once
// CollisionMeshData: the physics meshes a Mesh owns for its mesh colliders. On the loading thread
// the mesh's welded triangles are cooked into streams (the triangle mesh when usage bit 0x4 asks
// for it, the convex mesh for bit 0x2); when loading completes on the main thread the streams
// become physics objects. The physics integration provides the cooking and the objects through
// CollisionCooking; without one nothing is cooked.

#include <cstdint>

#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/dynamic_array.h"

class Mesh;
class MemoryStream;
class NxTriangleMesh;
class NxConvexMesh;

// The triangle-mesh description handed to cooking: 16-bit indices, not a height field.
struct CollisionTriangleMeshDesc
{
    enum { kIndices16Bit = 0x2 };
    uint32_t numVertices = 0;
    uint32_t numTriangles = 0;
    uint32_t pointStrideBytes = 12;
    uint32_t triangleStrideBytes = 6;
    const Vector3f* points = nullptr;
    const uint16_t* triangles = nullptr;
    uint32_t flags = kIndices16Bit;
    uint8_t heightFieldVerticalAxis = 255;
    float convexEdgeThreshold = 0.001f;
};

// The convex-mesh description: points only, the kit computes the hull.
struct CollisionConvexMeshDesc
{
    enum { kComputeConvex = 0x1 };
    uint32_t numVertices = 0;
    uint32_t pointStrideBytes = 12;
    const Vector3f* points = nullptr;
    uint32_t flags = kComputeConvex;
};

// The physics integration's side. Cooking may run on the loading thread; the rest on the main one.
class CollisionCooking
{
public:
    virtual ~CollisionCooking() = default;
    virtual bool CookTriangleMesh(const CollisionTriangleMeshDesc& desc, MemoryStream& stream) = 0;
    virtual bool CookConvexMesh(const CollisionConvexMeshDesc& desc, MemoryStream& stream) = 0;
    // Null for a stream that holds no cooked mesh.
    virtual NxTriangleMesh* CreateTriangleMesh(MemoryStream& stream) = 0;
    virtual NxConvexMesh* CreateConvexMesh(MemoryStream& stream) = 0;
    virtual void ReleaseTriangleMesh(NxTriangleMesh& mesh) = 0;
    virtual void ReleaseConvexMesh(NxConvexMesh& mesh) = 0;
};

// The process's cooking (null: none); not owned.
void SetCollisionCooking(CollisionCooking* cooking);
CollisionCooking* GetCollisionCooking();

class CollisionMeshData
{
public:
    enum { kUsageConvex = 0x2, kUsageTriangleMesh = 0x4 };

    CollisionMeshData() = default;
    ~CollisionMeshData();
    CollisionMeshData(const CollisionMeshData&) = delete;
    CollisionMeshData& operator=(const CollisionMeshData&) = delete;

    // Loading thread: cooks each kind the mesh's usage flags ask for into a stream of its own.
    void Cook(Mesh& mesh);
    // Main thread, after loading: without awake bit 0x1 marks a rebuild; with bit 0x2 turns the
    // streams into physics objects (triangle mesh first).
    void AwakeFromLoad(int mode);
    // Positions or triangles changed after cooking.
    void MarkRebuild();
    // Releases the physics objects (triangle mesh, then convex) and any stream.
    void Release();

    NxTriangleMesh* GetTriangleMesh() const { return m_TriangleMesh; }
    NxConvexMesh* GetConvexMesh() const { return m_ConvexMesh; }
    bool HasTriangleMeshStream() const { return m_TriangleStream != nullptr; }
    bool HasConvexStream() const { return m_ConvexStream != nullptr; }
    bool NeedsRebuild() const { return m_Rebuild; }

private:
    bool HoldsSomething() const;

    MemoryStream* m_ConvexStream = nullptr;
    NxConvexMesh* m_ConvexMesh = nullptr;
    MemoryStream* m_TriangleStream = nullptr;
    NxTriangleMesh* m_TriangleMesh = nullptr;
    bool m_Rebuild = false;
};

// The geometry cooking uses: every position, the triangles of every sub-mesh (strips unrolled),
// equal positions welded. False for a mesh without vertices (silently), a mesh whose vertices
// were released (logged) and a sub-mesh that is neither triangles nor a strip (logged).
bool ExtractCollisionTriangles(const Mesh& mesh, dynamic_array<Vector3f>& positions, dynamic_array<uint16_t>& indices,
                               dynamic_array<uint16_t>& remap);
