// Mesh vertex buffers and the streaming buffer of the OpenGL ES 2.0 device, drawn on Mesa with a
// plain program and read back.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles20/DynamicVBOGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Red quads are drawn through mesh buffers and through the shared streaming buffer, and single
// pixels inside and outside each quad tell whether the right vertices and indices reached GL. Data
// starts as a plain vertex vector, is described to the device by channel, stream and stride, and
// is drawn with a program that passes the colour through. Other tests look at where data is kept,
// at the number of GL calls, or at the sizes of the ring buffers. Two tests replace the GL context
// halfway and draw the same mesh again, so they must also destroy the device before that context
// goes.
struct ColoredVertex
{
    float x, y, z;
    uint8_t r, g, b, a;
};
// Colour is declared at byte 12 and vertices are copied with memcpy, so padding would break both:
// three floats and four bytes must come to 16.
static_assert(sizeof(ColoredVertex) == 16, "position and colour, packed");

// Quads (a, b, c, d) counter-clockwise from the bottom left, in clip space.
void AppendQuad(std::vector<ColoredVertex>& vertices, float x0, float y0, float x1, float y1)
{
    vertices.push_back({x0, y0, 0, 255, 0, 0, 255});
    vertices.push_back({x1, y0, 0, 255, 0, 0, 255});
    vertices.push_back({x1, y1, 0, 255, 0, 0, 255});
    vertices.push_back({x0, y1, 0, 255, 0, 0, 255});
}

// The result points into the given vector and copies nothing, so the vector has to stay alive and
// unchanged until the data has been handed to UpdateVertexData.
VertexBufferData ColoredVertexData(const std::vector<ColoredVertex>& vertices)
{
    // Zeroing leaves the channels and streams not named below empty.
    VertexBufferData data = {};
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 4};
    data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    data.streams[0].stride = sizeof(ColoredVertex);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.vertexCount = int(vertices.size());
    return data;
}

VertexChannelBindings PositionAndColor()
{
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelColor, 2);
    return bindings;
}

class GLES2VertexBufferTest : public GLES2DeviceTest
{
protected:
    GLES2VBO& MakeMesh(const std::vector<ColoredVertex>& vertices, const std::vector<uint16_t>& indices)
    {
        GLES2VBO& mesh = static_cast<GLES2VBO&>(*Device().NewVBO());
        mesh.UpdateVertexData(ColoredVertexData(vertices));
        // Callers often pass a temporary index list that is gone once this function returns, so
        // the mesh cannot depend on the pointer after this call.
        mesh.UpdateIndexData({indices.data(), int(indices.size())});
        return mesh;
    }
    void Clear() { Device().ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1, 0); }
    // An exact match is possible because a quad has the same full red at its four corners, leaving
    // nothing to interpolate.
    bool IsRed(int x, int y) { return Pixel(x, y).r == 255 && Pixel(x, y).g == 0; }
    bool IsBlack(int x, int y) { return Pixel(x, y).r == 0 && Pixel(x, y).g == 0; }
};

TEST_F(GLES2VertexBufferTest, AQuadMeshCoversItsPixels)
{
    std::vector<ColoredVertex> vertices;
    AppendQuad(vertices, -1, -1, 0, 1);
    GLES2VBO& mesh = MakeMesh(vertices, {0, 1, 2, 3});
    ColorProgram();
    Clear();
    mesh.DrawVBO(PositionAndColor(), 0, 4, kPrimitiveQuads, 0, 4);
    EXPECT_TRUE(IsRed(5, 32));
    // Columns 30 and 34 lie on either side of the quad's right edge at clip x = 0.
    EXPECT_TRUE(IsRed(30, 60));
    EXPECT_TRUE(IsBlack(34, 32));
    // OpenGL ES has no quad primitive, so a quad is drawn, and counted, as two triangles.
    EXPECT_EQ(2, Device().GetFrameStats().Counters().primitives);
    ExpectNoGLError();
}

