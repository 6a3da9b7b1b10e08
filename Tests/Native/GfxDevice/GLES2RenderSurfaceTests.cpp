// Render surfaces and render targets of the OpenGL ES 2.0 device on Mesa: drawn into and read
// back through the device.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles/BackbufferFormat.h"
#include "Runtime/GfxDevice/opengles20/RenderSurfaceGLES20.h"
#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Fixture that holds one colour and one depth surface as members. Tests store the surfaces they
// create there, so that TearDown can release them even when an assertion ends the test early.
class GLES2RenderSurfaceTest : public GLES2DeviceTest
{
protected:
    // Only reserves a GL name; the texture has no image until a surface or a test gives it one.
    TextureID NewTexture()
    {
        GLuint name = 0;
        gGLES2.GenTextures(1, &name);
        return TextureID(int32_t(name));
    }
    GLint Framebuffer()
    {
        // Starts at -1, which is no framebuffer name, so a query that writes nothing cannot pass
        // for framebuffer 0.
        GLint binding = -1;
        gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
        return binding;
    }
    // A colour surface of the format with a 16-bit depth renderbuffer, bound.
    void BindTarget(int format, int width, int height)
    {
        color = Device().NewRenderColorSurface(NewTexture(), width, height, 1, kTexDim2D, format, 0);
        // The empty TextureID asks for a renderbuffer instead of a depth texture.
        depth = Device().NewRenderDepthSurface(TextureID(), width, height, kTexDim2D, 1, 0);
        // A failed ASSERT returns from this helper only, before the bind; the calling test carries
        // on and is still marked as failed.
        ASSERT_TRUE(color.IsValid());
        ASSERT_TRUE(depth.IsValid());
        Device().BindRenderTargets(1, &color, depth, 0);
    }
    void TearDown() override
    {
        // Runs before the base TearDown, while the device is still there. Tests that have already
        // freed a surface, or never made one, come through here too, so these calls also get
        // invalid handles.
        Device().FreeRenderSurface(color);
        Device().FreeRenderSurface(depth);
        GLES2DeviceTest::TearDown();
    }

    RenderSurfaceHandle color, depth;
};

TEST_F(GLES2RenderSurfaceTest, RendersIntoColourFormatsAndReadsBack)
{
    struct Case
    {
        int format;
        // About one step of the narrowest channel: 255 / 15 = 17 for four bits and 255 / 31,
        // roughly 8, for five. With four bits, 0.5 is stored as 7 or 8 of 15 and reads back as 119
        // or 136, both within 17 of 128.
        int tolerance; // of the format's channel depth
    } cases[] = {{0, 1}, {4, 8}, {5, 17}};
    for (const Case& c : cases)
    {
        if (!gGraphicsCaps.supportedRenderTextureFormats[c.format])
            continue;
        BindTarget(c.format, 16, 8);
        // Shows that the surface has a framebuffer of its own; otherwise the clear and the read
        // could both hit the back buffer and still agree.
        ASSERT_NE(GLint(EnsureDefaultFramebufferGLES20()), Framebuffer()) << c.format;
        Device().ApplyViewport(0, 0, 16, 8);
        Device().ClearTargets(kGfxClearColor | kGfxClearDepth, ColorRGBAf(1.0f, 0.5f, 0.0f, 1.0f), 1, 0);
        ImageBuffer image(16, 8, kTexFormatRGBA32);
        ASSERT_TRUE(Device().ReadFramebufferToImage(image, 0, 0, 16, 8, 0, 0)) << c.format;
        // Row 7, column 15 is the far corner of the 16 by 8 image, so a clear or read that covered
        // too small an area would show up here.
        const uint8_t* pixel = image.RowPtr(7) + 15 * 4;
        EXPECT_NEAR(255, pixel[0], c.tolerance) << c.format;
        EXPECT_NEAR(128, pixel[1], c.tolerance) << c.format;
        EXPECT_NEAR(0, pixel[2], c.tolerance) << c.format;
        ExpectNoGLError();
        // Freed on each pass because the next BindTarget overwrites both handles.
        Device().FreeRenderSurface(color);
        Device().FreeRenderSurface(depth);
    }
}

