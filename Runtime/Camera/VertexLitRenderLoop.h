#pragma once
// VertexLitRenderLoop: draws one camera's queue entries of one queue range with fixed-function
// per-vertex lighting and lightmaps: no per-pixel lights, SH, shadows or main light. Consecutive
// passes with the same draw state go into one batch, and the device may keep its last combiner
// set bound across them. Main thread only.

#include <memory>

#include "Runtime/Camera/QueuedPassRenderLoop.h"

// Bits of a vertex-lit pass key above the pass index (bits 0-7).
enum VertexLitPassKeyBits : uint32_t
{
    kVertexLitKeyFirstPass = 1u << 16,
    kVertexLitKeySeveralPasses = 1u << 17
};

bool VertexLitPassFilter(uint32_t enabledOptions, uint32_t requiredOptions, int passType, bool lightmapped, bool rgbm);
bool VertexLitOpaquePassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b);
bool VertexLitTransparentPassLess(const RenderQueueEntry* entries, const QueuedPass& a, const QueuedPass& b);

class VertexLitRenderLoop : public QueuedPassRenderLoop
{
public:
    VertexLitRenderLoop();

private:
    struct DrawState;

    void Build(bool opaque) override;
    void Render(bool linear) override;
    // The object's vertex-light list: a count followed by that many (unaligned) Light pointers.
    const uint8_t* LightListOf(int entryIndex) const;

    dynamic_array<uint8_t> m_Lights;
};

std::unique_ptr<RenderLoopPass> CreateVertexLitRenderLoop(RenderLoop& loop);