TEST_F(GLES2VertexBufferTest, TenQuadIndicesDrawTwoQuads)
{
    std::vector<ColoredVertex> vertices;
    AppendQuad(vertices, -1, -1, 0, 0); // bottom left
    AppendQuad(vertices, 0, 0, 1, 1);   // top right
    GLES2VBO& mesh = MakeMesh(vertices, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1});
    ColorProgram();
    Clear();
    // Ten indices make two whole quads; the last two, 0 and 1, do not complete a third and are
    // ignored. The count below is therefore 4 triangles.
    mesh.DrawVBO(PositionAndColor(), 0, 10, kPrimitiveQuads, 0, 8);
    EXPECT_TRUE(IsRed(10, 10));
    EXPECT_TRUE(IsRed(50, 50));
    // The two empty quarters show that no triangle joins vertices of different quads.
    EXPECT_TRUE(IsBlack(10, 50));
    EXPECT_TRUE(IsBlack(50, 10));
    EXPECT_EQ(4, Device().GetFrameStats().Counters().primitives);
}

TEST_F(GLES2VertexBufferTest, SmallDynamicDataStaysInClientMemory)
{
    // The size limits below apply just when this capability is on.
    ASSERT_TRUE(gGraphicsCaps.clientMemoryForSmallDynamicData);
    struct Case
    {
        int indices;
        bool indicesInBuffer;
        int vertices; // 16 bytes each
        bool verticesInBuffers;
    } cases[] = {{512, false, 64, false}, {513, true, 65, true}};
    for (const Case& c : cases)
    {
        std::vector<ColoredVertex> vertices(c.vertices, ColoredVertex{0, 0, 0, 0, 0, 0, 0});
        std::vector<uint16_t> indices(c.indices, 0);
        GLES2VBO& mesh = static_cast<GLES2VBO&>(*Device().NewVBO());
        // Both modes are set before the data arrives, so the updates already know that it is
        // dynamic.
        mesh.SetVertexStreamMode(0, kStreamModeDynamic);
        mesh.SetIndicesDynamic(true);
        mesh.UpdateVertexData(ColoredVertexData(vertices));
        mesh.UpdateIndexData({indices.data(), int(indices.size())});
        EXPECT_EQ(c.indicesInBuffer, mesh.IndicesInBuffer()) << c.indices << " indices";
        EXPECT_EQ(c.verticesInBuffers, mesh.VerticesInBuffers()) << c.vertices * 16 << " vertex bytes";
    }
    // Static data always goes to buffer objects.
    std::vector<ColoredVertex> few(4, ColoredVertex{0, 0, 0, 0, 0, 0, 0});
    GLES2VBO& still = MakeMesh(few, {0, 1, 2});
    EXPECT_TRUE(still.VerticesInBuffers());
    EXPECT_TRUE(still.IndicesInBuffer());
}

TEST_F(GLES2VertexBufferTest, AVertexArrayCacheHitSetsUpNoAttributes)
{
    if (!gGraphicsCaps.hasVertexArrayObject)
        GTEST_SKIP() << "no vertex array objects on this driver";
    std::vector<ColoredVertex> vertices;
    AppendQuad(vertices, -1, -1, 1, 1);
    GLES2VBO& mesh = MakeMesh(vertices, {0, 1, 2, 0, 2, 3});
    ColorProgram();
    // This first draw sets up the vertex array and stores it in the cache; it comes before the
    // counter so that its attribute calls are not counted.
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    // The first draw is wiped, so red at the end must come from the second one.
    Clear();
    GLCallCounter calls;
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(0, calls.Count("VertexAttribPointer"));
    EXPECT_EQ(0, calls.Count("EnableVertexAttribArray"));
    EXPECT_EQ(1, calls.Count("DrawElements"));
    EXPECT_TRUE(IsRed(32, 32));
}