TEST_F(GLES2RenderSurfaceTest, ADepthFormatTargetGetsAnRGBA4ColourAttachment)
{
    if (!gGraphicsCaps.supportedRenderTextureFormats[1])
        GTEST_SKIP() << "no depth textures";
    // The texture goes to the depth surface. The colour surface has the depth format and no
    // texture, and is backed by a renderbuffer that serves as the framebuffer's colour attachment.
    color = Device().NewRenderColorSurface(TextureID(), 32, 32, 1, kTexDim2D, 1, 0);
    depth = Device().NewRenderDepthSurface(NewTexture(), 32, 32, kTexDim2D, 1, 0);
    auto* surface = static_cast<RenderColorSurfaceGLES20*>(color.object);
    ASSERT_NE(0u, surface->renderbuffer);
    gGLES2.BindRenderbuffer(GL_RENDERBUFFER, surface->renderbuffer);
    GLint internalFormat = 0;
    gGLES2.GetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &internalFormat);
    EXPECT_EQ(GL_RGBA4, internalFormat);

    Device().BindRenderTargets(1, &color, depth, 0);
    EXPECT_FALSE(ActiveColorIsColorFormat());
    EXPECT_EQ(GLenum(GL_FRAMEBUFFER_COMPLETE), gGLES2.CheckFramebufferStatus(GL_FRAMEBUFFER));
    // A depth-only target takes no colour: the clear sends no colour and keeps the mask.
    GLCallCounter calls;
    Device().ClearTargets(kGfxClearColor | kGfxClearDepth, ColorRGBAf(1, 1, 1, 1), 1, 0);
    EXPECT_EQ(0, calls.Count("ClearColor"));
    EXPECT_EQ(0, calls.Count("ColorMask"));
    EXPECT_EQ(1, calls.Count("Clear"));
    ExpectNoGLError();
}

TEST_F(GLES2RenderSurfaceTest, TwentyFourBitDepthTexturesWithoutPackedStencilAreAccepted)
{
    if (!gGraphicsCaps.hasNativeDepthTexture || !gGraphicsCaps.hasDepth24)
        GTEST_SKIP() << "no 24-bit depth textures";
    // Cleared whatever the driver offers, so that creation has to manage without a packed depth
    // and stencil format.
    gGraphicsCaps.hasStencil = false;
    depth = Device().NewRenderDepthSurface(NewTexture(), 32, 32, kTexDim2D, 2, 0);
    ASSERT_TRUE(depth.IsValid());
    ExpectNoGLError();
}

TEST_F(GLES2RenderSurfaceTest, BindingTheActiveSetAgainSendsNothing)
{
    BindTarget(0, 32, 32);
    GLCallCounter calls;
    Device().BindRenderTargets(1, &color, depth, 0);
    EXPECT_EQ(0, calls.Total());
    // Taken after the repeated bind, so the increase of one below belongs to the switch to the
    // back buffer alone. Invalid handles stand for the back buffer in BindRenderTargets.
    const int changes = Device().GetFrameStats().Counters().renderTargetChanges;
    RenderSurfaceHandle none;
    Device().BindRenderTargets(1, &none, RenderSurfaceHandle(), 0);
    EXPECT_EQ(changes + 1, Device().GetFrameStats().Counters().renderTargetChanges);
    EXPECT_EQ(GLint(EnsureDefaultFramebufferGLES20()), Framebuffer());
}

TEST_F(GLES2RenderSurfaceTest, DestroyingTheBoundSurfaceFallsBackToTheBackBuffer)
{
    BindTarget(0, 32, 32);
    LogCapture log;
    // Freeing also resets the handle passed in. Since the surface is bound, the device has to
    // leave its framebuffer as well, or later draws would go to a deleted attachment.
    Device().FreeRenderSurface(color);
    EXPECT_FALSE(color.IsValid());
    EXPECT_TRUE(log.Contains("RenderTexture warning: Destroying active render texture. Switching to main context."));
    EXPECT_EQ(GLint(EnsureDefaultFramebufferGLES20()), Framebuffer());
    EXPECT_FALSE(Device().ActiveColorSurface(0).IsValid());
    ExpectNoGLError();
}

TEST_F(GLES2RenderSurfaceTest, AnIncompleteTargetLogsOnceAndFallsBack)
{
    // A texture that was never given an image is not a complete attachment.
    RenderColorSurfaceGLES20* empty = WrapDisplayColorSurfaceGLES20(nullptr, NewTexture(), 0, 32, 32, true);
    RenderDepthSurfaceGLES20* none = WrapDisplayDepthSurfaceGLES20(nullptr, TextureID(), 0, 32, 32, true);
    RenderSurfaceBase* colors[] = {empty};
    LogCapture log;
    // The result is true although the bind ended on the default framebuffer, so it does not tell a
    // caller that the requested target is the active one.
    EXPECT_TRUE(BindRenderTargetsGLES20(1, colors, none, -1));
    EXPECT_EQ(GLint(EnsureDefaultFramebufferGLES20()), Framebuffer());
    EXPECT_EQ(nullptr, ActiveColorSurfaceGLES20());
    // Trying the same incomplete set again adds no second log entry, so a target bound every frame
    // does not flood the log.
    BindRenderTargetsGLES20(1, colors, none, -1);
    EXPECT_EQ(1u, log.Count());
    // These wrappers were made outside the fixture's handles, so TearDown does not know them and
    // they are freed by hand.
    FreeDisplayColorSurfaceGLES20(empty);
    FreeDisplayDepthSurfaceGLES20(none);
}

