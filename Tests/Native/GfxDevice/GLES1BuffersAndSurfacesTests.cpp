// The OpenGL ES 1.1 device's client-array vertex buffers, render surfaces and texture uploads,
// drawn on Mesa and read back.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles11/VBOGLES11.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES1DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Sixteen bytes with no padding: three floats at 0 to 11, then four colour bytes at 12 to 15.
// Data() states those offsets by hand and the chunk test copies this struct straight into a mapped
// chunk, so changing a field means changing both.
struct PositionColor
{
    float x, y, z;
    uint8_t r, g, b, a;
};

// The left half of clip space in green.
const std::vector<PositionColor> kLeftHalf = {{-1, -1, 0, 0, 255, 0, 255},
                                              {0, -1, 0, 0, 255, 0, 255},
                                              {0, 1, 0, 0, 255, 0, 255},
                                              {-1, 1, 0, 0, 255, 0, 255}};
// Two triangles sharing the diagonal from vertex 0 to vertex 2. Six 16-bit indices take 12 bytes,
// the size the chunk test passes to memcpy.
const std::vector<uint16_t> kQuadTriangles = {0, 1, 2, 0, 2, 3};

// Describes the vertices without copying them: the result points into the vector's storage, so the
// vector has to outlive every use of the returned data and must not be resized meanwhile.
VertexBufferData Data(const std::vector<PositionColor>& vertices)
{
    VertexBufferData data = {};
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    // The colour follows the three 4-byte floats, hence offset 12. It shares stream 0 with the
    // position, so both bits go into that stream's channel mask below.
    data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 4};
    data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    data.streams[0].stride = sizeof(PositionColor);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.vertexCount = int(vertices.size());
    return data;
}

// Names the same two channels that Data() fills. The mesh draws and the chunk draw share it
// because both use the PositionColor layout.
VertexChannelBindings PositionAndColor()
{
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelColor, 2);
    return bindings;
}

// An exact comparison that ignores alpha. Cleared black fails on green, and untextured or
// uncoloured white fails on red and blue.
bool IsGreen(const HeadlessGLES2Context::RGBA8& p) { return p.r == 0 && p.g == 255 && p.b == 0; }
} // namespace

class GLES1BufferTest : public GLES1DeviceTest
{
protected:
    // Returns a mesh with vertices but no indices, so a test has to call UpdateIndexData before
    // DrawVBO can draw anything. The mesh belongs to the device and goes back through ReleaseVBO.
    // The downcast is unchecked and relies on the fixture's device being the ES 1.1 one.
    GLESVBO& MakeMesh(bool dynamic)
    {
        GLESVBO& mesh = static_cast<GLESVBO&>(*Device().NewVBO());
        // The stream mode is set before the upload, because a dynamic stream may be kept without a
        // GL buffer and the first upload has to know that.
        if (dynamic)
            mesh.SetVertexStreamMode(0, kStreamModeDynamic);
        mesh.UpdateVertexData(Data(kLeftHalf));
        return mesh;
    }
    // Only the colour target is cleared; the depth and stencil values are passed but not selected
    // by the mask. Opaque black leaves green at 0 wherever a mesh does not cover.
    void Clear() { Device().ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1, 0); }
};

// Draws one static mesh three ways: without indices, with indexed triangles and with quads. The
// counter and the frame statistics show which calls led to a GL draw, the pixels show what was
// covered.
TEST_F(GLES1BufferTest, AMeshDrawsThroughClientArrays)
{
    ResetForDrawing();
    Clear();
    GLESVBO& mesh = MakeMesh(false);
    EXPECT_NE(mesh.VertexBufferName(), 0u);
    GLCallCounter calls;
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4); // no index data yet
    // Without indices the draw is dropped before it reaches GL. The counter is not reset
    // afterwards, so the next expectation of 1 counts the second DrawVBO alone.
    EXPECT_EQ(calls.Count("DrawElements"), 0);
    mesh.UpdateIndexData({kQuadTriangles.data(), int(kQuadTriangles.size())});
    mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
    EXPECT_EQ(calls.Count("DrawElements"), 1);
    // Clip x from -1 to 0 covers the left half of the target, so the column at a quarter of the
    // width is green and the one at three quarters keeps the clear colour.
    EXPECT_TRUE(IsGreen(Pixel(kSize / 4, kSize / 2)));
    EXPECT_EQ(Pixel(3 * kSize / 4, kSize / 2).g, 0);

    // Quads are converted in client memory.
    Clear();
    // ES 1.1 has no quad primitive, so these four indices have to become two triangles. The clear
    // above wipes the earlier green, so the pixel below can only come from this draw.
    const std::vector<uint16_t> quad = {0, 1, 2, 3};
    mesh.UpdateIndexData({quad.data(), int(quad.size())});
    mesh.DrawVBO(PositionAndColor(), 0, 4, kPrimitiveQuads, 0, 4);
    EXPECT_TRUE(IsGreen(Pixel(kSize / 4, kSize / 2)));
    // One for the triangles and one for the quads; the draw without indices is not counted.
    EXPECT_EQ(Device().GetFrameStats().Counters().drawCalls, 2);
    Device().ReleaseVBO(&mesh);
    ExpectNoGLError();
}

