// The forward loop's shadows: the receivers collected while the passes are built, the shadow maps
// of the main light and the additive lights, the screen-space collection of a directional light's
// shadows and the receiver parameters set before a shadowed draw.

#include "Runtime/Camera/ForwardRenderLoop.h"

#include <algorithm>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/SubShader.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/Camera/ScreenShadowBlur.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
// A name without a built-in slot is silently ignored, and index is used just when the lookup
// succeeded.
void SetVector(const char* name, const Vector4f& value)
{
    int index = -1;
    if (LookupBuiltinVectorParam(name, index))
        CurrentGfxDevice().GetBuiltinParamValues().SetVectorParam(index, value);
}

// Does nothing for a null texture or without a pool, so callers can pass the result of a failed
// step unchecked.
void ReleaseTemporary(RenderTexture* texture)
{
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (texture != nullptr && pool != nullptr)
        pool->Release(texture);
}

// Two opposite corners are enough for an axis-aligned box: centre (1, 0, 0) with extent (2, 1, 1)
// adds (-1, -1, -1) and (3, 1, 1).
void GrowBounds(MinMaxBox& box, const AABB& bounds)
{
    box.Encapsulate(bounds.GetCenter() - bounds.GetExtent());
    box.Encapsulate(bounds.GetCenter() + bounds.GetExtent());
}

// Gives flat receivers some thickness: a ground plane spanning 0 to 0 in y becomes -0.01 to 0.01.
MinMaxBox Inflated(const MinMaxBox& box)
{
    const Vector3f margin(0.01f, 0.01f, 0.01f);
    return MinMaxBox(box.GetMin() - margin, box.GetMax() + margin);
}
} // namespace

void SetupShadowReceiverParams(Light& light, RenderTexture* shadowTexture, const Matrix4x4f& shadowMatrix, bool zeroFade)
{
    GfxDevice& device = CurrentGfxDevice();
    device.GetBuiltinParamValues().SetMatrixParam(kShaderMatWorldToShadow, shadowMatrix);
    SetGlobalTextureProperty(shadowTexture, FastPropertyName("_ShadowMapTexture").index);
    if (light.GetType() == kLightPoint)
    {
        const Vector3f& position = light.GetWorldPosition();
        // The reciprocal range lets a shader scale a distance by multiplying: range 10 is stored
        // as 0.1, so a point 5 away gives 0.5. The range must not be zero.
        SetVector("_LightPositionRange", Vector4f(position.x, position.y, position.z, 1.0f / light.GetRange()));
    }
    Vector4f fade, fadeCenter;
    Camera* camera = GetCurrentCamera();
    // Without a current camera, or when the calculation returns false, the three fade vectors keep
    // their earlier values.
    if (camera != nullptr && CalculateShadowFadeParams(*camera, light.GetShadows().m_Strength, fade, fadeCenter))
    {
        SetVector("tarnu_LightmapFade", fade);
        SetVector("_LightShadowData", zeroFade ? Vector4f(fade.x, fade.y, 0.0f, 0.0f) : fade);
        SetVector("tarnu_ShadowFadeCenterAndType", fadeCenter);
    }
    // Half a texel of this texture: a width of 1024 gives 0.5 / 1024, about 0.00049. The four
    // offsets are its sign combinations, and without a texture they are all zero.
    const float h = shadowTexture != nullptr ? 0.5f / float(shadowTexture->GetWidth()) : 0.0f;
    const float v = shadowTexture != nullptr ? 0.5f / float(shadowTexture->GetHeight()) : 0.0f;
    SetVector("_ShadowOffsets0", Vector4f(-h, -v, 0, 0));
    SetVector("_ShadowOffsets1", Vector4f(h, -v, 0, 0));
    SetVector("_ShadowOffsets2", Vector4f(-h, v, 0, 0));
    SetVector("_ShadowOffsets3", Vector4f(h, v, 0, 0));
}

// The pointer leads into m_ShadowedLights and must not be held while AddReceiver may still append
// to it.
const ForwardRenderLoop::ShadowedLight* ForwardRenderLoop::ShadowedLightOf(const Light* light) const
{
    for (const ShadowedLight& shadowed : m_ShadowedLights)
    {
        if (shadowed.light == light)
            return &shadowed;
    }
    return nullptr;
}

