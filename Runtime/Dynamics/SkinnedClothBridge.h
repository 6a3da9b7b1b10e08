#pragma once
// SkinnedClothBridge: the cloth side that a skinned mesh renderer carries. The renderer's cloth
// pass hands it the skinned vertices, which become the cloth's constraints; after the cloth
// scene's step the simulated vertices go back into the renderer's output, rotated into its frame.
// The cloth follows the vertices of the mesh it was built for through an index table (the mesh
// vertex each cloth particle follows). The cloth component that would make bridges is not part
// of this build.

#include <cstdint>
#include <vector>

#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Math/Matrix3x3.h"

class NxCloth;

class SkinnedClothBridge : public SkinnedClothLink
{
public:
    // table[i]: the mesh vertex that particle i of the cloth follows.
    SkinnedClothBridge(SkinnedMeshRenderer& renderer, NxCloth& cloth, std::vector<uint16_t> table);

    int GetInvisibleCount() const override { return m_InvisibleCount; }
    void AdjustInvisibleCount(int delta) override;
    void SetClothSkinnedVertices(const void* positions, const void* normals, const void* tangents, int stride) override;
    // After the cloth's step: its simulated vertices into the remembered output.
    void WriteBack();

    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsSuspended() const { return m_Enabled && m_InvisibleCount > 0; }
    // The acceleration the cloth's own setting asks for; each step scales this base value.
    void SetExternalAcceleration(const Vector3f& acceleration) { m_ExternalAcceleration = acceleration; }
    const Vector3f& GetExternalAcceleration() const { return m_ExternalAcceleration; }
    NxCloth& GetCloth() { return m_Cloth; }

private:
    void Rebuild(Mesh* mesh, uint32_t vertexCount);

    SkinnedMeshRenderer& m_Renderer;
    bool m_Enabled;
    int m_InvisibleCount;
    NxCloth& m_Cloth;
    Mesh* m_Mesh;
    uint32_t m_VertexCount;
    std::vector<uint16_t> m_Table;
    std::vector<Vector3f> m_Positions;  // per mesh vertex
    std::vector<Vector3f> m_Normals;
    bool m_FirstFrame;
    Matrix3x3f m_Rotation;               // world to the renderer's root frame
    Vector3f m_ExternalAcceleration;
    void* m_OutputPositions;
    void* m_OutputNormals;
    int m_OutputStride;
};
