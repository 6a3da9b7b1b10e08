/*
 * Keeps the culling registry: a node, a bounding box and a visibility byte for each renderer share
 * one index in three arrays, and that index is the handle. Removing a node can move the last one
 * into its place, so handles change and the moved renderer is told its new one. Culling sets the
 * visibility bytes, NotifyBecameVisible reports new sightings after it, and EndFrameVisibility
 * reports losses and ages the bytes. Animations take a separate path: a circular list that culling
 * tests, then a queue emptied by DeliverBecameVisible.
 */
#include "Runtime/Camera/RenderScene.h"

#include <algorithm>

#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Utilities/Log.h"

namespace
{
RenderScene* gRenderScene = nullptr;

// A node whose removal is queued may belong to a renderer already gone: it is told nothing.
bool IsLiveNode(const SceneNode& node)
{
    return node.renderer != nullptr && !node.removalPending;
}
}

VisibilityCulledAnimation::~VisibilityCulledAnimation()
{
    UnlinkFromCulling();
    // The registry may already be destroyed when an animation dies, hence the null check.
    if (m_BecameVisiblePending && RenderScenePointer() != nullptr)
        RenderScenePointer()->ForgetBecameVisible(*this);
}

void VisibilityCulledAnimation::UnlinkFromCulling()
{
    // A null next means not linked, so unlinking twice does nothing.
    if (next == nullptr)
        return;
    prev->next = next;
    next->prev = prev;
    next = prev = nullptr;
}

RenderScene::RenderScene()
    : m_IntermediateRenderers(kMemDynamicArray), m_PendingRemovals(kMemDynamicArray), m_Nodes(kMemDynamicArray),
      m_Bounds(kMemDynamicArray), m_Visibility(kMemDynamicArray), m_DirtyList(kMemDynamicArray), m_OcclusionSlotCount(0),
      m_QueryMode(1), m_CallbackNesting(0), m_Dirty(0)
{
    m_CulledAnimations.next = m_CulledAnimations.prev = &m_CulledAnimations;
}

RenderScene::~RenderScene()
{
    // Queued animations can outlive the scene; with the flag cleared, their destructors do not
    // look for a queue entry that is gone.
    for (VisibilityCulledAnimation* animation : m_BecameVisible)
        animation->m_BecameVisiblePending = false;
    ::ClearIntermediateRenderers(m_IntermediateRenderers);
    ClearOcclusionData();
    // Animations left linked would point at the list head inside this destroyed object.
    UnlinkCulledAnimations();
}

// ---- Nodes ----

SceneHandle RenderScene::AddRenderer(BaseRenderer& renderer)
{
    // Growing the arrays could move them while a caller walks the raw pointers from GetNodes or
    // GetVisibilityArray.
    if (m_CallbackNesting != 0)
        return kInvalidSceneHandle;
    SceneNode node;
    node.renderer = &renderer;
    node.layer = renderer.GetLayer();
    AABB bounds;
    renderer.GetWorldAABB(bounds);
    m_Nodes.push_back(node);
    m_Bounds.push_back(bounds);
    m_Visibility.push_back(0);
    return static_cast<SceneHandle>(m_Nodes.size() - 1);
}

BaseRenderer* RenderScene::RemoveRenderer(SceneHandle handle)
{
    ERROR_RETURN_IF(handle < 0 || handle >= GetNodeCount(), "Invalid SceneHandle", nullptr);
    SceneNode& node = m_Nodes[handle];
    BaseRenderer* renderer = node.renderer;
    // Done even when the removal is deferred below, because the caller gets the renderer back at
    // once.
    if (renderer != nullptr)
        ForgetRendererInCullers(renderer);
    if (m_CallbackNesting != 0)
    {
        m_PendingRemovals.push_back(handle);
        node.removalPending = 1;
        return renderer;
    }
    // Occlusion slots are matched to the occlusion data by position, so a slot is emptied and not
    // filled by a swap. With 3 slots and 5 nodes, removing handle 1 leaves an empty node and 5
    // entries; removing handle 3 moves node 4 to 3 and leaves 4 entries.
    if (handle < m_OcclusionSlotCount)
    {
        node.renderer = nullptr;
        node.boundsDirty = 0;
        m_Visibility[handle] = 0;
        return renderer;
    }
    SceneHandle last = GetNodeCount() - 1;
    // An empty last node is not moved. That occurs while ClearOcclusionData strips empty slots:
    // the entry at the handle is empty too, so dropping the last one is enough.
    if (handle != last && m_Nodes[last].renderer != nullptr)
    {
        m_Nodes[handle] = m_Nodes[last];
        m_Bounds[handle] = m_Bounds[last];
        m_Visibility[handle] = m_Visibility[last];
        // The list still holds the old handle, so the new one is added. If dirty node 3 of 4 moves
        // to 1, the list holds 3 and 1; UpdateDirtyBounds skips 3 as out of range and updates 1.
        if (m_Nodes[handle].boundsDirty)
            m_DirtyList.push_back(handle);
        // A moved node whose own removal waits keeps waiting under its new handle.
        if (m_Nodes[handle].removalPending)
            std::replace(m_PendingRemovals.begin(), m_PendingRemovals.end(), last, handle);
        else
            TellSceneHandle(m_Nodes[handle].renderer, handle);
    }
    m_Nodes.pop_back();
    m_Bounds.pop_back();
    m_Visibility.pop_back();
    return renderer;
}

