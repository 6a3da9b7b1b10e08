/*
 * Turns the queue entries of one range into a sorted pass list, then replays that list on the
 * device. Build appends one lighting block per drawable object to a shared byte buffer, notes
 * shadow receivers on the way and queues a key for each drawn pass. Render makes the shadow maps
 * from those notes first, then walks the passes and compares each state with the one that began
 * the running batch. Passes refer to entries by index and blocks are found by byte offset, so
 * Render needs the arrays and entries just as Build left them.
 */
#include "Runtime/Camera/ForwardRenderLoop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "External/vorsel/Library/SubShader.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
// Undoes the packing of keyOf in Build: pass index 3 of type t is stored as 3 | t << 8, and
// shifting and masking gives t back without the flag bits 24 and 25.
int PassTypeOfKey(uint32_t key) { return int((key >> 8) & 0xFFu); }

// Steps 4 to 7 of both orders: lightmap, static batch or material index, shader, material.
// Returns -1 (a first), 1 (b first) or 0.
int CompareBatchingKeys(const RenderQueueEntry& a, const RenderQueueEntry& b)
{
    if (a.lightmapIndex != b.lightmapIndex)
        return a.lightmapIndex < b.lightmapIndex ? -1 : 1;
    // The higher batch index goes first, so indices 0, 3 and 7 are ordered 7, 3, 0 and objects
    // outside a static batch come last.
    if (a.staticBatchIndex != b.staticBatchIndex)
        return a.staticBatchIndex > b.staticBatchIndex ? -1 : 1;
    // The material index separates objects outside a static batch; two entries of the same batch
    // go straight on to the shader.
    if (a.staticBatchIndex == 0 && a.materialIndex != b.materialIndex)
        return a.materialIndex < b.materialIndex ? -1 : 1;
    // Instance IDs carry no drawing order of their own; comparing them just brings equal shaders,
    // and below equal materials, next to each other.
    const int shaderA = a.shader->GetInstanceID(), shaderB = b.shader->GetInstanceID();
    if (shaderA != shaderB)
        return shaderA < shaderB ? -1 : 1;
    const int materialA = a.material->GetInstanceID(), materialB = b.material->GetInstanceID();
    if (materialA != materialB)
        return materialA < materialB ? -1 : 1;
    return 0;
}

// Falls back to default settings without a settings object. The default is static because callers
// keep the returned reference.
const QualitySetting& CurrentQualityLevel()
{
    static const QualitySetting kDefaults;
    const QualitySettings* settings = QualitySettingsInstance();
    return settings != nullptr ? settings->GetCurrentLevel() : kDefaults;
}

bool NearlyEqual(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Compares contents, not addresses, so two objects with separate blocks can share a batch. The
// light pointers are compared in order: the same lights listed differently count as different.
bool SameLights(const ObjectLightingBlock& a, const ObjectLightingBlock& b)
{
    // Passes of one object share its block.
    if (&a == &b)
        return true;
    // Relies on the vertex light pointers following the additive ones in the block: 2 additive and
    // 1 vertex light compare 3 pointers. Both counts are checked before the memcmp, so it doesn't
    // read past b's shorter list.
    const int lights = a.additiveCount + a.vertexCount;
    return a.mainLight == b.mainLight && a.vertexCount == b.vertexCount && a.additiveCount == b.additiveCount &&
           std::memcmp(a.AdditiveLights(), b.AdditiveLights(), lights * sizeof(Light*)) == 0 &&
           std::memcmp(a.sh, b.sh, sizeof(a.sh)) == 0 && NearlyEqual(a.additiveFade, b.additiveFade, 1e-6f) &&
           NearlyEqual(a.vertexFade, b.vertexFade, 1e-6f);
}
} // namespace

struct ForwardRenderLoop::DrawState : PassDrawState
{
    int passType = 10;
    // Points into m_Lighting. It is null in the state Render starts with, so Same fails for the
    // first pass and that pass gets a full setup.
    const ObjectLightingBlock* block = nullptr;
    bool receivesShadows = false;

    // SameForwardDrawState: the draw may continue the previous one without setting its pass up.
    bool Same(const DrawState& other) const
    {
        return SameAs(other) && block != nullptr && other.block != nullptr && SameLights(*block, *other.block) &&
               passType == other.passType && receivesShadows == other.receivesShadows;
    }
};

