/*
 * Allocates, sets up and destroys short-lived renderers whose memory comes from one shared pool.
 * The pool is created at runtime start or by the first allocation, and the constructor leaves a
 * renderer with a finished transform block and scene node. ClearIntermediateRenderers ends their
 * lives and so returns their blocks.
 */
#include "Runtime/Camera/IntermediateRenderer.h"

#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
MemoryPool* gPool = nullptr;

void CreateIntermediateRendererPool()
{
    gPool = new MemoryPool(true, "IntermediateRenderer", IntermediateRenderer::kPoolBlockSize, 65536, kMemRenderer);
}

void DestroyIntermediateRendererPool()
{
    delete gPool;
    gPool = nullptr;
}

REGISTER_RUNTIME_INIT_CLEANUP(IntermediateRendererPool, CreateIntermediateRendererPool, DestroyIntermediateRendererPool);
}

void* IntermediateRenderer::operator new(size_t size)
{
    if (gPool == nullptr)
        CreateIntermediateRendererPool();
    return gPool->Allocate(size);
}

void IntermediateRenderer::operator delete(void* block)
{
    // The pool has to outlive the renderers, since a block that is not null goes straight back to
    // it.
    if (block != nullptr)
        gPool->Deallocate(block);
}

IntermediateRenderer::IntermediateRenderer(const Matrix4x4f& matrix, int transformType, const AABB& localBounds,
                                           Tarnu::Material* material, int layer, bool castShadows, bool receiveShadows)
    : BaseRenderer(kRendererUnknown), m_Material(material), m_Mesh(nullptr), m_Layer(layer)
{
    m_CastShadows = castShadows;
    m_ReceiveShadows = receiveShadows;
    m_TransformInfo.worldMatrix = matrix;
    m_TransformInfo.transformType = transformType;
    m_TransformInfo.localAABB = localBounds;
    m_Node.renderer = this;
    m_Node.layer = layer;
    // The world bounds are derived from the matrix and local bounds, so both must be set before
    // this call. Nothing is left to update afterwards, hence the cleared dirty flags.
    RefreshTransformBlock();
    m_TransformDirty = m_BoundsDirty = false;
}

void IntermediateRenderer::RefreshTransformBlock()
{
    TransformAABBByMatrix(m_TransformInfo.localAABB, m_TransformInfo.worldMatrix, m_TransformInfo.worldAABB);
}

void ClearIntermediateRenderers(IntermediateRendererList& list, size_t firstIndex)
{
    for (size_t i = firstIndex; i < list.size(); ++i)
        delete list[i];
    // The check matters because a firstIndex beyond the end would otherwise lengthen the list with
    // uninitialised pointers. With five entries and firstIndex 2, three are deleted and two stay.
    if (firstIndex < list.size())
        list.resize_uninitialized(firstIndex);
}
