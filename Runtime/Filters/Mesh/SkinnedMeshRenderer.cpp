// The skinned renderer's component side: its state, messages, visibility, the skin list, drawing
// and baking. The per-frame skinning and the bounds are in SkinnedMeshSkinning.cpp.
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"

#include <cstring>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/SubMeshDrawing.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/PerDrawProperties.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Transform;

// Declared ahead because AppendToSkinList uses it before its definition.
SkinListLink& SkinListHead();

// The cached pointer is raw and would dangle once the mesh is gone. With it null, Render and
// BakeMesh return at once.
void SkinnedMeshRendererMeshDeleted(Object* receiver, int, MessageData&)
{
    if (SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(receiver))
    {
        renderer->m_CachedMesh = nullptr;
        renderer->m_BlendShapeWeights.clear();
        renderer->m_BlendShapeWeights.shrink_to_fit();
    }
}

void SkinnedMeshRendererMeshChanged(Object* receiver, int, MessageData&)
{
    // Only leaves a mark; the skinning is redone by the next Render, so several changes in between
    // cost one pass.
    if (SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(receiver))
        renderer->m_MeshChanged = true;
}

void SkinnedMeshRendererBlendShapeCountChanged(Object* receiver, int, MessageData&)
{
    if (SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(receiver))
        renderer->ResizeBlendShapeWeights();
}

namespace
{
void BecameVisibleHandler(Object* receiver, int, MessageData&)
{
    if (SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(receiver))
        renderer->HandleBecameVisible();
}

void BecameInvisibleHandler(Object* receiver, int, MessageData&)
{
    if (SkinnedMeshRenderer* renderer = dynamic_cast<SkinnedMeshRenderer*>(receiver))
        renderer->HandleBecameInvisible();
}

// Does nothing for a link outside the list, so callers need not check. The list is circular
// through its head, which means a linked node always has both neighbours; clearing the pointers
// marks it as out.
void UnlinkFromSkinList(SkinListLink& link)
{
    if (!link.IsLinked())
        return;
    link.prev->next = link.next;
    link.next->prev = link.prev;
    link.prev = link.next = nullptr;
}

// Adds at the tail. The link must not be in the list already, or its old neighbours would keep
// pointing at it; UpdateSkinListMembership checks this first.
void AppendToSkinList(SkinListLink& link)
{
    SkinListLink& head = SkinListHead();
    // The head starts with null pointers and is closed into a ring of one at the first append,
    // after which inserting needs no case for an empty list.
    if (head.next == nullptr)
        head.next = head.prev = &head;
    link.prev = head.prev;
    link.next = &head;
    head.prev->next = &link;
    head.prev = &link;
}
} // namespace

SkinListLink& SkinListHead()
{
    static SkinListLink head;
    return head;
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererSkinnedMesh, label, mode), m_CachedMesh(nullptr), m_Bones(kMemDynamicArray),
      m_BlendShapeWeights(label), m_AABB(Vector3f::zero, Vector3f::zero), m_Quality(0), m_UpdateWhenOffscreen(false),
      m_DirtyAABB(true), m_Visible(false), m_SkinVBO(nullptr), m_SkinnedCopy(kMemDynamicArray), m_SkinChannels(0),
      m_MeshChanged(false), m_NeedsSkin(false), m_Cloth(nullptr), m_MeshNode(this)
{
    // Leads from a node met while walking the list back to its renderer.
    m_SkinListLink.owner = this;
}

// Both the skin list and the mesh's list of users hold nodes that live inside this object, so it
// must leave both before its memory goes.
SkinnedMeshRenderer::~SkinnedMeshRenderer()
{
    ReleaseSkinVertexBuffer();
    UnlinkFromSkinList(m_SkinListLink);
    m_MeshNode.Unlink();
}

void SkinnedMeshRenderer::ReleaseSkinVertexBuffer()
{
    // Without a current device there is nothing to return the buffer to, but the pointer is still
    // cleared.
    if (m_SkinVBO != nullptr && HasCurrentGfxDevice())
        CurrentGfxDevice().ReleaseVBO(m_SkinVBO);
    m_SkinVBO = nullptr;
}

void SkinnedMeshRenderer::ResetToDefaults()
{
    Renderer::ResetToDefaults();
    m_Quality = 0;
    m_UpdateWhenOffscreen = false;
    m_AABB = AABB(Vector3f::zero, Vector3f::zero);
}