// Runs the same dynamic mesh under two renderer names. The name decides whether the vertices live
// in a GL buffer or stay in client memory, and the picture has to be the same either way.
TEST_F(GLES1BufferTest, DynamicMeshesDrawFromTheCpuCopyExceptOnAdreno)
{
    const struct
    {
        const char* renderer;
        // Whether the dynamic mesh is expected to own a GL vertex buffer.
        bool buffer;
    } cases[] = {{"PowerVR SGX 543", false}, {"Adreno (TM) 320", true}};
    for (const auto& c : cases)
    {
        // The renderer has to be in place before MakeMesh, since the choice of vertex storage
        // follows from the detected capabilities.
        RedetectCapsWithRenderer(c.renderer);
        ResetForDrawing();
        Clear();
        GLESVBO& mesh = MakeMesh(true);
        EXPECT_EQ(mesh.VertexBufferName() != 0, c.buffer) << c.renderer;
        // Drawing from the CPU copy means a buffer name of 0, and that must not be reported as a
        // lost buffer.
        EXPECT_FALSE(mesh.IsVertexBufferLost());
        mesh.UpdateIndexData({kQuadTriangles.data(), int(kQuadTriangles.size())});
        mesh.DrawVBO(PositionAndColor(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_TRUE(IsGreen(Pixel(kSize / 4, kSize / 2))) << c.renderer;
        Device().ReleaseVBO(&mesh);
    }
    ExpectNoGLError();
}

// First checks how many vertex bytes a chunk reserves for a given channel mask and count, then
// fills a chunk by hand and draws it.
TEST_F(GLES1BufferTest, ChunksReserveTheirVertexBytesAndDraw)
{
    // The device owns this shared buffer, so nothing here releases it. The cast is needed to reach
    // LastChunkVertexBytes.
    DynamicGLESVBO& dynamic = static_cast<DynamicGLESVBO&>(Device().SharedDynamicVBO());
    const struct
    {
        // The reservation is not simply count times stride. Ten vertices of 36 bytes take exactly
        // 360, but three 12-byte positions need 36 and reserve 40, and a request for no vertices
        // still reserves 96.
        uint32_t mask, vertices, reserved;
    } cases[] = {{(1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelColor) |
                      (1u << kShaderChannelTexCoord0),
                  10, 360},
                 {1u << kShaderChannelVertex, 3, 40},
                 {1u << kShaderChannelVertex, 0, 96}};
    for (const auto& c : cases)
    {
        void* vertices = nullptr;
        void* indices = nullptr;
        ASSERT_TRUE(dynamic.GetChunk(c.mask, c.vertices, 0, DynamicVBO::kDrawTriangleStrip, &vertices, &indices));
        EXPECT_EQ(dynamic.LastChunkVertexBytes(), c.reserved) << c.vertices;
        // Gives the chunk back with nothing written. Each GetChunk is paired with a ReleaseChunk
        // before the next one is requested.
        dynamic.ReleaseChunk(0, 0);
    }

    ResetForDrawing();
    Clear();
    void* vertices = nullptr;
    void* indices = nullptr;
    // Position and colour give the same 16-byte vertex as PositionColor, which is why a plain
    // memcpy can fill the chunk.
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    ASSERT_TRUE(dynamic.GetChunk(mask, 4, 6, DynamicVBO::kDrawIndexedTriangles, &vertices, &indices));
    std::memcpy(vertices, kLeftHalf.data(), 4 * sizeof(PositionColor));
    std::memcpy(indices, kQuadTriangles.data(), 12);
    // The counts are those actually written, 4 vertices and 6 indices. DrawChunk takes no counts
    // of its own and draws what was released last, so the release has to come first.
    dynamic.ReleaseChunk(4, 6);
    dynamic.DrawChunk(PositionAndColor());
    EXPECT_TRUE(IsGreen(Pixel(kSize / 4, kSize / 2)));
    EXPECT_EQ(Pixel(3 * kSize / 4, kSize / 2).g, 0);
    ExpectNoGLError();
}

// Binds two render textures in turn and checks that the device keeps one framebuffer object and
// swaps its attachments, then that returning to the back buffer empties it.
TEST_F(GLES1DeviceTest, RenderTexturesShareTheDeviceFramebuffer)
{
    GfxDeviceGLES& device = Device();
    RenderSurfaceHandle colors[2], depths[2];
    // The sizes differ on purpose: the OES framebuffer extension requires attachments of equal
    // size, so a 16x16 depth surface left behind under the 32x32 colour texture would make the
    // second framebuffer incomplete.
    const int sizes[2] = {16, 32};
    for (int i = 0; i < 2; ++i)
    {
        colors[i] = device.NewRenderColorSurface(device.AllocateTextureId(), sizes[i], sizes[i], 1, kTexDim2D, 0, 0);
        depths[i] = device.NewRenderDepthSurface(device.AllocateTextureId(), sizes[i], sizes[i], kTexDim2D, 1, 0);
        // A null object marks a failed creation. Stopping here keeps the later loop from reading
        // textureID through a null pointer.
        ASSERT_NE(colors[i].object, nullptr);
        ASSERT_NE(depths[i].object, nullptr);
    }
    GLint bound[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        device.BindRenderTargets(1, &colors[i], depths[i], 0);
        gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound[i]);
        EXPECT_EQ(gGLES1.CheckFramebufferStatusOES(GL_FRAMEBUFFER_OES), GLenum(GL_FRAMEBUFFER_COMPLETE_OES));
        GLint attached = 0;
        gGLES1.GetFramebufferAttachmentParameterivOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                                      GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_OES, &attached);
        EXPECT_EQ(attached, colors[i].object->textureID.m_ID);
    }
    EXPECT_NE(bound[0], 0);
    EXPECT_EQ(bound[0], bound[1]);
    EXPECT_EQ(GLuint(bound[0]), device.DeviceFramebuffer());

    // Back to the back buffer: the texture is detached from the device framebuffer first.
    device.BindRenderTargets(1, nullptr, RenderSurfaceHandle(), 0);
    // Starts at -1 so that the expected 0, the back buffer, has to be written by GL.
    GLint current = -1;
    gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &current);
    EXPECT_EQ(current, 0);
    // Attachment queries work on the bound framebuffer, so the device's own one is bound again
    // directly through GL. Binding 0 afterwards restores what the device set.
    gGLES1.BindFramebufferOES(GL_FRAMEBUFFER_OES, device.DeviceFramebuffer());
    GLint type = -1;
    gGLES1.GetFramebufferAttachmentParameterivOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                                  GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE_OES, &type);
    EXPECT_EQ(type, GL_NONE);
    gGLES1.BindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    for (int i = 0; i < 2; ++i)
    {
        // Freed only once the back buffer is current and the surfaces are no longer attached.
        device.FreeRenderSurface(colors[i]);
        device.FreeRenderSurface(depths[i]);
    }
    ExpectNoGLError();
}

