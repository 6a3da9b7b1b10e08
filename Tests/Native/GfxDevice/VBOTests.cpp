/*
 * Checks how vertex and index data are laid out, copied and mapped in memory, and how extension
 * names are looked up in the cached GL list. The mesh helper supplies numbered source bytes, and
 * the test buffer leaves copying to BufferedVBO while its drawing functions do nothing. Order
 * matters for a buffer: stream modes are set first, UpdateVertexData then makes the copy, and only
 * after that can a stream be mapped. The extension list is shared state, so its test caches a text
 * before the queries that depend on it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "Runtime/GfxDevice/GLExtensions.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Ten vertices in two streams: positions (stride 12) at offset 0 and texture coordinates
// (stride 8) right after them, each byte numbered.
struct TwoStreamMesh
{
    TwoStreamMesh() : bytes(10 * 12 + 10 * 8)
    {
        // There are 200 bytes, so the numbers run from 0 to 199 without repeating, and a stream
        // copied from the wrong place would not compare equal.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i);
        // Clears the channels and streams that are not filled in below, so they read as absent.
        std::memset(&data, 0, sizeof(data));
        // The values are stream, offset within the vertex, format and number of components.
        data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
        data.channels[kShaderChannelTexCoord0] = {1, 0, kChannelFormatFloat, 2};
        data.streams[0].channelMask = 1u << kShaderChannelVertex;
        data.streams[0].offset = 0;
        data.streams[0].stride = 12;
        data.streams[1].channelMask = 1u << kShaderChannelTexCoord0;
        // 10 vertices of 12 bytes end at 120, which is not a multiple of 16, so the copy has to
        // move this stream.
        data.streams[1].offset = 120;
        data.streams[1].stride = 8;
        // Points into this object's own vector. A copied mesh would still refer to the bytes of
        // the original.
        data.buffer = bytes.data();
        data.vertexCount = 10;
    }
    std::vector<uint8_t> bytes;
    VertexBufferData data;
};

// The smallest concrete buffer: it copies streams of every mode and ignores indices and draw
// calls, so only the base class's handling of vertex data is at work.
class TestVBO : public BufferedVBO
{
public:
    void UpdateVertexData(const VertexBufferData& source) override { BufferedVBO::UpdateVertexData(source, kCopyAllStreamModes); }
    void UpdateIndexData(const IndexBufferData&) override {}
    void DrawVBO(const VertexChannelBindings&, size_t, uint32_t, GfxPrimitiveType, uint32_t, uint32_t) override {}
    void DrawCustomIndexed(const VertexChannelBindings&, const uint16_t*, uint32_t, GfxPrimitiveType, uint32_t,
                           uint32_t, uint32_t) override {}
    bool IsVertexBufferLost() const override { return false; }
};
} // namespace

TEST(BufferedVBOTest, StreamsAreCopiedSixteenByteAlignedAndTheCopyKeptForTheSameLayout)
{
    TwoStreamMesh mesh;
    TestVBO buffer;
    buffer.UpdateVertexData(mesh.data);
    EXPECT_EQ(buffer.GetBufferedStream(0).offset, 0u);
    // 120 rounded up to a multiple of 16 is 128. The second stream's 80 bytes then end at 208, and
    // the allocation of 224 is the next multiple of 32.
    EXPECT_EQ(buffer.GetBufferedStream(1).offset, 128u);
    EXPECT_EQ(buffer.GetVertexDataUsed(), 208u);
    EXPECT_EQ(buffer.GetVertexDataAllocated(), 224u);
    EXPECT_EQ(buffer.GetRuntimeMemorySize(), 224);
    EXPECT_EQ(buffer.GetVertexCount(), 10u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.GetVertexData()) % 32, 0u);
    EXPECT_EQ(std::memcmp(buffer.GetVertexData(), mesh.bytes.data(), 120), 0);
    EXPECT_EQ(std::memcmp(buffer.GetVertexData() + 128, mesh.bytes.data() + 120, 80), 0);

    const uint8_t* copy = buffer.GetVertexData();
    mesh.bytes[0] = 0xAB;
    buffer.UpdateVertexData(mesh.data);
    // The layout has not changed, so the same memory is filled again and pointers into it stay
    // valid, while the changed byte shows that the contents were copied anew.
    EXPECT_EQ(buffer.GetVertexData(), copy);
    EXPECT_EQ(buffer.GetVertexData()[0], 0xAB);

    const uint8_t* pointers[kShaderChannelCount];
    uint32_t strides[kShaderChannelCount];
    buffer.GetChannelPointers(pointers, strides);
    EXPECT_EQ(pointers[kShaderChannelVertex], copy);
    EXPECT_EQ(strides[kShaderChannelVertex], 12u);
    EXPECT_EQ(pointers[kShaderChannelTexCoord0], copy + 128);
    EXPECT_EQ(strides[kShaderChannelTexCoord0], 8u);
    // A channel that the mesh lacks gives a null pointer and a stride of 0.
    EXPECT_EQ(pointers[kShaderChannelNormal], nullptr);
    EXPECT_EQ(strides[kShaderChannelNormal], 0u);
}

TEST(BufferedVBOTest, OnlyStreamsOfTheSelectedModesAreCopied)
{
    TwoStreamMesh mesh;
    TestVBO buffer;
    buffer.SetVertexStreamMode(1, kStreamModeDynamic);
    // The mask has one bit for each stream mode. The call names the base class because the
    // one-argument override in TestVBO hides this version.
    buffer.BufferedVBO::UpdateVertexData(mesh.data, 1u << kStreamModeDynamic);
    EXPECT_EQ(buffer.GetBufferedStream(0).channelMask, 0u);
    // Stream 0 was left out and takes no space, so stream 1 moves to the front and 10 x 8 = 80
    // bytes are used.
    EXPECT_EQ(buffer.GetBufferedStream(1).offset, 0u);
    EXPECT_EQ(buffer.GetVertexDataUsed(), 80u);
    EXPECT_EQ(std::memcmp(buffer.GetVertexData(), mesh.bytes.data() + 120, 80), 0);
}

TEST(BufferedVBOTest, OnlyAccessibleStreamsOfACopyMap)
{
    TwoStreamMesh mesh;
    TestVBO buffer;
    VertexStreamData view = {};
    buffer.SetVertexStreamMode(0, kStreamModeWritePersist);
    EXPECT_FALSE(buffer.MapVertexStream(view, 0)); // no copy yet
    buffer.UpdateVertexData(mesh.data);

    // Stream 1 was copied as well, but its mode does not allow access. A refused map leaves the
    // view null and the stream unmapped.
    EXPECT_FALSE(buffer.MapVertexStream(view, 1)); // mode 0
    EXPECT_EQ(view.buffer, nullptr);
    EXPECT_FALSE(buffer.IsVertexStreamMapped(1));

    ASSERT_TRUE(buffer.MapVertexStream(view, 0));
    // Mapping hands out the copy itself, so writes through the view go straight into the buffer's
    // data.
    EXPECT_EQ(view.buffer, buffer.GetVertexData());
    EXPECT_EQ(view.channelMask, 1u << kShaderChannelVertex);
    EXPECT_EQ(view.stride, 12u);
    EXPECT_EQ(view.vertexCount, 10u);
    EXPECT_TRUE(buffer.IsVertexStreamMapped(0));
    buffer.UnmapVertexStream(0);
    EXPECT_FALSE(buffer.IsVertexStreamMapped(0));
}

TEST(VBOTest, QuadIndicesBecomeTwoTrianglesEachUpToTheDestination)
{
    const uint16_t quads[] = {0, 1, 2, 3, 4, 5, 6, 7};
    uint16_t triangles[12] = {};
    // The size is given in bytes, here 24, and the result points just past the last index written.
    uint16_t* end = ConvertQuadIndicesToTriangles(triangles, sizeof(triangles), quads, 2);
    EXPECT_EQ(end, triangles + 12);
    EXPECT_EQ(std::vector<uint16_t>(triangles, end), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));

    uint16_t small[12] = {};
    // A quad needs 6 indices of 2 bytes, so two need 24 and 23 is one too few. The second quad is
    // left out whole: its first index would be 4, but the element there is still 0.
    end = ConvertQuadIndicesToTriangles(small, 23, quads, 2); // room for one quad only
    EXPECT_EQ(end, small + 6);
    EXPECT_EQ(small[6], 0);
}

TEST(VBOTest, DefaultLayoutAndChunkSizes)
{
    ChannelInfoArray channels;
    uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    // Three floats, a 4-byte colour and two floats: 12 + 4 + 8 = 24, which puts the colour at 12
    // and the texture coordinates at 16.
    EXPECT_EQ(AssignDefaultChannelLayout(mask, channels), 24);
    EXPECT_EQ(DefaultVertexStride(mask), 24);
    EXPECT_EQ(channels[kShaderChannelColor].offset, 12);
    EXPECT_EQ(channels[kShaderChannelColor].format, kChannelFormatColor);
    EXPECT_EQ(channels[kShaderChannelTexCoord0].offset, 16);
    EXPECT_EQ(channels[kShaderChannelTexCoord0].dimension, 2);
    EXPECT_FALSE(channels[kShaderChannelNormal].IsValid());
    EXPECT_EQ(DefaultVertexStride(0x3F), 60);

    struct Case
    {
        uint32_t stride, vertices, vertexBytes;
    };
    // Sizes go up in powers of two from 1024, even for 0 vertices. 24 x 42 = 1008 still fits, 24 x
    // 43 = 1032 needs 2048, and 128 x 8 = 1024 fits exactly.
    const Case cases[] = {{24, 0, 1024}, {24, 42, 1024}, {24, 43, 2048}, {128, 8, 1024}, {128, 9, 2048}};
    for (const Case& c : cases)
        EXPECT_EQ(DynamicVBO::ChunkVertexBytes(c.stride, c.vertices), c.vertexBytes) << c.stride << " x " << c.vertices;
    // Indices take 2 bytes each, so 512 fill 1024 bytes and one more moves to 2048.
    EXPECT_EQ(DynamicVBO::ChunkIndexBytes(512), 1024u);
    EXPECT_EQ(DynamicVBO::ChunkIndexBytes(513), 2048u);

    const int formatSizes[] = {4, 2, 4, 1};
    for (int format = 0; format < 4; ++format)
        EXPECT_EQ(VertexChannelFormatSize(format), formatSizes[format]);
}

TEST(GLExtensionsTest, WholeWordsOfTheCachedListOnly)
{
    // One name comes first as the start of a longer word and only later on its own, so a search
    // that stopped at its first hit would miss it.
    CacheGLExtensionString("GL_OES_texture_npot_extra GL_EXT_sRGB GL_OES_texture_npot GL_A");
    struct Case
    {
        const char* name;
        bool present;
    };
    const Case cases[] = {
        {"GL_OES_texture_npot", true},  // first as the start of a longer word, later whole
        {"GL_EXT_sRGB", true},
        {"GL_A", true},                 // at the very end
        {"GL_OES_texture_npot_extra", true},
        {"GL_EXT", false},              // prefix only
        {"texture_npot", false},        // inside a word
        {"GL_EXT_sRGB GL_A", false},    // a space
        {"", false},
        {nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QueryGLExtension(c.name), c.present) << (c.name ? c.name : "(null)");

    CacheGLExtensionString("GL_OES_texture_npot_extraGL_OES_texture_npot");
    EXPECT_FALSE(QueryGLExtension("GL_OES_texture_npot")); // glued to the previous word
    // Null is accepted as a list and leaves nothing to be found.
    CacheGLExtensionString(nullptr);
    EXPECT_FALSE(QueryGLExtension("GL_A"));
}

TEST(VBOTest, RecordingDeviceChunksAreWritable)
{
    RecordingGfxDevice device;
    DynamicVBO& dynamic = device.SharedDynamicVBO();
    // Asking again returns the same object, so every user of the device shares one dynamic buffer.
    EXPECT_EQ(&dynamic, &device.SharedDynamicVBO());
    void* vertices = nullptr;
    void* indices = nullptr;
    ASSERT_TRUE(dynamic.GetChunk(1u << kShaderChannelVertex, 4, 6, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
    EXPECT_TRUE(dynamic.IsChunkOpen());
    // Positions alone take 12 bytes per vertex and indices 2 bytes each. Both pointers are written
    // only while the chunk is open, so this comes before ReleaseChunk.
    std::memset(vertices, 1, 4 * 12);
    std::memset(indices, 0, 6 * 2);
    dynamic.ReleaseChunk(4, 6);
    EXPECT_FALSE(dynamic.IsChunkOpen());
    EXPECT_EQ(device.Calls(), (std::vector<std::string>{"DynamicVBO::GetChunk", "DynamicVBO::ReleaseChunk"}));
}
