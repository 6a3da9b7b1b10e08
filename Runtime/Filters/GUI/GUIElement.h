#pragma once
// GUIElement: the base of the screen-space GUI elements drawn over a camera's image by its
// GUILayer. An enabled, active element is in the process-wide element registry; attach and detach
// only queue the change, which the next GUILayer operation applies in arrival order. Main thread
// only.

#include <set>
#include <vector>

#include "Runtime/Math/Rect.h"
#include "Runtime/Misc/Behaviour.h"

class GUIElement : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_GUIElement;
    GUIElement(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

    void AttachToManager() override;
    void DetachFromManager() override;

    // Draws the element into the camera's pixel rectangle.
    virtual void Render(const Rectf& cameraRect) = 0;
    // The element's rectangle in pixels of the camera's pixel rectangle.
    virtual Rectf GetScreenRect(const Rectf& cameraRect) = 0;
    // Half-open: the right and top edges miss.
    bool HitTest(const Vector2f& point, const Rectf& cameraRect);
    // The z of the transform's local position: larger is drawn later, and hit first.
    float GetDepth();
    int GetLayer();
};

// The registered elements (instance ids) and the changes queued since the last apply.
class GUIElementRegistry
{
public:
    void Queue(bool add, int instanceID) { m_Pending.push_back({add, instanceID}); }
    void ApplyPending();
    const std::set<int>& Elements() const { return m_Elements; }

private:
    struct Change
    {
        bool add;
        int instanceID;
    };
    std::set<int> m_Elements;
    std::vector<Change> m_Pending;
};

GUIElementRegistry& GetGUIElementRegistry();
