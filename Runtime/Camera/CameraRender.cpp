// The camera's road from the render manager to its drawn frame: the cull with its script message,
// then the render, which sets up the device for the camera (pixel viewport, viewport, matrices),
// clears its area and sends the script messages around drawing.

#include "Runtime/Camera/Camera.h"

#include <algorithm>
#include <cmath>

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
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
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
void SetVector(BuiltinShaderParamValues& params, const char* name, const Vector4f& value)
{
    int index = 0;
    if (LookupBuiltinVectorParam(name, index))
        params.SetVectorParam(index, value);
}

void SetMatrix(BuiltinShaderParamValues& params, const char* name, const Matrix4x4f& value)
{
    int index = 0;
    if (LookupBuiltinMatrixParam(name, index))
        params.SetMatrixParam(index, value);
}

float ClampFrameTime(float seconds)
{
    return std::clamp(seconds, 0.005f, 0.2f);
}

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
    // With image filters the scene is drawn into their first texture.
    const bool opaqueFilterStage = UsesOpaqueImageFilters();
    m_RenderLoop->imageFilters.Prepare(opaqueFilterStage, m_HDRActive);
    m_CurrentTargetTexture = MustRenderToBackbuffer(opaqueFilterStage) ? nullptr : m_RenderLoop->imageFilters.GetFirstTarget();
    if (m_CurrentTargetTexture == nullptr && !MustRenderToBackbuffer(opaqueFilterStage))
        m_CurrentTargetTexture = m_TargetTexture.Resolve();
    if (drawsDevice)
    {
        GfxDevice& device = CurrentGfxDevice();
        if ((flags & kRenderFlagSetTarget) != 0)
        {
            ActivateRenderTexture(m_CurrentTargetTexture, 0, 0);
            RectInt viewport = FlipViewportForDevice(device, RoundRectToInt(GetRenderRectangle()));
            device.ApplyViewport(viewport.x, viewport.y, viewport.width, viewport.height);
        }
        device.LoadProjectionMatrix(GetProjectionMatrix());
        device.LoadViewMatrix(GetWorldToCameraMatrix());
        SetCameraShaderProps();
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

    if ((flags & kRenderFlagExplicit) != 0 || GetEnabled())
    {
        if (manager != nullptr)
            manager->InvokeOnRenderObject();
        if (drawsDevice)
            m_RenderLoop->ImageFiltersStage(m_TargetTexture.Resolve(), kImageFilterStageFinal);
    }
    m_CurrentTargetTexture = m_TargetTexture.Resolve();
    m_IsRendering = false;
    SetRenderNesting(false);
    ClearIntermediateRenderers(m_IntermediateRenderers);
    m_RenderLoop->imageFilters.ReleaseTextures();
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

void Camera::SetCameraShaderProps()
{
    GfxDevice& device = CurrentGfxDevice();
    BuiltinShaderParamValues& params = device.GetBuiltinParamValues();
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    Matrix4x4f worldToCamera, cameraToWorld;
    worldToCamera.MakeIdentity();
    cameraToWorld.MakeIdentity();
    Vector3f position = Vector3f::zero;
    if (transform != nullptr)
    {
        position = transform->GetWorldPosition();
        worldToCamera = transform->GetWorldToLocalMatrixNoScale();
        cameraToWorld = transform->GetLocalToWorldMatrixNoScale();
    }
    SetVector(params, "_WorldSpaceCameraPos", Vector4f(position, 0.0f));
    SetMatrix(params, "_WorldToCamera", worldToCamera);
    SetMatrix(params, "_CameraToWorld", cameraToWorld);
    Matrix4x4f reflection = cameraToWorld;
    reflection.Scale(Vector3f(1.0f, -1.0f, 1.0f));
    if (Vorsel::PropertySheet* globals = GlobalPropertySheet())
        globals->SetMatrixArray(FastPropertyName("_Reflection"), 16, reflection.m_Data);
    UpdateCameraWorldClipPlanes();

    TimeManager* time = TimeManagerInstance();
    const float t = time != nullptr ? float(time->GetCurTime()) : 0.0f;
    const float pi = 3.14159265f;
    SetVector(params, "_Time", Vector4f(t / 20.0f, t, 2.0f * t, 3.0f * t));
    SetVector(params, "_SinTime", Vector4f(std::sin(t / 8.0f), std::sin(t / 4.0f), std::sin(t / 2.0f), std::sin(t)));
    SetVector(params, "_CosTime", Vector4f(std::cos(t / 8.0f), std::cos(t / 4.0f), std::cos(t / 2.0f), std::cos(t)));
    SetVector(params, "_PiTime", Vector4f(std::fmod(t, pi), std::fmod(2.0f * t, pi), std::fmod(3.0f * t, pi), std::fmod(4.0f * t, pi)));
    const float dt = ClampFrameTime(time != nullptr ? time->GetDeltaTime() : 0.0f);
    const float sdt = ClampFrameTime(time != nullptr ? time->GetSmoothDeltaTime() : 0.0f);
    SetVector(params, "tarnu_DeltaTime", Vector4f(dt, 1.0f / dt, sdt, 1.0f / sdt));

    const float zNear = GetProjectionNear(), zFar = GetProjectionFar();
    SetVector(params, "_ProjectionParams", Vector4f(device.GetOffscreenProjectionFlip() ? -1.0f : 1.0f, zNear, zFar, 1.0f / zFar));
    const Rectf screen = GetScreenViewportRect(true);
    SetVector(params, "_ScreenParams", Vector4f(screen.width, screen.height, 1.0f + 1.0f / screen.width, 1.0f + 1.0f / screen.height));
    const float ratio = zFar / zNear;
    SetVector(params, "_ZBufferParams", Vector4f(1.0f - ratio, ratio, (1.0f - ratio) / zFar, ratio / zFar));
    const float grey = ActiveColorSpace() == kLinearColorSpace ? std::pow(0.5260664f, 2.4f) : 0.5f;
    SetVector(params, "tarnu_ColorSpaceGrey", Vector4f(grey, grey, grey, 0.5f));
}
