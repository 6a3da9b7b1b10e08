/*
 * Turns the camera's queue entries into a sorted list of passes, then draws that list in batches.
 * Build picks a subshader per entry, gathers its vertex lights, queues the passes that the filter
 * accepts and sorts them; Render walks the result and sets up the device again only where the
 * state changes. The two share m_ObjectData, m_Lights and m_Passes, linked by entry indices and
 * byte offsets, so Build has to run first, on the same entries.
 */
#include "Runtime/Camera/VertexLitRenderLoop.h"

#include <algorithm>
#include <cstring>

#include "External/vorsel/Library/SubShader.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/LightmapSetup.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/CombinerCaching.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Shaders/Material.h"

namespace
{
// Copies the count out bytewise because a list can start at any byte offset, where reading an int
// directly could be misaligned.
int ListCount(const uint8_t* list)
{
    int count;
    std::memcpy(&count, list, sizeof(count));
    return count;
}

// Steps 3 to 5 of both orders: lightmap, static batch (lower first) or material index, material.
int CompareBatchingKeys(const RenderQueueEntry& a, const RenderQueueEntry& b)
{
    if (a.lightmapIndex != b.lightmapIndex)
        return a.lightmapIndex < b.lightmapIndex ? -1 : 1;
    if (a.staticBatchIndex != b.staticBatchIndex)
        return a.staticBatchIndex < b.staticBatchIndex ? -1 : 1;
    // Batch indices are equal by now, so testing a's covers both. Material indices count only
    // outside static batches; inside one they are skipped and the material itself decides.
    if (a.staticBatchIndex == 0 && a.materialIndex != b.materialIndex)
        return a.materialIndex < b.materialIndex ? -1 : 1;
    // Both entries need a non-null material here.
    const int materialA = a.material->GetInstanceID(), materialB = b.material->GetInstanceID();
    if (materialA != materialB)
        return materialA < materialB ? -1 : 1;
    return 0;
}

// Lightmapped here only with a lightmap texture at the renderer's index.
bool HasLightmap(const LightmapSettings* settings, int lightmapIndex)
{
    // With two lightmaps, indices -1 and 2 both fail this test; 0 and 1 go on to the texture
    // check.
    if (settings == nullptr || lightmapIndex < 0 || lightmapIndex >= int(settings->GetLightmaps().size()))
        return false;
    return settings->GetLightmaps()[lightmapIndex].m_Lightmap.Resolve() != nullptr;
}
} // namespace

struct VertexLitRenderLoop::DrawState : PassDrawState
{
    const uint8_t* lights = nullptr;

    // SameVertexLitDrawState.
    bool Same(const DrawState& other) const
    {
        // A default-constructed state has no list and so equals nothing, which makes the first
        // pass of a Render call set up the device.
        if (!SameAs(other) || lights == nullptr || other.lights == nullptr)
            return false;
        // Counts are compared first so that memcmp reads the same length from both lists. The
        // order of the lights matters: A, B and B, A are different states and break the batch.
        const int count = ListCount(lights);
        return count == ListCount(other.lights) &&
               std::memcmp(lights + sizeof(int), other.lights + sizeof(int), count * sizeof(Light*)) == 0;
    }
};

bool VertexLitPassFilter(uint32_t enabledOptions, uint32_t requiredOptions, int passType, bool lightmapped, bool rgbm)
{
    // Each required bit has to be enabled: required 5 with enabled 4 gives 4 and fails, while
    // required 0 leaves the decision to the pass type.
    return (requiredOptions & enabledOptions) == requiredOptions && VertexLitPassTypeDrawn(passType, lightmapped, rgbm);
}

const PassOrder kVertexLitPassOrder = {kVertexLitKeyFirstPass, CompareBatchingKeys};

bool VertexLitOpaquePassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b)
{
    return kVertexLitPassOrder.OpaqueLess(entries, a, b);
}

bool VertexLitTransparentPassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b)
{
    return kVertexLitPassOrder.TransparentLess(entries, a, b);
}

VertexLitRenderLoop::VertexLitRenderLoop()
{
    m_ObjectData.reserve(256);
    // Bytes, not lights: with 8-byte pointers a list of four lights takes 4 + 32 = 36 bytes, so
    // 227 such lists fit before the array has to grow.
    m_Lights.reserve(8192);
}

const uint8_t* VertexLitRenderLoop::LightListOf(int entryIndex) const
{
    // Records keep offsets because m_Lights can move while Build appends to it. The pointer
    // returned here holds only until the array next changes.
    return m_Lights.data() + m_ObjectData[entryIndex].lightingOffset;
}