// Red, green, blue and alpha bits for FakeBits. They sit at namespace scope because the GL table
// holds plain function pointers, which cannot carry captured state.
GLint gFakeBits[4];
// Stands in for GetIntegerv, so it needs the same signature and GL_APIENTRY calling convention.
// Any name other than the four bit counts reads as 0.
void GL_APIENTRY FakeBits(GLenum name, GLint* value)
{
    switch (name)
    {
    case GL_RED_BITS: *value = gFakeBits[0]; break;
    case GL_GREEN_BITS: *value = gFakeBits[1]; break;
    case GL_BLUE_BITS: *value = gFakeBits[2]; break;
    case GL_ALPHA_BITS: *value = gFakeBits[3]; break;
    default: *value = 0;
    }
}

TEST_F(GLES2RenderSurfaceTest, BackBufferFormatFromItsBits)
{
    struct Case
    {
        GLint bits[4];
        // Eight bits per channel give format 0 with or without alpha, while 5, 5, 5 and 1 have a
        // format of their own.
        int format;
    } cases[] = {{{5, 6, 5, 0}, 4}, {{8, 8, 8, 0}, 0}, {{4, 4, 4, 4}, 5}, {{5, 5, 5, 1}, 6}, {{8, 8, 8, 8}, 0}};
    // The whole table is saved and put back before the test ends, because TearDown and later tests
    // need the real GetIntegerv.
    const GLES2Functions saved = gGLES2;
    gGLES2.GetIntegerv = FakeBits;
    for (const Case& c : cases)
    {
        std::copy(c.bits, c.bits + 4, gFakeBits);
        EXPECT_EQ(c.format, BackbufferColorFormatFromBits()) << c.bits[0] << c.bits[1] << c.bits[2] << c.bits[3];
    }
    gGLES2 = saved;
}
} // namespace

namespace
{
TEST_F(GLES2RenderSurfaceTest, DiscardedContentsAreDroppedWhenBound)
{
    // Set by hand so that the discard is tested as on a tiled GPU, whatever the driver reports.
    gGraphicsCaps.rendererIsTiledGPU = true;
    color = Device().NewRenderColorSurface(NewTexture(), 16, 16, 1, kTexDim2D, 0, 0);
    depth = Device().NewRenderDepthSurface(TextureID(), 16, 16, kTexDim2D, 1, 0);
    // The mark is used up by the next bind: that bind clears once and resets shouldDiscard, so
    // coming back to the surface later must keep its contents.
    Device().DiscardSurfaceContents(color);
    GLCallCounter calls;
    Device().BindRenderTargets(1, &color, depth, 0);
    EXPECT_EQ(gGraphicsCaps.hasDiscardFramebuffer ? 1 : 0, calls.Count("DiscardFramebufferEXT"));
    EXPECT_EQ(1, calls.Count("Clear")); // colour only: the depth surface was not marked
    EXPECT_FALSE(color.object->shouldDiscard);
    RenderSurfaceHandle none;
    Device().BindRenderTargets(1, &none, RenderSurfaceHandle(), 0);
    // Drops what leaving the target sent, so that only the return to it is counted.
    calls.Reset();
    Device().BindRenderTargets(1, &color, depth, 0);
    EXPECT_EQ(0, calls.Count("Clear"));
    ExpectNoGLError();
}

TEST_F(GLES2RenderSurfaceTest, AMipMappedTargetRegeneratesItsChainWhenLeft)
{
    // Has to exist before the surface is made, because the warning is printed during creation.
    ConsoleCapture console;
    color = Device().NewRenderColorSurface(NewTexture(), 16, 16, 1, kTexDim2D, 0, kSurfaceCreateMipmap);
    EXPECT_TRUE(console.Contains("WARNING: Render target created with mip-map chain - potential performance penalty!"));
    depth = Device().NewRenderDepthSurface(TextureID(), 16, 16, kTexDim2D, 1, 0);
    Device().BindRenderTargets(1, &color, depth, 0);
    GLCallCounter calls;
    RenderSurfaceHandle none;
    // Leaving the target is what rebuilds the smaller levels from the base level. Nothing was
    // drawn in between, so the rebuild does not depend on any draw having happened.
    Device().BindRenderTargets(1, &none, RenderSurfaceHandle(), 0);
    EXPECT_EQ(1, calls.Count("GenerateMipmap"));
    ExpectNoGLError();
}
} // namespace
