// The camera's road from the render manager to its drawn frame: the cull with its script message,
// then the render, which sets up the device for the camera (render target, viewport, matrices,
// built-in values), clears its area, draws its visible nodes and sends the script messages around
// drawing; and a script's render of one camera, which puts the device state back afterwards.

#include "Runtime/Camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "External/vorsel/Library/Pass.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/CameraCulling.h"
#include "Runtime/Camera/CameraOverlays.h"
#include "Runtime/Camera/CameraRenderState.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

namespace
{
CameraOverlays* gOverlays = nullptr;

void SendCameraMessage(Camera& camera, const MessageDescriptor& message)
{
    MessageData data;
    if (Tarnu::GameObject* gameObject = camera.GetGameObject())
        gameObject->SendMessageToComponents(message, data);
}

// A name the lookup does not find is skipped silently, so a misspelt name leaves the old value in
// place and does not overwrite slot 0.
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

// SetCameraShaderProps divides by the result, so zero must not get through: a frame time of 0
// becomes 0.005, whose inverse is 200. The longest time, 0.2, gives 5.
float ClampFrameTime(float seconds)
{
    return std::clamp(seconds, 0.005f, 0.2f);
}

int QualityAntiAliasing()
{
    QualitySettings* quality = QualitySettingsInstance();
    return quality != nullptr ? quality->GetCurrentLevel().antiAliasing : 0;
}

// The device targets cleared for the clear flags; 0 for "nothing".
uint32_t ClearTargetsFor(int clearFlags, bool hasSkybox)
{
    switch (clearFlags)
    {
    // With a skybox the colour is left alone, since the sky is drawn over it. When no skybox
    // material is found, the colour is cleared as well and the background colour shows.
    case Camera::kClearSkybox: return hasSkybox ? kGfxClearDepth | kGfxClearStencil : kGfxClearAll;
    case Camera::kClearDepthOnly: return kGfxClearDepth | kGfxClearStencil;
    case Camera::kClearNothing: return 0;
    default: return kGfxClearAll;
    }
}

// One sRGB channel as a linear value (values of 1 and more take the plain power).
float GammaToLinear(float c)
{
    // The linear piece and the curve meet near 0.04045, where both give about 0.0031. An input of
    // 0.5 takes the middle branch: (0.555 / 1.055) to the power 2.4 is about 0.214.
    if (c <= 0.04045f)
        return c / 12.92f;
    if (c < 1.0f)
        return std::pow((c + 0.055f) / 1.055f, 2.4f);
    return std::pow(c, 2.4f);
}
}

void SetCameraOverlays(CameraOverlays* overlays)
{
    gOverlays = overlays;
}

CameraOverlays* GetCameraOverlays()
{
    return gOverlays;
}

