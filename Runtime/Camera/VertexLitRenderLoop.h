#pragma once
// VertexLitRenderLoop: draws one camera's queue entries of one queue range with fixed-function
// per-vertex lighting and lightmaps: no per-pixel lights, SH, shadows or main light. Consecutive
// passes with the same draw state go into one batch, and the device may keep its last combiner
// set bound across them. Main thread only.

#include <memory>

#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Camera/LightSelection.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderLoopRecords.h"

// Bits of a vertex-lit pass key above the pass index (bits 0-7).
enum VertexLitPassKeyBits : uint32_t
{
    kVertexLitKeyFirstPass = 1u << 16,
    kVertexLitKeySeveralPasses = 1u << 17
};

bool VertexLitPassFilter(uint32_t enabledOptions, uint32_t requiredOptions, int passType, bool lightmapped, bool rgbm);
bool VertexLitOpaquePassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b);
bool VertexLitTransparentPassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b);

class VertexLitRenderLoop : public RenderLoopPass
{
public:
    VertexLitRenderLoop();
    void Run(RenderLoop& loop, RenderQueueEntries& entries, bool opaque, bool linear) override;

    // The sorted passes of the last run.
    const dynamic_array<QueuedPass>& GetPasses() const { return m_Passes; }

private:
    struct DrawState;

    void Build(bool opaque);
    void Render(bool linear);
    // The object's vertex-light list: a count followed by that many (unaligned) Light pointers.
    const uint8_t* LightListOf(int entryIndex) const;

    RenderLoop* m_Loop = nullptr;
    RenderQueueEntries* m_Entries = nullptr;
    dynamic_array<ObjectRenderData> m_ObjectData;
    dynamic_array<uint8_t> m_Lights;
    RankedLights m_RankScratch;
    dynamic_array<QueuedPass> m_Passes;
    DrawBatcher m_Batcher;
};

std::unique_ptr<RenderLoopPass> CreateVertexLitRenderLoop(RenderLoop& loop);
