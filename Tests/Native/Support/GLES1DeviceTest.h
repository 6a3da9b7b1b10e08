#pragma once
// A test fixture with the OpenGL ES 1.1 device installed on a 64 x 64 headless context (client
// version 1). The capabilities are restored after each test.

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

class GfxDeviceGLES;

class GLES1DeviceTest : public ::testing::Test
{
protected:
    enum { kSize = 64 };

    void SetUp() override;
    void TearDown() override;

    GfxDeviceGLES& Device();
    HeadlessGLES2Context::RGBA8 Pixel(int x, int y) { return factory.Context()->ReadPixel(x, y); }
    // Identity transforms, viewport over the surface, no depth test, blending or culling.
    void ResetForDrawing();
    // A quad over the whole surface through immediate mode, texture coordinates 0..1.
    void DrawFullScreenQuad();
    // Reads the capabilities again from the driver with its renderer text replaced (the quirk
    // paths read it).
    void RedetectCapsWithRenderer(const char* renderer);
    void ExpectNoGLError();

    HeadlessGfxDeviceFactory factory{kSize, kSize};

private:
    GraphicsCaps m_SavedCaps;
};

// Whether the current context has the capability enabled.
inline bool IsEnabled(GLenum capability) { return gGLES2.IsEnabled(capability) == GL_TRUE; }