void ForwardRenderLoop::AddReceiver(int entryIndex, const ObjectLightingBlock& block, const Vorsel::SubShader& passes)
{
    const RenderQueueEntry& entry = (*m_Entries)[entryIndex];
    const AABB& bounds = entry.node->transform.worldAABB;
    const ShadowCullData& cull = m_Loop->shadowCullData;
    if (!IsInShadowRange(cull, bounds))
        return;
    // Recorded before the receive test because CollectScreenShadows draws this whole list,
    // non-receivers included. The light bounds below grow by real receivers alone.
    m_Receivers.push_back(entryIndex);
    if (!entry.node->renderer->GetReceiveShadows())
        return;
    Light* main = block.mainLight;
    if (main != nullptr && main->GetShadows().m_Type != kLightShadowsNone)
    {
        // The first shadowed main light found takes the single main slot. Objects with another
        // main light don't enlarge its bounds.
        if (m_MainShadowLight == nullptr)
            m_MainShadowLight = main;
        if (main == m_MainShadowLight)
            GrowBounds(m_MainReceiverBounds, bounds);
    }
    // If the subshader's additive pass doesn't use shadows, this object gives no reason to render
    // maps for its additive lights.
    if (!passes.forwardAddUsesShadows)
        return;
    for (int i = 0; i < block.additiveCount; ++i)
    {
        Light* light = block.AdditiveLights()[i];
        if (light->GetShadows().m_Type == kLightShadowsNone)
            continue;
        if (ShadowedLight* shadowed = const_cast<ShadowedLight*>(ShadowedLightOf(light)))
        {
            GrowBounds(shadowed->bounds, bounds);
            continue;
        }
        // A light whose nearest point lies beyond the shadow distance casts nothing visible.
        if (light->GetType() != kLightDirectional &&
            Dot(light->GetWorldPosition(), cull.viewDir) - cull.cameraDepthOffset - light->GetRange() > cull.shadowDistance)
            continue;
        // The texture stays null until RenderShadows fills it in.
        ShadowedLight added = {Matrix4x4f(), MinMaxBox(), light, nullptr};
        GrowBounds(added.bounds, bounds);
        m_ShadowedLights.push_back(added);
    }
}

bool ForwardRenderLoop::RenderShadows(bool softAllowed)
{
    m_ShadowData.cullData = m_Loop->shadowCullData;
    // Read before the maps are made: a failed main map clears m_MainShadowLight below, yet the
    // camera's target must still be set again.
    const bool active = m_MainShadowLight != nullptr || !m_ShadowedLights.empty();
    if (m_MainShadowLight != nullptr)
    {
        m_MainShadow = RenderLightShadow(*m_MainShadowLight, Inflated(m_MainReceiverBounds), softAllowed, DualLightmapsUsedInForward(),
                                         m_MainShadowMatrix);
        // Clearing the light as well keeps ApplyFreshPass from matching any object to a map that
        // doesn't exist.
        if (m_MainShadow == nullptr)
            m_MainShadowLight = nullptr;
    }
    // Each map is held until ReleaseShadows, so all shadowed lights have their textures at the
    // same time while the passes are drawn.
    for (ShadowedLight& shadowed : m_ShadowedLights)
        shadowed.texture = RenderLightShadow(*shadowed.light, Inflated(shadowed.bounds), softAllowed, false, shadowed.shadowMatrix);
    if (active)
    {
        // Map rendering and collection bind their own targets; this returns to the camera's before
        // the scene passes.
        m_Loop->camera.SetupRender(Camera::kRenderFlagSetTarget);
        SetNoShadowKeywords();
    }
    return active;
}

void ForwardRenderLoop::ReleaseShadows()
{
    ReleaseTemporary(m_MainShadow);
    // Cleared so that a further call can't release the same texture twice.
    m_MainShadow = nullptr;
    for (ShadowedLight& shadowed : m_ShadowedLights)
    {
        ReleaseTemporary(shadowed.texture);
        shadowed.texture = nullptr;
    }
}

// Returns the light's shadow map itself or, for a directional light on a device with collector
// passes, a screen-space texture made from it. The caller holds the result until ReleaseShadows;
// null means the light has no shadow this time.
RenderTexture* ForwardRenderLoop::RenderLightShadow(Light& light, const MinMaxBox& receivers, bool softAllowed, bool dualLightmaps,
                                                    Matrix4x4f& shadowMatrix)
{
    const int shadowType = light.GetShadows().m_Type;
    SetShadowKeywords(light.GetType(), shadowType, false, softAllowed);
    CurrentGfxDevice().LoadViewMatrix(m_Loop->worldToCamera);
    Matrix4x4f matrices[kMaxShadowCascades];
    RenderTexture* map = RenderShadowMap(m_ShadowData, receivers, !dualLightmaps, light, matrices);
    // Just the first matrix goes to the caller; the full set is needed for the collection alone.
    shadowMatrix = matrices[0];
    if (gGraphicsCaps.hasShadowCollectorPass && map != nullptr && light.GetType() == kLightDirectional)
    {
        // Set again after the map rendering so that the collector passes are applied with this
        // light's keywords. They stay on at return, and RenderShadows turns them off once all
        // lights are done.
        SetShadowKeywords(kLightDirectional, shadowType, false, softAllowed);
        return CollectScreenShadows(map, light, matrices, softAllowed, dualLightmaps);
    }
    SetNoShadowKeywords();
    return map;
}

