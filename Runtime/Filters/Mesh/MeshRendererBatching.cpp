// MeshRenderer::DrawBatch: a run of draws walked from the front. Statically batched renderers that
// share one combined mesh draw their index ranges as one dynamic batch of that mesh's buffer;
// small meshes are transformed on the CPU into one static batch chunk; everything else is drawn
// one by one.
#include "Runtime/Filters/Mesh/MeshRenderer.h"

#include "Runtime/Camera/DrawBatcher.h"

#include "Runtime/Filters/Mesh/SubMeshDrawing.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// The static path appends its index ranges to the device's dynamic batch, so that batch's own
// capacity is the limit here.
constexpr uint32_t kStaticBatchIndexLimit = DynamicBatchIndexCapacity();
constexpr uint32_t kDynamicBatchIndexLimit = 32000;
// Mesh indices are 16 bits wide: with 65535 vertices in a batch the highest index is 65534, which
// still fits.
constexpr uint32_t kDynamicBatchVertexLimit = 65535;

// What the walk needs of one entry; mesh or buffer null when it draws nothing.
struct EntryDraw
{
    Mesh* mesh = nullptr;
    VBO* buffer = nullptr;
    const SubMesh* subMesh = nullptr;
    int transformType = 0;
    // Points into the entry itself, so an EntryDraw must not outlive the entries array it was
    // resolved from.
    const Matrix4x4f* world = nullptr;
};

// The cast is unchecked, so every entry of the run must hold a MeshRenderer.
MeshRenderer& RendererOf(const BatchEntry& entry)
{
    return *static_cast<MeshRenderer*>(entry.renderer);
}

// Stops at the first thing missing: without a mesh, subMesh and buffer stay null; without a
// sub-mesh, buffer stays null. The transform type and matrix are filled in either way, so the
// joining tests may compare transformType before they look at the mesh.
EntryDraw Resolve(const BatchEntry& entry, uint32_t mask)
{
    EntryDraw draw;
    draw.transformType = entry.transformType;
    draw.world = &entry.worldMatrix;
    draw.mesh = RendererOf(entry).GetMeshForRendering();
    if (draw.mesh == nullptr)
        return draw;
    draw.subMesh = GetSubMeshClamped(*draw.mesh, entry.subMeshIndex);
    draw.buffer = draw.subMesh != nullptr ? draw.mesh->GetVBOForDrawing(mask) : nullptr;
    return draw;
}

// Indices reserved for joining one more strip to a batch; other topologies need none. Strips of 10
// and 20 indices are budgeted as 10 + 1 + 20 + 3 = 34.
uint32_t JoinCost(int topology) { return topology == kPrimitiveTriangleStrip ? 3 : 0; }

void DrawOneByOne(const BatchEntry* entries, int begin, int end, const VertexChannelBindings& channels,
                  uint32_t mask, float savedScale)
{
    GfxDevice& device = CurrentGfxDevice();
    for (int i = begin; i < end; ++i)
    {
        const EntryDraw draw = Resolve(entries[i], mask);
        if (draw.mesh == nullptr || draw.buffer == nullptr)
            continue;
        // Set again for each draw, because closing a transformed batch leaves the inverse scale at
        // 1.
        device.SetInverseScale(savedScale);
        device.LoadWorldMatrixWithType(*draw.world, draw.transformType);
        DrawSubMeshWithVBO(*draw.buffer, *draw.mesh, channels, entries[i].subMeshIndex);
    }
}

// After a batch: an entry the device refused to append (-1 none) is drawn alone; the walk goes on
// after it, or at end.
int DrawRefusedAlone(const BatchEntry* entries, int refused, int end, const VertexChannelBindings& channels, uint32_t mask,
                     float savedScale)
{
    if (refused < 0)
        return end;
    DrawOneByOne(entries, refused, refused + 1, channels, mask, savedScale);
    // Going on right behind the refused entry always moves the walk forward, even when the very
    // first entry was refused, and lets the entries after it form a new batch.
    return refused + 1;
}
} // namespace