bool SkinnedMeshRenderer::IsActive()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy();
}

// ResizeBlendShapeWeights is needed even after UpdateCachedMesh, which returns early when the mesh
// is the one already cached and then leaves the number of weights alone.
void SkinnedMeshRenderer::PostLoadAwake(int mode)
{
    Renderer::PostLoadAwake(mode);
    UpdateCachedMesh();
    UpdateSkinListMembership(IsActive());
    MarkTransformDirty();
    ResizeBlendShapeWeights();
}

void SkinnedMeshRenderer::HandleDeactivation(int mode)
{
    Renderer::HandleDeactivation(mode);
    // Passes false outright and does not ask IsActive, so the link is removed whatever the object
    // reports at this moment.
    UpdateSkinListMembership(false);
}

// ---- Mesh, bones and settings ----

Mesh* SkinnedMeshRenderer::GetMesh() const { return m_Mesh.Resolve(); }

void SkinnedMeshRenderer::SetSharedMesh(Mesh* mesh)
{
    m_Mesh = PPtr<Mesh>(mesh != nullptr ? mesh->GetInstanceID() : 0);
    UpdateCachedMesh();
}

// Brings the raw pointer, the user node and the weights in line with m_Mesh. Marking the mesh as
// changed makes the next Render skin again.
void SkinnedMeshRenderer::UpdateCachedMesh()
{
    Mesh* mesh = m_Mesh.Resolve();
    if (mesh == m_CachedMesh)
        return;
    m_MeshChanged = true;
    m_CachedMesh = mesh;
    MarkTransformDirty();
    // The node can be in one list at a time, so it leaves the old mesh's users before it joins the
    // new one's.
    m_MeshNode.Unlink();
    if (mesh != nullptr)
    {
        m_BlendShapeWeights.resize_initialized(mesh->GetShapes().size(), 0.0f);
        mesh->AddUser(m_MeshNode);
        return;
    }
    m_BlendShapeWeights.clear();
    m_BlendShapeWeights.shrink_to_fit();
}

void SkinnedMeshRenderer::ResizeBlendShapeWeights()
{
    Mesh* mesh = m_Mesh.Resolve();
    m_BlendShapeWeights.resize_initialized(mesh != nullptr ? mesh->GetShapes().size() : 0, 0.0f);
}

// Keeps only the ids, in the given order, without looking the transforms up. A count of zero or
// less leaves no bones.
void SkinnedMeshRenderer::SetBones(const int32_t* instanceIDs, int count)
{
    m_Bones.clear();
    for (int i = 0; i < count; ++i)
        m_Bones.push_back(PPtr<Transform>(instanceIDs[i]));
}

// Rounds to a supported count: 3 becomes 4. Zero or less becomes 0, which GetBonesPerVertex takes
// as leaving the choice to the quality level.
void SkinnedMeshRenderer::SetQuality(int value)
{
    // Bones per vertex the kernels have: anything else would make a job that skins nothing.
    m_Quality = value <= 0 ? 0 : value == 1 ? 1 : value == 2 ? 2 : 4;
}

// The renderer's own setting wins over the quality level's, and without quality settings the
// answer is 4. The result is always 1, 2 or 4, the counts Mesh::GetBoneWeights accepts.
int SkinnedMeshRenderer::GetBonesPerVertex() const
{
    if (m_Quality != 0)
        return m_Quality;
    const QualitySettings* settings = QualitySettingsInstance();
    const int blend = settings != nullptr ? settings->GetCurrentLevel().blendWeights : 4;
    return blend <= 1 ? 1 : blend == 2 ? 2 : 4;
}

void SkinnedMeshRenderer::SetUpdateWhenOffscreen(bool value)
{
    m_UpdateWhenOffscreen = value;
    SetQueuedForSceneUpdate(IsActive());
    MarkBoundsDirty();
}

AABB SkinnedMeshRenderer::GetLocalBounds()
{
    // Refreshed on demand, since the computed box lives in the transform block. The flags are
    // cleared only after the refresh.
    if (m_TransformDirty || m_BoundsDirty)
    {
        RefreshTransformBlock();
        m_TransformDirty = m_BoundsDirty = false;
    }
    return m_UpdateWhenOffscreen ? m_TransformInfo.localAABB : m_AABB;
}

