// The OpenGL ES 2.0 device's stored transforms, lights, material and fog.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// The device is fed matrices, lights, material colours and fog, and the tests read back what it
// stored, either from the built-in shader parameters or from its state record; nothing is drawn.
// Much depends on call order: loading a view forms the view-projection product and resets the
// world matrix, and a light is converted with the view current at that moment. Per-light shader
// vectors lie in consecutive slots, so light i is found at the slot of light 0 plus i.
class GLES2TransformsTest : public GLES2DeviceTest
{
protected:
    const Vector4f& Vector(int index) { return Device().GetBuiltinParamValues().GetVectorParam(index); }
    // Compared with a small tolerance because light values pass through matrix products and
    // cosines.
    void ExpectVector(const Vector4f& expected, int index)
    {
        const Vector4f& actual = Vector(index);
        EXPECT_NEAR(expected.x, actual.x, 1e-5f);
        EXPECT_NEAR(expected.y, actual.y, 1e-5f);
        EXPECT_NEAR(expected.z, actual.z, 1e-5f);
        EXPECT_NEAR(expected.w, actual.w, 1e-5f);
    }
};

TEST_F(GLES2TransformsTest, ViewProjectionIsFormedWhenTheViewLoads)
{
    GfxDeviceGLES20& device = Device();
    Matrix4x4f projection, view, later;
    projection.MakeScale(Vector3f(2.0f, 2.0f, 2.0f));
    view.MakeTranslation(Vector3f(1.0f, 0.0f, 0.0f));
    later.MakeScale(Vector3f(5.0f, 5.0f, 5.0f));
    const BuiltinShaderParamValues& builtins = device.GetBuiltinParamValues();

    device.LoadProjectionMatrix(projection);
    device.LoadViewMatrix(view);
    // The operand order matters: scaling by 2 after moving by 1 gives an x offset of 2, while the
    // reverse would give 1.
    const Matrix4x4f expected = projection * view;
    EXPECT_TRUE(MatricesNearlyEqual(expected, builtins.GetMatrixParam(kShaderMatViewProj), 1e-6f));

    // A new projection shows up at once in its own slot, but the combined matrix keeps the old one
    // until a view is loaded again. Callers therefore load the projection first.
    device.LoadProjectionMatrix(later);
    EXPECT_TRUE(MatricesNearlyEqual(expected, builtins.GetMatrixParam(kShaderMatViewProj), 1e-6f));
    EXPECT_TRUE(MatricesNearlyEqual(later, builtins.GetMatrixParam(kShaderMatProj), 1e-6f));
    EXPECT_TRUE(MatricesNearlyEqual(later, device.ReadProjectionMatrix(), 1e-6f));
    device.LoadViewMatrix(view);
    EXPECT_TRUE(MatricesNearlyEqual(later * view, builtins.GetMatrixParam(kShaderMatViewProj), 1e-6f));
}

TEST_F(GLES2TransformsTest, WorldViewIsViewTimesWorldAndTheViewResetsTheWorld)
{
    GfxDeviceGLES20& device = Device();
    Matrix4x4f view, world, out;
    view.MakeTranslation(Vector3f(0.0f, 0.0f, -3.0f));
    world.MakeScale(Vector3f(2.0f, 1.0f, 1.0f));
    // Loaded before the view on purpose, so that there is a world matrix for the view load to
    // discard.
    device.LoadWorldMatrix(world);
    device.LoadViewMatrix(view);
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f(), device.ReadWorldMatrix(), 1e-6f));
    // It has to be set again, since the view load above dropped it.
    device.LoadWorldMatrix(world);
    device.ReadWorldViewMatrix(out);
    EXPECT_TRUE(MatricesNearlyEqual(view * world, out, 1e-6f));
    EXPECT_TRUE(MatricesNearlyEqual(view, device.ReadViewMatrix(), 1e-6f));
}

