/*
 * Gathers consecutive compatible draws and issues each run together. Add closes the current run
 * when the channels or the renderer type differ, then either queues the new draw or issues it at
 * once; Flush picks the drawing routine by run length and type. For example, with two meshes and
 * then a particle system, the third Add draws the two meshes as a batch, and the particle system
 * waits for the next Flush.
 */
#include "Runtime/Camera/DrawBatcher.h"

#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"

namespace
{
// Target 1 of the channel bindings is the position input.
constexpr uint32_t kPositionTargetBit = 1u << 1;

bool CanJoinBatch(GfxDevice& device, const BaseRenderer& renderer, const VertexChannelBindings& channels)
{
    if (device.AnyTexGenUsesPositions() || device.AnyTexGenUsesNormals())
        return false;
    if ((channels.GetTargetMask() & kPositionTargetBit) == 0)
        return false;
    // These are the two types Flush has a batch routine for; another type allowed here needs its
    // own branch there, or it would be drawn as meshes.
    return renderer.GetRendererType() == kRendererMesh || renderer.GetRendererType() == kRendererParticleSystem;
}

void DrawAlone(GfxDevice& device, BaseRenderer& renderer, int subMeshIndex, const VertexChannelBindings& channels,
               const Matrix4x4f& world, int transformType)
{
    device.LoadWorldMatrixWithType(world, transformType);
    renderer.Render(subMeshIndex, channels);
}
} // namespace

DrawBatcher::DrawBatcher() : m_Channels(nullptr), m_RendererType(kRendererUnknown)
{
    m_Entries.reserve(128);
}

void DrawBatcher::Add(BaseRenderer& renderer, int subMeshIndex, const VertexChannelBindings& channels, const TransformInfo& transform,
                      int transformType)
{
    // Channels are compared by address, not by content. Flush resets both members, so they are set
    // after it.
    if (&channels != m_Channels || renderer.GetRendererType() != m_RendererType)
        Flush();
    m_Channels = &channels;
    m_RendererType = renderer.GetRendererType();
    GfxDevice& device = CurrentGfxDevice();
    if (!CanJoinBatch(device, renderer, channels))
    {
        DrawAlone(device, renderer, subMeshIndex, channels, transform.worldMatrix, transformType);
        return;
    }
    // The renderer and the channels are held by pointer and must stay alive until Flush; the
    // matrix is copied.
    m_Entries.push_back(BatchEntry{transform.worldMatrix, &renderer, subMeshIndex, transformType});
}

void DrawBatcher::Flush()
{
    if (m_Entries.size() == 1)
    {
        const BatchEntry& entry = m_Entries[0];
        DrawAlone(CurrentGfxDevice(), *entry.renderer, entry.subMeshIndex, *m_Channels, entry.worldMatrix, entry.transformType);
    }
    else if (m_Entries.size() > 1 && m_RendererType == kRendererParticleSystem)
        ParticleSystemRenderer::DrawBatched(m_Entries.data(), int(m_Entries.size()), *m_Channels);
    else if (m_Entries.size() > 1)
        MeshRenderer::DrawBatch(m_Entries.data(), int(m_Entries.size()), *m_Channels);
    m_Entries.clear();
    m_Channels = nullptr;
    m_RendererType = kRendererUnknown;
}