void SkinnedMeshRenderer::SetLocalBounds(const AABB& box)
{
    m_AABB = box;
    // A box set from outside counts as current.
    m_DirtyAABB = false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    // The weights follow the mesh's shape count, so an index that was valid for one mesh can be
    // refused after a change of mesh. The weight itself is stored without clamping.
    ERROR_RETURN_VOID_IF(index < 0 || size_t(index) >= m_BlendShapeWeights.size(),
                         FormatString("Array index (%d) is out of bounds (size=%zu)", index, m_BlendShapeWeights.size()));
    m_BlendShapeWeights[index] = weight;
}

// ---- Visibility and the skin list ----

bool SkinnedMeshRenderer::NeedsRefreshEachFrame() const
{
    // The root bone is tested by its stored id without resolving it, so a reference to a missing
    // transform still counts.
    return m_UpdateWhenOffscreen || m_RootBone.GetInstanceID() != 0 || HasBlendShapeWeights();
}

// Keeps one rule: the renderer is in the skin list exactly when it is visible, enabled and active.
// It can be called repeatedly, as a link already in the list is not added again.
void SkinnedMeshRenderer::UpdateSkinListMembership(bool active)
{
    if (m_Visible && GetEnabled())
    {
        if (active && !m_SkinListLink.IsLinked())
            AppendToSkinList(m_SkinListLink);
        else if (!active)
            UnlinkFromSkinList(m_SkinListLink);
        return;
    }
    UnlinkFromSkinList(m_SkinListLink);
}

void SkinnedMeshRenderer::HandleBecameVisible()
{
    // Set first, because UpdateSkinListMembership reads it to decide whether the renderer belongs
    // in the list.
    m_Visible = true;
    if (NeedsRefreshEachFrame())
        m_TransformDirty = true;
    UpdateSkinListMembership(IsActive());
    // The renderer was outside the skin list while unseen, so its skinned vertices may be old;
    // this makes Render skin before it draws.
    m_NeedsSkin = true;
    if (m_Cloth != nullptr && m_Cloth->GetInvisibleCount() != 0)
        m_Cloth->AdjustInvisibleCount(0);
}

void SkinnedMeshRenderer::HandleBecameInvisible()
{
    m_Visible = false;
    // With m_Visible false the link is removed whatever IsActive answers.
    UpdateSkinListMembership(IsActive());
    if (m_Cloth != nullptr)
        m_Cloth->AdjustInvisibleCount(1);
}

void SkinnedMeshRenderer::UpdateSceneRegistration()
{
    const bool active = IsActive();
    if (GetEnabled() && active && NeedsRefreshEachFrame())
    {
        // Both the queueing and the dirty mark come before the base class updates the
        // registration, so that it works from the new state.
        SetQueuedForSceneUpdate(true);
        MarkTransformDirty();
    }
    UpdateSkinListMembership(active);
    Renderer::UpdateSceneRegistration();
}

// ---- Drawing ----

void SkinnedMeshRenderer::Render(int subMeshIndex, const VertexChannelBindings& channels)
{
    if (m_CachedMesh == nullptr)
        return;
    // A mesh with neither bone weights nor blend shapes gives the skinning nothing to do, so it is
    // reported and not drawn.
    ERROR_RETURN_VOID_IF(m_CachedMesh->GetSkin().empty() && m_CachedMesh->GetShapes().empty(),
                         "SkinnedMeshRenderer requires a mesh with skinning or blendshape information.");
    uint32_t mask = channels.GetSourceMask();
    // Cloth needs normals even when the shader does not read them.
    if (m_Cloth != nullptr)
        mask |= kVertexChannelNormalMask;
    // The null test stands before the lost-buffer test, which calls through the pointer. If
    // skinning fails nothing is drawn, as the buffer may be missing or hold an old pose.
    if (m_NeedsSkin || m_MeshChanged || m_SkinVBO == nullptr || m_SkinVBO->IsVertexBufferLost())
        if (!SkinNow(mask))
            return;
    if (const CustomPropertyBlock* block = GetCustomProperties())
    {
        // PerDrawProperties only points at this list and at the block's values, so the list must
        // stay alive until the device has been handed the properties.
        dynamic_array<PerDrawPropertyEntry> entries(kMemTempOverflow);
        for (const CustomPropertyBlock::Entry& entry : block->entries)
            entries.push_back(PerDrawPropertyEntry{ entry.nameID, entry.kind, entry.offset });
        PerDrawProperties properties;
        properties.entries = entries.data();
        properties.entryCount = int(entries.size());
        properties.values = block->values.data();
        properties.valueCount = int(block->values.size());
        CurrentGfxDevice().LoadPerDrawProperties(properties);
    }
    DrawSubMeshWithVBO(*m_SkinVBO, *m_CachedMesh, channels, subMeshIndex);
}