TEST_F(GLES2TransformsTest, ShininessIsLimitedThenScaledTo128)
{
    // The input is limited to 0 to 1 and then multiplied by 128: 0.5 gives 64, 2.0 is cut to 1 and
    // gives 128, and -1.0 is raised to 0.
    const struct
    {
        float given, stored;
    } cases[] = {{0.5f, 64.0f}, {2.0f, 128.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}};
    const ColorRGBAf color(0.2f, 0.4f, 0.6f, 0.5f);
    for (const auto& c : cases)
    {
        Device().ApplyMaterialColors(color, color, color, color, c.given);
        EXPECT_EQ(c.stored, Device().GetState().matShininess) << c.given;
    }
    // Alpha 1 but for the diffuse colour.
    EXPECT_EQ(1.0f, Device().GetState().matAmbient.a);
    EXPECT_EQ(1.0f, Device().GetState().matSpecular.a);
    EXPECT_EQ(1.0f, Device().GetState().matEmissive.a);
    EXPECT_EQ(0.5f, Device().GetState().matDiffuse.a);
}

TEST_F(GLES2TransformsTest, LightsAreStoredInViewSpaceAndIndexFourIsIgnored)
{
    GfxDeviceGLES20& device = Device();
    Matrix4x4f view;
    view.MakeTranslation(Vector3f(0.0f, 0.0f, -10.0f));
    // The view must be in place before ApplyLight, which uses it to convert the position.
    device.LoadViewMatrix(view);

    DeviceLightRecord point;
    point.position = Vector4f(1.0f, 2.0f, 3.0f, 1.0f);
    point.color = ColorRGBAf(0.5f, 0.25f, 1.0f, 1.0f);
    point.range = 3.0f;
    point.quadAtten = 0.7f;
    device.ApplyLight(0, point);
    // The view moves z by -10, so 3 becomes -7. A w of 1 makes the translation count.
    ExpectVector(Vector4f(1.0f, 2.0f, -7.0f, 1.0f), kShaderVecLightPosition0);
    ExpectVector(Vector4f(0.0f, 0.0f, 1.0f, 0.0f), kShaderVecLightSpotDirection0);
    // Without a cone the first two values are -1 and 1. The third is quadAtten as given and the
    // fourth is the range squared, 3 * 3 = 9.
    ExpectVector(Vector4f(-1.0f, 1.0f, 0.7f, 9.0f), kShaderVecLightAtten0);
    ExpectVector(Vector4f(0.5f, 0.25f, 1.0f, 1.0f), kShaderVecLightColor0);

    DeviceLightRecord directional = point;
    directional.type = 1;
    directional.position = Vector4f(0.0f, -1.0f, 0.0f, 0.0f);
    device.ApplyLight(1, directional);
    // A directional light stores the negated direction, and with w at 0 the view's translation has
    // no effect on it.
    ExpectVector(Vector4f(0.0f, 1.0f, 0.0f, 0.0f), kShaderVecLightPosition0 + 1);
    EXPECT_EQ(1, device.GetState().lightType[1]);

    // Stored at the moment of the call: a later view does not move them.
    Matrix4x4f other;
    other.MakeScale(Vector3f(3.0f, 3.0f, 3.0f));
    device.LoadViewMatrix(other);
    // Had the light been converted again under the new view, the position would have been (3, 6,
    // 9).
    ExpectVector(Vector4f(1.0f, 2.0f, -7.0f, 1.0f), kShaderVecLightPosition0);

    // This slot follows those of lights 0 to 3. Its contents are saved first because the test
    // assumes nothing about them, just that the ignored call leaves them alone.
    const Vector4f before = Vector(kShaderVecLightColor0 + 4);
    device.ApplyLight(4, point);
    ExpectVector(before, kShaderVecLightColor0 + 4);
    EXPECT_EQ(0, device.GetState().lightType[4]);
}

