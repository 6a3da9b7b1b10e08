// The camera's road from the render manager to its drawn frame: the cull with its script message,
// then the render, which sets up the device for the camera (pixel viewport, viewport, matrices),
// clears its area and sends the script messages around drawing.

#include "Runtime/Camera/Camera.h"

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/CameraCulling.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

namespace
{
void SendCameraMessage(Camera& camera, const MessageDescriptor& message)
{
    MessageData data;
    if (Tarnu::GameObject* gameObject = camera.GetGameObject())
        gameObject->SendMessageToComponents(message, data);
}

// The device targets cleared for the clear flags; 0 for "nothing".
uint32_t ClearTargetsFor(int clearFlags, bool hasSkybox)
{
    switch (clearFlags)
    {
    case Camera::kClearSkybox: return hasSkybox ? kGfxClearDepth | kGfxClearStencil : kGfxClearAll;
    case Camera::kClearDepthOnly: return kGfxClearDepth | kGfxClearStencil;
    case Camera::kClearNothing: return 0;
    default: return kGfxClearAll;
    }
}
}

void Camera::Cull()
{
    CustomCull(*this, false, m_OcclusionCulling);
}

void Camera::CustomCull(Camera& parameterCamera, bool standalone, bool useOcclusion)
{
    m_Culler.Flush();
    if (!IsValidToRender())
        return;
    SetRenderNesting(true);
    SendCameraMessage(*this, kOnPreCull);
    CullingParameters parameters;
    CalculateCullingParameters(parameterCamera, parameters, useOcclusion);
    Tarnu::GameObject* gameObject = GetGameObject();
    const bool active = gameObject != nullptr && gameObject->IsActiveInHierarchy();
    if (standalone || (active && GetEnabled()))
        m_Culler.Cull(parameters, &m_IntermediateRenderers, m_VisibleNodes);
    SetRenderNesting(false);
}

void Camera::Render(uint32_t flags)
{
    if (!IsValidToRender())
        return;
    if (m_IsRendering)
    {
        LogWarningString("Attempting to render from a camera that is currently rendering. Create a copy of the camera "
                         "(Camear.CopyFrom) if you wish to do this.",
                         __LINE__, GetInstanceID());
        return;
    }
    m_IsRendering = true;
    SetRenderNesting(true);

    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    const Vector3f position = transform != nullptr ? transform->GetWorldPosition() : Vector3f::zero;
    const float invDeltaTime = TimeManagerInstance() != nullptr ? GetTimeManager().GetInvDeltaTime() : 1.0f;
    m_Velocity = (position - m_LastPosition) * invDeltaTime;
    m_LastPosition = position;

    RenderManager* manager = RenderManagerInstance();
    if (manager != nullptr)
    {
        manager->SetCurrentCamera(this);
        manager->SetCurrentViewport(RoundRectToInt(GetScreenViewportRect(false)));
    }
    const bool drawsDevice = HasCurrentGfxDevice();
    if (drawsDevice)
    {
        GfxDevice& device = CurrentGfxDevice();
        if ((flags & kRenderFlagSetTarget) != 0)
        {
            RectInt viewport = FlipViewportForDevice(device, RoundRectToInt(GetRenderRectangle()));
            device.ApplyViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        }
        device.LoadProjectionMatrix(GetProjectionMatrix());
        device.LoadViewMatrix(GetWorldToCameraMatrix());
    }

    SendCameraMessage(*this, kOnPreRender);
    if (drawsDevice)
    {
        if (uint32_t targets = ClearTargetsFor(GetClearFlags(), GetSkyboxMaterial() != nullptr))
        {
            GfxDevice& device = CurrentGfxDevice();
            RectInt area = FlipViewportForDevice(device, RoundRectToInt(GetRenderRectangle()));
            device.ApplyScissorRect(area.x, area.y, area.width, area.height);
            device.ClearTargets(targets, m_BackGroundColor, 1.0f, 0);
            device.DisableScissorRect();
        }
    }
    DoRenderLoop(*m_RenderLoop, CalculateRenderingPath(), m_VisibleNodes, false, nullptr, std::string());
    SendCameraMessage(*this, kOnPostRender);

    if (((flags & kRenderFlagExplicit) != 0 || GetEnabled()) && manager != nullptr)
        manager->InvokeOnRenderObject();
    m_IsRendering = false;
    SetRenderNesting(false);
    ClearIntermediateRenderers(m_IntermediateRenderers);
}

int Camera::CalculateRenderingPath() const
{
    int path = m_RenderingPath;
    if (path == -1)
        path = PlayerSettingsInstance() != nullptr ? GetPlayerSettings().m_RenderingPath : kRenderPathForward;
    if (path == kRenderPathPrePass)
        path = kRenderPathForward;
    if (path == kRenderPathForward && (gGraphicsCaps.shaderCaps < 20 || !gGraphicsCaps.hasFragmentPrograms))
        path = kRenderPathVertexLit;
    return path;
}

Tarnu::Material* Camera::GetSkyboxMaterial() const
{
    RenderSettings* settings = GetRenderSettings();
    return settings != nullptr ? PPtr<Tarnu::Material>(settings->GetSkyboxMaterialInstanceID()).Resolve() : nullptr;
}

void Camera::RenderSkybox()
{
    if (GetClearFlags() != kClearSkybox)
        return;
    if (Tarnu::Material* material = GetSkyboxMaterial())
        DrawSkybox(material, *this);
}
