#pragma once
// GUILayer: the camera component that draws the registered GUI elements its camera's culling mask
// sees, in depth order, over the camera's image, and finds the element under a screen point.

#include "Runtime/Math/Vector2.h"
#include "Runtime/Misc/Behaviour.h"

class Camera;
class GUIElement;

class GUILayer : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_GUILayer;
    GUILayer(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    // Installs the camera overlay that draws each camera's enabled layer; clean-up removes it.
    static void InitializeClass();
    static void CleanupClass();
    // The camera draws its layer itself: no manager keeps it.
    void AttachToManager() override {}
    void DetachFromManager() override {}

    void Render();
    // The element with the largest depth under the point (screen pixels), or null; elements on
    // layer 2 are never hit.
    GUIElement* HitTest(const Vector2f& screenPoint);

private:
    Camera* GetCamera();
};