void RenderScene::MarkNodeDirty(SceneHandle handle)
{
    // The handle must be in range; it is not checked here.
    SceneNode& node = m_Nodes[handle];
    if (node.boundsDirty)
        return;
    m_DirtyList.push_back(handle);
    node.boundsDirty = 1;
}

void RenderScene::UpdateDirtyBounds()
{
    for (SceneHandle handle : m_DirtyList)
    {
        if (handle >= GetNodeCount())
            continue;
        SceneNode& node = m_Nodes[handle];
        // The flag decides, not the list: a handle can be listed twice, or now belong to a clean
        // node that was moved there.
        if (!node.boundsDirty)
            continue;
        if (IsLiveNode(node))
            node.renderer->GetWorldAABB(m_Bounds[handle]);
        node.boundsDirty = 0;
    }
    m_DirtyList.clear();
}

void RenderScene::ApplyPendingRemovals()
{
    // Call this once the nesting count is back to 0; before that, RemoveRenderer would only queue
    // the handles again.
    if (m_PendingRemovals.empty())
        return;
    std::sort(m_PendingRemovals.begin(), m_PendingRemovals.end());
    // Taken first: a removal made now must not be queued again.
    dynamic_array<SceneHandle> pending(std::move(m_PendingRemovals));
    m_PendingRemovals.clear();
    for (size_t i = pending.size(); i-- > 0;)
    {
        // The list is sorted, so equal handles are neighbours and a renderer removed twice during
        // callbacks is taken out once.
        if (i + 1 < pending.size() && pending[i] == pending[i + 1])
            continue;
        RemoveRenderer(pending[i]);
    }
}

// ---- Visibility ----

void RenderScene::NotifyBecameVisible()
{
    SetCallbackNesting(true);
    for (size_t i = 0; i < m_Visibility.size(); ++i)
    {
        // The exact comparison also rejects nodes with the previous-frame or notified bit set, so
        // a second camera's cull in the same frame does not notify again.
        if (m_Visibility[i] != kVisibleThisFrame)
            continue;
        m_Visibility[i] |= kBecameVisibleNotified;
        if (IsLiveNode(m_Nodes[i]))
            m_Nodes[i].renderer->BecameVisible();
    }
    SetCallbackNesting(false);
}

void RenderScene::EndFrameVisibility()
{
    for (size_t i = 0; i < m_Visibility.size(); ++i)
    {
        if (m_Visibility[i] == kVisiblePreviousFrame && IsLiveNode(m_Nodes[i]))
            m_Nodes[i].renderer->BecameInvisible();
    }
    // The this-frame bit moves up one place and the other bits drop out, so a node not seen again
    // reaches 0 one frame later.
    for (uint8_t& bits : m_Visibility)
        bits = static_cast<uint8_t>((bits & kVisibleThisFrame) << 1);

    // Walked through a spliced local head: handlers may unlink entries, and every entry goes back
    // to the scene's list afterwards.
    CulledAnimationLink local;
    // Splicing an empty list would leave the local head pointing at the scene's head, which is no
    // animation.
    if (m_CulledAnimations.next == &m_CulledAnimations)
        return;
    local.next = m_CulledAnimations.next;
    local.prev = m_CulledAnimations.prev;
    local.next->prev = local.prev->next = &local;
    m_CulledAnimations.next = m_CulledAnimations.prev = &m_CulledAnimations;
    while (local.next != &local)
    {
        VisibilityCulledAnimation& animation = static_cast<VisibilityCulledAnimation&>(*local.next);
        // Read first, because AddAnimationForCulling clears the mark.
        bool seen = animation.m_MarkedVisible;
        AddAnimationForCulling(animation);
        // Called after relinking, so the handler may unlink or destroy the animation; the loop
        // does not touch it again.
        if (!seen)
            animation.BecameInvisibleToCameras();
    }
}

