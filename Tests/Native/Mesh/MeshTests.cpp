/*
 * Exercises Mesh on its own, mostly from a four-vertex, six-index quad, by calling its setters and
 * then reading positions, bounds, sub-mesh records and index bytes back. Refused edits are judged
 * twice, by the text a LogCapture collects and by the mesh staying as it was. The GPU side goes
 * through the recording device, whose counted calls show when dirty vertex or index data is
 * uploaded. Each test builds its own meshes, but the steps inside a test depend on the state left
 * by the ones before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Common tail of the normals, uv, uv2 and colors messages; each case puts its own property name in
// front.
const std::string kOutOfBoundsSuffix = " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.";

// Runs bad calls against one shared quad, so a refusal that altered the mesh would also upset the
// cases after it.
TEST(MeshSetters, RefusalsLogTheStatedTexts)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    // 65536 is one more than the largest accepted count. The three-element arrays are one short of
    // the quad's four vertices, and its triangles refer to all four.
    std::vector<Vector3f> many(65536);
    std::vector<Vector3f> three(3);
    std::vector<Vector2f> uv(3);
    std::vector<ColorRGBA32> colors(3);
    struct Case
    {
        // Printed with a failed expectation, since every case shares the same checks.
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    // The lambdas hold references to the mesh and the arrays above, so those must outlive the
    // table. In the last case index 4 equals the vertex count and is the first invalid one; 0 and
    // 1 alone would pass.
    const Case cases[] = {
        { "65536 vertices", [&] { mesh.SetVertices(many.data(), 65536); },
          "Mesh.vertices is too large. A mesh may not have more than 65000 vertices." },
        { "fewer than referenced", [&] { mesh.SetVertices(three.data(), 3); },
          "Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by the triangles array." },
        { "normals", [&] { mesh.SetNormals(three.data(), 3); }, "Mesh.normals" + kOutOfBoundsSuffix },
        { "uv", [&] { mesh.SetUv(0, uv.data(), 3); }, "Mesh.uv" + kOutOfBoundsSuffix },
        { "uv2", [&] { mesh.SetUv(1, uv.data(), 3); }, "Mesh.uv2" + kOutOfBoundsSuffix },
        { "colors", [&] { mesh.SetColors32(colors.data(), 3); }, "Mesh.colors" + kOutOfBoundsSuffix },
        { "null indices", [&] { mesh.SetIndices(0, nullptr, 3, 0, 0); }, "failed setting triangles. triangles is NULL" },
        { "sub-mesh", [&] { uint32_t i[3] = {}; mesh.SetIndices(1, i, 3, 0, 0); },
          "Failed setting triangles. Submesh index is out of bounds." },
        { "not triangles", [&] { uint32_t i[4] = {}; mesh.SetIndices(0, i, 4, 0, 0); },
          "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3." },
        { "index = vertex count", [&] { uint32_t i[3] = { 0, 1, 4 }; mesh.SetIndices(0, i, 3, 0, 0); },
          "Failed setting triangles. Some indices are referencing out of bounds vertices." },
    };
    for (const Case& c : cases)
    {
        // A new capture for each case keeps earlier messages out of the count.
        LogCapture log;
        c.call();
        EXPECT_EQ(1, log.Count(c.message)) << c.what;
        EXPECT_EQ(4u, mesh.GetVertexCount()) << c.what;
        EXPECT_EQ(6u, mesh.GetSubMesh(0).indexCount) << c.what;
    }

    // 65535 vertices are accepted; quads take any count.
    Mesh large(kMemGeometry, CreationModeDefault);
    std::vector<Vector3f> most(65535);
    large.SetVertices(most.data(), 65535);
    EXPECT_EQ(65535u, large.GetVertexCount());
    // The fourth argument picks the topology: 0 is triangles, 1 a strip and 2 quads. Five indices
    // would fail the multiple-of-3 rule under topology 0. All five stay below the vertex count of
    // 4.
    uint32_t five[5] = { 0, 1, 2, 3, 0 };
    EXPECT_TRUE(mesh.SetIndices(0, five, 5, 2, 0));
    // An empty normals array removes the channel.
    mesh.SetNormals(nullptr, 0);
    EXPECT_EQ(0u, mesh.GetAvailableChannels() & kVertexChannelNormalMask);
}

// A setter call refreshes the bounds when the vertex count changes, not when the positions alone
// do.
TEST(MeshSetters, VertexCountChangesRecomputeBoundsAndNewVerticesGetDefaults)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    // Float colours are stored as bytes and clamped first: 2 becomes 255, -1 becomes 0, and 0.5
    // gives 127.5, which rounds to 128.
    const ColorRGBAf colors[] = { { 2, -1, 0.5f, 1 }, { 0, 0, 0, 0 }, { 1, 1, 1, 1 }, { 0, 0, 0, 0 } };
    mesh.SetColors(colors, 4);
    EXPECT_EQ(ColorRGBA32(255, 0, 128, 255), mesh.GetColors32()[0]);
    EXPECT_EQ(Vector3f(0.5f, 0.5f, 0.0f), mesh.GetBounds().GetCenter());

    // A box that does not fit the quad shows whether a later call recomputed it.
    mesh.SetBounds(AABB(Vector3f(9, 9, 9), Vector3f(1, 1, 1)));
    // Vertex 3 moves to z = 5 while the count stays at 4, so a recomputed centre would differ from
    // (9, 9, 9).
    const Vector3f same[] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 5 } };
    mesh.SetVertices(same, 4);
    EXPECT_EQ(Vector3f(9, 9, 9), mesh.GetBounds().GetCenter()) << "an unchanged count keeps the bounds";

    // The fifth vertex stretches x to 0..4 while y stays 0..1, which puts the centre at (2, 0.5,
    // 0).
    const Vector3f grown[] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 4, 0, 0 } };
    mesh.SetVertices(grown, 5);
    EXPECT_EQ(Vector3f(2, 0.5f, 0), mesh.GetBounds().GetCenter());
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), mesh.GetColors32()[4]) << "new vertices are opaque white";
    EXPECT_EQ(Vector3f::zero, mesh.GetNormals()[4]);
}

// Sub-meshes share one buffer of two-byte indices, laid out in sub-mesh order, so resizing one
// shifts those behind it.
TEST(MeshIndices, SubMeshRangesMoveAndTrianglesUnrollStripsAndQuads)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    // The positions can all be alike, because the index checks need just the count of 8.
    std::vector<Vector3f> positions(8);
    mesh.SetVertices(positions.data(), 8);
    mesh.SetSubMeshCount(3);
    const uint32_t triangle[] = { 0, 1, 2, 2, 1, 3 };
    const uint32_t quad[] = { 4, 5, 6, 7 };
    const uint32_t strip[] = { 0, 1, 2, 3 };
    ASSERT_TRUE(mesh.SetIndices(0, triangle, 6, 0, 0));
    ASSERT_TRUE(mesh.SetIndices(1, quad, 4, 2, 0));
    ASSERT_TRUE(mesh.SetIndices(2, strip, 4, 1, 0));
    // Six indices of two bytes end at byte 12, and the quad's four more end at 20.
    EXPECT_EQ(12u, mesh.GetSubMesh(1).firstByte);
    EXPECT_EQ(20u, mesh.GetSubMesh(2).firstByte);
    // The vertex range comes from the indices used: 4 to 7 starts at 4 and spans 4.
    EXPECT_EQ(4u, mesh.GetSubMesh(1).firstVertex);
    EXPECT_EQ(4u, mesh.GetSubMesh(1).vertexCount);

    Mesh::IndexList triangles;
    mesh.GetTriangles(triangles);
    // The quad 4, 5, 6, 7 splits into 4, 5, 6 and 4, 6, 7. The strip's second triangle becomes 2,
    // 1, 3 rather than 1, 2, 3, which keeps its winding the same as the first.
    EXPECT_EQ((Mesh::IndexList{ 0, 1, 2, 2, 1, 3, 4, 5, 6, 4, 6, 7, 0, 1, 2, 2, 1, 3 }), triangles);
    // The list is replaced, not appended to: it held 18 entries and now holds the strip's 6.
    mesh.GetTriangles(triangles, 2);
    EXPECT_EQ((Mesh::IndexList{ 0, 1, 2, 2, 1, 3 }), triangles);
    LogCapture log;
    EXPECT_FALSE(mesh.GetTriangles(triangles, 3));
    EXPECT_EQ(1, log.Count("Failed getting triangles. Submesh index is out of bounds."));

    // Shrinking sub-mesh 0 by three indices moves the later ranges down by six bytes.
    ASSERT_TRUE(mesh.SetIndices(0, triangle, 3, 0, 0));
    EXPECT_EQ(6u, mesh.GetSubMesh(1).firstByte);
    EXPECT_EQ(14u, mesh.GetSubMesh(2).firstByte);
    Mesh::IndexList raw;
    // GetIndices returns the strip as stored, without unrolling, so this also proves that the
    // index data moved along with firstByte.
    mesh.GetIndices(raw, 2);
    EXPECT_EQ((Mesh::IndexList{ 0, 1, 2, 3 }), raw);

    // Dropping the later sub-meshes cuts their bytes too, leaving three indices of two bytes.
    mesh.SetSubMeshCount(1);
    EXPECT_EQ(6u, mesh.GetIndexBuffer().size());
}

TEST(MeshContents, RecalculateNormalsAndClear)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    // Remove the fixture's normals first, so the values checked below can only come from the
    // recalculation.
    mesh.SetNormals(nullptr, 0);
    mesh.RecalculateNormals();
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(Vector3f(0, 0, 1), mesh.GetNormals()[i]);

    Matrix4x4f pose;
    mesh.SetBindPoses(&pose, 1);
    // Clear(true) empties the vertices but keeps the channel mask, while Clear(false) drops the
    // channels as well. Both leave the mesh usable, with the sub-mesh count back at 1 in the case
    // checked.
    const uint32_t channels = mesh.GetAvailableChannels();
    mesh.Clear(true);
    EXPECT_EQ(channels, mesh.GetAvailableChannels());
    EXPECT_EQ(0u, mesh.GetVertexCount());
    EXPECT_EQ(1, mesh.GetSubMeshCount());
    EXPECT_EQ(1u, mesh.GetBindPoses().size()) << "bind poses survive Clear";
    Mesh other(kMemGeometry, CreationModeDefault);
    MakeQuad(other);
    other.Clear(false);
    EXPECT_EQ(0u, other.GetAvailableChannels());
}

TEST(MeshContents, StreamCompressionRefusesEditsWithOneMessage)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    mesh.SetStreamCompression(1);
    // Two setters are refused but the total stays at one line, so the second refusal is silent.
    LogCapture log;
    const Vector3f moved[] = { { 5, 5, 5 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } };
    mesh.SetVertices(moved, 4);
    mesh.SetNormals(moved, 4);
    EXPECT_EQ(1u, log.Count());
    EXPECT_EQ(Vector3f::zero, mesh.GetPositions()[0]);
}

TEST(MeshBuffers, UnreadableMeshesReleaseTheirCopiesOnlyOnceTheGpuHoldsThem)
{
    for (bool readable : { true, false })
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        MakeQuad(mesh);
        // The flag must be set before PostLoadAwake, which creates the buffer and decides there
        // whether the CPU copies can go.
        mesh.SetIsReadable(readable);
        mesh.PostLoadAwake(kDidLoadFromDisk);
        ASSERT_NE(nullptr, mesh.GetVBO());
        EXPECT_EQ(readable, mesh.HasVertexData());
        EXPECT_EQ(readable, !mesh.GetIndexBuffer().empty());
        // Drawing still works from the GPU copy.
        EXPECT_EQ(mesh.GetVBO(), mesh.GetVBOForDrawing(kVertexChannelPositionMask));
    }
    // A skinned, unreadable mesh keeps everything.
    Mesh skinned(kMemGeometry, CreationModeDefault);
    MakeQuad(skinned);
    // Each influence lists four weights, then four bone indices; here every vertex follows bone 0
    // fully.
    std::vector<BoneInfluence> weights(4, BoneInfluence{ { 1, 0, 0, 0 }, { 0, 0, 0, 0 } });
    ASSERT_TRUE(skinned.SetBoneWeights(weights.data(), 4));
    skinned.SetIsReadable(false);
    skinned.PostLoadAwake(kDidLoadFromDisk);
    EXPECT_TRUE(skinned.HasVertexData());
    EXPECT_EQ(kVertexChannelTexCoord0Mask, skinned.GetVertexData().GetStream(1).channelMask) << "skinned stream set";
}

TEST(MeshBuffers, UploadsWhatIsDirtyWithTheSecondUvSetStandingInForTheFirst)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    RecordingGfxDevice& device = MeshTestDevice();
    // Forget the calls recorded so far, so the counts below belong to this mesh's drawing alone.
    device.ClearCalls();
    VBO* buffer = mesh.GetVBOForDrawing(kVertexChannelPositionMask | kVertexChannelTexCoord1Mask);
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(1, device.CountOf("VBO::UpdateVertexData"));
    EXPECT_EQ(1, device.CountOf("VBO::UpdateIndexData"));
    mesh.GetVBOForDrawing(kVertexChannelPositionMask);
    EXPECT_EQ(1, device.CountOf("VBO::UpdateVertexData")) << "nothing dirty, nothing new";

    VertexBufferData data;
    // Both UV shader channels end up at the same offset, so a shader reading either gets the same
    // data. The missing colours are added to the mesh itself, not just to the description being
    // filled.
    mesh.FillVertexBufferData(data, kVertexChannelTexCoord1Mask | kVertexChannelColorMask);
    EXPECT_EQ(data.channels[kShaderChannelTexCoord0].offset, data.channels[kShaderChannelTexCoord1].offset);
    EXPECT_TRUE(mesh.GetAvailableChannels() & kVertexChannelColorMask) << "wanted colours are added in white";
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), mesh.GetColors32()[3]);

    mesh.SetSubMeshCount(0);
    mesh.UpdateVBO(kVertexChannelPositionMask);
    EXPECT_EQ(nullptr, mesh.GetVBO()) << "no indices, no buffer";
}

TEST(MeshCopies, CopyTransformedAndBoneCaches)
{
    Mesh source(kMemGeometry, CreationModeDefault);
    MakeQuad(source);
    Matrix4x4f scale;
    scale.MakeScale(Vector3f(1, 2, 1));
    Mesh copy(kMemGeometry, CreationModeDefault);
    copy.CopyTransformed(source, scale);
    // Vertex 2 is at (1, 1, 0), so doubling y gives (1, 2, 0). The normal points along z, where
    // the scale is 1.
    EXPECT_EQ(Vector3f(1, 2, 0), copy.GetPositions()[2]);
    EXPECT_EQ(Vector3f(0, 0, 1), copy.GetNormals()[2]);
    EXPECT_EQ(source.GetIndexBuffer().size(), copy.GetIndexBuffer().size());

    // Influences naming a bone without a bind pose are skipped.
    std::vector<BoneInfluence> weights(4, BoneInfluence{ { 0.5f, 0.5f, 0, 0 }, { 0, 7, 0, 0 } });
    ASSERT_TRUE(source.SetBoneWeights(weights.data(), 4));
    Matrix4x4f pose;
    // There is one bind pose, so one box. Bone 7 still counts for GetMaxBoneIndex although it adds
    // nothing to the bounds.
    source.SetBindPoses(&pose, 1);
    ASSERT_EQ(1u, source.GetBoneBounds().size());
    EXPECT_EQ(Vector3f(1, 1, 0), source.GetBoneBounds()[0].GetMax());
    EXPECT_EQ(7, source.GetMaxBoneIndex());
    // The returned pointer is untyped, and its layout follows the weight count asked for, so the
    // cast must match the 2. A count of 3 has no layout and yields null.
    const BoneInfluence2* two = static_cast<const BoneInfluence2*>(source.GetBoneWeights(2));
    EXPECT_EQ(0.5f, two[0].weight[1]);
    EXPECT_EQ(nullptr, source.GetBoneWeights(3));
}
} // namespace
