/*
 * Follows index data from meshes through submesh draws, batch joining and the device's dynamic and
 * static batches, and then runs skinning jobs into memory and buffers. The shared recording device
 * keeps the last draw, whose ranges and indices are compared with hand-worked lists. Batches go
 * through open, append and close, and jobs through begin, queue and wait, so results are read only
 * after the closing step. Appends and jobs that do not fit are refused, and what was accepted
 * earlier must still go through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Filters/Mesh/SubMeshDrawing.h"
#include "Runtime/Geometry/SkinMeshJob.h"
#include "Runtime/GfxDevice/BatchGeometry.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
VertexChannelBindings PositionBindings()
{
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    return bindings;
}

TEST(SubMeshDrawing, IndicesClampToTheLastSubMeshAndMeshesWithoutOneDrawNothing)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    mesh.SetSubMeshCount(3);
    const uint32_t strip[] = { 0, 1, 2, 3 };
    mesh.SetIndices(2, strip, 4, 1, 0);
    RecordingGfxDevice& device = MeshTestDevice();
    // Indices outside the range, negative ones included, select the last submesh. The quad's six
    // 16-bit indices come first in the buffer and submesh 1 is empty, so submesh 2 starts at byte
    // 12.
    for (int index : { 7, -1, 2 })
    {
        device.ClearCalls();
        DrawMeshSubMesh(PositionBindings(), mesh, index);
        ASSERT_EQ(1, device.CountOf("VBO::DrawVBO")) << index;
        EXPECT_EQ(12u, device.lastDraw.firstIndexByte) << index;
        EXPECT_EQ(4u, device.lastDraw.indexCount);
        EXPECT_EQ(1, device.lastDraw.topology);
    }
    // Topologies from data that are no primitive type are kept but not drawn.
    const uint32_t list[] = { 0, 1 };
    // SetIndices succeeds with topology 9, so the check for a drawable type happens only when
    // drawing.
    ASSERT_TRUE(mesh.SetIndices(2, list, 2, 9, 0));
    device.ClearCalls();
    DrawMeshSubMesh(PositionBindings(), mesh, 2);
    EXPECT_EQ(0, device.CountOf("VBO::DrawVBO"));

    // With no submesh there is nothing to clamp to, so the lookup returns null and the draw has to
    // cope with that.
    mesh.SetSubMeshCount(0);
    device.ClearCalls();
    DrawMeshSubMesh(PositionBindings(), mesh, 0);
    EXPECT_EQ(0, device.CountOf("VBO::DrawVBO")) << "no indices: no buffer";
    EXPECT_EQ(nullptr, GetSubMeshClamped(mesh, 0));
}

TEST(BatchGeometry, StripsJoinWithEvenStartsAndListsAppendPlainly)
{
    struct Case
    {
        int topology;
        std::vector<uint16_t> expected;
    };
    const Case cases[] = {
        { kPrimitiveTriangleStrip, { 0, 1, 2, 3, 3, 5, 5, 6, 7, 7 } },
        { kPrimitiveTriangles, { 0, 1, 2, 3, 5, 6, 7 } },
    };
    const uint16_t first[] = { 0, 1, 2, 3 };
    const uint16_t second[] = { 5, 6, 7 };
    for (const Case& c : cases)
    {
        uint16_t joined[16] = {};
        uint32_t cursor = 0;
        // The cursor is moved on by each call and tells the next one where to write. At 0 there is
        // nothing to join to, so no link indices are added.
        AppendBatchIndices(joined, cursor, first, 4, c.topology);
        AppendBatchIndices(joined, cursor, second, 3, c.topology);
        EXPECT_EQ(c.expected, std::vector<uint16_t>(joined, joined + cursor)) << c.topology;
    }
}

TEST(BatchGeometry, RebasedIndicesMoveByTheFirstVertexDifference)
{
    struct Case
    {
        uint32_t from, to;
        bool strip;
        std::vector<uint16_t> expected;
    };
    // The slot before the destination holds 9, the index a strip joins from.
    const Case cases[] = {
        { 10, 0, false, { 0, 1, 2 } },
        { 10, 0, true, { 0, 1, 2, 2 } },
        { 10, 20, false, { 20, 21, 22 } },
        { 10, 20, true, { 9, 20, 20, 21, 22, 22 } },
        { 10, 4, true, { 9, 4, 4, 5, 6, 6 } },
    };
    const uint16_t source[] = { 99, 10, 11, 12 };
    for (const Case& c : cases)
    {
        uint16_t buffer[16] = { 9 };
        // Copying starts at source[1], so the 99 must not show up. The returned count includes
        // link and padding indices. Strips read the element before the destination, which is why
        // the target begins at buffer + 1.
        const uint32_t written = CopyRebasedIndices(buffer + 1, source, 1, 3, c.from, c.to, c.strip);
        EXPECT_EQ(c.expected, std::vector<uint16_t>(buffer + 1, buffer + 1 + written)) << c.from << " -> " << c.to;
    }
}

TEST(DeviceBatching, DynamicBatchesTrackTheVertexRangeAndJoinStrips)
{
    GfxDevice& device = MeshTestDevice();
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    VBO* buffer = mesh.GetVBOForDrawing(kVertexChannelPositionMask);
    ASSERT_NE(nullptr, buffer);
    const uint16_t strip[] = { 0, 1, 2, 3, 4, 5, 6 };
    // The device is shared between tests, so only the difference in its counters means anything.
    const int batchesBefore = device.GetFrameStats().Counters().batches;

    ASSERT_TRUE(device.OpenDynamicBatch(PositionBindings(), kPrimitiveTriangleStrip));
    EXPECT_EQ(1, device.AppendToDynamicBatch(40, 3, 0, strip, 3));
    // The third argument is a byte offset: 2 bytes skip one 16-bit index, so this append takes 1,
    // 2, 3, 4. Each append returns the number of objects in the batch so far.
    EXPECT_EQ(2, device.AppendToDynamicBatch(0, 10, 2, strip, 4));
    EXPECT_EQ(3, device.AppendToDynamicBatch(20, 5, 0, strip, 2));
    device.CloseDynamicBatch(*buffer, Matrix4x4f(), 0);
    const RecordingGfxDevice::DrawRecord& draw = MeshTestDevice().lastDraw;
    EXPECT_EQ(0u, draw.firstVertex) << "the lowest vertex drops to 0 after larger ones";
    // The three ranges end at 40 + 3, 0 + 10 and 20 + 5, and the largest end, 43, less the lowest
    // start of 0 is the count.
    EXPECT_EQ(43u, draw.vertexCount) << "the highest is the largest first vertex + count";
    // Odd strips are padded, and every join repeats the last index and the next first one.
    EXPECT_EQ((std::vector<uint16_t>{ 0, 1, 2, 2, 2, 1, 1, 2, 3, 4, 4, 0, 0, 1 }), draw.indices);
    // Three appends are drawn together and count as one batch.
    EXPECT_EQ(batchesBefore + 1, device.GetFrameStats().Counters().batches);

    // A full index buffer refuses the append.
    std::vector<uint16_t> many(DynamicBatchIndexCapacity() - 10, 0);
    ASSERT_TRUE(device.OpenDynamicBatch(PositionBindings(), kPrimitiveTriangles));
    EXPECT_EQ(1, device.AppendToDynamicBatch(0, 1, 0, many.data(), uint32_t(many.size())));
    LogCapture log;
    EXPECT_EQ(1, device.AppendToDynamicBatch(0, 1, 0, many.data(), 30));
    EXPECT_EQ(1u, log.Count());
    device.CloseDynamicBatch(*buffer, Matrix4x4f(), 0);
    EXPECT_EQ(uint32_t(many.size()), MeshTestDevice().lastDraw.indexCount);
}

TEST(DeviceBatching, StaticBatchesRebaseIndicesIntoOneChunk)
{
    RecordingGfxDevice& device = MeshTestDevice();
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    VertexBufferData vertices;
    mesh.FillVertexBufferData(vertices, kVertexChannelPositionMask);
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(mesh.GetIndexBuffer().data());

    for (GfxPrimitiveType topology : { kPrimitiveTriangles, kPrimitiveTriangleStrip })
    {
        ASSERT_TRUE(device.OpenStaticBatch(PositionBindings(), kVertexChannelPositionMask, 8, 20, topology));
        // Strips ask for their own chunk mode. These batches are closed without an append, which
        // has to work as well.
        EXPECT_EQ(topology == kPrimitiveTriangleStrip ? 3 : 0, device.lastChunkMode);
        device.CloseStaticBatch(0);
    }

    // The room is 7 vertices and 12 indices. The two accepted appends take 4 + 3 vertices, which
    // fills the vertex part, and 6 + 3 indices.
    ASSERT_TRUE(device.OpenStaticBatch(PositionBindings(), kVertexChannelPositionMask, 7, 12, kPrimitiveTriangles));
    Matrix4x4f moved;
    moved.SetPosition(Vector3f(5, 0, 0));
    // The vertices are transformed by the matrix passed with them, so objects with different
    // placements can share one chunk.
    EXPECT_EQ(1, device.AppendToStaticBatch(vertices, 4, 0, moved, indices, 6));
    // Vertices 1..3 of the quad with triangle (1, 2, 3): rebased to 4 + 0..2.
    const uint16_t tail[] = { 1, 2, 3 };
    EXPECT_EQ(2, device.AppendToStaticBatch(vertices, 3, 1, moved, tail, 3));
    LogCapture log;
    EXPECT_EQ(2, device.AppendToStaticBatch(vertices, 4, 0, moved, indices, 6)) << "beyond the chunk";
    const uint16_t outside[] = { 0, 1, 2 };
    EXPECT_EQ(2, device.AppendToStaticBatch(vertices, 1, 3, moved, outside, 3)) << "indices outside the object";
    // Both refused appends leave the count at 2 and log one message each. The draw below must hold
    // only the two accepted objects.
    EXPECT_EQ(2u, log.Count());
    device.CloseStaticBatch(0);
    EXPECT_EQ((std::vector<uint16_t>{ 0, 1, 2, 0, 2, 3, 4, 5, 6 }), device.lastDraw.indices);
    EXPECT_EQ(7u, device.lastDraw.vertexCount);
}

TEST(DeviceBatching, SkinningJobsRunIntoTheirOutputsAndAreFreed)
{
    GfxDevice& device = MeshTestDevice();
    const float positions[] = { 1, 0, 0, 0, 2, 0, 0, 0, 3 };
    const int32_t bones[] = { 0, 0, 0 };
    // Each job ties every vertex to a single bone that moves it by 10 along x. The job only points
    // at positions and bones, so both must live until the jobs have been waited for. The bone
    // matrices are allocated separately for each job, before the first one is filled in.
    auto makeJob = [&](void* output) {
        SkinMeshJob job;
        job.Clear();
        job.bonesPerVertex = 1;
        job.influences = bones;
        job.boneCount = 1;
        job.input = positions;
        job.output = output;
        job.inputStride = job.outputStride = 12;
        job.vertexCount = 3;
        job.AllocateBoneMatrices(1);
        job.boneMatrices[0] = Matrix4x4f();
        job.boneMatrices[0].SetPosition(Vector3f(10, 0, 0));
        return job;
    };

    // One job into memory, one into a buffer's mapped stream, one into a buffer that cannot map.
    VBO* mapped = device.NewVBO();
    VertexBufferData layout = {};
    // One stream of three packed floats gives the 12-byte stride that the jobs write with.
    layout.channels[kShaderChannelVertex] = { 0, 0, kChannelFormatFloat, 3 };
    layout.streams[0] = { kVertexChannelPositionMask, 0, 0, 12, 0 };
    layout.vertexCount = 3;
    mapped->SetVertexStreamMode(0, kStreamModeDynamic);
    mapped->UpdateVertexData(layout);
    // This buffer never receives vertex data, so it has no stream to map.
    VBO* unmappable = device.NewVBO();

    float direct[9] = {};
    device.BeginGeometryJobs(3);
    EXPECT_TRUE(device.QueueGeometryJob(makeJob(direct), nullptr));
    // The output is null because the device points the job at the buffer's mapped stream. The
    // stream stays mapped until the wait, as the job may still be writing to it.
    EXPECT_TRUE(device.QueueGeometryJob(makeJob(nullptr), mapped));
    EXPECT_TRUE(mapped->IsVertexStreamMapped(0));
    EXPECT_FALSE(device.QueueGeometryJob(makeJob(nullptr), unmappable));
    // Outputs may be read only after this call, which finishes the jobs and unmaps the buffer.
    EXPECT_EQ(0, device.WaitGeometryJobs());
    EXPECT_FALSE(mapped->IsVertexStreamMapped(0));
    // Vertex (1, 0, 0) moves to x = 11, and the third vertex (0, 0, 3) to (10, 0, 3), which shows
    // at elements 6 and 8.
    EXPECT_EQ(11.0f, direct[0]);
    EXPECT_EQ(10.0f, direct[6]);
    const float* skinned = reinterpret_cast<const float*>(static_cast<BufferedVBO*>(mapped)->GetVertexData());
    EXPECT_EQ(11.0f, skinned[0]);
    EXPECT_EQ(3.0f, skinned[8]);

    // Beyond the room asked for, the job is refused.
    device.BeginGeometryJobs(1);
    EXPECT_TRUE(device.QueueGeometryJob(makeJob(direct), nullptr));
    LogCapture log;
    EXPECT_FALSE(device.QueueGeometryJob(makeJob(direct), nullptr));
    // The accepted job still writes into direct, so it has to finish before the array goes out of
    // scope.
    device.WaitGeometryJobs();
    device.ReleaseVBO(mapped);
    device.ReleaseVBO(unmappable);
}
} // namespace
