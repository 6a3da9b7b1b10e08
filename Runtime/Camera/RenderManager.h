#pragma once
// RenderManager: the project-wide manager of the active cameras. It keeps the enabled cameras in
// two lists ordered by depth (on-screen, and off-screen ones drawing into a render texture) and
// renders them once per frame, off-screen first; changes to the lists made while cameras render
// wait until the pass ends. It holds the window rectangle on-screen cameras fill, the pixel
// viewport of the camera last set up, the objects that draw themselves at a render queue and the
// script behaviours that receive "OnRenderObject". Main thread only.

#include <map>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Misc/BehaviourListNode.h"

class Camera;
class Renderable;

class RenderManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_RenderManager;
    typedef std::vector<int> CameraIDs;
    // Ordered by queue; equal queues keep their insertion order.
    typedef std::multimap<int, Renderable*> Renderables;

    RenderManager(MemoryLabel label, ObjectCreationMode mode);
    ~RenderManager() override;

    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    // A camera attached or re-registered: into its list by depth, after the cameras of equal
    // depth; while cameras render the change waits for the end of the pass.
    void AddCamera(Camera& camera);
    // A current camera removed gives way to the first on-screen camera (or none).
    void RemoveCamera(Camera& camera);

    // The frame's two camera passes. The off-screen pass leaves the pixel viewport as it found it.
    void RenderOffscreenCameras();
    void RenderCameras();

    // The window area on-screen cameras fill; on-screen cameras with an implicit aspect follow it.
    void SetWindowRect(const Rectf& rect);
    const Rectf& GetWindowRect() const { return m_WindowRect; }
    const RectInt& GetCurrentViewport() const { return m_CurrentViewport; }
    void SetCurrentViewport(const RectInt& viewport) { m_CurrentViewport = viewport; }

    Camera* GetCurrentCamera() const { return m_CurrentCamera; }
    void SetCurrentCamera(Camera* camera) { m_CurrentCamera = camera; }
    const CameraIDs& GetOnscreenCameras() const { return m_Cameras; }
    const CameraIDs& GetOffscreenCameras() const { return m_OffscreenCameras; }
    // The cameras of both lists for the scripts' all-cameras query: on-screen first, each list by
    // depth; null for an entry that no longer resolves.
    std::vector<Camera*> GetAllCameras() const;

    void AddRenderable(int queue, Renderable* renderable);
    // Every entry holding the pointer, whatever its queue.
    void RemoveRenderable(Renderable* renderable);
    const Renderables& GetRenderables() const { return m_Renderables; }

    // A behaviour whose script has "OnRenderObject"; it unlinks itself when it detaches.
    void AddOnRenderObject(BehaviourListNode& node) { m_OnRenderObjects.push_back(node); }
    // Sends "OnRenderObject" to the registered behaviours; a handler may add or remove receivers.
    void InvokeOnRenderObject();

private:
    void RenderCameraList(const CameraIDs& cameras, bool onscreen);
    void ApplyPendingChanges();

    Camera* m_CurrentCamera;
    CameraIDs m_Cameras;
    CameraIDs m_OffscreenCameras;
    CameraIDs m_PendingAdds;
    CameraIDs m_PendingRemoves;
    bool m_InsideRendering;
    Rectf m_WindowRect;
    RectInt m_CurrentViewport;
    Renderables m_Renderables;
    BehaviourList m_OnRenderObjects;
};

// Null until the manager is loaded.
RenderManager* RenderManagerInstance();
RenderManager& GetRenderManager();
// The manager's window rectangle; without a manager the screen's size (0 x 0 without a screen).
Rectf GetRenderWindowRect();
// The manager's current camera, or none.
Camera* GetCurrentCamera();