TEST_F(GLES2VertexBufferTest, AnInvalidChannelFormatSkipsTheDraw)
{
    std::vector<ColoredVertex> vertices;
    AppendQuad(vertices, -1, -1, 1, 1);
    VertexBufferData data = ColoredVertexData(vertices);
    // The vertex update takes this format without complaint; it is noticed when the draw sets up
    // its attributes.
    data.channels[kShaderChannelColor].format = 7;
    GLES2VBO& mesh = static_cast<GLES2VBO&>(*Device().NewVBO());
    mesh.UpdateVertexData(data);
    std::vector<uint16_t> indices = {0, 1, 2};
    mesh.UpdateIndexData({indices.data(), 3});
    LogCapture log;
    GLCallCounter calls;
    mesh.DrawVBO(PositionAndColor(), 0, 3, kPrimitiveTriangles, 0, 4);
    EXPECT_TRUE(log.Contains("Vertex channel has invalid type for GLES"));
    // With an attribute that cannot be set up, the whole draw is given up, not just the colour
    // channel.
    EXPECT_EQ(0, calls.Count("DrawElements"));
}

TEST_F(GLES2VertexBufferTest, AMeshDrawsTheSameAfterTheContextIsReplaced)
{
    std::vector<ColoredVertex> vertices;
    AppendQuad(vertices, -1, -1, 0, 1);
    GLES2VBO& mesh = MakeMesh(vertices, {0, 1, 2, 0, 2, 3});
    ColorProgram();
    Clear();
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    ASSERT_TRUE(IsRed(5, 32));

    HeadlessGLES2Context replacement;
    std::string error;
    ASSERT_TRUE(replacement.Create(kSize, kSize, error)) << error;
    // Object names of the old context mean nothing in the new one. The device forgets them here,
    // and the mesh has to build its buffers again from data it kept.
    Device().ReleaseContextResources();
    std::string log;
    // The fixture's program belonged to the old context, so the same kind of plain program is
    // built again in the new one, with position and colour bound in the same order.
    GLuint program = replacement.BuildProgram(
        "attribute vec4 position; attribute vec4 color; varying vec4 c;\nvoid main() { c = color; gl_Position = position; }\n",
        "precision mediump float; varying vec4 c;\nvoid main() { gl_FragColor = c; }\n",
        {"position", "color"}, log);
    ASSERT_NE(0u, program) << log;
    gGLES2.UseProgram(program);
    Clear();
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    // Read through the replacement, since the second draw went to its framebuffer.
    EXPECT_EQ(255, replacement.ReadPixel(5, 32).r);
    EXPECT_EQ(0, replacement.ReadPixel(40, 32).r);
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGLES2.GetError());
    DestroyGfxDevice(); // while the replacement context is current
}

