// The two batching paths every device shares. Dynamic batches draw several index ranges of one
// vertex buffer with one joined index list; static batches copy transformed vertices and rebased
// indices of several meshes into one chunk of the shared dynamic buffer. One batch of each kind is
// open at a time (main thread only).
#include "Runtime/GfxDevice/GfxDevice.h"

#include <algorithm>
#include <cstring>

#include "Runtime/GfxDevice/BatchGeometry.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
// At most this many indices join two strips: a pad for odd length and two degenerates.
constexpr uint32_t kStripJoinIndices = 3;

// The index list outlives each batch, while OpenDynamicBatch resets the counters, channels and
// topology, so those fields describe a batch only while open is true.
struct DynamicBatchState
{
    uint16_t* indices = nullptr; // DynamicBatchIndexCapacity() indices, kept for the process
    uint32_t indexCount = 0;
    VertexChannelBindings channels;
    GfxPrimitiveType topology = kPrimitiveTriangles;
    uint32_t vertexTotal = 0;
    uint32_t lowestVertex = 0;
    // One past the last vertex: an object with firstVertex 100 and 24 vertices raises it to 124.
    uint32_t highestVertex = 0;
    int objectCount = 0;
    uint64_t startTicks = 0;
    bool open = false;
};

// The vertex and index pointers refer to memory borrowed from the shared dynamic buffer's chunk
// and are written only between a successful OpenStaticBatch and CloseStaticBatch.
struct StaticBatchState
{
    uint64_t startTicks = 0;
    VertexChannelBindings channels;
    uint32_t channelMask = 0;
    // Both capacities are the counts requested at opening; appends are checked against them, and
    // the totals may end up lower.
    uint32_t vertexCapacity = 0;
    uint32_t indexCapacity = 0;
    GfxPrimitiveType topology = kPrimitiveTriangles;
    uint32_t vertexTotal = 0;
    uint32_t indexTotal = 0;
    int objectCount = 0;
    uint32_t stride = 0;
    uint8_t* vertices = nullptr;
    uint16_t* indices = nullptr;
    bool open = false;
};

DynamicBatchState& DynamicBatch()
{
    // Constructed on first use and not a member of GfxDevice, so there is one state for the whole
    // process.
    static DynamicBatchState state;
    return state;
}

StaticBatchState& StaticBatch()
{
    static StaticBatchState state;
    return state;
}

// A strip's joining indices count as well: two 4-index strips joined by two degenerates make 10
// indices, recorded as 8 primitives.
void AddBatch(GfxDeviceStats& stats, int topology, uint32_t indexCount, uint32_t vertices, int objects, uint64_t start)
{
    stats.AddBatch(CountPrimitives(topology, int(indexCount)), int(vertices), objects);
    // The span runs from opening to closing, so it includes whatever the caller does between
    // appends.
    stats.Counters().batchingTicks += GetMachAbsoluteTime() - start;
}
} // namespace

bool GfxDevice::OpenDynamicBatch(const VertexChannelBindings& channels, GfxPrimitiveType topology)
{
    DynamicBatchState& batch = DynamicBatch();
    // Only the first batch allocates; later ones overwrite the same list from index 0.
    if (batch.indices == nullptr)
        batch.indices = static_cast<uint16_t*>(LabeledAllocAligned(DynamicBatchIndexCapacity() * sizeof(uint16_t), 32,
                                                                   kMemBatchedGeometry, kAllocateOptionNone, __FILE__,
                                                                   __LINE__));
    batch.startTicks = GetMachAbsoluteTime();
    batch.channels = channels;
    batch.topology = topology;
    batch.indexCount = 0;
    batch.vertexTotal = 0;
    batch.objectCount = 0;
    // The largest value lets the first append's firstVertex win the minimum, just as 0 lets its
    // end win the maximum.
    batch.lowestVertex = 0xFFFFFFFFu;
    batch.highestVertex = 0;
    batch.open = true;
    return true;
}

// Returns the number of objects now in the batch. When the index list is full the count comes back
// unchanged and nothing has been added, so the caller can close the batch and open another.
int GfxDevice::AppendToDynamicBatch(uint32_t firstVertex, uint32_t vertexCount, size_t indexByteOffset,
                                    const uint16_t* indices, uint32_t indexCount)
{
    DynamicBatchState& batch = DynamicBatch();
    ERROR_RETURN_IF(!batch.open, "GfxDevice::AppendToDynamicBatch: no dynamic batch is open", 0);
    // The sum is widened to 64 bits so that it cannot wrap. The join reserve applies to every
    // topology here, so even a triangle list stops three indices short of the capacity.
    ERROR_RETURN_IF(uint64_t(batch.indexCount) + indexCount + kStripJoinIndices > DynamicBatchIndexCapacity(),
                    "GfxDevice::AppendToDynamicBatch: the batch's index buffer is full", batch.objectCount);
    batch.vertexTotal += vertexCount;
    batch.lowestVertex = std::min(batch.lowestVertex, firstVertex);
    batch.highestVertex = std::max(batch.highestVertex, firstVertex + vertexCount);
    // The offset counts bytes, not indices: 12 skips six 16-bit indices, hence the detour through
    // a byte pointer.
    const uint16_t* source = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(indices) + indexByteOffset);
    AppendBatchIndices(batch.indices, batch.indexCount, source, indexCount, batch.topology);
    return ++batch.objectCount;
}