bool ForwardPassFilter(uint32_t enabledOptions, uint32_t requiredOptions, int passType, bool lightmapped, bool rgbm,
                       bool vertexLitFallback, bool hasAdditiveLights)
{
    // Every required bit must be enabled: required 0b101 with enabled 0b001 fails, while required
    // 0 passes.
    if ((requiredOptions & enabledOptions) != requiredOptions)
        return false;
    if (vertexLitFallback)
        return VertexLitPassTypeDrawn(passType, lightmapped, rgbm);
    switch (passType)
    {
    case kPassAlways:
    case kPassForwardBase:
        return true;
    // Without additive lights DrawAdditivePass would loop zero times, so the pass isn't queued at
    // all.
    case kPassForwardAdd:
        return hasAdditiveLights;
    default:
        return false;
    }
}

// Build's sort and the two comparison functions below go through this one object, so they can't
// disagree on the order.
const PassOrder kForwardPassOrder = {kForwardKeyFirstPass, CompareBatchingKeys};

bool ForwardOpaquePassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b)
{
    return kForwardPassOrder.OpaqueLess(entries, a, b);
}

bool ForwardTransparentPassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b)
{
    return kForwardPassOrder.TransparentLess(entries, a, b);
}

ForwardRenderLoop::ForwardRenderLoop()
{
    m_Lighting.reserve(8192);
}

// Goes through an offset because m_Lighting may move as Build appends to it. For the same reason
// the reference must not be kept across another append.
const ObjectLightingBlock& ForwardRenderLoop::BlockOf(int entryIndex) const
{
    return *reinterpret_cast<const ObjectLightingBlock*>(m_Lighting.data() + m_ObjectData[entryIndex].lightingOffset);
}

void ForwardRenderLoop::Build(bool opaque)
{
    static const SceneLights kNoLights;
    const QualitySetting& quality = CurrentQualityLevel();
    const uint32_t enabledOptions = EnabledPassOptions();
    const bool rgbm = RGBMLightmapsSupported();
    const SceneLights* sceneLights = GetSceneLights();
    const SceneLights& lights = sceneLights != nullptr ? *sceneLights : kNoLights;
    const LightmapSettings* lightmaps = GetLightmapSettings();
    // Shared by all objects of the loop; the per-object fields must be set again before each light
    // selection, or they would carry over from the previous entry.
    ForwardLightOptions options;
    options.ambient = AmbientLightInActiveColorSpace();
    options.dualLightmaps = lightmaps != nullptr && lightmaps->GetLightmapsMode() == LightmapSettings::kDualLightmapsMode;
    options.pixelLightCount = quality.pixelLightCount;

    m_ObjectData.clear();
    m_Passes.clear();
    m_Lighting.clear();
    // Shadows come with the opaque range only: transparent objects neither cast nor receive them.
    m_ShadowsConsidered = opaque && DeviceSupportsShadows() && quality.shadowDistance > 0.0f && quality.shadows != 0;
    m_Receivers.clear();
    m_ShadowedLights.clear();
    m_MainShadowLight = nullptr;
    // The box is only ever grown while receivers are added, so it has to start empty.
    m_MainReceiverBounds.MakeEmpty();
    const RenderQueueEntries& entries = *m_Entries;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const RenderQueueEntry& entry = entries[i];
        const bool lightmapped = entry.node->renderer->IsLightmapped();
        bool fallback = false;
        // A record must be appended for rejected entries too: BlockOf and the queued passes index
        // m_ObjectData by entry index, and a gap would shift all later objects.
        const Vorsel::SubShader* picked =
            AddObjectRecord(entry, kBestForward, lightmapped ? kBestLightmappedVertexLit : kBestVertexLit, &fallback);
        if (picked == nullptr)
            continue;
        const Vorsel::SubShader& passes = *picked;
        ObjectRenderData& data = m_ObjectData.back();
        options.lightmapped = lightmapped;
        options.vertexLitFallback = fallback;
        options.noAdditivePass = !fallback && !passes.hasForwardAddPass;
        // The offset has to be stored before BlockOf is called for this entry below.
        data.lightingOffset = int(SelectForwardLightsForObject(lights, *entry.node, options, m_Lighting, m_RankScratch));
        const bool additive = BlockOf(int(i)).additiveCount > 0;
        if (m_ShadowsConsidered)
            AddReceiver(int(i), BlockOf(int(i)), passes);

        auto drawn = [&](int j) {
            const int word = passes.GetPass(j)->GetLightModeWord();
            return ForwardPassFilter(enabledOptions, PassRequiredOptions(word), PassTypeOf(word), lightmapped, rgbm, fallback, additive);
        };
        // The pass index has 8 bits here, so it must stay below 256 or it would run into the type.
        auto keyOf = [&](int j) { return uint32_t(j) | (uint32_t(PassTypeOf(passes.GetPass(j)->GetLightModeWord())) << 8); };
        QueueDrawnPasses(int(i), passes.passCount, drawn, keyOf, kForwardKeyFirstPass, kForwardKeySeveralPasses, m_Passes);
    }
    kForwardPassOrder.Sort(entries, m_Passes, opaque);
}

