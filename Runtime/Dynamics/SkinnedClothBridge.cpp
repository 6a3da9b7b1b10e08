/*
 * Feeds skinned vertices to a cloth as constraints and copies the simulated result back over the
 * same output. Each frame SetClothSkinnedVertices must run before the cloth steps and WriteBack
 * after it, since WriteBack uses the output pointers and rotation that the first call stored. Both
 * walk the particles through the index table, with per-vertex buffers in between.
 */
#include "Runtime/Dynamics/SkinnedClothBridge.h"

#include "Runtime/Dynamics/Kit/NxCloth.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// stride counts bytes, not floats: index 2 with stride 24 lands 48 bytes past base.
Vector3f& At(void* base, int stride, size_t index) { return *reinterpret_cast<Vector3f*>(static_cast<char*>(base) + index * stride); }
}

SkinnedClothBridge::SkinnedClothBridge(SkinnedMeshRenderer& renderer, NxCloth& cloth, std::vector<uint16_t> table)
    : m_Renderer(renderer), m_Enabled(true), m_InvisibleCount(0), m_Cloth(cloth), m_Mesh(nullptr), m_VertexCount(0), m_Table(std::move(table)),
      m_FirstFrame(true), m_ExternalAcceleration(Vector3f::zero), m_OutputPositions(nullptr), m_OutputNormals(nullptr), m_OutputStride(0)
{
    // The scene step finds the bridge through this pointer, so the bridge must keep its address
    // while the cloth is stepped.
    m_Cloth.userData = this;
    Mesh* mesh = renderer.GetMesh();
    Rebuild(mesh, mesh != nullptr ? mesh->GetVertexCount() : 0);
}

void SkinnedClothBridge::AdjustInvisibleCount(int delta)
{
    // delta works as a flag, not an amount: 5 adds one, 0 takes one away.
    m_InvisibleCount += delta != 0 ? 1 : -1;
}

// The buffers follow the mesh; particles whose vertex the mesh no longer has stay where they are.
void SkinnedClothBridge::Rebuild(Mesh* mesh, uint32_t vertexCount)
{
    m_Mesh = mesh;
    m_VertexCount = vertexCount;
    m_Positions.assign(vertexCount, Vector3f::zero);
    m_Normals.assign(vertexCount, Vector3f::yAxis);
    m_FirstFrame = true;
    // Makes WriteBack do nothing until the next skinning pass supplies an output.
    m_OutputPositions = m_OutputNormals = nullptr;
}

void SkinnedClothBridge::SetClothSkinnedVertices(const void* positions, const void* normals, const void*, int stride)
{
    Mesh* mesh = m_Renderer.GetMesh();
    const uint32_t vertexCount = mesh != nullptr ? mesh->GetVertexCount() : 0;
    // The count is compared too, because the same mesh object can change its size.
    if (mesh != m_Mesh || vertexCount != m_VertexCount)
        Rebuild(mesh, vertexCount);
    Tarnu::Transform* root = m_Renderer.GetRootBoneTransform();
    QuaternionToMatrix3x3(Inverse(root != nullptr ? root->GetWorldRotation() : Quaternionf::identity()), m_Rotation);
    const uint32_t particles = m_Cloth.getNumberOfParticles();
    for (uint32_t i = 0; i < particles && i < m_Table.size(); ++i)
    {
        const uint16_t vertex = m_Table[i];
        if (vertex >= m_VertexCount || positions == nullptr)
            continue;
        // Input is indexed by particle, the buffer by mesh vertex: with table {5, 2}, input 1 goes
        // to m_Positions[2].
        m_Positions[vertex] = At(const_cast<void*>(positions), stride, i);
        if (normals != nullptr)
            m_Normals[vertex] = At(const_cast<void*>(normals), stride, i);
    }
    // The cloth's particles are the table's vertices, in particle order.
    std::vector<Vector3f> constraint(particles), constraintNormals(particles);
    for (uint32_t i = 0; i < particles; ++i)
    {
        // A particle without a valid table entry falls back to vertex 0.
        const uint16_t vertex = i < m_Table.size() && m_Table[i] < m_VertexCount ? m_Table[i] : 0;
        constraint[i] = m_VertexCount > 0 ? m_Positions[vertex] : Vector3f::zero;
        constraintNormals[i] = m_VertexCount > 0 ? m_Normals[vertex] : Vector3f::yAxis;
    }
    // After a rebuild the particles are placed directly on the skinned pose; later passes only
    // move their constraints.
    if (m_FirstFrame)
    {
        m_Cloth.setPositions(constraint.data(), sizeof(Vector3f));
        m_FirstFrame = false;
    }
    m_Cloth.setConstraintPositions(constraint.data(), sizeof(Vector3f));
    if (normals != nullptr)
        m_Cloth.setConstraintNormals(constraintNormals.data(), sizeof(Vector3f));
    // The buffers are borrowed, not copied, so they must stay valid until WriteBack.
    m_OutputPositions = const_cast<void*>(positions);
    m_OutputNormals = const_cast<void*>(normals);
    m_OutputStride = stride;
}

void SkinnedClothBridge::WriteBack()
{
    if (m_OutputPositions == nullptr)
        return;
    const uint32_t particles = m_Cloth.getNumberOfParticles();
    for (uint32_t i = 0; i < particles && i < m_Table.size(); ++i)
    {
        const uint16_t vertex = m_Table[i];
        if (vertex >= m_VertexCount)
            continue;
        // Only rotation is applied, no translation.
        m_Positions[vertex] = m_Rotation.MultiplyVector3(m_Cloth.getPositions()[i]);
        m_Normals[vertex] = m_Rotation.MultiplyVector3(m_Cloth.getNormals()[i]);
        At(m_OutputPositions, m_OutputStride, i) = m_Positions[vertex];
        if (m_OutputNormals != nullptr)
            At(m_OutputNormals, m_OutputStride, i) = m_Normals[vertex];
    }
}