TEST_F(GLES2TransformsTest, ASixtyDegreeSpotGivesItsConeValues)
{
    DeviceLightRecord spot;
    // Neither this record nor the point light in the test above sets a type; the cone values come
    // from the spot fields.
    spot.spotAngle = 60.0f;
    spot.spotDirection = Vector4f(0.0f, 0.0f, 1.0f, 0.0f);
    Device().ApplyLight(2, spot);
    const float pi = 3.1415927f;
    const float cos30 = std::cos(pi / 6.0f), cos15 = std::cos(pi / 12.0f);
    // The cone uses the cosines of half and a quarter of the angle. For 60 degrees these are about
    // 0.866 and 0.966, so the second value is 1 / 0.0999, roughly 10.01.
    ExpectVector(Vector4f(cos30, 1.0f / (cos15 - cos30), 0.0f, 0.0f), kShaderVecLightAtten0 + 2);
    // The direction is stored negated, and no view has been loaded here that would turn it.
    ExpectVector(Vector4f(0.0f, 0.0f, -1.0f, 0.0f), kShaderVecLightSpotDirection0 + 2);
}

TEST_F(GLES2TransformsTest, DisableLightsFromClearsTheLightsAboveTheCount)
{
    GfxDeviceGLES20& device = Device();
    DeviceLightRecord light;
    light.color = ColorRGBAf(1.0f, 1.0f, 1.0f, 1.0f);
    for (int i = 0; i < 4; ++i)
        device.ApplyLight(i, light);

    // A count above four is cut to four, so no light is cleared.
    device.DisableLightsFrom(6);
    EXPECT_EQ(4, device.GetState().vertexLightCount);
    for (int i = 0; i < 4; ++i)
        ExpectVector(Vector4f(1.0f, 1.0f, 1.0f, 1.0f), kShaderVecLightColor0 + i);

    device.DisableLightsFrom(0);
    EXPECT_EQ(0, device.GetState().vertexLightCount);
    for (int i = 0; i < 4; ++i)
    {
        // A cleared light gets a black colour and a neutral position with w at 0, so a shader that
        // still reads the slot adds nothing from it.
        ExpectVector(Vector4f(0.0f, 0.0f, 0.0f, 0.0f), kShaderVecLightColor0 + i);
        ExpectVector(Vector4f(0.0f, 0.0f, 1.0f, 0.0f), kShaderVecLightPosition0 + i);
    }
}

TEST_F(GLES2TransformsTest, FogIsCopiedAndDisablingItTwiceKeepsTheDensity)
{
    GfxDeviceGLES20& device = Device();
    EXPECT_EQ(-1, int(device.GetState().fog.mode)); // invalidated
    GfxFogParams fog;
    fog.mode = kFogExp;
    fog.density = 0.3f;
    fog.start = 1.0f;
    fog.end = 9.0f;
    device.EnableFog(fog);
    EXPECT_EQ(kFogExp, device.GetState().fog.mode);
    EXPECT_EQ(9.0f, device.GetState().fog.end);
    device.DisableFog();
    EXPECT_EQ(kFogDisabled, device.GetState().fog.mode);
    // Turning fog off from an enabled mode also sets the density to zero.
    EXPECT_EQ(0.0f, device.GetState().fog.density);

    fog.mode = kFogDisabled;
    device.EnableFog(fog);
    device.DisableFog();
    // EnableFog copied the density along with the disabled mode. DisableFog then finds fog already
    // off and changes nothing, so 0.3 stays.
    EXPECT_EQ(0.3f, device.GetState().fog.density);
}

TEST_F(GLES2TransformsTest, AmbientAndFixedColourReachTheirSlots)
{
    GfxDeviceGLES20& device = Device();
    device.ApplyAmbientColor(ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f));
    ExpectVector(Vector4f(0.1f, 0.2f, 0.3f, 0.4f), kShaderVecLightModelAmbient);
    device.ApplyFixedColor(ColorRGBAf(1.0f, 0.0f, 0.5f, 1.0f));
    const uint8_t* color = device.GetState().imm.current.color;
    EXPECT_EQ(255, color[0]);
    EXPECT_EQ(0, color[1]);
    // Half of 255 is 127.5, and the conversion to bytes drops the fraction instead of rounding up.
    EXPECT_EQ(127, color[2]);
}
} // namespace