// Prepares lights, lightmaps and keywords for the pass type and applies the material's pass last,
// once that state is in place. A null result makes Render skip this draw and those that continue
// it.
const VertexChannelBindings* ForwardRenderLoop::ApplyFreshPass(const DrawState& state, const ObjectLightingBlock& block,
                                                               int lightmapIndex, const Vector4f& tilingOffset)
{
    GfxDevice& device = CurrentGfxDevice();
    switch (state.passType)
    {
    case kPassForwardBase:
        // The lights are set up under an identity world matrix; the object's own transform goes to
        // the batcher afterwards.
        device.LoadWorldMatrix(Matrix4x4f());
        SetupForwardBaseLights(block);
        SetupObjectLightmaps(lightmapIndex, tilingOffset, false);
        // There is one main shadow map, so an object whose main light is a different one is drawn
        // without main light shadows.
        if (state.receivesShadows && m_MainShadow != nullptr && block.mainLight == m_MainShadowLight)
        {
            SetupShadowReceiverParams(*m_MainShadowLight, m_MainShadow, m_MainShadowMatrix, DualLightmapsUsedInForward());
            SetShadowKeywords(m_MainShadowLight->GetType(), m_MainShadowLight->GetShadows().m_Type, true, m_SoftShadows);
        }
        break;
    case kPassVertex:
    case kPassVertexLM:
    case kPassVertexLMRGBM:
        device.LoadWorldMatrix(Matrix4x4f());
        SetupObjectLightmaps(lightmapIndex, tilingOffset, true);
        SetupFixedFunctionLights(block.vertexCount, block.VertexLights());
        break;
    default:
    {
        // Other pass types get no lights and zero spherical harmonics, so nothing remains from the
        // object drawn before.
        device.DisableLightsFrom(0);
        const float noSH[kSHCoefficientFloats] = {};
        UploadSHToShaderParams(noSH);
        SetupObjectLightmaps(lightmapIndex, tilingOffset, false);
        break;
    }
    }
    return state.material->ApplyPassWithShader(state.passIndex, state.shader, state.subShaderIndex);
}

// Draws the object once per additive light, directly and not through the batcher, since light,
// scissor and keywords change between draws. Render has flushed the batch by then, because an
// additive pass is always fresh.
void ForwardRenderLoop::DrawAdditivePass(const QueuedPass& pass, const DrawState& state, const VisibleNode& node)
{
    GfxDevice& device = CurrentGfxDevice();
    const RenderQueueEntry& entry = (*m_Entries)[pass.entryIndex];
    const ObjectLightingBlock& block = *state.block;
    const bool scissorWasOn = device.IsScissorRectEnabled();
    int saved[4];
    device.ReadScissorRect(saved);
    const RectInt savedRect = {saved[0], saved[1], saved[2], saved[3]};
    const RectInt viewport = RoundRectToInt(m_Loop->renderRect);
    for (int i = 0; i < block.additiveCount; ++i)
    {
        Light& light = *block.AdditiveLights()[i];
        // Just the last light takes the fade: with three lights, the first two are set up with 1
        // and the third with additiveFade.
        SetupForwardAddLight(light, i == block.additiveCount - 1 ? block.additiveFade : 1.0f);
        // A directional light has no screen bounds to clip to.
        const bool scissored = light.GetType() != kLightDirectional;
        if (scissored)
        {
            const float* rect = light.GetScreenRect();
            ApplyLightScissorRect(Rectf(rect[0], rect[1], rect[2], rect[3]), viewport, false, device);
        }
        // The light may have no record, and a record's texture is null if its map couldn't be
        // made. In both cases the light is drawn unshadowed.
        const ShadowedLight* shadowed = state.receivesShadows && light.GetShadows().m_Type != kLightShadowsNone ? ShadowedLightOf(&light) : nullptr;
        const bool shadowKeywords = shadowed != nullptr && shadowed->texture != nullptr;
        if (shadowKeywords)
        {
            SetupShadowReceiverParams(light, shadowed->texture, shadowed->shadowMatrix, false);
            SetShadowKeywords(light.GetType(), light.GetShadows().m_Type, light.GetType() == kLightDirectional, m_SoftShadows);
        }
        const VertexChannelBindings* channels = state.material->ApplyPassWithShader(state.passIndex, state.shader, state.subShaderIndex);
        if (channels != nullptr)
        {
            SetWorldMatrixAndType(node, state.transformType);
            node.renderer->Render(entry.subMeshIndex, *channels);
        }
        // Keywords are global state; left on, they would reach the next light, which may have no
        // shadow.
        if (shadowKeywords)
            SetNoShadowKeywords();
        if (scissored)
            RestoreScissorState(scissorWasOn, savedRect, device);
    }
}

