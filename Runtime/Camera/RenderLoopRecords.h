#pragma once
// What the forward and the vertex-lit loops share: the per-entry record, the queued pass, the pass
// types (a pass's light mode), the registered renderables walked once per run, and the per-draw
// set-up both loops do the same way.

#include <cstdint>

#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Math/Vector4.h"

class BaseRenderer;
class RenderLoop;

// A pass's light mode: the high 16 bits of its light-mode word; the low 16 its required options.
enum PassType
{
    kPassAlways = 0,
    kPassVertex = 1,
    kPassVertexLM = 2,
    kPassVertexLMRGBM = 3,
    kPassForwardBase = 4,
    kPassForwardAdd = 5,
    kPassPrepassBase = 6,
    kPassPrepassFinal = 7,
    kPassShadowCaster = 8,
    kPassShadowCollector = 9
};
// Slots of a runtime shader's best subshader per render path.
enum BestSubShaderSlot { kBestVertexLit = 0, kBestLightmappedVertexLit = 1, kBestForward = 2 };

inline int PassTypeOf(int lightModeWord) { return lightModeWord >> 16; }
inline uint32_t PassRequiredOptions(int lightModeWord) { return uint32_t(lightModeWord) & 0xFFFFu; }

// One per queue entry, indexed like the entries.
struct ObjectRenderData
{
    float invScale;
    float lodFade;
    // Of the object's lights in the loop's light buffer.
    int lightingOffset;
    int subShaderIndex;
};

struct QueuedPass
{
    int entryIndex;
    // Bits 0-7 the pass index; the rest as the loop lays them out.
    uint32_t key;
};

// What both loops' pass orders share; a loop gives its first-pass key bit and its comparison of
// lightmap, static batch, material index, shader and material (-1 a first, 1 b first, 0 equal).
struct PassOrder
{
    uint32_t firstPassBit;
    int (*compareBatchingKeys)(const RenderQueueEntry& a, const RenderQueueEntry& b);

    // Queue, first pass, batching keys, pass index, front to back, entry.
    bool OpaqueLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b) const;
    // Queue, back to front, first pass, batching keys, pass index, entry.
    bool TransparentLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b) const;
    // Sorts the passes by one of the two orders.
    void Sort(const RenderQueueEntries& entries, dynamic_array<QueuedPass>& passes, bool opaque) const;
};

// Appends a pass for each pass j of the subshader that drawn(j) accepts, with key keyOf(j) plus
// firstPassBit on the first and severalPassesBit on all when at least two are drawn.
template<class Drawn, class KeyOf>
void QueueDrawnPasses(int entryIndex, int passCount, Drawn drawn, KeyOf keyOf, uint32_t firstPassBit, uint32_t severalPassesBit,
                      dynamic_array<QueuedPass>& passes)
{
    int count = 0;
    for (int j = 0; j < passCount && count < 2; ++j)
        count += drawn(j) ? 1 : 0;
    uint32_t flags = firstPassBit | (count >= 2 ? severalPassesBit : 0u);
    for (int j = 0; j < passCount; ++j)
    {
        if (!drawn(j))
            continue;
        passes.push_back(QueuedPass{entryIndex, keyOf(j) | flags});
        flags &= ~firstPassBit;
    }
}

// The renderables registered with the render manager at queues of one run's range, each called
// once, in queue order, as the run reaches their queue.
class QueuedRenderables
{
public:
    // Positions at the range start of the loop record, unless it suppresses renderables.
    void Begin(const RenderLoop& loop);
    // Calls those at queues up to and including queue that were not called yet.
    void CallUpTo(int queue);
    // Calls the rest below the range end.
    void CallRemaining();

private:
    RenderManager::Renderables::const_iterator m_Next, m_End;
    bool m_Active = false;
    bool m_ReplacementActive = false;
    int m_RangeEnd = 0;
};

// The vertex-lit pass types: VERTEX without a lightmap, VERTEXLM with one unless RGBM lightmaps
// are used, VERTEXLMRGBM with one when they are, ALWAYS always; nothing else.
bool VertexLitPassTypeDrawn(int passType, bool lightmapped, bool rgbm);
// RGBM-encoded lightmaps: three texture units and the device's capability.
bool RGBMLightmapsSupported();
// Whether sRGB writes are on while the camera draws: linear colour space and the camera has no
// target texture or an sRGB one.
bool SRGBWriteForCamera(const RenderLoop& loop, bool linear);
// The lightmap of the index for the object (SetupLightmapsForObject), or the "off" keywords when
// there are no lightmap settings.
void SetupObjectLightmaps(int lightmapIndex, const Vector4f& tilingOffset, bool vertexLit);
// The scene's ambient light applied to the device (black without render settings).
void ApplySceneAmbient();
// Tiling and offset for the draw: (1, 1, 0, 0) for statically batched renderers.
Vector4f LightmapTilingOffsetForDraw(const BaseRenderer& renderer);