// Takes over shadowMap and releases it on the failure path as well as after the draws, so the
// caller must not use it again.
RenderTexture* ForwardRenderLoop::CollectScreenShadows(RenderTexture* shadowMap, Light& light,
                                                       const Matrix4x4f matrices[kMaxShadowCascades], bool softAllowed,
                                                       bool dualLightmaps)
{
    const RenderQueueEntries& entries = *m_Entries;
    // Sorts indices and not entries, so each index still finds its entry and its m_ObjectData
    // record.
    std::sort(m_Receivers.begin(), m_Receivers.end(),
              [&](int a, int b) { return entries[a].sortDistance > entries[b].sortDistance; });
    Camera& camera = m_Loop->camera;
    GfxDevice& device = CurrentGfxDevice();
    RenderTexture* target = camera.GetTargetTexture();
    RenderSurfaceHandle borrowedDepth;
    if (target != nullptr && target->GetDepthFormat() != kDepthFormatNone && RenderTexture::SurfacesOrCreate(target) != nullptr)
        borrowedDepth = target->GetDepthSurfaceHandle();
    // A valid depth surface of the camera's target is shared; otherwise the temporary texture
    // brings its own depth buffer.
    const bool borrowed = borrowedDepth.IsValid();
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    RenderTexture* collected =
        pool != nullptr ? pool->Acquire(-1, -1, borrowed ? kDepthFormatNone : kDepthFormat24, kRTFormatARGB32, 0, kTempReadWriteLinear)
                        : nullptr;
    if (collected == nullptr || RenderTexture::SurfacesOrCreate(collected) == nullptr)
    {
        ReleaseTemporary(collected);
        ReleaseTemporary(shadowMap);
        return nullptr;
    }
    if (borrowed)
    {
        const RenderSurfaceHandle color = collected->GetColorSurfaceHandle();
        ApplyRenderTargets(1, &color, borrowedDepth, collected, collected->GetWidth(), collected->GetHeight(), 0, 0);
    }
    else
        ActivateRenderTexture(collected, 0, 0);
    // Borrowed depth belongs to the camera's target, so then just the colour is cleared. Pixels
    // that no receiver covers keep this white.
    device.ClearTargets(borrowed ? kGfxClearColor : kGfxClearAll, ColorRGBAf(1, 1, 1, 0), 1.0f, 0);

    // Leaves out the set-target flag that RenderShadows passes, as the collection texture bound
    // above has to stay the target.
    camera.SetupRender(0);
    SetupShadowReceiverParams(light, shadowMap, matrices[0], dualLightmaps);
    SetCascadeShaderParams(matrices, m_ShadowData.cascades.splitDistances, m_ShadowData.cascades.splitSpheres);
    light.SetupLightColorAndTexture(1.0f);
    device.LoadViewMatrix(m_Loop->worldToCamera);
    for (int index : m_Receivers)
    {
        const RenderQueueEntry& entry = entries[index];
        const ObjectRenderData& data = m_ObjectData[index];
        const Vorsel::IntShader* shader = entry.shader->GetIntShader();
        // The order of the tests matters: the shader and the index are checked before the
        // subshader array is read. Objects without a collector pass are left out.
        if (shader == nullptr || data.subShaderIndex < 0 || shader->subShaders[data.subShaderIndex]->shadowCollectorPass == nullptr)
            continue;
        BaseRenderer& renderer = *entry.node->renderer;
        SetObjectLODFadeAndScale(device, data.lodFade, data.invScale);
        ApplyCustomProperties(renderer, *entry.material, entry.shader, data.subShaderIndex);
        const VertexChannelBindings* channels = entry.material->ApplyShadowCollectorPass(entry.shader, data.subShaderIndex);
        if (channels == nullptr)
            continue;
        SetWorldMatrixAndType(*entry.node, entry.node->transform.transformType);
        renderer.Render(entry.subMeshIndex, *channels);
    }
    // Has to wait until the receivers are drawn, because their passes sample the map.
    ReleaseTemporary(shadowMap);
    const ShadowSettings& settings = light.GetShadows();
    // With soft shadows the caller gets the blur's result in place of the collected texture.
    if (settings.m_Type == kLightShadowsSoft && softAllowed)
        return BlurScreenShadows(collected, camera.GetFar(), settings.m_Softness, settings.m_SoftnessFade);
    return collected;
}
