/*
 * Tests the matrix, plane and viewport helpers as plain arithmetic, on the OpenGL ES 2.0 device,
 * and on a recording device that reports a flipped projection. The device tests load matrices
 * through the helpers, then read the device's state back and compare it with the expected values.
 * Full-window and flipped viewports depend on the global screen manager, so those tests install
 * one of 320 x 480 and afterwards put back a copy of the former one.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// Compares the 16 elements in storage order with an absolute tolerance, and names the element that
// differs.
void ExpectMatrixNear(const Matrix4x4f& expected, const Matrix4x4f& actual)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-6f) << "element " << i;
}

TEST(ScreenMatrices, RoundRectToInt)
{
    // Halves round up: 1.5 gives 2 and 10.5 gives 11. The size is rounded on its own, not taken
    // from rounded edges: the right edge 9.8 would round to 10 and give a width of 11, but 10 is
    // expected.
    EXPECT_EQ(RoundRectToInt(Rectf(-0.6f, 1.5f, 10.4f, 10.5f)), (RectInt{-1, 2, 10, 11}));
    // A negative size is clamped, so the height of -3 becomes 0.
    EXPECT_EQ(RoundRectToInt(Rectf(-0.4f, 0.49f, 0.0f, -3.0f)), (RectInt{0, 0, 0, 0}));
}

TEST(ScreenMatrices, IdentityGivesTheUnitCubePlanes)
{
    Matrix4x4f identity;
    identity.MakeIdentity();
    Plane planes[kFrustumPlaneCount];
    ExtractProjectionPlanes(identity, planes);
    // Planes come in pairs, the lower then the upper bound of x, y and z. Normals point inwards:
    // Plane(1, 0, 0, 1) keeps the points with x + 1 >= 0.
    const Plane expected[kFrustumPlaneCount] = {
        Plane(1, 0, 0, 1), Plane(-1, 0, 0, 1), Plane(0, 1, 0, 1), Plane(0, -1, 0, 1), Plane(0, 0, 1, 1), Plane(0, 0, -1, 1),
    };
    for (int i = 0; i < kFrustumPlaneCount; ++i)
    {
        EXPECT_EQ(planes[i].normal, expected[i].normal) << i;
        EXPECT_FLOAT_EQ(planes[i].distance, expected[i].distance) << i;
    }
    Plane nearPlane;
    ExtractNearPlane(identity, nearPlane);
    EXPECT_EQ(nearPlane.normal, expected[kPlaneNear].normal);
}

TEST(ScreenMatrices, OrthoForRectMapsTheRectangleToClipSpace)
{
    Matrix4x4f m = MakeOrthoForRect(Rectf(10.0f, 20.0f, 200.0f, 100.0f));
    Vector3f lowerLeft = m.MultiplyPoint3(Vector3f(10.0f, 20.0f, 0.0f));
    // Rectf holds position and size, so the far corner is 10 + 200 and 20 + 100.
    Vector3f upperRight = m.MultiplyPoint3(Vector3f(210.0f, 120.0f, 0.0f));
    EXPECT_NEAR(lowerLeft.x, -1.0f, 1e-6f);
    EXPECT_NEAR(lowerLeft.y, -1.0f, 1e-6f);
    EXPECT_NEAR(upperRight.x, 1.0f, 1e-6f);
    EXPECT_NEAR(upperRight.y, 1.0f, 1e-6f);
    // These are the depth terms of an orthographic range from -1 to 100: the scale is -2 / (100 +
    // 1) and the offset -(100 - 1) / (100 + 1).
    EXPECT_FLOAT_EQ(m.Get(2, 2), -2.0f / 101.0f);
    EXPECT_FLOAT_EQ(m.Get(2, 3), -99.0f / 101.0f);
}

TEST(ScreenMatrices, HalfTexelShift)
{
    // On a 100 x 50 pixel matrix half a texel is 0.01 and 0.02 in clip units.
    Matrix4x4f base = MakeOrthoForRect(Rectf(0.0f, 0.0f, 100.0f, 50.0f));
    struct Case { bool invert; bool renderTexture; float dy; };
    // The y shift changes sign when exactly one flag is set; with both set they cancel out. The x
    // shift is -0.01 in all four cases.
    const Case cases[] = { {false, false, 0.02f}, {true, false, -0.02f}, {false, true, -0.02f}, {true, true, 0.02f} };
    for (const Case& c : cases)
    {
        // Starts from a fresh copy, since the shift is applied in place and would otherwise add up
        // over the cases.
        Matrix4x4f m = base;
        OffsetByHalfTexel(c.invert, c.renderTexture, m);
        EXPECT_NEAR(m.Get(0, 3), base.Get(0, 3) - 0.01f, 1e-6f);
        EXPECT_NEAR(m.Get(1, 3), base.Get(1, 3) + c.dy, 1e-6f) << c.invert << c.renderTexture;
    }
}

// The matrix routines on the OpenGL ES 2.0 device, with a 320 x 480 screen.
class ScreenMatricesDeviceTest : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        // Copied because the next call deletes the installed manager. Stays null if there was
        // none.
        m_Saved = ScreenManagerPointer() != nullptr ? new ScreenManager(*ScreenManagerPointer()) : nullptr;
        SetScreenManager(new ScreenManager());
        GetScreenManager().SetSize(320, 480);
    }
    void TearDown() override
    {
        SetScreenManager(m_Saved);
        GLES2DeviceTest::TearDown();
    }

private:
    ScreenManager* m_Saved = nullptr;
};

TEST_F(ScreenMatricesDeviceTest, GLViewportsAreNotFlipped)
{
    GfxDevice& device = Device();
    ASSERT_TRUE(UsesOpenGLConventions(device));
    EXPECT_FALSE(NeedsHalfTexelOffset(device));
    EXPECT_EQ(FlipViewportForDevice(device, RectInt{0, 0, 320, 240}), (RectInt{0, 0, 320, 240}));
}

// A device that draws the back buffer flipped.
class FlippingDevice : public RecordingGfxDevice
{
public:
    bool GetOffscreenProjectionFlip() override { return true; }
};

TEST(ScreenMatrices, FlippedViewportsTurnWithinTheScreenHeight)
{
    ScreenManager* saved = ScreenManagerPointer() != nullptr ? new ScreenManager(*ScreenManagerPointer()) : nullptr;
    SetScreenManager(new ScreenManager());
    GetScreenManager().SetSize(320, 480);
    FlippingDevice device;
    // Measured from the other edge, the lower side is at 480 - (0 + 240) = 240.
    EXPECT_EQ(FlipViewportForDevice(device, RectInt{0, 0, 320, 240}), (RectInt{0, 240, 320, 240}));
    // Here 480 - (300 + 240) = -60 falls off the screen, so y is clamped to 0 and the height loses
    // those 60, leaving 180.
    EXPECT_EQ(FlipViewportForDevice(device, RectInt{0, 300, 320, 240}), (RectInt{0, 0, 320, 180}));
    SetScreenManager(saved);
}

TEST_F(ScreenMatricesDeviceTest, PixelMatricesLoadWithoutHalfTexelOffsetOnGL)
{
    GfxDevice& device = Device();
    Rectf rect(0.0f, 0.0f, 64.0f, 32.0f);
    LoadPixelMatrix(rect, device, true, false);
    // Equality with the plain orthographic matrix shows that no half-texel shift was mixed in.
    ExpectMatrixNear(MakeOrthoForRect(rect), device.ReadProjectionMatrix());
    Matrix4x4f identity;
    ExpectMatrixNear(identity.MakeIdentity(), device.ReadViewMatrix());

    LoadOrthoUnitMatrix(-1.0f, 1.0f, false);
    Matrix4x4f unit;
    ExpectMatrixNear(unit.MakeOrtho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 1.0f), device.ReadProjectionMatrix());

    // The whole window: the screen manager's 320 x 480.
    LoadFullWindowPixelMatrix();
    // Reads back as x, y, width and height, so elements 2 and 3 hold the size.
    int viewport[4];
    device.ReadViewport(viewport);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 480);
    ExpectMatrixNear(MakeOrthoForRect(Rectf(0.0f, 0.0f, 320.0f, 480.0f)), device.ReadProjectionMatrix());
}

TEST_F(ScreenMatricesDeviceTest, SavedMatricesComeBackWithTheirClipPlanes)
{
    GfxDevice& device = Device();
    Matrix4x4f projection, view, world;
    projection.MakeOrtho(-2.0f, 2.0f, -1.0f, 1.0f, 0.5f, 10.0f);
    view.MakeTranslation(Vector3f(0.0f, 0.0f, -3.0f));
    world.MakeScale(Vector3f(2.0f, 2.0f, 2.0f));
    device.LoadProjectionMatrix(projection);
    device.LoadViewMatrix(view);
    device.LoadWorldMatrix(world);
    {
        // Captures the matrices here and puts them back when the block ends, so the loads inside
        // the block must not show afterwards.
        SavedDeviceMatrices saved;
        LoadFullWindowPixelMatrix();
        Matrix4x4f other;
        device.LoadWorldMatrix(other.MakeIdentity());
    }
    ExpectMatrixNear(projection, device.ReadProjectionMatrix());
    ExpectMatrixNear(view, device.ReadViewMatrix());
    ExpectMatrixNear(world, device.ReadWorldMatrix());

    // The lookup yields the slot of the first plane; the others follow it in plane order.
    int first = -1;
    ASSERT_TRUE(LookupBuiltinVectorParam("tarnu_CameraWorldClipPlanes0", first));
    // The near plane of this view: view depth 0.5 is world z = 2.5, facing -z (the camera looks
    // down -z).
    const Vector4f& nearPlane = device.GetBuiltinParamValues().GetVectorParam(first + kPlaneNear);
    // The view moves world z by -3, so view z = -0.5 is world z = 2.5. Points in front satisfy -z
    // + 2.5 >= 0, which gives the normal -1 and the distance 2.5. The pixel matrix's planes would
    // differ, so this shows the planes were restored too.
    EXPECT_NEAR(nearPlane.z, -1.0f, 1e-6f);
    EXPECT_NEAR(nearPlane.w, 2.5f, 1e-5f);
}
}
