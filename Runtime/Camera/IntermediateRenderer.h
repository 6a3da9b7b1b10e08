#pragma once
// IntermediateRenderer: a temporary renderer that lives for one frame (the RenderScene's list) or
// one camera's render (the camera's list). Not a component: it carries its own transform block,
// scene node, material and layer, and the mesh it draws. Every one is a block of the
// "IntermediateRenderer" pool, returned when it is deleted; the kind that draws a given geometry
// derives from it.

#include <cstddef>

#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneNode.h"
#include "Runtime/Filters/BaseRenderer.h"

class Mesh;

class IntermediateRenderer : public BaseRenderer
{
public:
    // The largest derived renderer a pool block holds.
    static constexpr size_t kPoolBlockSize = 512;

    static void* operator new(size_t size);
    static void operator delete(void* block);

    // The world matrix with its transform-type bits, the local bounds, what it draws with.
    IntermediateRenderer(const Matrix4x4f& matrix, int transformType, const AABB& localBounds, Tarnu::Material* material,
                         int layer, bool castShadows, bool receiveShadows);

    void RefreshTransformBlock() override;
    int GetLayer() override { return m_Layer; }
    int GetMaterialCount() const override { return 1; }
    Tarnu::Material* GetMaterial(int) const override { return m_Material; }

    SceneNode& GetSceneNode() { return m_Node; }
    Mesh* GetMesh() const { return m_Mesh; }
    void SetMesh(Mesh* mesh) { m_Mesh = mesh; }
    // The mesh is being destroyed: the renderer stays in its list and draws nothing.
    void OnMeshDeleted() { m_Mesh = nullptr; }

private:
    SceneNode m_Node;
    Tarnu::Material* m_Material;
    Mesh* m_Mesh;
    int m_Layer;
};

// Destroys the renderers from firstIndex to the end and shortens the list to firstIndex, keeping
// its capacity.
void ClearIntermediateRenderers(IntermediateRendererList& list, size_t firstIndex = 0);
