#include "Runtime/Camera/QueuedPassRenderLoop.h"

#include <cmath>

#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"

bool QueuedPassRenderLoop::PassDrawState::SameAs(const PassDrawState& other) const
{
    return rendererType == other.rendererType && transformType == other.transformType && material == other.material &&
           shader == other.shader && subShaderIndex == other.subShaderIndex && passIndex == other.passIndex &&
           std::fabs(invScale - other.invScale) <= 1e-6f && std::fabs(lodFade - other.lodFade) <= 0.0625f &&
           lightmapIndex == other.lightmapIndex && tilingOffset == other.tilingOffset;
}

QueuedPassRenderLoop::QueuedPassRenderLoop()
{
    m_RankScratch.reserve(8192 / sizeof(RankedLight));
}

void QueuedPassRenderLoop::Run(RenderLoop& loop, RenderQueueEntries& entries, bool opaque, bool linear)
{
    if (!HasCurrentGfxDevice())
        return;
    m_Loop = &loop;
    m_Entries = &entries;
    Build(opaque);
    Render(linear);
}

QueuedPassRenderLoop::PassDrawState QueuedPassRenderLoop::StateOf(const QueuedPass& pass) const
{
    const RenderQueueEntry& entry = (*m_Entries)[pass.entryIndex];
    const ObjectRenderData& data = m_ObjectData[pass.entryIndex];
    const BaseRenderer& renderer = *entry.node->renderer;
    PassDrawState state;
    state.rendererType = renderer.GetRendererType();
    state.transformType = entry.node->transform.transformType;
    state.invScale = data.invScale;
    state.lodFade = data.lodFade;
    state.material = entry.material;
    state.shader = entry.shader;
    state.subShaderIndex = data.subShaderIndex;
    state.passIndex = int(pass.key & 0xFFu);
    state.lightmapIndex = entry.lightmapIndex;
    state.tilingOffset = LightmapTilingOffsetForDraw(renderer);
    return state;
}

bool QueuedPassRenderLoop::ApplyObjectSetup(const QueuedPass& pass, PassDrawState& previous, bool fresh)
{
    const RenderQueueEntry& entry = (*m_Entries)[pass.entryIndex];
    const ObjectRenderData& data = m_ObjectData[pass.entryIndex];
    ApplySceneAmbient();
    SetObjectLODFadeAndScale(CurrentGfxDevice(), data.lodFade, data.invScale);
    if (!ApplyCustomProperties(*entry.node->renderer, *entry.material, entry.shader, data.subShaderIndex))
        return fresh;
    // The overrides changed the material: this pass is set up again and the next draw cannot
    // continue it.
    m_Batcher.Flush();
    previous.material = nullptr;
    return true;
}
