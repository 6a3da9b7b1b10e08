// Culling of the Animation component: by the visibility of the hierarchy's renderers (type 1), or
// by a local box tested against each camera by the render scene (types 2 and 3).

#include <cfloat>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/BaseClasses/EventManager.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/Transform/Transform.h"

namespace
{
Tarnu::Transform* OwnTransform(Animation& animation)
{
    Tarnu::GameObject* owner = animation.GetGameObject();
    return owner != nullptr ? static_cast<Tarnu::Transform*>(owner->FindComponentDerived(ClassID_Transform)) : nullptr;
}

// Depth first, children in order: the first renderer of each transform.
void CollectRenderers(Tarnu::Transform& transform, std::vector<Renderer*>& renderers)
{
    // A transform without a game object or renderer adds nothing itself, but its children are
    // still searched.
    if (Tarnu::GameObject* gameObject = transform.GetGameObject())
    {
        if (Renderer* renderer = static_cast<Renderer*>(gameObject->FindComponentDerived(ClassID_Renderer)))
            renderers.push_back(renderer);
    }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
    {
        if (Tarnu::Transform* child = transform.GetChild(i))
            CollectRenderers(*child, renderers);
    }
}
}

AABB Animation::GetLocalBounds() const
{
    if (m_CullingType == kBasedOnUserBounds)
        return m_UserAABB;
    if (m_CullingType == kBasedOnClipBounds)
        return m_ClipBounds;
    return ZeroAABB;
}

// Unites the clips' boxes by their corners and stores the result for GetLocalBounds. Boxes with
// centre 0 and 3 on an axis, both with extent 1, span -1 to 4, giving centre 1.5 and extent 2.5.
// Null references are skipped; with no clip left the inverted start values must not be used, hence
// the zero box.
AABB Animation::ComputeClipBounds()
{
    Vector3f minimum(FLT_MAX, FLT_MAX, FLT_MAX), maximum(-FLT_MAX, -FLT_MAX, -FLT_MAX);
    bool any = false;
    for (const PPtr<AnimationClip>& entry : m_Animations)
    {
        AnimationClip* clip = entry.Resolve();
        if (clip == nullptr)
            continue;
        const AABB& bounds = clip->GetBounds();
        minimum = Min(minimum, bounds.GetCenter() - bounds.GetExtent());
        maximum = Max(maximum, bounds.GetCenter() + bounds.GetExtent());
        any = true;
    }
    m_ClipBounds = any ? AABB((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f) : ZeroAABB;
    return m_ClipBounds;
}

// On false, bounds and layer are left unwritten. The clip box is the one last stored by
// ComputeClipBounds, so it is not refreshed here.
bool Animation::GetCullingWorldBounds(AABB& bounds, int& layer)
{
    Tarnu::Transform* transform = OwnTransform(*this);
    if (transform == nullptr || (m_CullingType != kBasedOnClipBounds && m_CullingType != kBasedOnUserBounds))
        return false;
    TransformAABBByMatrix(GetLocalBounds(), transform->GetLocalToWorldMatrix(), bounds);
    layer = static_cast<int>(GetGameObject()->GetLayer());
    return true;
}

void Animation::SetCullingType(int type)
{
    if (type == m_CullingType)
        return;
    // The old type says which registration to undo, so m_CullingType may be overwritten only after
    // this chain.
    if (m_CullingType == kBasedOnRenderers)
        DetachFromRenderers();
    else if (m_CullingType == kBasedOnClipBounds || m_CullingType == kBasedOnUserBounds)
        UnlinkFromCulling();
    else
        DetachFromManager();
    m_CullingType = type;
    if (type == kBasedOnClipBounds || type == kBasedOnUserBounds)
    {
        // The box is computed before the component joins the render scene's culling. Setting the
        // same type again returns early and does not recompute it.
        if (type == kBasedOnClipBounds)
            ComputeClipBounds();
        if (!IsLinkedForCulling())
            GetRenderScene().AddAnimationForCulling(*this);
    }
    else if (type == kBasedOnRenderers)
    {
        // With no states yet, no renderer is watched from here.
        if (!GetStates().empty())
            AttachToRenderers();
    }
    else if (!m_ManagerNode.IsInList())
        AttachToManager();
}

// The flag is stored even outside play, where nothing more happens. In play, AttachToManager runs
// for both values, and the list membership before and after it shows whether the component has
// just joined. Only then is it updated at once, so a component already in the list gets no extra
// update.
void Animation::SetVisible(bool visible)
{
    m_Visible = visible;
    if (!IsGamePlaying())
        return;
    const bool wasLinked = m_ManagerNode.IsInList();
    AttachToManager();
    if (m_ManagerNode.IsInList() && !wasLinked)
        UpdateAnimation(CurrentGlobalTime());
}

void Animation::AttachToRenderers()
{
    // CollectRenderers appends, so the old list is dropped first; otherwise a repeated call would
    // list renderers twice and register their callbacks again.
    DetachFromRenderers();
    if (Tarnu::Transform* transform = OwnTransform(*this))
        CollectRenderers(*transform, m_WatchedRenderers);
    for (Renderer* renderer : m_WatchedRenderers)
        renderer->AddEventCallback(RendererEventCallback, this);
    // The callbacks report changes only, so the starting visibility has to be read here.
    RecomputeRendererVisibility();
}

void Animation::DetachFromRenderers()
{
    for (Renderer* renderer : m_WatchedRenderers)
        renderer->RemoveEventCallback(RendererEventCallback, this);
    m_WatchedRenderers.clear();
}

void Animation::RendererEventCallback(void* userData, Object* sender, int event)
{
    Animation& animation = *static_cast<Animation*>(userData);
    switch (event)
    {
    case kBecameVisible:
        // Told during culling: the catch-up update (which runs scripts) waits for its end.
        if (RenderScenePointer() != nullptr && RenderScenePointer()->IsInsideCallbacks())
            RenderScenePointer()->QueueBecameVisible(animation);
        else
            animation.SetVisible(true);
        break;
    // One visible renderer is enough to show the animation, but one turning invisible decides
    // nothing while others may still be seen, so the whole list is asked again.
    case kBecameInvisible:
        animation.RecomputeRendererVisibility();
        break;
    case kDestroyed:
        // Taken out before the recomputation, which would otherwise query the renderer being
        // destroyed.
        animation.RemoveRenderer(static_cast<Renderer*>(sender));
        animation.RecomputeRendererVisibility();
        break;
    default:
        break;
    }
}

// An empty list counts as not visible.
void Animation::RecomputeRendererVisibility()
{
    bool visible = false;
    for (Renderer* renderer : m_WatchedRenderers)
        visible = visible || renderer->IsCurrentlyVisible();
    SetVisible(visible);
}

void Animation::RemoveRenderer(Renderer* renderer)
{
    for (size_t i = 0; i < m_WatchedRenderers.size(); ++i)
    {
        if (m_WatchedRenderers[i] == renderer)
        {
            // The last entry fills the gap, so order is not kept: removing A from A, B, C leaves
            // C, B.
            m_WatchedRenderers[i] = m_WatchedRenderers.back();
            m_WatchedRenderers.pop_back();
            return;
        }
    }
}
