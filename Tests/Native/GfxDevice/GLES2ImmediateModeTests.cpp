// The OpenGL ES 2.0 device's immediate mode, frames and read-back on Mesa: GL calls counted
// through the GL table, pixels read back through ReadPixelsRGBA8.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Fixture whose helpers feed vertices into whatever immediate batch a test has open and read the
// whole target back, so a test can check both the GL calls made and the pixels they left.
class GLES2ImmediateModeTest : public GLES2DeviceTest
{
protected:
    // Cycles through the corners (0,0), (1,0) and (0,1): i % 3 == 1 sets x and i % 3 == 2 sets y.
    // It neither begins nor ends a batch, so a further call adds to the list already open.
    void Triangles(int vertices)
    {
        for (int i = 0; i < vertices; ++i)
            Device().ImmVertex(float(i % 3 == 1), float(i % 3 == 2), 0.0f);
    }
    // A quad from (x0, y0) to (x1, y1) in clip space.
    void Quad(float x0, float y0, float x1, float y1)
    {
        GfxDeviceGLES20& device = Device();
        // The corners follow the outline, so indices 1, 2, 0 and 2, 3, 0 cut the quad along one
        // diagonal without overlap.
        device.ImmVertex(x0, y0, 0.0f);
        device.ImmVertex(x1, y0, 0.0f);
        device.ImmVertex(x1, y1, 0.0f);
        device.ImmVertex(x0, y1, 0.0f);
    }
    std::vector<uint8_t> ReadFrame()
    {
        std::vector<uint8_t> pixels(kSize * kSize * 4);
        // EXPECT lets the caller go on after a failed read; the vector starts zeroed, so it has
        // defined contents either way.
        EXPECT_TRUE(Device().ReadPixelsRGBA8(0, 0, kSize, kSize, pixels.data()));
        return pixels;
    }
};

TEST_F(GLES2ImmediateModeTest, ATriangleBatchClosesAt2046Vertices)
{
    GfxDeviceGLES20& device = Device();
    device.ImmBegin(kPrimitiveTriangles);
    GLCallCounter calls;
    Triangles(2046);
    EXPECT_EQ(0, calls.Count("DrawArrays"));
    // 2046 vertices are 682 whole triangles and wait undrawn. The 2047th forces the draw and is
    // kept as the first vertex of the next batch, in the same mode.
    Triangles(1);
    EXPECT_EQ(1, calls.Count("DrawArrays"));
    EXPECT_EQ(2046, device.GetFrameStats().Counters().vertices);
    EXPECT_EQ(682, device.GetFrameStats().Counters().primitives);
    EXPECT_EQ(1u, device.GetState().imm.vertices.size());
    EXPECT_EQ(kPrimitiveTriangles, device.GetState().imm.mode);
}

TEST_F(GLES2ImmediateModeTest, QuadsDrawTwoTrianglesEachFromThePrebuiltIndices)
{
    GfxDeviceGLES20& device = Device();
    device.ImmBegin(kPrimitiveQuads);
    for (int i = 0; i < 6; ++i)
        Quad(-1.0f + i * 0.3f, -1.0f, -0.8f + i * 0.3f, 1.0f);
    GLCallCounter calls;
    device.ImmEnd();
    EXPECT_EQ(1, calls.Count("DrawElements"));
    EXPECT_EQ(1, device.GetFrameStats().Counters().drawCalls);
    EXPECT_EQ(12, device.GetFrameStats().Counters().primitives);
    const uint16_t* indices = device.GetState().imm.QuadIndices();
    // The second quad's indices start at offset 6 and are the pattern 1, 2, 0, 2, 3, 0 with 4
    // added, for its vertices 4 to 7.
    const uint16_t second[] = {5, 6, 4, 6, 7, 4};
    EXPECT_TRUE(std::equal(second, second + 6, indices + 6));
    ExpectNoGLError();
}

