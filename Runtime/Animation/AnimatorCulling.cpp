// Culling of an Animator by the renderers of its hierarchy (m_CullingMode 1): the pose stage takes
// it only while one of them is visible, and coming into view evaluates it at once.

#include "Runtime/Animation/Animator.h"

#include "Runtime/Filters/Renderer.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"

void Animator::SetupCulling()
{
    // Takes back the earlier callbacks, so that a repeated setup does not register a renderer
    // twice.
    ClearRenderers();
    Tarnu::Transform* own = OwnTransform();
    if (m_CullingMode == kCullBasedOnRenderers && own != nullptr)
    {
        CollectRenderers(*own);
        // Sets the flag directly, since SetVisible could start an evaluation in the middle of
        // binding.
        m_Visible = AnyRendererVisible();
    }
    else
        m_Visible = true;
}

void Animator::CollectRenderers(Tarnu::Transform& transform)
{
    if (Tarnu::GameObject* owner = transform.GetGameObject())
        if (Renderer* renderer = static_cast<Renderer*>(owner->FindComponentDerived(ClassID_Renderer)))
        {
            m_Renderers.push_back(renderer);
            // Each list entry is paired with one callback, and ClearRenderers relies on this
            // pairing.
            renderer->AddEventCallback(OnRendererEvent, this);
        }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (Tarnu::Transform* child = transform.GetChild(i))
            CollectRenderers(*child);
}

void Animator::ClearRenderers()
{
    for (Renderer* renderer : m_Renderers)
        renderer->RemoveEventCallback(OnRendererEvent, this);
    m_Renderers.clear();
    m_Renderers.shrink_to_fit();
}

bool Animator::AnyRendererVisible() const
{
    for (const Renderer* renderer : m_Renderers)
        if (renderer->IsCurrentlyVisible())
            return true;
    return false;
}

void Animator::RemoveRenderer(Renderer* renderer)
{
    for (size_t i = 0; i < m_Renderers.size(); ++i)
        if (m_Renderers[i] == renderer)
        {
            // The last entry fills the gap, so the order is not kept: removing B from A, B, C, D
            // leaves A, D, C.
            m_Renderers[i] = m_Renderers.back();
            m_Renderers.pop_back();
            return;
        }
}

void Animator::OnRendererEvent(void* user, Object* sender, int event)
{
    Animator& animator = *static_cast<Animator*>(user);
    // One visible renderer is enough to show the Animator, but hiding it takes a check of the
    // whole list.
    if (event == kBecameVisible)
        animator.SetVisible(true);
    else if (event == kBecameInvisible)
        animator.SetVisible(animator.AnyRendererVisible());
    else if (event == kDestroyed)
    {
        // The renderer leaves the list first, so that the visibility check does not ask one that
        // is being destroyed.
        animator.RemoveRenderer(static_cast<Renderer*>(sender));
        animator.SetVisible(animator.AnyRendererVisible());
    }
}

void Animator::SetVisible(bool visible)
{
    const bool wasVisible = m_Visible;
    m_Visible = visible;
    // Only the step from hidden to visible on a bound Animator goes on to evaluate.
    if (!visible || wasVisible || m_Memory == nullptr)
        return;
    // The old value is read before the flag is forced to true, because UpdateAnimators receives it
    // as an argument.
    const bool firstEval = m_Memory->m_FirstEval;
    m_Memory->m_FirstEval = true;
    Animator* self = this;
    TimeManager* time = TimeManagerInstance();
    UpdateAnimators(&self, 1, time != nullptr ? time->GetDeltaTime() : 0.0f, firstEval, true);
}