void ForwardRenderLoop::Render(bool linear)
{
    GfxDevice& device = CurrentGfxDevice();
    SetNoShadowKeywords();
    const bool scissorWasOn = device.IsScissorRectEnabled();
    int saved[4];
    device.ReadScissorRect(saved);
    const QualitySetting& quality = CurrentQualityLevel();
    m_SoftShadows = quality.shadowDistance > 0.0f && quality.shadows > 1;
    m_MainShadow = nullptr;
    // Has to precede the view matrix and sRGB setup below, as drawing shadow maps changes the
    // render target and view.
    const bool shadowsActive = m_ShadowsConsidered && RenderShadows(m_SoftShadows);
    device.LoadViewMatrix(m_Loop->worldToCamera);
    device.SetSRGBWriteEnabled(SRGBWriteForCamera(*m_Loop, linear));
    QueuedRenderables renderables;
    renderables.Begin(*m_Loop);
    int currentQueue = m_Loop->queueStart;
    DrawState previous;
    const VertexChannelBindings* channels = nullptr;
    for (const QueuedPass& pass : m_Passes)
    {
        const RenderQueueEntry& entry = (*m_Entries)[pass.entryIndex];
        const VisibleNode& node = *entry.node;
        BaseRenderer& renderer = *node.renderer;
        if (entry.queue > currentQueue)
        {
            // Pending draws belong to the lower queue and must reach the target before the
            // renderables called next.
            m_Batcher.Flush();
            renderables.CallUpTo(entry.queue);
            currentQueue = entry.queue;
        }
        DrawState state;
        static_cast<PassDrawState&>(state) = StateOf(pass);
        state.passType = PassTypeOfKey(pass.key);
        state.block = &BlockOf(pass.entryIndex);
        state.receivesShadows =
            shadowsActive && renderer.GetReceiveShadows() && IsInShadowRange(m_Loop->shadowCullData, node.transform.worldAABB);

        const bool staticBatched = renderer.GetStaticBatchIndex() != 0;
        // Passes of a several-pass object and, with a main shadow map, shadow casters start afresh
        // unless static batched. An additive pass does so in any case, and so does any change of
        // state.
        bool fresh = ((pass.key & kForwardKeySeveralPasses) && !staticBatched) ||
                     (m_MainShadow != nullptr && renderer.GetCastShadows() && !staticBatched) || state.passType == kPassForwardAdd ||
                     !state.Same(previous);
        if (fresh)
        {
            m_Batcher.Flush();
            // Keeps the state that began the batch, so small fade differences can't add up: after
            // 0.5, a fade of 0.5000009 continues the batch, but 0.5000018 is over the 1e-6
            // tolerance and breaks it.
            previous = state;
        }
        fresh = ApplyObjectSetup(pass, previous, fresh);
        if (state.passType == kPassForwardAdd)
        {
            DrawAdditivePass(pass, state, node);
            channels = nullptr;
            continue;
        }
        if (fresh)
            channels = ApplyFreshPass(state, *state.block, entry.lightmapIndex, state.tilingOffset);
        // A continued draw uses the bindings of the last fresh pass.
        if (channels != nullptr)
            m_Batcher.Add(renderer, entry.subMeshIndex, *channels, node.transform, node.transform.transformType);
        if (fresh && state.passType == kPassForwardBase)
            SetNoShadowKeywords();
    }
    // Batched draws may still sample the shadow textures, so they must be issued before
    // ReleaseShadows.
    m_Batcher.Flush();
    SetNoShadowKeywords();
    RestoreScissorState(scissorWasOn, RectInt{saved[0], saved[1], saved[2], saved[3]}, device);
    ReleaseShadows();
    renderables.CallRemaining();
    device.SetSRGBWriteEnabled(false);
    device.LoadViewMatrix(m_Loop->worldToCamera);
}

std::unique_ptr<RenderLoopPass> CreateForwardRenderLoop(RenderLoop&)
{
    return std::make_unique<ForwardRenderLoop>();
}