// Draws everything appended in one call. One world matrix serves the whole batch, so its objects
// must share a transform; without an open batch nothing is drawn or counted.
void GfxDevice::CloseDynamicBatch(VBO& buffer, const Matrix4x4f& world, int matrixTypeBits)
{
    DynamicBatchState& batch = DynamicBatch();
    if (!batch.open)
        return;
    LoadWorldMatrixWithType(world, matrixTypeBits);
    buffer.DrawCustomIndexed(batch.channels, batch.indices, batch.indexCount, batch.topology, batch.lowestVertex,
                             batch.highestVertex, batch.vertexTotal);
    AddBatch(m_Stats, batch.topology, batch.indexCount, batch.vertexTotal, batch.objectCount, batch.startTicks);
    batch.open = false;
}

// Success depends on GetChunk alone. When it fails, open stays false, so later appends are refused
// and CloseStaticBatch returns at once.
bool GfxDevice::OpenStaticBatch(const VertexChannelBindings& channels, uint32_t channelMask, uint32_t vertexCount,
                                uint32_t indexCount, GfxPrimitiveType topology)
{
    StaticBatchState& batch = StaticBatch();
    batch.startTicks = GetMachAbsoluteTime();
    batch.channels = channels;
    batch.channelMask = channelMask;
    batch.vertexCapacity = vertexCount;
    batch.indexCapacity = indexCount;
    batch.topology = topology;
    batch.vertexTotal = batch.indexTotal = 0;
    batch.objectCount = 0;
    // The stride comes from the same six mask bits that AppendToStaticBatch passes to
    // CopyBatchVertices; the two must agree or objects would land at wrong offsets.
    batch.stride = uint32_t(DefaultVertexStride(channelMask & 0x3Fu));
    void* vertices = nullptr;
    void* indices = nullptr;
    // Only strips are told apart; any other topology is drawn as an indexed triangle list.
    const DynamicVBO::RenderMode mode =
        topology == kPrimitiveTriangleStrip ? DynamicVBO::kDrawIndexedTriangleStrip : DynamicVBO::kDrawIndexedTriangles;
    batch.open = SharedDynamicVBO().GetChunk(channelMask, vertexCount, indexCount, mode, &vertices, &indices);
    batch.vertices = static_cast<uint8_t*>(vertices);
    batch.indices = static_cast<uint16_t*>(indices);
    return batch.open;
}

// Checks the object before writing and raises the totals only at the end, so a refused object
// leaves the batch as it was and returns the unchanged object count.
int GfxDevice::AppendToStaticBatch(const VertexBufferData& source, uint32_t vertexCount, uint32_t firstVertex,
                                   const Matrix4x4f& matrix, const uint16_t* indices, uint32_t indexCount)
{
    StaticBatchState& batch = StaticBatch();
    ERROR_RETURN_IF(!batch.open, "GfxDevice::AppendToStaticBatch: no static batch is open", 0);
    const bool strip = batch.topology == kPrimitiveTriangleStrip;
    // With 90 indices written and a capacity of 120, 30 more fit as triangles, but a strip needs
    // room for 123 and is refused. Callers opening a strip batch must allow for the joins.
    const uint64_t indicesNeeded = uint64_t(batch.indexTotal) + indexCount + (strip ? kStripJoinIndices : 0);
    ERROR_RETURN_IF(uint64_t(batch.vertexTotal) + vertexCount > batch.vertexCapacity || indicesNeeded > batch.indexCapacity ||
                        uint64_t(firstVertex) + vertexCount > uint64_t(source.vertexCount),
                    "GfxDevice::AppendToStaticBatch: the object does not fit the batch", batch.objectCount);
    // Rebasing is relative to firstVertex, so an index outside the copied range would refer to
    // another object's vertices. With firstVertex 100 and 24 vertices, 100 to 123 pass.
    const bool indicesInRange = std::all_of(indices, indices + indexCount, [&](uint16_t index) {
        return index >= firstVertex && index < firstVertex + vertexCount;
    });
    ERROR_RETURN_IF(!indicesInRange, "GfxDevice::AppendToStaticBatch: an index lies outside the object's vertices",
                    batch.objectCount);
    // A short copy may already have written into the chunk, but vertexTotal has not moved, so the
    // next object overwrites that space.
    ERROR_RETURN_IF(CopyBatchVertices(batch.vertices + size_t(batch.vertexTotal) * batch.stride, matrix, source, firstVertex,
                                      vertexCount, batch.channelMask & 0x3Fu) != vertexCount,
                    "GfxDevice::AppendToStaticBatch: the vertex data lacks a channel of the batch", batch.objectCount);
    // Source index 105 with firstVertex 100 becomes 45 when 40 vertices are already in the batch.
    // The returned count is added to the total, so it has to cover any join indices too.
    const uint32_t written = batch.indexTotal + CopyRebasedIndices(batch.indices + batch.indexTotal, indices, 0, indexCount,
                                                                   firstVertex, batch.vertexTotal, strip);
    batch.indexTotal = written;
    batch.vertexTotal += vertexCount;
    return ++batch.objectCount;
}

void GfxDevice::CloseStaticBatch(int matrixTypeBits)
{
    StaticBatchState& batch = StaticBatch();
    if (!batch.open)
        return;
    DynamicVBO& buffer = SharedDynamicVBO();
    // The chunk is handed back with the counts really used, which may be below those reserved, and
    // this has to happen before DrawChunk.
    buffer.ReleaseChunk(batch.vertexTotal, batch.indexTotal);
    // Each append already applied its object's matrix to the vertices, so a default matrix is
    // loaded instead of any object's.
    LoadWorldMatrixWithType(Matrix4x4f(), matrixTypeBits);
    buffer.DrawChunk(batch.channels);
    AddBatch(m_Stats, batch.topology, batch.indexTotal, batch.vertexTotal, batch.objectCount, batch.startTicks);
    batch.open = false;
}
