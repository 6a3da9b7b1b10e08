#pragma once
// MeshRenderer (class 23): draws the sub-meshes of the mesh its game object's MeshFilter holds,
// one material per sub-mesh. It follows the mesh (listed among its users), keeps a hidden copy of
// it with a non-uniform scale baked in so that such objects light correctly, computes its local
// bounds from the mesh or the sub-meshes of a static batch, and draws runs of compatible draws in
// one device call as a static batch (a shared combined mesh) or a dynamic batch (small meshes
// joined into one index list or one transformed vertex chunk). Serializes nothing of its own.

#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Renderer.h"

class VBO;
struct BatchEntry;

class MeshRenderer : public Renderer
{
public:
    static constexpr int kClassID = ClassID_MeshRenderer;

    MeshRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~MeshRenderer() override;

    void PostLoadAwake(int mode) override;
    int QueryClassID() const override { return kClassID; }
    // Leaves the scene and drops the scaled copy.
    void HandleDeactivation(int mode) override;
    void RecomputeLocalBounds() override;
    void Render(int subMeshIndex, const VertexChannelBindings& channels) override;
    // The cached mesh's instance id while statically batched, else 0.
    int GetStaticBatchIndex() const override;

    // Follows the mesh again (the filter calls it whenever its mesh is set).
    void SetSharedMesh(PPtr<Mesh> mesh);
    PPtr<Mesh> GetSharedMeshPPtr() const { return m_Mesh; }
    Mesh* GetCachedMesh() const { return m_CachedMesh; }
    // The mesh to draw: the scaled copy under a non-uniform scale, else the cached mesh.
    Mesh* GetMeshForRendering();
    bool HasScaledMesh() const { return m_ScaledMesh != nullptr; }
    void DestroyScaledMesh();

    // Draws a run of entries (their renderers mesh renderers), batching what may be batched; an
    // object the device refuses to append ends the batch and is drawn alone.
    static void DrawBatch(const BatchEntry* entries, int count, const VertexChannelBindings& channels);

    static void InitializeClass();

private:
    friend void MeshRendererTransformChanged(Object*, int, MessageData&);
    friend void MeshRendererBoundsChanged(Object*, int, MessageData&);
    friend void MeshRendererMeshDeleted(Object*, int, MessageData&);
    friend void MeshRendererMeshChanged(Object*, int, MessageData&);

    struct ScaledMeshRecord
    {
        Matrix4x4f scale;
        Mesh* mesh;
    };

    void UpdateCachedMesh();

    PPtr<Mesh> m_Mesh;
    Mesh* m_CachedMesh;
    ScaledMeshRecord* m_ScaledMesh;
    DependentListNode m_MeshNode;
    bool m_CheckScale;
    bool m_ScaledMeshStale;
};

// Whether a sub-mesh of vertexCount vertices may join a dynamic batch reading these channels: not
// for packed meshes nor meshes without indices; at most 300 vertices and 900 vertex attributes.
bool CanDynamicBatch(const Mesh& mesh, uint32_t channelMask, uint32_t vertexCount);