// The parameter goes into clientMemoryForSmallDynamicData, so each test body runs once with small
// chunks in client memory and once with the buffer rings.
class GLES2DynamicBufferTest : public GLES2VertexBufferTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(GLES2DynamicBufferTest, AQuadChunkDrawsFromTheSharedQuadIndices)
{
    gGraphicsCaps.clientMemoryForSmallDynamicData = GetParam();
    DynamicVBO& dynamic = Device().SharedDynamicVBO();
    std::vector<ColoredVertex> quad;
    AppendQuad(quad, 0, -1, 1, 1); // right half
    void* vertices = nullptr;
    void* indices = nullptr;
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    // No indices are requested: quad chunks use a list shared by the device, and the caller writes
    // vertices alone.
    ASSERT_TRUE(dynamic.GetChunk(mask, 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    // The chunk's layout follows the mask, position then colour without gaps, which matches
    // ColoredVertex.
    std::memcpy(vertices, quad.data(), quad.size() * sizeof(ColoredVertex));
    // The chunk must be closed before it is drawn, and the counts given here are those actually
    // written.
    dynamic.ReleaseChunk(4, 0);
    ColorProgram();
    Clear();
    dynamic.DrawChunk(PositionAndColor());
    EXPECT_TRUE(IsRed(50, 32));
    EXPECT_TRUE(IsBlack(10, 32));
    EXPECT_EQ(2, Device().GetFrameStats().Counters().primitives);

    // A released chunk without vertices draws nothing.
    ASSERT_TRUE(dynamic.GetChunk(mask, 4, 6, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
    // Four vertices but no indices are reported, which leaves an indexed chunk with nothing to
    // draw. DrawChunk then returns before its first GL call.
    dynamic.ReleaseChunk(4, 0);
    GLCallCounter calls;
    dynamic.DrawChunk(PositionAndColor());
    EXPECT_EQ(0, calls.Total());
    ExpectNoGLError();
}

TEST_P(GLES2DynamicBufferTest, AnIndexedChunkDraws)
{
    gGraphicsCaps.clientMemoryForSmallDynamicData = GetParam();
    DynamicVBO& dynamic = Device().SharedDynamicVBO();
    std::vector<ColoredVertex> quad;
    AppendQuad(quad, -1, 0, 1, 1); // top half
    // Two triangles sharing the diagonal from 0 to 2. The indices count from the chunk's own first
    // vertex.
    const uint16_t triangles[] = {0, 1, 2, 0, 2, 3};
    void* vertices = nullptr;
    void* indices = nullptr;
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    ASSERT_TRUE(dynamic.GetChunk(mask, 4, 6, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
    std::memcpy(vertices, quad.data(), sizeof(ColoredVertex) * 4);
    std::memcpy(indices, triangles, sizeof(triangles));
    // The index count matters as much as the vertex count here: with 0 indices the draw would be
    // skipped, as in the test above.
    dynamic.ReleaseChunk(4, 6);
    ColorProgram();
    Clear();
    dynamic.DrawChunk(PositionAndColor());
    EXPECT_TRUE(IsRed(32, 50));
    EXPECT_TRUE(IsBlack(32, 10));
    ExpectNoGLError();
}

INSTANTIATE_TEST_SUITE_P(ClientMemoryAndRings, GLES2DynamicBufferTest, ::testing::Bool());

TEST_F(GLES2VertexBufferTest, QuadChunksAreBoundedByTheSharedQuadList)
{
    DynamicVBO& dynamic = Device().SharedDynamicVBO();
    void* vertices = nullptr;
    void* indices = nullptr;
    LogCapture log;
    // One quad more than the shared list holds is refused with a single message, and no chunk is
    // left open that would block the next request.
    EXPECT_FALSE(dynamic.GetChunk(1, (DynamicGLES2VBO::kMaxQuads + 1) * 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    EXPECT_FALSE(dynamic.IsChunkOpen());
    EXPECT_EQ(1u, log.Count());
    // The limit itself is still accepted.
    EXPECT_TRUE(dynamic.GetChunk(1, DynamicGLES2VBO::kMaxQuads * 4, 0, DynamicVBO::kDrawQuads, &vertices, &indices));
    // Closes the chunk just opened, reporting nothing written, so that the shared buffer is not
    // left with an open chunk.
    dynamic.ReleaseChunk(0, 0);
}

TEST_F(GLES2VertexBufferTest, RingChoiceFollowsTheNextBufferSizes)
{
    DynamicBufferRing small(GL_ARRAY_BUFFER, 8096, 2, false), large(GL_ARRAY_BUFFER, 32768, 2, false);
    // The small ring is used up to twice the size of its next buffer: 2 * 8096 = 16192 still fits
    // the rule, and one byte more goes to the large ring.
    EXPECT_EQ(&small, ChooseDynamicBufferRing(&small, &large, 16192));
    EXPECT_EQ(&large, ChooseDynamicBufferRing(&small, &large, 16193));
    // Without a large ring the small one takes any size.
    EXPECT_EQ(&small, ChooseDynamicBufferRing(&small, nullptr, 100000));
    // A commit larger than the buffer respecifies it, and the ring moves on.
    small.Write(20000);
    small.Commit(0);
    EXPECT_NE(0u, small.LastBuffer());
    // The ring has two buffers. The first has grown to 20000 bytes, but the next in turn still has
    // its original 8096.
    EXPECT_EQ(8096u, small.NextBufferSize());
    small.Commit(0);
    // The second commit brings the ring round to its first buffer, which has kept the larger size.
    EXPECT_EQ(20000u, small.NextBufferSize());
    ExpectNoGLError();
}
} // namespace

namespace
{
TEST_F(GLES2VertexBufferTest, AMappedStreamReachesGLAndSurvivesAContextReplacement)
{
    std::vector<ColoredVertex> vertices;
    AppendQuad(vertices, -1, -1, 0, 1); // left half
    GLES2VBO& mesh = static_cast<GLES2VBO&>(*Device().NewVBO());
    // Set before the first data arrives, so the stream is already in a mode meant for later writes
    // when it is mapped.
    mesh.SetVertexStreamMode(0, kStreamModeWritePersist);
    mesh.UpdateVertexData(ColoredVertexData(vertices));
    std::vector<uint16_t> indices = {0, 1, 2, 0, 2, 3};
    mesh.UpdateIndexData({indices.data(), 6});

    VertexStreamData stream = {};
    ASSERT_TRUE(mesh.MapVertexStream(stream, 0));
    std::vector<ColoredVertex> moved;
    AppendQuad(moved, 0, -1, 1, 1); // right half
    // The new quad has the same number of vertices as the old, so it exactly fills the mapped
    // stream.
    std::memcpy(stream.buffer, moved.data(), moved.size() * sizeof(ColoredVertex));
    // The writes are handed over at this point, so the draw has to come after it.
    mesh.UnmapVertexStream(0);
    ColorProgram();
    Clear();
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    // The mesh was first given the left half. Red on the right and black on the left show that the
    // mapped writes replaced it.
    EXPECT_TRUE(IsRed(50, 32));
    EXPECT_TRUE(IsBlack(10, 32));

    HeadlessGLES2Context replacement;
    std::string error;
    ASSERT_TRUE(replacement.Create(kSize, kSize, error)) << error;
    Device().ReleaseContextResources();
    std::string log;
    GLuint program = replacement.BuildProgram(
        "attribute vec4 position; attribute vec4 color; varying vec4 c;\nvoid main() { c = color; gl_Position = position; }\n",
        "precision mediump float; varying vec4 c;\nvoid main() { gl_FragColor = c; }\n", {"position", "color"}, log);
    ASSERT_NE(0u, program) << log;
    gGLES2.UseProgram(program);
    Clear();
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    // The old buffers went with the old context, so the right half can be red again only if the
    // mapped writes also reached the copy the mesh keeps.
    EXPECT_EQ(255, replacement.ReadPixel(50, 32).r);
    EXPECT_EQ(0, replacement.ReadPixel(10, 32).r);
    // The replacement is a local and is destroyed when the test returns, so the device has to go
    // first, while its context still exists.
    DestroyGfxDevice();
}

TEST_F(GLES2VertexBufferTest, CustomIndicesDrawWithTheMeshVertices)
{
    // Both ways of passing custom indices must give the same picture: straight from client memory,
    // or through a buffer object.
    for (bool clientIndices : {true, false})
    {
        gGraphicsCaps.clientMemoryForCustomIndices = clientIndices;
        std::vector<ColoredVertex> vertices;
        AppendQuad(vertices, -1, -1, 1, 0); // bottom half
        // The mesh's own list holds just the first triangle, so a draw that used it by mistake
        // would leave the upper left part of the quad black.
        GLES2VBO& mesh = MakeMesh(vertices, {0, 1, 2});
        ColorProgram();
        Clear();
        const uint16_t both[] = {0, 1, 2, 0, 2, 3};
        // The array is passed per draw and does not become part of the mesh. The 0 and 3 are the
        // lowest and highest vertex it refers to, and 4 is the vertex count.
        mesh.DrawCustomIndexed(PositionAndColor(), both, 6, kPrimitiveTriangles, 0, 3, 4);
        EXPECT_TRUE(IsRed(5, 10)) << clientIndices; // only in the second triangle
        EXPECT_TRUE(IsBlack(32, 50)) << clientIndices;
        ExpectNoGLError();
    }
}
} // namespace