void MeshRenderer::DrawBatch(const BatchEntry* entries, int count, const VertexChannelBindings& channels)
{
    GfxDevice& device = CurrentGfxDevice();
    const uint32_t mask = channels.GetSourceMask();
    // Read once before the walk, since the transformed path below overwrites the inverse scale;
    // every entry drawn alone gets this value back.
    const float savedScale = device.GetBuiltinParamValues().GetInstanceVectorParam().w;
    const BuildSettings* settings = BuildSettingsInstance();
    // Without build settings only the CPU-transformed batches are off; static batches do not
    // depend on this flag.
    const bool dynamicBatching = settings != nullptr && settings->GetEnableDynamicBatching();
    int p = 0;
    // Each round settles the run from p up to end and moves p past at least one entry.
    while (p < count)
    {
        const EntryDraw first = Resolve(entries[p], mask);
        if (first.mesh == nullptr || first.buffer == nullptr)
        {
            ++p;
            continue;
        }
        const int key = entries[p].renderer->GetStaticBatchIndex();
        const int topology = first.subMesh->topology;
        uint32_t budget = first.subMesh->indexCount + (topology == kPrimitiveTriangleStrip ? 1 : 0);
        // The channels that are both read by the draw and present in the mesh. A batch has one
        // vertex layout, so every member must match this mask exactly.
        const uint32_t inUse = first.mesh->GetUploadedChannels() & mask;
        int end = p + 1;

        // A non-zero key is the shared combined mesh's instance id, so entries with equal keys can
        // be drawn from one buffer as ranges of its indices.
        if (key != 0)
        {
            for (; end < count; ++end)
            {
                const EntryDraw q = Resolve(entries[end], mask);
                // first.buffer is not null here, so comparing buffers also turns away an entry
                // that has nothing to draw. The budget is tested before it is raised and therefore
                // never passes the limit by joining.
                if (q.transformType != first.transformType || entries[end].renderer->GetStaticBatchIndex() != key ||
                    q.mesh == nullptr || q.subMesh == nullptr || q.subMesh->topology != topology ||
                    q.buffer != first.buffer || (q.mesh->GetUploadedChannels() & mask) != inUse ||
                    budget + q.subMesh->indexCount + JoinCost(topology) > kStaticBatchIndexLimit)
                    break;
                budget += q.subMesh->indexCount + JoinCost(topology);
            }
            IndexBufferData indices;
            first.mesh->FillIndexBufferData(indices);
            // Opening the batch is the last test, so it happens only when there are at least two
            // entries and the mesh still has its indices in memory.
            if (end - p > 1 && indices.indices != nullptr && IsDrawableTopology(topology) &&
                device.OpenDynamicBatch(channels, GfxPrimitiveType(topology)))
            {
                int appended = 0, refused = -1;
                for (int i = p; i < end && refused < 0; ++i)
                {
                    const SubMesh* subMesh = GetSubMeshClamped(*first.mesh, entries[i].subMeshIndex);
                    // The returned number is compared with how many went in so far: after two
                    // appends, 3 means this entry joined, while 2 or less means it was refused and
                    // the loop ends.
                    if (device.AppendToDynamicBatch(subMesh->firstVertex, subMesh->vertexCount, subMesh->firstByte,
                                                    indices.indices, subMesh->indexCount) > appended)
                        ++appended;
                    else
                        refused = i;
                }
                if (appended > 0)
                {
                    // One world matrix, the first entry's, serves all the ranges.
                    device.CloseDynamicBatch(*first.buffer, *first.world, first.transformType);
                    // The fence ties the mesh to the queued work; Mesh::Transfer waits for it
                    // before it overwrites the buffers.
                    first.mesh->SetDeviceFence(uint32_t(device.FlushJobWork()));
                }
                p = DrawRefusedAlone(entries, refused, end, channels, mask, savedScale);
            }
            else
            {
                DrawOneByOne(entries, p, end, channels, mask, savedScale);
                p = end;
            }
            continue;
        }

        const bool batchable = dynamicBatching && CanDynamicBatch(*first.mesh, mask, first.subMesh->vertexCount) &&
                               budget < kDynamicBatchIndexLimit &&
                               (topology == kPrimitiveTriangles || topology == kPrimitiveTriangleStrip);
        if (!batchable)
        {
            // The run has not been extended yet, so end is p + 1 and this draws a single entry.
            DrawOneByOne(entries, p, end, channels, mask, savedScale);
            p = end;
            continue;
        }
        uint32_t vertices = first.subMesh->vertexCount;
        for (; end < count; ++end)
        {
            const EntryDraw q = Resolve(entries[end], mask);
            // An entry with static subset indices must not be merged here, so it ends the run.
            // With sub-meshes of 300 vertices, 218 fit (65400) if the index budget allows; one
            // more would make 65700 and exceed the vertex limit.
            if (q.transformType != first.transformType || !RendererOf(entries[end]).GetSubsetIndices().empty() ||
                q.mesh == nullptr || q.subMesh == nullptr || q.subMesh->topology != topology ||
                !CanDynamicBatch(*q.mesh, mask, q.subMesh->vertexCount) ||
                vertices + q.subMesh->vertexCount > kDynamicBatchVertexLimit ||
                budget + q.subMesh->indexCount + JoinCost(topology) > kDynamicBatchIndexLimit || q.buffer == nullptr ||
                (q.mesh->GetUploadedChannels() & mask) != inUse)
                break;
            vertices += q.subMesh->vertexCount;
            budget += q.subMesh->indexCount + JoinCost(topology);
        }
        // A run without vertices or indices draws nothing and is passed over whole, so no empty
        // chunk is requested.
        if (vertices == 0 || budget == 0)
        {
            p = end;
            continue;
        }
        if (end - p > 1)
        {
            // Taken before the meshes are read; each mesh the batch reads is stamped with it in
            // the loop below.
            const uint32_t fence = device.InsertJobFence();
            // The chunk is requested with the totals counted above, which is why the run is
            // measured completely before anything is appended.
            if (device.OpenStaticBatch(channels, inUse, vertices, budget, GfxPrimitiveType(topology)))
            {
                int lastType = first.transformType;
                int appended = 0, refused = -1;
                for (int i = p; i < end && refused < 0; ++i)
                {
                    const EntryDraw draw = Resolve(entries[i], mask);
                    if (draw.mesh == nullptr)
                        continue;
                    VertexBufferData vertexData;
                    draw.mesh->FillVertexBufferData(vertexData, inUse);
                    IndexBufferData indexData;
                    draw.mesh->FillIndexBufferData(indexData);
                    draw.mesh->SetDeviceFence(fence);
                    // firstByte is a byte offset and the indices are two bytes each: a firstByte
                    // of 120 starts at index 60. The entry's own matrix goes along because each
                    // mesh is transformed while it is appended.
                    if (device.AppendToStaticBatch(vertexData, draw.subMesh->vertexCount, draw.subMesh->firstVertex,
                                                   *draw.world, indexData.indices + draw.subMesh->firstByte / 2,
                                                   draw.subMesh->indexCount) > appended)
                        ++appended;
                    else
                        refused = i;
                    lastType = draw.transformType;
                }
                // Positions are already scaled: a uniform scale now asks for normalised normals.
                if (lastType & Tarnu::kUniformScaleTransform)
                    lastType = (lastType & ~(Tarnu::kUniformScaleTransform | Tarnu::kNonUniformScaleTransform)) |
                               Tarnu::kNonUniformScaleTransform;
                // Goes before the close so that the batch is finished with this value; savedScale
                // returns with the next entry drawn alone.
                device.SetInverseScale(1.0f);
                device.CloseStaticBatch(lastType);
                device.FlushJobWork();
                p = DrawRefusedAlone(entries, refused, end, channels, mask, savedScale);
                continue;
            }
        }
        // Reached by a run of one entry and by a run for which the device opened no chunk.
        DrawOneByOne(entries, p, end, channels, mask, savedScale);
        p = end;
    }
}
