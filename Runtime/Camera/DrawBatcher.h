#pragma once
// DrawBatcher: the render loops hand every sub-mesh draw to it. Consecutive draws with the same
// channel assignment and the same kind of renderer are collected and drawn together when the run
// ends (one alone, several through the renderer family's batch drawing); draws that cannot join a
// batch are drawn at once. Main thread only.

#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/dynamic_array.h"

class VertexChannelBindings;

struct BatchEntry
{
    Matrix4x4f worldMatrix;
    BaseRenderer* renderer;
    int subMeshIndex;
    int transformType;
};

class DrawBatcher
{
public:
    DrawBatcher();
    DrawBatcher(const DrawBatcher&) = delete;
    DrawBatcher& operator=(const DrawBatcher&) = delete;

    // Collects the draw, flushing first when the channels or the renderer type change.
    void Add(BaseRenderer& renderer, int subMeshIndex, const VertexChannelBindings& channels, const TransformInfo& transform,
             int transformType);
    // Draws what was collected and empties the batch.
    void Flush();

    int PendingCount() const { return int(m_Entries.size()); }

private:
    dynamic_array<BatchEntry> m_Entries;
    const VertexChannelBindings* m_Channels;
    int m_RendererType;
};
