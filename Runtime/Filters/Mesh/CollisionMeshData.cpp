/*
 * Turns a mesh's geometry into physics collision meshes in two stages. Cooking gathers welded
 * triangles from the mesh and writes them through the registered cooking interface into memory
 * streams; waking afterwards creates the physics objects from those streams and deletes the
 * streams. The stages share only the stream pointers, so Cook has to run before AwakeFromLoad for
 * there to be anything to convert. The same process-wide interface cooks, creates and releases, so
 * it has to stay registered until the objects it made are released.
 */
#include "Runtime/Filters/Mesh/CollisionMeshData.h"

#include "Runtime/Dynamics/MemoryStream.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/TriangleStrips.h"
#include "Runtime/Geometry/VertexWelding.h"
#include "Runtime/Utilities/Log.h"

namespace
{
CollisionCooking* gCooking = nullptr;
}

void SetCollisionCooking(CollisionCooking* cooking) { gCooking = cooking; }
CollisionCooking* GetCollisionCooking() { return gCooking; }

bool ExtractCollisionTriangles(const Mesh& mesh, dynamic_array<Vector3f>& positions, dynamic_array<uint16_t>& indices,
                               dynamic_array<uint16_t>& remap)
{
    const uint32_t vertexCount = mesh.GetVertexCount();
    if (vertexCount == 0)
        return false;
    if (!mesh.HasVertexData())
    {
        LogErrorString("CollisionMeshData couldn't be created because the mesh has been marked as non-accessible", __LINE__,
                       mesh.GetInstanceID());
        return false;
    }
    positions.resize_uninitialized(vertexCount);
    StrideIterator<Vector3f> source = mesh.GetPositions();
    for (uint32_t i = 0; i < vertexCount; ++i)
        positions[i] = source[i];
    indices.clear();
    // The unrolled strip is 32-bit, but its values come from 16-bit indices, so narrowing them
    // below loses nothing.
    dynamic_array<uint32_t> strip(kMemDynamicArray);
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s)
    {
        const SubMesh& subMesh = mesh.GetSubMesh(unsigned(s));
        const uint16_t* data = mesh.GetSubMeshIndexData(unsigned(s));
        // This comes before the empty check, so even an empty sub-mesh of another topology fails
        // the whole extraction. The output arrays may then be partly filled, and callers have to
        // go by the result.
        ERROR_RETURN_IF(subMesh.topology != 0 && subMesh.topology != 1, "Failed to extract collision data: non-triangle mesh.", false);
        if (data == nullptr || subMesh.indexCount == 0)
            continue;
        if (subMesh.topology == 0)
        {
            // Indices are appended unchanged because every sub-mesh indexes the one shared
            // position array.
            indices.insert(indices.end(), data, data + subMesh.indexCount);
            continue;
        }
        strip.clear();
        AppendStripAsTriangles16(data, int(subMesh.indexCount), strip);
        for (uint32_t index : strip)
            indices.push_back(uint16_t(index));
    }
    // Welding can shorten positions, so callers take the count from the array and not from the
    // mesh.
    WeldVertices(positions, indices, remap);
    return true;
}

CollisionMeshData::~CollisionMeshData() { Release(); }

bool CollisionMeshData::HoldsSomething() const
{
    return m_ConvexStream != nullptr || m_ConvexMesh != nullptr || m_TriangleStream != nullptr || m_TriangleMesh != nullptr;
}

void CollisionMeshData::Cook(Mesh& mesh)
{
    const uint32_t usage = mesh.GetMeshUsageFlags();
    if (gCooking == nullptr || (usage & (kUsageConvex | kUsageTriangleMesh)) == 0)
        return;
    dynamic_array<Vector3f> positions(kMemDynamicArray);
    dynamic_array<uint16_t> indices(kMemDynamicArray);
    dynamic_array<uint16_t> remap(kMemDynamicArray);
    const bool extracted = ExtractCollisionTriangles(mesh, positions, indices, remap);
    // A single triangle is cooked as two identical ones.
    if (extracted && indices.size() == 3)
        for (int i = 0; i < 3; ++i)
            indices.push_back(indices[i]);
    if (usage & kUsageTriangleMesh)
    {
        delete m_TriangleStream;
        // Made even when extraction failed: the empty stream later yields a null mesh.
        m_TriangleStream = new MemoryStream(nullptr, 0);
        if (extracted)
        {
            CollisionTriangleMeshDesc desc;
            desc.numVertices = uint32_t(positions.size());
            desc.numTriangles = uint32_t(indices.size() / 3);
            // The description borrows local arrays that last only until Cook returns.
            desc.points = positions.data();
            desc.triangles = indices.data();
            gCooking->CookTriangleMesh(desc, *m_TriangleStream);
        }
    }
    if (usage & kUsageConvex)
    {
        delete m_ConvexStream;
        m_ConvexStream = new MemoryStream(nullptr, 0);
        if (extracted)
        {
            CollisionConvexMeshDesc desc;
            desc.numVertices = uint32_t(positions.size());
            desc.points = positions.data();
            gCooking->CookConvexMesh(desc, *m_ConvexStream);
        }
    }
}

void CollisionMeshData::AwakeFromLoad(int mode)
{
    // Tested before the conversion below, while a stream still counts as something held. Mode 2
    // marks and converts, 3 only converts, 0 only marks, and 1 does neither.
    if (HoldsSomething() && (mode & 1) == 0)
        m_Rebuild = true;
    if ((mode & 2) == 0)
        return;
    if (m_TriangleStream != nullptr)
    {
        // An existing object is kept; the stream is deleted either way.
        if (gCooking != nullptr && m_TriangleMesh == nullptr)
            m_TriangleMesh = gCooking->CreateTriangleMesh(*m_TriangleStream);
        delete m_TriangleStream;
        m_TriangleStream = nullptr;
    }
    if (m_ConvexStream != nullptr)
    {
        if (gCooking != nullptr && m_ConvexMesh == nullptr)
            m_ConvexMesh = gCooking->CreateConvexMesh(*m_ConvexStream);
        delete m_ConvexStream;
        m_ConvexStream = nullptr;
    }
}

void CollisionMeshData::MarkRebuild()
{
    if (HoldsSomething())
        m_Rebuild = true;
}

void CollisionMeshData::Release()
{
    if (m_TriangleMesh != nullptr && gCooking != nullptr)
        gCooking->ReleaseTriangleMesh(*m_TriangleMesh);
    if (m_ConvexMesh != nullptr && gCooking != nullptr)
        gCooking->ReleaseConvexMesh(*m_ConvexMesh);
    // Clearing the pointers lets the destructor run after an explicit Release without freeing
    // twice.
    m_TriangleMesh = nullptr;
    m_ConvexMesh = nullptr;
    delete m_TriangleStream;
    delete m_ConvexStream;
    m_TriangleStream = nullptr;
    m_ConvexStream = nullptr;
}
