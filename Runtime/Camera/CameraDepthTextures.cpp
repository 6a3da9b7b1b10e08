// The depth and depth-normals textures a camera draws before its scene when its depth texture
// mode asks for them: temporary screen-sized textures drawn with the built-in depth shaders through
// the replacement-shader loop and published as global textures until the camera's render ends.

#include "Runtime/Camera/Camera.h"

#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/ReplacementRenderLoop.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Shaders/FastPropertyName.h"

namespace
{
// The built-in shader of that name when it has code this device can run.
Shader* FindUsableShader(const char* name)
{
    ScriptMapper* mapper = GetScriptMapper();
    Shader* shader = mapper != nullptr ? mapper->FindShader(name) : nullptr;
    return shader != nullptr && shader->HasUsableCode() ? shader : nullptr;
}

void ReleaseTemporary(RenderTexture*& texture)
{
    if (texture == nullptr)
        return;
    if (TempRenderTexturePool* pool = GetTempRenderTexturePool())
        pool->Release(texture);
    texture = nullptr;
}
}

void Camera::UpdateDepthTextures()
{
    const int softParticles = ShaderKeywords::LookupOrAdd("SOFTPARTICLES_ON");
    CurrentShaderKeywords.Disable(softParticles);
    // The deferred path never runs here, so the mode's bits stand as they are.
    const int mode = m_DepthTextureMode & (kDepthTexture | kDepthNormalsTexture);
    QualitySettings* quality = QualitySettingsInstance();
    const bool soft = quality != nullptr && quality->GetCurrentLevel().softParticles;
    if (mode == 0 || gGraphicsCaps.shaderCaps < 20 || !gGraphicsCaps.supportedRenderTextureFormats[kRTFormatDepth])
        return;
    if (soft && (mode & kDepthTexture) != 0)
        CurrentShaderKeywords.Enable(softParticles);
    if (!IsValidToRender())
        return;
    // FindDepthTextureShader and FindDepthNormalsTextureShader: the usable hidden shaders by name.
    if ((mode & kDepthTexture) != 0)
        RenderDepthTexture(m_DepthTexture, kRTFormatDepth, FindUsableShader("Hidden/Camera-DepthTexture"), ColorRGBAf(1, 1, 1, 1),
                           "_CameraDepthTexture");
    if ((mode & kDepthNormalsTexture) != 0)
        RenderDepthTexture(m_DepthNormalsTexture, kRTFormatARGB32, FindUsableShader("Hidden/Camera-DepthNormalTexture"),
                           ColorRGBAf(0.5f, 0.5f, 1, 1), "_CameraDepthNormalsTexture");
    // The OpenGL ES devices lose the camera's target to the depth texture's.
    if (HasCurrentGfxDevice() && (m_DepthTexture != nullptr || m_DepthNormalsTexture != nullptr))
        ActivateRenderTexture(m_CurrentTargetTexture, 0, 0);
}

void Camera::RenderDepthTexture(RenderTexture*& slot, int format, Shader* shader, const ColorRGBAf& clearColor, const char* name)
{
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (shader == nullptr || pool == nullptr || !HasCurrentGfxDevice())
        return;
    ReleaseTemporary(slot);
    slot = pool->Acquire(-1, -1, kDepthFormat24, format, 0, kTempReadWriteDefault);
    if (slot == nullptr)
        return;
    ActivateRenderTexture(slot, 0, 0);
    GfxDevice& device = CurrentGfxDevice();
    device.ClearTargets(kGfxClearAll, clearColor, 1.0f, 0);
    SetupRender(0);
    SetRenderNesting(true);
    RenderWithReplacementShader(m_VisibleNodes, *shader, "RenderType");
    SetRenderNesting(false);
    device.SetNormalizationAndMirror(kNormalizationDisabled, false);
    SetGlobalTextureProperty(slot, FastPropertyName(name).index);
}

void Camera::ReleaseDepthTextures()
{
    ReleaseTemporary(m_DepthTexture);
    ReleaseTemporary(m_DepthNormalsTexture);
}