// ---- Baking ----

void SkinnedMeshRenderer::BakeMesh(Mesh& target)
{
    if (m_CachedMesh == nullptr)
        return;
    Mesh& source = *m_CachedMesh;
    // The root bone is taken away for the length of the bake, so the result is not made relative
    // to it. Each way out from here on has to put it back.
    const PPtr<Transform> root = m_RootBone;
    m_RootBone = PPtr<Transform>();
    SkinMeshJob job;
    job.Clear();
    // Prepared without a vertex buffer: the job's output is set further down, once the target's
    // vertex memory has been allocated. Failing here leaves the target untouched.
    if (!PrepareSkinJob(job, source.GetAvailableChannels(), kSkinNoVertexBuffer))
    {
        m_RootBone = root;
        return;
    }
    // Emptied of bone weights, sub-meshes and vertices (waiting for its device fence first).
    target.Clear(false);
    VertexData& out = target.GetVertexDataForWriting();
    const VertexData& in = source.GetVertexData();
    uint32_t streamMasks[kMaxVertexStreams];
    in.GetStreamMasks(streamMasks);
    StreamMaskSet streams;
    std::memcpy(streams.masks, streamMasks, sizeof(streamMasks));
    ChannelFormatTable formats;
    in.GetChannelFormats(formats);
    // The target gets the source's streams and formats, so the vertex layout the job was prepared
    // for also fits the memory it writes.
    out.Resize(source.GetVertexCount(), source.GetAvailableChannels(), streams, formats);
    job.output = out.GetDataPtr() + out.GetStream(0).offset;
    job.Run();
    job.FreeBuffer();
    // The job wrote stream 0 and the other streams are copied unchanged. With available channels
    // 0b1011 and stream 0 holding 0b0011, the copy takes 0b1000.
    VertexData::CopyChannels(source.GetVertexCount(), source.GetAvailableChannels() & ~in.GetStream(0).channelMask, in, out);

    // The sub-meshes have to exist before SetIndices can fill them one by one.
    target.SetSubMeshCount(unsigned(source.GetSubMeshCount()));
    for (int s = 0; s < source.GetSubMeshCount(); ++s)
    {
        Mesh::IndexList indices;
        source.GetIndices(indices, unsigned(s));
        target.SetIndices(unsigned(s), indices.data(), uint32_t(indices.size()), source.GetSubMesh(unsigned(s)).topology, 0);
    }
    target.SetChannelsDirty(target.GetAvailableChannels(), true);

    // Bounds: the bones relative to the drawing transform without its scale.
    Transform* drawing = GetDrawingTransform();
    const Matrix4x4f relativeTo = drawing != nullptr ? drawing->GetWorldToLocalMatrixNoScale() : Matrix4x4f();
    dynamic_array<Matrix4x4f> bones(kMemSkinningTemp);
    bones.resize_uninitialized(m_Bones.size());
    MinMaxBox box;
    // The bounds are replaced only when there are bones, all their matrices are found and a box
    // results; otherwise this step leaves the target's bounds alone.
    if (!m_Bones.empty() && GetBoneMatricesRelativeTo(relativeTo, bones.data(), int(bones.size())) &&
        CalculateBoneBounds(bones.data(), box))
        target.SetBounds(AABB(box.GetCenter(), box.GetExtent()));
    // Restored only now, because the drawing transform used for the bounds also has to be found
    // without the root bone.
    m_RootBone = root;
}

// ---- Class ----

void SkinnedMeshRenderer::InitializeClass()
{
    AddMessageHandlerForClass(kClassID, kOnBecameVisible, BecameVisibleHandler);
    AddMessageHandlerForClass(kClassID, kOnBecameInvisible, BecameInvisibleHandler);
    // These three messages concern the mesh the renderer follows through m_MeshNode, so they
    // depend on UpdateCachedMesh having added that node to the mesh's users.
    AddMessageHandlerForClass(kClassID, kOnDidModifyMeshDelete, SkinnedMeshRendererMeshDeleted);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMesh, SkinnedMeshRendererMeshChanged);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMeshBlendShapeCount, SkinnedMeshRendererBlendShapeCountChanged);
}
