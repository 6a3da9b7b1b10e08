#pragma once
// A test fixture with the OpenGL ES 2.0 device installed on a 64 x 64 headless context, and the
// plain programs draws bind: attributes at the device's locations (position 0, colour 1, normal 2,
// texture coordinate 0 at 3). The capabilities are restored after each test.

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

class GfxDeviceGLES20;

class GLES2DeviceTest : public ::testing::Test
{
protected:
    enum { kSize = 64 };

    void SetUp() override;
    void TearDown() override;

    GfxDeviceGLES20& Device();
    HeadlessGLES2Context& Context() { return *factory.Context(); }
    // Position and vertex colour.
    GLuint ColorProgram();
    // Position and texture coordinate 0, sampling unit 0.
    GLuint TextureProgram();
    HeadlessGLES2Context::RGBA8 Pixel(int x, int y) { return Context().ReadPixel(x, y); }
    // Draws the texture bound to unit 0 over the whole surface and reads the centre pixel back.
    HeadlessGLES2Context::RGBA8 SampleBoundTextureAtCentre();
    // Fails the test on a pending GL error.
    void ExpectNoGLError();

    HeadlessGfxDeviceFactory factory{kSize, kSize};

private:
    GLuint Build(const char* vertex, const char* fragment);
    GraphicsCaps m_SavedCaps;
};
