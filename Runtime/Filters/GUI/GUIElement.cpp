/*
 * Keeps the registry of GUI elements and answers what a layer asks of one: hit, depth and layer.
 * Attach and detach append to a queue, and ApplyPending replays it into the set. Without a game
 * object or transform, depth and layer read as 0.
 */
#include "Runtime/Filters/GUI/GUIElement.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"

void GUIElement::AttachToManager() { GetGUIElementRegistry().Queue(true, GetInstanceID()); }

void GUIElement::DetachFromManager() { GetGUIElementRegistry().Queue(false, GetInstanceID()); }

bool GUIElement::HitTest(const Vector2f& point, const Rectf& cameraRect)
{
    const Rectf rect = GetScreenRect(cameraRect);
    return rect.x <= point.x && point.x < rect.x + rect.width && rect.y <= point.y && point.y < rect.y + rect.height;
}

float GUIElement::GetDepth()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    return transform != nullptr ? transform->GetLocalPosition().z : 0.0f;
}

int GUIElement::GetLayer()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? int(gameObject->GetLayer()) : 0;
}

void GUIElementRegistry::ApplyPending()
{
    // Order matters: an attach followed by a detach must end outside the set. A repeated add or
    // the removal of an absent id changes nothing.
    for (const Change& change : m_Pending)
    {
        if (change.add)
            m_Elements.insert(change.instanceID);
        else
            m_Elements.erase(change.instanceID);
    }
    m_Pending.clear();
}

GUIElementRegistry& GetGUIElementRegistry()
{
    static GUIElementRegistry registry;
    return registry;
}