TEST_F(GLES2ImmediateModeTest, CurrentValuesPackAndSurviveBegin)
{
    GfxDeviceGLES20& device = Device();
    // Out-of-range channels clamp, 1.5 to 255 and -0.2 to 0, and 0.5 * 255 = 127.5 is cut to 127
    // instead of rounded up.
    device.ImmColor(1.5f, -0.2f, 0.5f, 1.0f);
    device.ImmNormal(0.0f, 1.0f, 0.0f);
    device.ImmTexCoordUnit(7, 0.25f, 0.5f, 0.75f);
    device.ImmBegin(kPrimitiveLines);
    const ImmVertexGLES20& current = device.GetState().imm.current;
    EXPECT_EQ(255, current.color[0]);
    EXPECT_EQ(0, current.color[1]);
    EXPECT_EQ(127, current.color[2]);
    EXPECT_EQ(255, current.color[3]);
    EXPECT_EQ(1.0f, current.normal[1]);
    EXPECT_EQ(0.75f, current.texCoords[7][2]);

    LogCapture log;
    // Units run from 0 to 7, so 8 is the first one refused, with a log entry.
    device.ImmTexCoordUnit(8, 9.0f, 9.0f, 9.0f);
    EXPECT_EQ(1, log.Count("Invalid unit for texcoord"));
}

TEST_F(GLES2ImmediateModeTest, EndingAnEmptyListMakesNoGLCall)
{
    Device().ImmBegin(kPrimitiveTriangles);
    GLCallCounter calls;
    Device().ImmEnd();
    EXPECT_EQ(0, calls.Total());
}

TEST_F(GLES2ImmediateModeTest, AClearedAndAQuadDrawnFrameReadBackExactly)
{
    GfxDeviceGLES20& device = Device();
    device.MarkFrameBegun();
    device.ClearTargets(kGfxClearAll, ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0);
    for (size_t i = 0; i < ReadFrame().size(); i += 4)
        ASSERT_EQ(255, ReadFrame()[i]) << i;

    device.ImmBegin(kPrimitiveQuads);
    // Colour is a current value taken up by the vertices that follow, so it has to be set before
    // the quad.
    device.ImmColor(0.0f, 1.0f, 0.0f, 1.0f);
    Quad(-1.0f, -1.0f, 0.0f, 1.0f); // the left half
    device.ImmEnd();
    const std::vector<uint8_t> frame = ReadFrame();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const uint8_t* pixel = &frame[(y * kSize + x) * 4];
            const bool left = x < kSize / 2;
            ASSERT_EQ(left ? 0 : 255, pixel[0]) << x << "," << y;
            ASSERT_EQ(left ? 255 : 0, pixel[1]) << x << "," << y;
            ASSERT_EQ(0, pixel[2]);
            ASSERT_EQ(255, pixel[3]);
        }
    device.MarkFrameEnded();
    EXPECT_FALSE(device.IsInsideFrame());
    ExpectNoGLError();
}

class CountingPresentFactory : public HeadlessGfxDeviceFactory
{
public:
    CountingPresentFactory() : HeadlessGfxDeviceFactory(16, 16) {}
    void PresentFrame() override { ++presented; }
    int presented = 0;
};

// Uses plain TEST because it installs and destroys its own device. The factory is a local that the
// device presents through, so the device is destroyed before the factory goes out of scope.
TEST(GLES2PresentTest, PresentGoesToTheFactoryThatMadeTheDevice)
{
    const GraphicsCaps saved = gGraphicsCaps; // the device fills them
    CountingPresentFactory factory;
    ASSERT_TRUE(InstallGfxDevice(factory));
    EXPECT_TRUE(CurrentGfxDevice().PresentsAtFrameEnd());
    CurrentGfxDevice().PresentToScreen();
    EXPECT_EQ(1, factory.presented);
    DestroyGfxDevice();
    PresentThroughInstalledFactory(); // forgotten with the device
    EXPECT_EQ(1, factory.presented);
    // The capabilities are global, so the saved copy is put back for the tests that run
    // afterwards.
    gGraphicsCaps = saved;
}
} // namespace