void VertexLitRenderLoop::Build(bool opaque)
{
    static const SceneLights kNoLights;
    CurrentGfxDevice().ForgetCachedCombiners(0);
    const uint32_t enabledOptions = EnabledPassOptions();
    const LightmapSettings* lightmaps = GetLightmapSettings();
    const bool rgbm = RGBMLightmapsSupported();
    const SceneLights* sceneLights = GetSceneLights();
    const SceneLights& lights = sceneLights != nullptr ? *sceneLights : kNoLights;

    // These are cleared together: passes index the records, and records hold offsets into the
    // light bytes.
    m_ObjectData.clear();
    m_Lights.clear();
    m_Passes.clear();
    const RenderQueueEntries& entries = *m_Entries;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const RenderQueueEntry& entry = entries[i];
        const bool lightmapped = HasLightmap(lightmaps, entry.node->renderer->GetLightmapIndex());
        const Vorsel::SubShader* picked = AddObjectRecord(entry, lightmapped ? kBestLightmappedVertexLit : kBestVertexLit);
        // No pass is queued for such an entry, so Render never asks for its light list.
        if (picked == nullptr)
            continue;
        const Vorsel::SubShader& passes = *picked;
        m_ObjectData.back().lightingOffset = int(SelectVertexLightsForObject(lights, *entry.node, lightmapped, m_Lights, m_RankScratch));

        auto drawn = [&](int j) {
            const int word = passes.GetPass(j)->GetLightModeWord();
            return VertexLitPassFilter(enabledOptions, PassRequiredOptions(word), PassTypeOf(word), lightmapped, rgbm);
        };
        QueueDrawnPasses(int(i), passes.passCount, drawn, [](int j) { return uint32_t(j); }, kVertexLitKeyFirstPass,
                         kVertexLitKeySeveralPasses, m_Passes);
    }
    // Sorting waits until all entries are queued; Render merges only neighbouring passes, so this
    // order decides how large the batches get.
    kVertexLitPassOrder.Sort(entries, m_Passes, opaque);
}

void VertexLitRenderLoop::Render(bool linear)
{
    GfxDevice& device = CurrentGfxDevice();
    device.LoadViewMatrix(m_Loop->worldToCamera);
    device.SetSRGBWriteEnabled(SRGBWriteForCamera(*m_Loop, linear));
    SetCombinerCachingAllowed();
    QueuedRenderables renderables;
    renderables.Begin(*m_Loop);
    int currentQueue = m_Loop->queueStart;
    DrawState previous;
    const VertexChannelBindings* channels = nullptr;
    for (const QueuedPass& pass : m_Passes)
    {
        const RenderQueueEntry& entry = (*m_Entries)[pass.entryIndex];
        const ObjectRenderData& data = m_ObjectData[pass.entryIndex];
        const VisibleNode& node = *entry.node;
        BaseRenderer& renderer = *node.renderer;
        // Entering a higher queue first draws what is pending, so that earlier geometry lands
        // before the renderables called here. Combiner caching is off during those calls. Going
        // from queue 2000 to 2450 does this once, and later entries at 2450 skip it.
        if (entry.queue > currentQueue)
        {
            m_Batcher.Flush();
            ClearCombinerCachingAllowed();
            renderables.CallUpTo(entry.queue);
            SetCombinerCachingAllowed();
            currentQueue = entry.queue;
        }
        DrawState state;
        static_cast<PassDrawState&>(state) = StateOf(pass);
        state.lights = LightListOf(pass.entryIndex);
        if (state.lightmapIndex != previous.lightmapIndex)
            device.ForgetCachedCombiners(0);

        // A new setup is forced for an object with several passes outside a static batch, even if
        // its state equals the previous one. Otherwise only a changed state asks for it.
        bool fresh = ((pass.key & kVertexLitKeySeveralPasses) && renderer.GetStaticBatchIndex() == 0) || !state.Same(previous);
        if (fresh)
        {
            // The pending geometry belongs to the old state, so it has to be drawn before anything
            // below changes the device.
            m_Batcher.Flush();
            previous = state;
        }
        device.LoadWorldMatrix(Matrix4x4f());
        // The returned value, not the one passed in, decides whether lightmaps, lights and
        // material are applied again.
        fresh = ApplyObjectSetup(pass, previous, fresh);
        if (fresh)
        {
            SetupObjectLightmaps(entry.lightmapIndex, state.tilingOffset, true);
            Light* lights[kMaxVertexLitLights];
            // Limits the copy to the local array; lights past that number in the list are ignored
            // for this draw.
            const int count = std::min(ListCount(state.lights), int(kMaxVertexLitLights));
            std::memcpy(lights, state.lights + sizeof(int), count * sizeof(Light*));
            SetupFixedFunctionLights(count, lights);
            channels = entry.material->ApplyPassWithShader(state.passIndex, entry.shader, data.subShaderIndex);
        }
        // The bindings carry over from the last setup while the state stays the same. If that
        // setup gave none, passes are skipped until another one succeeds.
        if (channels != nullptr)
            m_Batcher.Add(renderer, entry.subMeshIndex, *channels, node.transform, node.transform.transformType);
    }
    // The last batch has to go out while caching and the sRGB write mode are still as they were
    // for the others.
    m_Batcher.Flush();
    ClearCombinerCachingAllowed();
    device.SetSRGBWriteEnabled(false);
    device.LoadViewMatrix(m_Loop->worldToCamera);
    // Serves the renderables no queue change has reached; with an empty pass list the loop calls
    // none, and they are all left to this line.
    renderables.CallRemaining();
}

std::unique_ptr<RenderLoopPass> CreateVertexLitRenderLoop(RenderLoop&)
{
    return std::make_unique<VertexLitRenderLoop>();
}