// Modulates a one-texel texture with the vertex colour inside a 16x16 render texture. Expected:
// red 200 x 0.5 = 100, green 100 x 1 = 100, blue 255 x 0 = 0.
TEST_F(GLES1DeviceTest, AModulatedTexturedQuadRendersIntoARenderTexture)
{
    GfxDeviceGLES& device = Device();
    RenderSurfaceHandle color = device.NewRenderColorSurface(device.AllocateTextureId(), 16, 16, 1, kTexDim2D, 0, 0);
    RenderSurfaceHandle depth = device.NewRenderDepthSurface(device.AllocateTextureId(), 16, 16, kTexDim2D, 2, 0);
    device.BindRenderTargets(1, &color, depth, 0);
    ResetForDrawing();
    // Set after ResetForDrawing, so the viewport matches the 16x16 target whatever the reset
    // leaves behind.
    device.ApplyViewport(0, 0, 16, 16);
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    const uint8_t texel[4] = {200, 100, 255, 255};
    const TextureID texture = device.AllocateTextureId();
    device.UploadTexture2DData(texture, kTexDim2D, texel, 4, 1, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    device.ApplySamplerSettings(texture, kTexDim2D, 0, 1, 1, false);
    gGLES1.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    device.ImmColor(0.5f, 1, 0, 1);
    DrawFullScreenQuad();
    // Read while the render texture is still bound; the back buffer returns only further down.
    const auto pixel = Pixel(8, 8);
    EXPECT_NEAR(pixel.r, 100, 2);
    EXPECT_NEAR(pixel.g, 100, 2);
    EXPECT_EQ(pixel.b, 0);
    device.BindRenderTargets(1, nullptr, RenderSurfaceHandle(), 0);
    device.FreeRenderSurface(color);
    device.FreeRenderSurface(depth);
    device.FreeTextureObject(texture);
    ExpectNoGLError();
}

TEST_F(GLES1DeviceTest, OversizedChainsStartAtLevelZero)
{
    GfxDeviceGLES& device = Device();
    // Overrides the detected limits: 2 makes the 4x4 level too large, and without a maximum mip
    // level GL judges completeness from level 0 down to 1x1.
    gGraphicsCaps.maxTextureSize = 2;
    gGraphicsCaps.hasMipMaxLevel = false;
    // 4x4, 2x2, 1x1 of opaque green: only the last two fit, as levels 0 and 1.
    std::vector<uint8_t> chain;
    for (int texel = 0; texel < 16 + 4 + 1; ++texel)
        chain.insert(chain.end(), {0, 255, 0, 255});
    const TextureID texture = device.AllocateTextureId();
    // The size given is still 4x4 with three levels. The device has to skip the first 64 bytes and
    // send the 2x2 image as level 0.
    device.UploadTexture2DData(texture, kTexDim2D, chain.data(), chain.size(), 4, 4, kTexFormatRGBA32, 3, 0, 0, 0, 0);
    device.ApplySamplerSettings(texture, kTexDim2D, 2, 0, 1, true);
    ExpectNoGLError();
    ResetForDrawing();
    device.ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1, 0);
    device.ImmColor(1, 1, 1, 1);
    gGLES1.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    DrawFullScreenQuad();
    // An incomplete texture turns texturing off and the quad would keep its white vertex colour.
    const auto pixel = Pixel(kSize / 2, kSize / 2);
    // Red is the telling channel: untextured white would also have green at 255.
    EXPECT_EQ(pixel.r, 0);
    EXPECT_EQ(pixel.g, 255);
    device.FreeTextureObject(texture);
}

