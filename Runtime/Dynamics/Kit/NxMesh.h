#pragma once
// Cooked meshes as the SDK reads them back: points and triangles. Shapes refer to them; the SDK
// releases them.

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxFoundation.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

class NxTriangleMesh
{
public:
    ~NxTriangleMesh();
    uint32_t getNbPoints() const { return static_cast<uint32_t>(m_Points.size()); }
    uint32_t getNbTriangles() const { return static_cast<uint32_t>(m_Triangles.size() / 3); }
    const KitVector<Vector3f>& getPoints() const { return m_Points; }
    const KitVector<uint32_t>& getTriangles() const { return m_Triangles; }

    // The library's tree over the triangles, built on first use and shared by the mesh's shapes.
    btBvhTriangleMeshShape* GetTree();

private:
    friend class NxPhysicsSDK;
    KitVector<Vector3f> m_Points;
    KitVector<uint32_t> m_Triangles;
    btTriangleIndexVertexArray* m_Vertices = nullptr;
    btBvhTriangleMeshShape* m_Tree = nullptr;
};

class NxConvexMesh
{
public:
    uint32_t getNbPoints() const { return static_cast<uint32_t>(m_Points.size()); }
    const KitVector<Vector3f>& getPoints() const { return m_Points; }

private:
    friend class NxPhysicsSDK;
    KitVector<Vector3f> m_Points;
};

// The cooked format: tag, point count, triangle count, the points (three floats each), the
// triangles (three 32-bit indices each), the tag again.
constexpr uint32_t kNxTriangleMeshTag = 0x48534D54;  // "TMSH"
constexpr uint32_t kNxConvexMeshTag = 0x4D585643;    // "CVXM"
constexpr uint32_t kNxMaxCookedPoints = 1u << 20;
constexpr uint32_t kNxMaxCookedTriangles = 1u << 21;
