/*
 * Installs an OpenGL ES 1.1 device as the current one for each test and offers helpers that draw
 * and check through it. The device, gGraphicsCaps and the gGLES2 table are global, so whatever a
 * test changes in the capabilities lasts until TearDown puts the saved copy back.
 */
#include "Tests/Native/Support/GLES1DeviceTest.h"

#include "Runtime/GfxDevice/GLDriverStrings.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles11/GraphicsCapsGLES11.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"

void GLES1DeviceTest::SetUp()
{
    // Saved before the device is made, so that the copy holds nothing its creation may change.
    m_SavedCaps = gGraphicsCaps;
    GfxDevice* device = factory.CreateGfxDevice(kGfxRendererOpenGLES);
    ASSERT_NE(device, nullptr) << "no OpenGL ES 1.1 device on the headless context";
    SetCurrentGfxDevice(device);
}

void GLES1DeviceTest::TearDown()
{
    DestroyGfxDevice();
    gGraphicsCaps = m_SavedCaps;
}

// The cast relies on SetUp having installed a device of this type.
GfxDeviceGLES& GLES1DeviceTest::Device() { return static_cast<GfxDeviceGLES&>(CurrentGfxDevice()); }

void GLES1DeviceTest::ResetForDrawing()
{
    GfxDeviceGLES& device = Device();
    device.ApplyViewport(0, 0, kSize, kSize);
    device.LoadProjectionMatrix(Matrix4x4f());
    device.LoadViewMatrix(Matrix4x4f());
    GfxDepthDesc depth;
    depth.depthFunc = kFuncDisabled;
    depth.depthWrite = 0;
    device.ApplyDepthState(device.CreateDepthStateObject(depth));
    GfxRasterDesc raster;
    raster.cullMode = kCullOff;
    device.ApplyRasterState(device.CreateRasterStateObject(raster));
    device.ApplyBlendState(device.CreateBlendStateObject(GfxBlendDesc()), 0.0f);
}

void GLES1DeviceTest::DrawFullScreenQuad()
{
    GfxDeviceGLES& device = Device();
    device.ImmBegin(kPrimitiveQuads);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners)
    {
        // Maps a corner from -1..1 to 0..1: x = -1 gives 0 and x = 1 gives 1.
        device.ImmTexCoordAllUnits((corner[0] + 1) * 0.5f, (corner[1] + 1) * 0.5f, 0);
        device.ImmNormal(0, 0, 1);
        device.ImmVertex(corner[0], corner[1], 0);
    }
    device.ImmEnd();
}

namespace
{
const char* gInjectedRenderer = nullptr;
GLGetStringFunction gDriverGetString = nullptr;

// The table takes a plain function, so the replacement text and the driver's function reach it
// through globals. Queries other than GL_RENDERER go on to the driver.
const GLubyte* GL_APIENTRY GetStringWithRenderer(GLenum name)
{
    return name == GL_RENDERER ? reinterpret_cast<const GLubyte*>(gInjectedRenderer) : gDriverGetString(name);
}
} // namespace

void GLES1DeviceTest::RedetectCapsWithRenderer(const char* renderer)
{
    gInjectedRenderer = renderer;
    gDriverGetString = gGLES2.GetString;
    gGLES2.GetString = GetStringWithRenderer;
    DetectCapsGLES11(gGraphicsCaps);
    // The swap lasts only for the detection, so later queries get the driver's own text while the
    // detected capabilities stay.
    gGLES2.GetString = gDriverGetString;
}

void GLES1DeviceTest::ExpectNoGLError()
{
    // GetError also clears the error it returns, so a second call does not report the same one
    // again.
    EXPECT_EQ(GLenum(GL_NO_ERROR), gGLES2.GetError());
}
