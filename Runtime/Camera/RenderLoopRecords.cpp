/*
 * Orders queued passes, fits registered renderables in between them and sets lightmap and ambient
 * state for draws. Begin has to come before CallUpTo, which takes rising queues as the run
 * proceeds, and CallRemaining finishes the range. Sorting moves only the passes, so their
 * entryIndex keeps pointing at the right entry and object record. The set-up functions write to
 * global keywords or the current device, so they must run before the draw they are for.
 */
#include "Runtime/Camera/RenderLoopRecords.h"

#include <algorithm>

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

bool PassOrder::OpaqueLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b) const
{
    const RenderQueueEntry& ea = entries[a.entryIndex];
    const RenderQueueEntry& eb = entries[b.entryIndex];
    if (ea.queue != eb.queue)
        return ea.queue < eb.queue;
    const bool firstA = (a.key & firstPassBit) != 0, firstB = (b.key & firstPassBit) != 0;
    if (firstA != firstB)
        return firstA;
    // State grouping outranks distance here, so draws that can share a batch become neighbours;
    // front to back only orders those with equal keys and pass index.
    if (const int order = compareBatchingKeys(ea, eb))
        return order < 0;
    if ((a.key & 0xFFu) != (b.key & 0xFFu))
        return (a.key & 0xFFu) < (b.key & 0xFFu);
    if (ea.sortDistance != eb.sortDistance)
        return ea.sortDistance > eb.sortDistance;
    // std::sort is not stable; the entry index makes the order of otherwise equal passes
    // repeatable.
    return a.entryIndex < b.entryIndex;
}

bool PassOrder::TransparentLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b) const
{
    const RenderQueueEntry& ea = entries[a.entryIndex];
    const RenderQueueEntry& eb = entries[b.entryIndex];
    if (ea.queue != eb.queue)
        return ea.queue < eb.queue;
    // Smaller is farther, so -100 draws before -9. The distance belongs to the entry, so the
    // passes of one entry stay together unless another entry in the queue has the same distance.
    if (ea.sortDistance != eb.sortDistance)
        return ea.sortDistance < eb.sortDistance;
    const bool firstA = (a.key & firstPassBit) != 0, firstB = (b.key & firstPassBit) != 0;
    if (firstA != firstB)
        return firstA;
    if (const int order = compareBatchingKeys(ea, eb))
        return order < 0;
    if ((a.key & 0xFFu) != (b.key & 0xFFu))
        return (a.key & 0xFFu) < (b.key & 0xFFu);
    return a.entryIndex < b.entryIndex;
}

void PassOrder::Sort(const RenderQueueEntries& entries, dynamic_array<QueuedPass>& passes, bool opaque) const
{
    const RenderQueueEntry* list = entries.data();
    if (opaque)
        std::sort(passes.begin(), passes.end(), [&](const QueuedPass& a, const QueuedPass& b) { return OpaqueLess(list, a, b); });
    else
        std::sort(passes.begin(), passes.end(), [&](const QueuedPass& a, const QueuedPass& b) { return TransparentLess(list, a, b); });
}

void QueuedRenderables::Begin(const RenderLoop& loop)
{
    const RenderManager* manager = RenderManagerInstance();
    m_Active = !loop.renderablesSuppressed && manager != nullptr;
    m_ReplacementActive = loop.replacementActive;
    m_RangeEnd = loop.queueEnd;
    if (!m_Active)
        return;
    const RenderManager::Renderables& renderables = manager->GetRenderables();
    // The first renderable at or after the range start. The end is exclusive, so with ranges 0 to
    // 2501 and 2501 to 5000 a renderable at 2501 falls to the transparent run alone.
    m_Next = renderables.lower_bound(loop.queueStart);
    m_End = renderables.end();
}

void QueuedRenderables::CallUpTo(int queue)
{
    if (!m_Active)
        return;
    // m_Next only moves forward, so a repeated or lower queue calls nothing.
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
    // A lightmapped object accepts one of the two lightmap types, never both, so a sub-shader that
    // has both does not draw the object twice.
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
    // Both keywords are written because the set is global and an earlier object may have left the
    // On keyword enabled.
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
    // Scale 1 and offset 0 leave lightmap coordinates unchanged, and the equal value lets batched
    // renderers match in PassDrawState::SameAs.
    return renderer.GetStaticBatchIndex() != 0 ? Vector4f(1, 1, 0, 0) : renderer.GetLightmapST();
}