void RenderScene::ClearVisibility()
{
    // Sends no BecameInvisible, and a node seen by the next cull is told BecameVisible again.
    std::fill(m_Visibility.begin(), m_Visibility.end(), 0);
}

void RenderScene::AddAnimationForCulling(VisibilityCulledAnimation& animation)
{
    animation.UnlinkFromCulling();
    animation.m_MarkedVisible = false;
    animation.prev = m_CulledAnimations.prev;
    animation.next = &m_CulledAnimations;
    m_CulledAnimations.prev->next = &animation;
    m_CulledAnimations.prev = &animation;
}

void RenderScene::QueueBecameVisible(VisibilityCulledAnimation& animation)
{
    if (animation.m_BecameVisiblePending)
        return;
    animation.m_BecameVisiblePending = true;
    m_BecameVisible.push_back(&animation);
}

void RenderScene::ForgetBecameVisible(VisibilityCulledAnimation& animation)
{
    m_BecameVisible.erase(std::remove(m_BecameVisible.begin(), m_BecameVisible.end(), &animation), m_BecameVisible.end());
    animation.m_BecameVisiblePending = false;
}

void RenderScene::DeliverBecameVisible()
{
    while (!m_BecameVisible.empty())
    {
        // Taken off the queue with its flag cleared before the call, so the handler may destroy
        // the animation or queue it again; a requeued one is delivered in this same call.
        VisibilityCulledAnimation* animation = m_BecameVisible.front();
        m_BecameVisible.erase(m_BecameVisible.begin());
        animation->m_BecameVisiblePending = false;
        animation->BecameVisibleToCameras();
    }
}

void RenderScene::UnlinkCulledAnimations()
{
    while (m_CulledAnimations.next != &m_CulledAnimations)
        static_cast<VisibilityCulledAnimation*>(m_CulledAnimations.next)->UnlinkFromCulling();
}

void RenderScene::ClearIntermediateRenderers()
{
    ::ClearIntermediateRenderers(m_IntermediateRenderers);
}

// ---- Occlusion data ----

void RenderScene::MarkDirty()
{
    ClearOcclusionData();
    m_Dirty = 1;
}

void RenderScene::ClearOcclusionData()
{
    m_QueryMode = 1;
    // Must be 0 before the loop below: RemoveRenderer would otherwise just empty the slot again,
    // and the loop would never get past it.
    m_OcclusionSlotCount = 0;
    for (SceneNode& node : m_Nodes)
        node.occlusionIndex = -1;
    for (SceneHandle i = 0; i < GetNodeCount();)
    {
        // The index stays put after a removal because another node may now be there. With A,
        // empty, empty, B, index 1 receives B, then index 2 is dropped, leaving A, B. Needs a
        // nesting count of 0, so that removals happen at once.
        if (m_Nodes[i].renderer == nullptr)
            RemoveRenderer(i);
        else
            ++i;
    }
}

RenderScene& GetRenderScene() { return *gRenderScene; }
RenderScene* RenderScenePointer() { return gRenderScene; }

void CreateRenderScene()
{
    if (gRenderScene == nullptr)
        gRenderScene = new RenderScene();
}

void DestroyRenderScene()
{
    // The pointer is reset after the delete, so code called from the destructor still finds the
    // scene.
    delete gRenderScene;
    gRenderScene = nullptr;
}

void PrepareSceneForCulling()
{
    ParticleSystem::WaitForUpdateJobs();
    UpdateQueuedRenderers();
}

void TellSceneHandle(BaseRenderer* renderer, SceneHandle handle)
{
    // The cast gives null for a null pointer too, so that case is ignored.
    if (Renderer* component = dynamic_cast<Renderer*>(renderer))
        component->SetSceneHandle(handle);
}
