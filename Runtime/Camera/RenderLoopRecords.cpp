#include "Runtime/Camera/RenderLoopRecords.h"

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/ShaderKeywords.h"

void QueuedRenderables::Begin(const RenderLoop& loop)
{
    const RenderManager* manager = RenderManagerInstance();
    m_Active = !loop.renderablesSuppressed && manager != nullptr;
    m_ReplacementActive = loop.replacementActive;
    m_RangeEnd = loop.queueEnd;
    if (!m_Active)
        return;
    const RenderManager::Renderables& renderables = manager->GetRenderables();
    m_Next = renderables.lower_bound(loop.queueStart);
    m_End = renderables.end();
}

void QueuedRenderables::CallUpTo(int queue)
{
    if (!m_Active)
        return;
    while (m_Next != m_End && m_Next->first <= queue && m_Next->first < m_RangeEnd)
    {
        // Advanced first: a renderable may unregister itself while it draws.
        Renderable* renderable = (m_Next++)->second;
        renderable->RenderRenderable(m_ReplacementActive);
    }
}

void QueuedRenderables::CallRemaining()
{
    CallUpTo(m_RangeEnd - 1);
}

bool VertexLitPassTypeDrawn(int passType, bool lightmapped, bool rgbm)
{
    switch (passType)
    {
    case kPassAlways:
        return true;
    case kPassVertex:
        return !lightmapped;
    case kPassVertexLM:
        return lightmapped && !rgbm;
    case kPassVertexLMRGBM:
        return lightmapped && rgbm;
    default:
        return false;
    }
}

bool RGBMLightmapsSupported()
{
    return gGraphicsCaps.maxTexUnits >= 3 && gGraphicsCaps.hasRGBMLightmaps;
}

bool SRGBWriteForCamera(const RenderLoop& loop, bool linear)
{
    if (!linear)
        return false;
    RenderTexture* target = loop.camera.GetTargetTexture().Resolve();
    return target == nullptr || target->GetSRGB();
}

void SetupObjectLightmaps(int lightmapIndex, const Vector4f& tilingOffset, bool vertexLit)
{
    if (const LightmapSettings* settings = GetLightmapSettings())
    {
        SetupLightmapsForObject(*settings, lightmapIndex, tilingOffset, vertexLit);
        return;
    }
    CurrentShaderKeywords.Enable(ShaderKeywords::kKeywordLightmapOff);
    CurrentShaderKeywords.Disable(ShaderKeywords::kKeywordLightmapOn);
}

void ApplySceneAmbient()
{
    if (const RenderSettings* settings = GetRenderSettings())
        settings->SetupAmbient();
    else
        CurrentGfxDevice().ApplyAmbientColor(ColorRGBAf(0, 0, 0, 0));
}

Vector4f LightmapTilingOffsetForDraw(const BaseRenderer& renderer)
{
    return renderer.GetStaticBatchIndex() != 0 ? Vector4f(1, 1, 0, 0) : renderer.GetLightmapST();
}
