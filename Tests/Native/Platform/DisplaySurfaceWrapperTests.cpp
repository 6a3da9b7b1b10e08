// The device's wrappers of a display's own buffers, on both OpenGL ES devices over Mesa: the
// engine binds them as its render target and its clear lands in the surface's buffer (the
// lower-resolution target texture, then, after a rebuild at full size, the system renderbuffer).
#include <gtest/gtest.h>

#include "Classes/Shell/RenderingSurface.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Tests/Native/Support/GLES1DeviceTest.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Clears through the device with the wrappers bound, then reads the surface's own framebuffer.
HeadlessGLES2Context::RGBA8 ClearThroughWrappers(const RenderingSurface& surface, GLuint framebuffer, const ColorRGBAf& color)
{
    GfxDevice& device = CurrentGfxDevice();
    RenderSurfaceHandle colorHandle(surface.colorSurface);
    device.BindRenderTargets(1, &colorHandle, RenderSurfaceHandle(surface.depthSurface), 0);
    device.ApplyViewport(0, 0, static_cast<int>(surface.targetW), static_cast<int>(surface.targetH));
    device.ClearTargets(kGfxClearAll, color, 1.0f, 0);
    RenderSurfaceHandle none;
    device.BindRenderTargets(1, &none, RenderSurfaceHandle(), 0);
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    HeadlessGLES2Context::RGBA8 pixel = {};
    gGLES2.ReadPixels(static_cast<GLint>(surface.targetW) - 1, static_cast<GLint>(surface.targetH) - 1, 1, 1, GL_RGBA,
                      GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

void CheckWrappersReachTheBuffers(int api)
{
    RenderingSurface surface;
    surface.contextAPI = api;
    const SurfaceExtensions extensions = DetectGLExtensions();
    ASSERT_TRUE(RecreateSurface(surface, extensions, 64, 32, true, true, 0, 32, 16));
    ASSERT_NE(nullptr, surface.colorSurface);
    ASSERT_NE(nullptr, surface.depthSurface);
    EXPECT_EQ(static_cast<int32_t>(surface.targetTexture), surface.colorSurface->textureID.m_ID);
    EXPECT_EQ(32, surface.colorSurface->width);
    EXPECT_EQ(16, surface.depthSurface->height);
    HeadlessGLES2Context::RGBA8 pixel = ClearThroughWrappers(surface, surface.targetFramebuffer, ColorRGBAf(0, 1, 0, 1));
    EXPECT_EQ(255, pixel.g);
    EXPECT_EQ(0, pixel.r);

    // Full size: the same records now wrap the system renderbuffer and the new depth buffer.
    RenderSurfaceBase* color = surface.colorSurface;
    ASSERT_TRUE(RecreateSurface(surface, extensions, 64, 32, true, true, 0, -1, -1));
    EXPECT_EQ(color, surface.colorSurface);
    EXPECT_FALSE(surface.colorSurface->textureID.IsValid());
    EXPECT_EQ(64, surface.colorSurface->width);
    pixel = ClearThroughWrappers(surface, surface.systemFramebuffer, ColorRGBAf(0, 0, 1, 1));
    EXPECT_EQ(255, pixel.b);
    EXPECT_EQ(0, pixel.g);
    DestroySurface(surface);
    EXPECT_EQ(nullptr, surface.colorSurface);
    EXPECT_EQ(api, surface.contextAPI);
}

class GLES2DisplayWrapperTest : public GLES2DeviceTest {};
class GLES1DisplayWrapperTest : public GLES1DeviceTest {};
}

TEST_F(GLES2DisplayWrapperTest, WrappersReachTheSurfaceBuffers) { CheckWrappersReachTheBuffers(2); }
TEST_F(GLES1DisplayWrapperTest, WrappersReachTheSurfaceBuffers) { CheckWrappersReachTheBuffers(1); }