// Uploads one 4x4 image in several formats and checks that a refusal appears in the log, never as
// a GL error.
TEST_F(GLES1DeviceTest, UploadsOfEachFormatFamily)
{
    GfxDeviceGLES& device = Device();
    // 64 bytes, enough for 4x4 texels at four bytes each; the smaller formats need only part of
    // it.
    std::vector<uint8_t> pixels(4 * 4 * 4, 128);
    const struct
    {
        int format;
        // ARGB32 is expected to upload although the capability test finds it unsupported as a
        // texture format; only the ATC format is turned away.
        bool refused;
    } cases[] = {{kTexFormatBGRA32, false}, {kTexFormatARGB32, false}, {kTexFormatRGB565, false},
                 {kTexFormatAlpha8, false}, {kTexFormatETC_RGB4, false}, {kTexFormatATC_RGB4, true}};
    for (const auto& c : cases)
    {
        // A fresh capture for each format, so an earlier refusal cannot satisfy a later check.
        LogCapture log;
        const TextureID texture = device.AllocateTextureId();
        device.UploadTexture2DData(texture, kTexDim2D, pixels.data(), pixels.size(), 4, 4, c.format, 1, 0, 0, 0, 0);
        EXPECT_EQ(gGLES2.GetError(), GLenum(GL_NO_ERROR)) << c.format;
        EXPECT_EQ(log.Contains("Format not supported: " + std::to_string(c.format) + "!"), c.refused) << c.format;
        device.FreeTextureObject(texture);
    }
    // The vector still holds 64 bytes, but the call declares 8. The check therefore has to compare
    // the declared size with the 64 bytes that 4x4 RGBA needs.
    LogCapture log;
    device.UploadTexture2DData(device.AllocateTextureId(), kTexDim2D, pixels.data(), 8, 4, 4, kTexFormatRGBA32, 1, 0,
                               0, 0, 0);
    EXPECT_EQ(log.CountContaining("too short"), 1u);
}
