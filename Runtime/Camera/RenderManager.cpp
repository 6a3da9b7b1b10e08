/*
 * Keeps the depth-ordered on-screen and off-screen camera lists and draws them, and holds the
 * registries of renderables and render-object behaviours. Cameras are stored as instance ids and
 * resolved at each use, so a lookup can give null. While RenderCameraList walks a list, AddCamera
 * and RemoveCamera write to the pending lists instead, and ApplyPendingChanges replays them after
 * the walk. The free functions at the end reach the one manager through the manager table;
 * GetRenderManager needs it to exist, the others cope with its absence.
 */
#include "Runtime/Camera/RenderManager.h"

#include <algorithm>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneOcclusion.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

namespace
{
void EraseID(RenderManager::CameraIDs& ids, int id)
{
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

Camera* ResolveCamera(int id)
{
    return PPtr<Camera>(id).Resolve();
}
}

RenderManager::RenderManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_CurrentCamera(nullptr), m_InsideRendering(false),
      m_WindowRect(0.0f, 0.0f, 128.0f, 128.0f), m_CurrentViewport{0, 0, 128, 128}
{
}

RenderManager::~RenderManager()
{
    while (!m_OnRenderObjects.empty())
        m_OnRenderObjects.front().Unlink();
}

void RenderManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "RenderManager"); }

void RenderManager::AddCamera(Camera& camera)
{
    const int id = camera.GetInstanceID();
    if (m_InsideRendering)
    {
        // The latest request wins: each call drops the opposite pending one, so an id never waits
        // in both lists.
        EraseID(m_PendingRemoves, id);
        m_PendingAdds.push_back(id);
        return;
    }
    EraseID(m_PendingAdds, id);
    EraseID(m_PendingRemoves, id);
    // Taken out of both lists first, so calling this again for a listed camera moves it after a
    // change of depth or target.
    EraseID(m_Cameras, id);
    EraseID(m_OffscreenCameras, id);

    CameraIDs& list = camera.GetTargetTexture().Resolve() != nullptr ? m_OffscreenCameras : m_Cameras;
    const float depth = camera.GetDepth();
    // Finds the first deeper camera, so equal depths keep their order of arrival: adding depth 1
    // to 0, 1, 2 inserts before the 2.
    auto position = std::find_if(list.begin(), list.end(), [depth](int other) {
        Camera* listed = ResolveCamera(other);
        return listed != nullptr && listed->GetDepth() > depth;
    });
    list.insert(position, id);
}

void RenderManager::RemoveCamera(Camera& camera)
{
    const int id = camera.GetInstanceID();
    EraseID(m_PendingAdds, id);
    EraseID(m_PendingRemoves, id);
    if (m_InsideRendering)
        m_PendingRemoves.push_back(id);
    else
    {
        EraseID(m_Cameras, id);
        EraseID(m_OffscreenCameras, id);
    }
    if (m_CurrentCamera == &camera)
        m_CurrentCamera = m_Cameras.empty() ? nullptr : ResolveCamera(m_Cameras.front());
}

void RenderManager::ApplyPendingChanges()
{
    // RemoveCamera and AddCamera edit the pending lists themselves: walk copies.
    CameraIDs removes;
    // Needs m_InsideRendering to be false, or the calls below would only queue the same ids again.
    removes.swap(m_PendingRemoves);
    for (int id : removes)
        if (Camera* camera = ResolveCamera(id))
            RemoveCamera(*camera);
    CameraIDs adds;
    adds.swap(m_PendingAdds);
    for (int id : adds)
        if (Camera* camera = ResolveCamera(id))
            AddCamera(*camera);
}

void RenderManager::RenderCameraList(const CameraIDs& list, bool onscreen)
{
    m_InsideRendering = true;
    // Changes wait in the pending lists, so the walked list stays as it is.
    for (size_t i = 0; i < list.size(); ++i)
    {
        Camera* camera = ResolveCamera(list[i]);
        if (onscreen)
            RebuildRenderSceneIfDirty(GetRenderScene());
        m_CurrentCamera = camera;
        if (camera != nullptr && camera->GetEnabled())
        {
            camera->Cull();
            // Asked again because the cull may have disabled the camera.
            if (camera->GetEnabled())
                camera->Render(Camera::kRenderFlagSetTarget);
        }
        // Removals queued while this camera culled are applied in both passes, so that a renderer
        // destroyed meanwhile never keeps its node into the frame's end.
        GetRenderScene().ApplyPendingRemovals();
    }
    m_InsideRendering = false;
    ApplyPendingChanges();
}

void RenderManager::RenderCameras()
{
    RenderCameraList(m_Cameras, true);
}

void RenderManager::RenderOffscreenCameras()
{
    // Drawing the off-screen cameras may change the current viewport, so it is put back
    // afterwards.
    const RectInt saved = m_CurrentViewport;
    RenderCameraList(m_OffscreenCameras, false);
    m_CurrentViewport = saved;
}

void RenderManager::SetWindowRect(const Rectf& rect)
{
    m_WindowRect = rect;
    for (int id : m_Cameras)
        if (Camera* camera = ResolveCamera(id))
            if (camera->IsImplicitAspect())
                camera->ResetAspect();
}

std::vector<Camera*> RenderManager::GetAllCameras() const
{
    // On-screen cameras come first, each list by depth. An id that does not resolve yields a null
    // element, and changes still pending are not reflected.
    std::vector<Camera*> cameras;
    for (const CameraIDs* list : {&m_Cameras, &m_OffscreenCameras})
        for (int id : *list)
            cameras.push_back(ResolveCamera(id));
    return cameras;
}

void RenderManager::AddRenderable(int queue, Renderable* renderable)
{
    m_Renderables.emplace(queue, renderable);
}

void RenderManager::RemoveRenderable(Renderable* renderable)
{
    // The container is keyed by queue, so all of it is searched, and each registration of this
    // renderable goes, whatever its queue.
    for (auto it = m_Renderables.begin(); it != m_Renderables.end();)
        it = it->second == renderable ? m_Renderables.erase(it) : std::next(it);
}

void RenderManager::InvokeOnRenderObject()
{
    if (m_OnRenderObjects.empty())
        return;
    BehaviourList pending;
    pending.splice_back(m_OnRenderObjects);
    while (!pending.empty())
    {
        BehaviourListNode& node = pending.front();
        // Relinked before the call, so a behaviour that unlinks itself inside it stays out, and
        // one added meanwhile lands in the member list and waits for the next invocation.
        m_OnRenderObjects.push_back(node);
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(node.GetOwner());
        behaviour->CallOnRenderObject();
    }
}

RenderManager* RenderManagerInstance()
{
    return static_cast<RenderManager*>(GetGameManager(ManagerContext_RenderManager));
}

RenderManager& GetRenderManager()
{
    return *RenderManagerInstance();
}

Rectf GetRenderWindowRect()
{
    if (RenderManager* manager = RenderManagerInstance())
        return manager->GetWindowRect();
    // Without a manager the full screen size serves, and without a screen manager a default
    // rectangle.
    ScreenManager* screen = ScreenManagerPointer();
    if (screen == nullptr)
        return Rectf();
    return Rectf(0.0f, 0.0f, static_cast<float>(screen->GetWidth()), static_cast<float>(screen->GetHeight()));
}

Camera* GetCurrentCamera()
{
    RenderManager* manager = RenderManagerInstance();
    return manager != nullptr ? manager->GetCurrentCamera() : nullptr;
}
