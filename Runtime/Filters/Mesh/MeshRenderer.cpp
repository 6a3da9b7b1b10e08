/*
 * Decides which mesh a renderer draws and draws it. m_CachedMesh holds the resolved reference, and
 * m_MeshNode enters the renderer in that mesh's list of users. The message handlers drop the
 * pointer or set flags, and the costly work waits for GetMeshForRendering, which Render calls.
 * That method swaps in a private copy with the scale applied when the transform's scale is
 * non-uniform.
 */
#include "Runtime/Filters/Mesh/MeshRenderer.h"

#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/SubMeshDrawing.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/PerDrawProperties.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::Transform;

namespace
{
constexpr int kTransformChangedScale = 8;
constexpr float kScaleTolerance = 1e-5f;
constexpr int kScaledMeshHideFlags = 13;
}

void MeshRendererTransformChanged(Object* receiver, int, MessageData& data)
{
    MeshRenderer* renderer = dynamic_cast<MeshRenderer*>(receiver);
    if (renderer == nullptr)
        return;
    // A move or rotation alone leaves the scale check off, so the next draw skips it.
    if (data.value.intValue & kTransformChangedScale)
        renderer->m_CheckScale = true;
    renderer->MarkTransformDirty();
}

void MeshRendererBoundsChanged(Object* receiver, int, MessageData&)
{
    if (MeshRenderer* renderer = dynamic_cast<MeshRenderer*>(receiver))
        renderer->MarkTransformDirty();
}

void MeshRendererMeshDeleted(Object* receiver, int, MessageData&)
{
    // Without this the cached pointer would outlive the mesh. GetMeshForRendering then returns
    // null before it looks at any scaled copy.
    if (MeshRenderer* renderer = dynamic_cast<MeshRenderer*>(receiver))
        renderer->m_CachedMesh = nullptr;
}

void MeshRendererMeshChanged(Object* receiver, int, MessageData&)
{
    MeshRenderer* renderer = dynamic_cast<MeshRenderer*>(receiver);
    if (renderer == nullptr)
        return;
    renderer->m_CheckScale = true;
    // The scale may be the same as before, so the flag is what forces the copy to be refilled from
    // the changed mesh.
    renderer->m_ScaledMeshStale = true;
    renderer->MarkTransformDirty();
}

MeshRenderer::MeshRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererMesh, label, mode), m_CachedMesh(nullptr), m_ScaledMesh(nullptr), m_MeshNode(this),
      m_CheckScale(true), m_ScaledMeshStale(false)
{
}

MeshRenderer::~MeshRenderer()
{
    DestroyScaledMesh();
    // The node points back at this renderer and must leave the mesh's list before the renderer is
    // gone.
    m_MeshNode.Unlink();
}

void MeshRenderer::PostLoadAwake(int mode)
{
    Renderer::PostLoadAwake(mode);
    UpdateCachedMesh();
}

void MeshRenderer::HandleDeactivation(int mode)
{
    Renderer::HandleDeactivation(mode);
    DestroyScaledMesh();
}

void MeshRenderer::SetSharedMesh(PPtr<Mesh> mesh)
{
    m_Mesh = mesh;
    UpdateCachedMesh();
}

// Setting the same mesh again ends at the comparison, which keeps repeated pushes from MeshFilter
// cheap.
void MeshRenderer::UpdateCachedMesh()
{
    Mesh* mesh = m_Mesh.Resolve();
    if (mesh == m_CachedMesh)
        return;
    if (m_CachedMesh != nullptr)
    {
        // Subset indices refer to the mesh being replaced. When no mesh was cached they are kept,
        // so indices set earlier survive the first assignment.
        ClearSubsetIndices();
        MarkBoundsDirty();
    }
    m_CheckScale = true;
    m_ScaledMeshStale = true;
    m_CachedMesh = mesh;
    MarkTransformDirty();
    // Leaves the old mesh's list before joining the new one; with a null mesh the node stays
    // unlinked.
    m_MeshNode.Unlink();
    if (mesh != nullptr)
        mesh->AddUser(m_MeshNode);
}

void MeshRenderer::DestroyScaledMesh()
{
    if (m_ScaledMesh == nullptr)
        return;
    DeleteObject(m_ScaledMesh->mesh);
    delete m_ScaledMesh;
    m_ScaledMesh = nullptr;
}

