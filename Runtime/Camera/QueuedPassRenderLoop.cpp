/*
 * Runs one array of queue entries for a concrete loop: Run stores the entries, then the loop's own
 * Build and Render do the work with the helpers here. AddObjectRecord fills m_ObjectData in call
 * order, while StateOf and ApplyObjectSetup read it by a pass's entryIndex, so it has to be called
 * once per entry, in entry order. StateOf gives the value that SameAs compares to decide whether a
 * draw may join the previous batch.
 */
#include "Runtime/Camera/QueuedPassRenderLoop.h"

#include <cmath>

#include "External/vorsel/Library/IntShader.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Shader.h"

bool QueuedPassRenderLoop::PassDrawState::SameAs(const PassDrawState& other) const
{
    // The lodFade tolerance is 1/16, so fades of 0.50 and 0.55 still match while 0.50 and 0.60 do
    // not. A NaN in either float never matches.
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

const Vorsel::SubShader* QueuedPassRenderLoop::AddObjectRecord(const RenderQueueEntry& entry, int best, int fallback, bool* fellBack)
{
    // Pushed before any return, so an entry without a usable sub-shader still takes its slot and
    // later entries keep their index.
    m_ObjectData.push_back(ObjectRenderData{entry.node->transform.invScale, entry.node->lodFade, 0, -1});
    const Vorsel::IntShader* shader = entry.shader->GetIntShader();
    if (shader == nullptr)
        return nullptr;
    int subShader = entry.subShaderIndex;
    if (subShader == -1)
    {
        subShader = shader->bestSubShader[best];
        // The second slot is tried only when the first is negative. fellBack is then set even if
        // the second is negative too, and it is never reset here, so the caller starts it at
        // false.
        if (subShader < 0 && fallback >= 0)
        {
            subShader = shader->bestSubShader[fallback];
            if (fellBack != nullptr)
                *fellBack = true;
        }
    }
    if (subShader < 0 || subShader >= int(shader->subShaders.size()))
        return nullptr;
    m_ObjectData.back().subShaderIndex = subShader;
    return shader->subShaders[subShader];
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
    // SameAs compares the material, and DoRenderLoop gives every entry a non-null one, so null
    // cannot match.
    previous.material = nullptr;
    return true;
}
