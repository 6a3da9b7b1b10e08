#pragma once
// QueuedPassRenderLoop: what the forward and the vertex-lit loops share around their own lighting.
// Each run builds one record and the drawn passes per queue entry, sorts the passes and draws them
// in order, continuing the previous draw's batch while the draw state stays the same. The base
// keeps the records, the batcher and the parts of the draw state and of the per-pass set-up that
// both loops have alike. Main thread only.

#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Camera/LightSelection.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderLoopRecords.h"
#include "Runtime/Math/Vector4.h"

class Shader;
namespace Tarnu
{
class Material;
}
namespace Vorsel
{
class SubShader;
}

class QueuedPassRenderLoop : public RenderLoopPass
{
public:
    // Without a device (batch mode) there is nothing to draw on; otherwise Build, then Render.
    void Run(RenderLoop& loop, RenderQueueEntries& entries, bool opaque, bool linear) override;

    // The sorted passes of the last run.
    const dynamic_array<QueuedPass>& GetPasses() const { return m_Passes; }

protected:
    // The draw state both loops compare: a draw continues the previous one only when all of it
    // is the same (the loops add their lights to it).
    struct PassDrawState
    {
        int rendererType = -1;
        int transformType = -1;
        float invScale = 0.0f;
        float lodFade = 0.0f;
        Tarnu::Material* material = nullptr;
        Shader* shader = nullptr;
        int subShaderIndex = -1;
        int passIndex = -1;
        int lightmapIndex = -1;
        Vector4f tilingOffset;

        bool SameAs(const PassDrawState& other) const;
    };

    QueuedPassRenderLoop();
    virtual void Build(bool opaque) = 0;
    virtual void Render(bool linear) = 0;

    // Appends the entry's record (its scale and LOD fade) and returns the sub-shader it draws with:
    // the entry's own, else the shader's best of the slot `best`, else of the slot `fallback` (-1:
    // none), which sets *fellBack when given. Null, the record's sub-shader left -1, when the entry
    // has no shader or the pick is no sub-shader of it.
    const Vorsel::SubShader* AddObjectRecord(const RenderQueueEntry& entry, int best, int fallback = -1, bool* fellBack = nullptr);
    // The shared part of the pass's draw state (its pass index is the low byte of its key).
    PassDrawState StateOf(const QueuedPass& pass) const;
    // The object's part of the pass's set-up: the scene ambient, the LOD fade and scale and the
    // renderer's custom properties. When the properties change the material the batch ends and
    // the next draw cannot continue this one; returns whether the pass is set up afresh.
    bool ApplyObjectSetup(const QueuedPass& pass, PassDrawState& previous, bool fresh);

    RenderLoop* m_Loop = nullptr;
    RenderQueueEntries* m_Entries = nullptr;
    dynamic_array<ObjectRenderData> m_ObjectData;
    RankedLights m_RankScratch;
    dynamic_array<QueuedPass> m_Passes;
    DrawBatcher m_Batcher;
};