// May return the shared mesh, the scaled copy or null. The transform is examined only after a
// handler or a mesh change has set m_CheckScale, and not while subset indices are in use;
// otherwise the earlier choice stands.
Mesh* MeshRenderer::GetMeshForRendering()
{
    if (m_CachedMesh == nullptr)
        return nullptr;
    if (!m_CheckScale || !GetSubsetIndices().empty())
        return m_ScaledMesh != nullptr ? m_ScaledMesh->mesh : m_CachedMesh;
    m_CheckScale = false;
    Matrix4x4f world, scale;
    float uniformScale = 1.0f;
    Transform* transform = GetDrawingTransform();
    const int type = transform != nullptr ? transform->GetWorldMatrixAndScale(world, scale, uniformScale) : 0;
    // The copy is built from the CPU vertices, so a mesh that has released them is drawn as it is.
    // A missing transform counts as type 0 and ends here too.
    if ((type & Tarnu::kNonUniformScaleTransform) == 0 || !m_CachedMesh->HasVertexData())
    {
        DestroyScaledMesh();
        m_ScaledMeshStale = false;
        return m_CachedMesh;
    }
    if (m_ScaledMesh != nullptr)
    {
        // The copy is reused if the scale matches within the tolerance and the source has not
        // changed since it was filled.
        if (MatricesNearlyEqual(scale, m_ScaledMesh->scale, kScaleTolerance) && !m_ScaledMeshStale)
            return m_ScaledMesh->mesh;
    }
    else
    {
        Mesh* copy = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault));
        if (copy == nullptr)
            return m_CachedMesh;
        m_ScaledMesh = new ScaledMeshRecord{ Matrix4x4f(), copy };
        RegisterObjectWithNewInstanceID(copy);
        copy->ResetToDefaults();
        copy->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
        copy->SetHideFlags(kScaledMeshHideFlags);
    }
    m_ScaledMeshStale = false;
    m_ScaledMesh->scale = scale;
    m_ScaledMesh->mesh->CopyTransformed(*m_CachedMesh, scale);
    return m_ScaledMesh->mesh;
}

// Non-zero only while subset indices are in use. Renderers that share a mesh then return the same
// number.
int MeshRenderer::GetStaticBatchIndex() const
{
    return m_CachedMesh != nullptr && !GetSubsetIndices().empty() ? m_CachedMesh->GetInstanceID() : 0;
}

void MeshRenderer::RecomputeLocalBounds()
{
    AABB& local = m_TransformInfo.localAABB;
    if (m_CachedMesh == nullptr)
    {
        local = AABB(Vector3f::zero, Vector3f::zero);
        return;
    }
    if (GetSubsetIndices().empty())
    {
        local = m_CachedMesh->GetBounds();
        return;
    }
    MinMaxBox box;
    for (int i = 0; i < GetMaterialCount(); ++i)
    {
        // One subset index per material; an index that yields no sub-mesh adds nothing to the box.
        if (const SubMesh* subMesh = GetSubMeshClamped(*m_CachedMesh, GetSubsetIndex(i)))
        {
            box.Encapsulate(subMesh->localAABB.GetMin());
            box.Encapsulate(subMesh->localAABB.GetMax());
        }
    }
    // An empty box has no usable centre, so it becomes a zero-sized bound at the origin.
    local = box.IsEmpty() ? AABB(Vector3f::zero, Vector3f::zero) : AABB(box.GetCenter(), box.GetExtent());
}

void MeshRenderer::Render(int subMeshIndex, const VertexChannelBindings& channels)
{
    Mesh* mesh = GetMeshForRendering();
    if (mesh == nullptr)
        return;
    if (const CustomPropertyBlock* block = GetCustomProperties())
    {
        // properties only points at this array and at the block's values, so both must stay alive
        // until the load call returns.
        std::vector<PerDrawPropertyEntry> entries;
        for (const CustomPropertyBlock::Entry& entry : block->entries)
            entries.push_back(PerDrawPropertyEntry{ entry.nameID, entry.kind, entry.offset });
        PerDrawProperties properties;
        properties.entries = entries.data();
        properties.entryCount = int(entries.size());
        properties.values = block->values.data();
        properties.valueCount = int(block->values.size());
        // Loaded ahead of the draw below, which is the one the properties are meant for.
        CurrentGfxDevice().LoadPerDrawProperties(properties);
    }
    DrawMeshSubMesh(channels, *mesh, subMeshIndex);
}

bool CanDynamicBatch(const Mesh& mesh, uint32_t channelMask, uint32_t vertexCount)
{
    if (mesh.GetMeshCompression() != 0 || mesh.GetIndexBuffer().empty() || !mesh.HasVertexData())
        return false;
    // Both limits apply: 300 vertices with 3 channels make 900 and pass, while 4 channels allow
    // 225. The first test also keeps the product small enough not to overflow.
    return vertexCount <= 300 && vertexCount * uint32_t(__builtin_popcount(channelMask)) <= 900;
}

void MeshRenderer::InitializeClass()
{
    // The transform message is registered with an integer parameter, since its handler reads
    // intValue.
    AddMessageHandlerForClass(kClassID, kOnTransformChanged, MeshRendererTransformChanged, kIntMessageParameter);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMeshBounds, MeshRendererBoundsChanged);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMeshDelete, MeshRendererMeshDeleted);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMesh, MeshRendererMeshChanged);
}
