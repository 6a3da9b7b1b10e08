/*
 * Draws and hit-tests the registered GUI elements for one camera. A static overlay object,
 * installed at class initialization, finds the GUILayer on a camera's game object and calls its
 * Render. Render collects the elements with their depths, sorts them and draws those in the
 * culling mask, while HitTest keeps the deepest match. The registry holds ids, not pointers, so
 * both look the elements up anew.
 */
#include "Runtime/Filters/GUI/GUILayer.h"

#include <algorithm>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraOverlays.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/GUI/GUIElement.h"

namespace
{
// An id that finds no object, or one of another type, gives null, and both callers skip it.
GUIElement* ElementOf(int instanceID) { return dynamic_cast<GUIElement*>(FindObjectWithInstanceID(instanceID)); }

// The range is tested first because shifting a 32-bit value by a negative count or by 32 and more
// is undefined.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0; }
// Lens flares have no drawing subsystem here yet: a camera draws none.
class GUILayerOverlays : public CameraOverlays
{
public:
    void RenderLensFlares(Camera&) override {}
    void RenderGUILayer(Camera& camera) override
    {
        Tarnu::GameObject* gameObject = camera.GetGameObject();
        GUILayer* layer = gameObject != nullptr ? static_cast<GUILayer*>(gameObject->FindComponentExact(ClassID_GUILayer)) : nullptr;
        if (layer != nullptr && layer->GetEnabled())
            layer->Render();
    }
};

GUILayerOverlays gOverlays;
} // namespace

void GUILayer::InitializeClass() { SetCameraOverlays(&gOverlays); }

void GUILayer::CleanupClass()
{
    // An overlay that something else has installed since stays in place.
    if (GetCameraOverlays() == &gOverlays)
        SetCameraOverlays(nullptr);
}

Camera* GUILayer::GetCamera()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? static_cast<Camera*>(gameObject->FindComponentExact(ClassID_Camera)) : nullptr;
}

void GUILayer::Render()
{
    GUIElementRegistry& registry = GetGUIElementRegistry();
    // Applied before the set is read, so an element attached since the last draw already appears
    // in this one.
    registry.ApplyPending();
    Camera* camera = GetCamera();
    if (registry.Elements().empty() || camera == nullptr)
        return;
    std::vector<std::pair<float, GUIElement*>> elements;
    for (int id : registry.Elements())
    {
        if (GUIElement* element = ElementOf(id))
            elements.emplace_back(element->GetDepth(), element);
    }
    // std::sort keeps no order among equals, so the drawing order of elements with the same depth
    // is not fixed.
    std::sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Rectf cameraRect = camera->GetScreenViewportRect();
    const uint32_t mask = camera->GetCullingMask();
    for (const auto& entry : elements)
    {
        if (InMask(mask, entry.second->GetLayer()))
            entry.second->Render(cameraRect);
    }
}

GUIElement* GUILayer::HitTest(const Vector2f& screenPoint)
{
    Camera* camera = GetCamera();
    if (camera == nullptr)
        return nullptr;
    const Vector3f viewport = camera->ScreenToViewportPoint(Vector3f(screenPoint.x, screenPoint.y, 0.0f));
    if (viewport.x < 0.0f || viewport.x >= 1.0f || viewport.y < 0.0f || viewport.y >= 1.0f)
        return nullptr;
    const Rectf& window = GetRenderManager().GetWindowRect();
    const Vector2f pixel(viewport.x * window.width, viewport.y * window.height);
    const Rectf cameraRect = camera->GetScreenViewportRect();
    // The bit is cleared only here: Render uses the whole mask and still draws these elements.
    const uint32_t mask = camera->GetCullingMask() & ~(1u << 2);
    GUIElement* best = nullptr;
    float bestDepth = 0.0f;
    for (int id : GetGUIElementRegistry().Elements())
    {
        GUIElement* element = ElementOf(id);
        if (element == nullptr || !InMask(mask, element->GetLayer()) || !element->HitTest(pixel, cameraRect))
            continue;
        const float depth = element->GetDepth();
        // The null test lets a first element with negative depth win. On equal depth the strict
        // comparison keeps the earlier one, which has the lower id because the set iterates
        // upward.
        if (best == nullptr || depth > bestDepth)
        {
            best = element;
            bestDepth = depth;
        }
    }
    return best;
}
