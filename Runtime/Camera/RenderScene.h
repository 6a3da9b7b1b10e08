#pragma once
// RenderScene: the one registry of everything culling can see. One SceneNode per registered
// renderer, with its world bounds and a visibility byte in parallel arrays addressed by a
// SceneHandle; removal swaps the last node in. While callbacks run (the nesting count is not 0)
// additions are refused and removals deferred. It also keeps the temporary renderers drawn by every
// camera, the animations culled by visibility and the per-frame visibility bookkeeping that tells
// renderers when they became visible and invisible. Main thread only.

#include <cstdint>

#include "Runtime/Camera/SceneNode.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Utilities/dynamic_array.h"

class BaseRenderer;
class IntermediateRenderer;

typedef dynamic_array<IntermediateRenderer*> IntermediateRendererList;

// Links of the list of animations culled by visibility.
struct CulledAnimationLink
{
    CulledAnimationLink* prev = nullptr;
    CulledAnimationLink* next = nullptr;
};

// An animation that plays only while it is seen: marked visible during the frame by culling
// (its world box tested against each camera), told when it became visible once the cull is over,
// and at the start of the next frame when nothing marked it.
class VisibilityCulledAnimation : private CulledAnimationLink
{
public:
    virtual ~VisibilityCulledAnimation();
    virtual void BecameInvisibleToCameras() = 0;
    virtual void BecameVisibleToCameras() {}
    // The box culling tests and the layer the camera's mask must hold; false: never seen.
    virtual bool GetCullingWorldBounds(AABB& bounds, int& layer) { (void)bounds; (void)layer; return false; }

    void MarkVisible() { m_MarkedVisible = true; }
    bool IsMarkedVisible() const { return m_MarkedVisible; }
    bool IsLinkedForCulling() const { return next != nullptr; }
    void UnlinkFromCulling();

private:
    friend class RenderScene;
    bool m_MarkedVisible = false;
    bool m_BecameVisiblePending = false;
};

class RenderScene
{
public:
    RenderScene();
    ~RenderScene();
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    // ---- Nodes ----
    // The new node's handle, or -1 while callbacks run.
    SceneHandle AddRenderer(BaseRenderer& renderer);
    // The renderer that was at the handle; null (logged "Invalid SceneHandle") for a bad handle.
    BaseRenderer* RemoveRenderer(SceneHandle handle);
    // Queues the node's bounds for UpdateDirtyBounds, once.
    void MarkNodeDirty(SceneHandle handle);
    void UpdateDirtyBounds();

    int GetNodeCount() const { return static_cast<int>(m_Nodes.size()); }
    SceneNode& GetNode(SceneHandle handle) { return m_Nodes[handle]; }
    AABB& GetBounds(SceneHandle handle) { return m_Bounds[handle]; }
    SceneNode* GetNodes() { return m_Nodes.data(); }
    const AABB* GetBoundsArray() const { return m_Bounds.data(); }
    uint8_t* GetVisibilityArray() { return m_Visibility.data(); }
    const dynamic_array<SceneHandle>& GetDirtyList() const { return m_DirtyList; }

    // ---- Callbacks ----
    // true raises the nesting count, false lowers it.
    void SetCallbackNesting(bool raise) { m_CallbackNesting += raise ? 1 : -1; }
    bool IsInsideCallbacks() const { return m_CallbackNesting != 0; }
    // Deferred removals, highest handle first so that the lower ones stay valid.
    void ApplyPendingRemovals();

    // ---- Visibility ----
    // End of each cull: BecameVisible for every node seen now and not in the previous frame.
    void NotifyBecameVisible();
    // Start of each frame: BecameInvisible for every node seen in the frame before the last one and
    // not in the last one; ages the bytes; tells the culled animations nobody marked.
    void EndFrameVisibility();
    void ClearVisibility();
    void AddAnimationForCulling(VisibilityCulledAnimation& animation);
    // Marks every linked animation not yet seen this frame whose box passes the test, and queues
    // it to be told it became visible.
    template<class Test> void CullAnimations(Test passes)
    {
        for (CulledAnimationLink* link = m_CulledAnimations.next; link != &m_CulledAnimations; link = link->next)
        {
            VisibilityCulledAnimation& animation = static_cast<VisibilityCulledAnimation&>(*link);
            AABB bounds;
            int layer = 0;
            if (!animation.m_MarkedVisible && animation.GetCullingWorldBounds(bounds, layer) && passes(bounds, layer))
            {
                animation.m_MarkedVisible = true;
                QueueBecameVisible(animation);
            }
        }
    }
    // Animations told they became visible after culling (their catch-up runs scripts), not from
    // inside its callbacks.
    void QueueBecameVisible(VisibilityCulledAnimation& animation);
    void DeliverBecameVisible();
    void ForgetBecameVisible(VisibilityCulledAnimation& animation);

    // ---- Temporary renderers of every camera ----
    void AddIntermediateRenderer(IntermediateRenderer& renderer) { m_IntermediateRenderers.push_back(&renderer); }
    IntermediateRendererList& GetIntermediateRenderers() { return m_IntermediateRenderers; }
    // End of each frame.
    void ClearIntermediateRenderers();

    // ---- Occlusion data ----
    // The first slots nodes belong to the objects of the occlusion data, in order, and may be
    // empty; the rebuild that fills them sets this.
    int GetOcclusionSlotCount() const { return m_OcclusionSlotCount; }
    void SetOcclusionSlotCount(int count) { m_OcclusionSlotCount = count; }
    // Forgets the occlusion state, then the rebuild runs before the next cull.
    void MarkDirty();
    bool IsDirty() const { return m_Dirty != 0; }
    void ClearDirty() { m_Dirty = 0; }
    int GetQueryMode() const { return m_QueryMode; }
    void SetQueryMode(int mode) { m_QueryMode = mode; }
    // Every node loses its occlusion index and the empty occlusion slots go.
    void ClearOcclusionData();

private:
    void UnlinkCulledAnimations();

    IntermediateRendererList m_IntermediateRenderers;
    dynamic_array<SceneHandle> m_PendingRemovals;
    dynamic_array<SceneNode> m_Nodes;
    dynamic_array<AABB> m_Bounds;
    dynamic_array<uint8_t> m_Visibility;
    dynamic_array<SceneHandle> m_DirtyList;
    CulledAnimationLink m_CulledAnimations; // circular, head without an animation
    dynamic_array<VisibilityCulledAnimation*> m_BecameVisible;
    int m_OcclusionSlotCount;
    int m_QueryMode;
    int m_CallbackNesting;
    int m_Dirty;
};

// The global registry; null before CreateRenderScene and after DestroyRenderScene.
RenderScene& GetRenderScene();
RenderScene* RenderScenePointer();
void CreateRenderScene();
void DestroyRenderScene();

// Before culling: the particle update jobs are waited for, then every renderer queued for a
// registry update runs its registration.
void PrepareSceneForCulling();

// Tells a registered component renderer its node moved or went; intermediate renderers and other
// kinds keep no handle.
void TellSceneHandle(BaseRenderer* renderer, SceneHandle handle);