void CameraClear(int clearFlags, const Rectf& rect, const ColorRGBAf& color, bool skyboxPresent)
{
    const uint32_t targets = ClearTargetsFor(clearFlags, skyboxPresent);
    if (targets == 0 || !HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    // Rounding comes before the flip, as it does for the viewport in SetupRender, so the cleared
    // area and the viewport land on the same pixels.
    RectInt area = FlipViewportForDevice(device, RoundRectToInt(rect));
    // The scissor keeps the clear inside this camera's area; without it, the pictures of other
    // cameras on the same target would be wiped. It is switched off at the end so that it does not
    // cut later draws.
    device.ApplyScissorRect(area.x, area.y, area.width, area.height);
    // The clear counts towards the frame's timed statistics (already counted inside a timing).
    const bool timed = !device.GetFrameStats().IsTiming();
    if (timed)
        device.BeginStatisticsTiming();
    device.ClearTargets(targets, color, 1.0f, 0);
    if (timed)
        device.EndStatisticsTiming();
    device.DisableScissorRect();
}

void Camera::Cull()
{
    CustomCull(*this, false, m_OcclusionCulling);
}

// The view, mask and distances come from parameterCamera, while the script message, the enabled
// test and the resulting visible nodes belong to this camera.
void Camera::CustomCull(Camera& parameterCamera, bool standalone, bool useOcclusion)
{
    m_Culler.Flush();
    if (!IsValidToRender())
        return;
    SetRenderNesting(true);
    // Sent before the parameters are computed, so that what a script changes on the camera in this
    // message counts for this cull. The active and enabled tests below also see the script's
    // changes.
    SendCameraMessage(*this, kOnPreCull);
    CullingParameters parameters;
    CalculateCullingParameters(parameterCamera, parameters, useOcclusion);
    Tarnu::GameObject* gameObject = GetGameObject();
    const bool active = gameObject != nullptr && gameObject->IsActiveInHierarchy();
    // A standalone cull ignores the active and enabled state, which lets StandaloneRender draw a
    // disabled camera.
    if (standalone || (active && GetEnabled()))
        m_Culler.Cull(parameters, &m_IntermediateRenderers, m_VisibleNodes);
    SetRenderNesting(false);
}

// Draws the nodes that the last cull left in m_VisibleNodes and does no culling itself, so Cull or
// CustomCull has to run first.
void Camera::Render(uint32_t flags, Shader* replacement, const std::string& replacementTag)
{
    if (!IsValidToRender())
        return;
    // Scripts run during the render through the messages and could ask for this same camera again.
    // Such a nested call is refused, because it would replace the targets and textures that the
    // outer one is still using.
    if (m_IsRendering)
    {
        LogWarningString("Attempting to render from a camera that is currently rendering. Create a copy of the camera "
                         "(Camear.CopyFrom) if you wish to do this.",
                         __LINE__, GetInstanceID());
        return;
    }
    m_IsRendering = true;
    const bool replacementPassed = replacement != nullptr;
    // A shader passed in wins over the one stored on the camera. Either of them drops the flares
    // and the render-object callbacks, but only a passed one also drops the pre-render and
    // post-render messages and the GUI layer.
    Shader* effective = replacementPassed ? replacement : m_ReplacementShader.Resolve();
    const std::string& tag = replacementPassed ? replacementTag : m_ReplacementTag;
    SetRenderNesting(true);

    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    const Vector3f position = transform != nullptr ? transform->GetWorldPosition() : Vector3f::zero;
    const float invDeltaTime = TimeManagerInstance() != nullptr ? GetTimeManager().GetInvDeltaTime() : 1.0f;
    // The distance moved since the last render times the inverse frame time: 0.5 units at 50
    // frames per second give 25 units per second. A second render from the same place measures
    // zero.
    m_Velocity = (position - m_LastPosition) * invDeltaTime;
    m_LastPosition = position;

    RenderManager* manager = RenderManagerInstance();
    if (manager != nullptr)
        manager->SetCurrentCamera(this);
    // Has to come before SetupRender: drawing the depth textures activates other targets, and the
    // scene's own target and matrices are set up after that.
    UpdateDepthTextures();
    SetupRender(flags | kRenderFlagPrepareImageFilters);
    DoRender(nullptr, replacementPassed, effective, tag);

    const bool drawsOverlays = (flags & kRenderFlagExplicit) != 0 || GetEnabled();
    // RenderFlaresAndOnRenderObject, without a replacement shader.
    if (drawsOverlays && effective == nullptr)
    {
        if (gOverlays != nullptr)
            gOverlays->RenderLensFlares(*this);
        if (manager != nullptr)
            manager->InvokeOnRenderObject();
    }
    // Runs after the flares and the render-object callbacks, so their pixels pass through the
    // filters, and before the GUI layer, which is drawn on top of the filtered picture.
    if (drawsOverlays && HasCurrentGfxDevice())
        m_RenderLoop->ImageFiltersStage(m_TargetTexture.Resolve(), kImageFilterStageFinal);
    m_CurrentTargetTexture = m_TargetTexture.Resolve();
    m_IsRendering = false;
    if (drawsOverlays && !replacementPassed && gOverlays != nullptr)
        gOverlays->RenderGUILayer(*this);

    SetRenderNesting(false);
    // What was made for this one render is given up last, because the filters and overlays above
    // may still read the depth and grabbed textures.
    ClearIntermediateRenderers(m_IntermediateRenderers);
    Vorsel::ReleaseGrabPassTextures();
    ReleaseDepthTextures();
    m_RenderLoop->imageFilters.ReleaseTextures();
}

void Camera::StandaloneRender(uint32_t flags, Shader* replacement, const std::string& replacementTag)
{
    PrepareSceneForCulling();
    // The state is saved before the current camera is replaced below, and only when it is going to
    // be put back after the render.
    const bool restore = (flags & kRenderFlagDontRestoreState) == 0 && HasCurrentGfxDevice();
    CameraRenderState state;
    if (restore)
        SaveCameraRenderState(state);
    if (RenderManager* manager = RenderManagerInstance())
        manager->SetCurrentCamera(this);
    // An implicit aspect is refreshed before the cull, because the frustum planes come from a
    // matrix that depends on it.
    if (m_ImplicitAspect)
        ResetAspect();
    CustomCull(*this, true, m_OcclusionCulling);
    if (!HasCurrentGfxDevice())
        return;
    GfxDeviceFrameScope frame;
    if (!frame.IsOK())
        return;
    Render(flags | kRenderFlagExplicit, replacement, replacementTag);
    if (restore)
        RestoreCameraRenderState(state);
}

bool Camera::CalculateUsingHDR() const
{
    if (!m_HDR || !HasCurrentGfxDevice())
        return false;
    const int format = CurrentGfxDevice().ResolveDefaultHDRFormat();
    // The range test comes first because format indexes the capability table; a negative value
    // would read in front of it.
    const bool supported = format >= 0 && format < kRenderTextureFormatCount && gGraphicsCaps.supportedRenderTextureFormats[format];
    return supported && QualityAntiAliasing() == 0;
}

void Camera::SetupRender(uint32_t flags)
{
    // Decided before Prepare, which needs to know whether the filter textures are to hold HDR
    // colours.
    m_HDRActive = CalculateUsingHDR();
    // With image filters the scene is drawn into their first texture.
    const bool opaqueStage = UsesOpaqueImageFilters();
    if ((flags & kRenderFlagPrepareImageFilters) != 0)
        m_RenderLoop->imageFilters.Prepare(opaqueStage, m_HDRActive);
    // The target is chosen in order: the filters' first texture, then the camera's target texture.
    // If both are missing, or the camera must draw to the back buffer, it stays null and the
    // surface handles below are used.
    m_CurrentTargetTexture = nullptr;
    if (!MustRenderToBackbuffer(opaqueStage))
    {
        m_CurrentTargetTexture = m_RenderLoop->imageFilters.GetFirstTarget();
        if (m_CurrentTargetTexture == nullptr)
            m_CurrentTargetTexture = m_TargetTexture.Resolve();
    }
    const RectInt pixelViewport = RoundRectToInt(GetScreenViewportRect(false));
    if (RenderManager* manager = RenderManagerInstance())
        manager->SetCurrentViewport(pixelViewport);
    if (!HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    // Without this flag the target and viewport stay as they are, and just the matrices and shader
    // values are loaded. RenderDepthTexture depends on that: it activates its own texture and then
    // calls this with 0.
    if ((flags & kRenderFlagSetTarget) != 0)
    {
        RenderTexture* target = RenderTexture::SurfacesOrCreate(m_CurrentTargetTexture);
        RenderSurfaceHandle color = m_TargetColorSurface, depth = m_TargetDepthSurface;
        RenderTexture* texture = m_TargetBuffersTexture;
        if (target != nullptr)
        {
            color = target->GetColorSurfaceHandle();
            depth = target->GetDepthSurfaceHandle();
            texture = target;
        }
        int width = 0, height = 0;
        // A target with depth alone has no valid colour surface, so its size is read from the
        // depth surface.
        device.GetRenderSurfaceSize(color.IsValid() ? color : depth, width, height);
        ApplyRenderTargets(1, &color, depth, texture, width, height, 0, 0);
        const RectInt viewport = target != nullptr ? RoundRectToInt(GetRenderRectangle()) : pixelViewport;
        const RectInt flipped = FlipViewportForDevice(device, viewport);
        device.ApplyViewport(flipped.x, flipped.y, flipped.width, flipped.height);
    }
    device.LoadProjectionMatrix(GetProjectionMatrix());
    device.LoadViewMatrix(GetWorldToCameraMatrix());
    SetCameraShaderProps();
}

void Camera::DoRender(CustomRenderFunction customRender, bool replacementPassed, Shader* replacement, const std::string& replacementTag)
{
    if (!IsValidToRender())
        return;
    if (!replacementPassed)
        SendCameraMessage(*this, kOnPreRender);
    const bool linear = ActiveColorSpace() == kLinearColorSpace;
    GfxDevice* device = HasCurrentGfxDevice() ? &CurrentGfxDevice() : nullptr;
    if (device != nullptr)
    {
        RenderTexture* active = device->GetActiveRenderTexture();
        // sRGB writing is on for the clear at most and is turned off right after it. A render
        // texture decides by its own setting, the back buffer by the colour space.
        device->SetSRGBWriteEnabled(active != nullptr ? active->GetSRGB() : linear);
    }
    ColorRGBAf background = m_BackGroundColor;
    // The device encodes what it writes to an sRGB target, so the colour is made linear first: 0.5
    // goes in as about 0.214 and is stored as 0.5 again. Alpha is not a colour and stays as it is.
    if (linear)
        background = ColorRGBAf(GammaToLinear(background.r), GammaToLinear(background.g), GammaToLinear(background.b), background.a);
    // Under a replacement shader the skybox counts as absent, so CameraClear also clears the
    // colour for the skybox flag.
    const bool skybox = replacement == nullptr && GetSkyboxMaterial() != nullptr;
    CameraClear(GetClearFlags(), GetRenderRectangle(), background, skybox);
    if (device != nullptr)
        device->SetSRGBWriteEnabled(false);

    // A custom function takes the place of the standard loop only; the clear before it and the
    // messages around it stay the same.
    if (customRender != nullptr)
        customRender(*this, *m_RenderLoop, m_VisibleNodes, replacement, replacementTag);
    else
        DoRenderLoop(*m_RenderLoop, CalculateRenderingPath(), m_VisibleNodes, false, replacement, replacementTag);
    if (!replacementPassed)
        SendCameraMessage(*this, kOnPostRender);
    if (device != nullptr)
        device->SetNormalizationAndMirror(kNormalizationDisabled, false);
}

int Camera::CalculateRenderingPath() const
{
    int path = m_RenderingPath;
    // A path of -1 defers to the player settings, or to forward when there are none.
    if (path == -1)
        path = PlayerSettingsInstance() != nullptr ? GetPlayerSettings().m_RenderingPath : kRenderPathForward;
    // The order of these tests matters, because a path can fall twice: -1 with pre-pass in the
    // player settings and shaderCaps below 20 goes from pre-pass to forward and then to vertex
    // lit.
    if (path == kRenderPathPrePass)
        path = kRenderPathForward;
    if (path == kRenderPathForward && (gGraphicsCaps.shaderCaps < 20 || !gGraphicsCaps.hasFragmentPrograms))
        path = kRenderPathVertexLit;
    return path;
}

Tarnu::Material* Camera::GetSkyboxMaterial() const
{
    if (Tarnu::GameObject* gameObject = const_cast<Camera*>(this)->GetGameObject())
    {
        Skybox* skybox = static_cast<Skybox*>(gameObject->FindComponentExact(ClassID_Skybox));
        // An enabled skybox on the camera's own object settles the matter: whatever material it
        // returns is used, and the scene's setting is not asked.
        if (skybox != nullptr && skybox->GetEnabled())
            return skybox->GetMaterial();
    }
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

// Needs a current device, which SetupRender has tested for before it calls this.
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
        // Taken from the transform without its scale and not from the view matrix that SetupRender
        // loads, so the two can differ when a script has set the view.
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
    // Each multiple of the time is wrapped at pi on its own, which keeps the values small however
    // long the program runs. At t = 10 the first is about 0.575 and the second, from 20, about
    // 1.150.
    SetVector(params, "_PiTime", Vector4f(std::fmod(t, pi), std::fmod(2.0f * t, pi), std::fmod(3.0f * t, pi), std::fmod(4.0f * t, pi)));
    const float dt = ClampFrameTime(time != nullptr ? time->GetDeltaTime() : 0.0f);
    const float sdt = ClampFrameTime(time != nullptr ? time->GetSmoothDeltaTime() : 0.0f);
    SetVector(params, "tarnu_DeltaTime", Vector4f(dt, 1.0f / dt, sdt, 1.0f / sdt));

    const float zNear = GetProjectionNear(), zFar = GetProjectionFar();
    // The first component carries the sign by which shaders can undo the vertical flip of
    // offscreen projections.
    SetVector(params, "_ProjectionParams", Vector4f(device.GetOffscreenProjectionFlip() ? -1.0f : 1.0f, zNear, zFar, 1.0f / zFar));
    const Rectf screen = GetScreenViewportRect(true);
    // The last two components are 1 plus the size of a pixel as a fraction of the screen: a width
    // of 800 gives 1.00125.
    SetVector(params, "_ScreenParams", Vector4f(screen.width, screen.height, 1.0f + 1.0f / screen.width, 1.0f + 1.0f / screen.height));
    const float ratio = zFar / zNear;
    // For turning a depth value d back into a distance. With near 0.5 and far 100 the vector is
    // (-199, 200, -1.99, 2), and 1 / (-1.99 * d + 2) gives 0.5 for d = 0 and 100 for d = 1.
    SetVector(params, "_ZBufferParams", Vector4f(1.0f - ratio, ratio, (1.0f - ratio) / zFar, ratio / zFar));
    // 0.5260664 is (0.5 + 0.055) / 1.055, so the power gives the linear value of sRGB mid-grey,
    // about 0.214. The fourth component stays 0.5 in both colour spaces.
    const float grey = ActiveColorSpace() == kLinearColorSpace ? std::pow(0.5260664f, 2.4f) : 0.5f;
    SetVector(params, "tarnu_ColorSpaceGrey", Vector4f(grey, grey, grey, 0.5f));
}
