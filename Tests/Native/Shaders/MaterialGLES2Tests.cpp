// Materials drawn on the OpenGL ES 2.0 device over Mesa and read back: a GLSL colour pass, a
// fixed-function texture pass, the magenta error shader, and shaders parsed again after the
// device was recreated on a new context.

#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

using Tarnu::Material;

namespace
{
const ::testing::Environment* const kMaterialGLES2TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

class MaterialGLES2Test : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        assets.reset(new ShaderAssets());
    }
    void TearDown() override
    {
        assets.reset();
        GLES2DeviceTest::TearDown();
    }

    // Clears to black and draws a quad over the surface through the material's first pass, wound
    // backwards when asked; the centre pixel.
    HeadlessGLES2Context::RGBA8 DrawWith(Material& material, bool backwards = false)
    {
        GfxDevice& device = CurrentGfxDevice();
        device.ApplyViewport(0, 0, kSize, kSize);
        device.LoadProjectionMatrix(Matrix4x4f::identity);
        device.LoadViewMatrix(Matrix4x4f::identity);
        device.LoadWorldMatrix(Matrix4x4f::identity);
        device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
        EXPECT_NE(material.ApplyPass(0), nullptr);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        device.ImmBegin(kPrimitiveQuads);
        for (int i = 0; i < 4; ++i)
        {
            const float* corner = corners[backwards ? 3 - i : i];
            device.ImmTexCoordAllUnits((corner[0] + 1) * 0.5f, (corner[1] + 1) * 0.5f, 0);
            device.ImmVertex(corner[0], corner[1], 0);
        }
        device.ImmEnd();
        return Pixel(kSize / 2, kSize / 2);
    }
    static void ExpectColor(const HeadlessGLES2Context::RGBA8& pixel, int r, int g, int b)
    {
        EXPECT_NEAR(pixel.r, r, 2);
        EXPECT_NEAR(pixel.g, g, 2);
        EXPECT_NEAR(pixel.b, b, 2);
    }

    std::unique_ptr<ShaderAssets> assets;
};

TEST_F(MaterialGLES2Test, AnUnlitColourShaderDrawsTheMaterialsColour)
{
    Shader* shader = assets->NewShader(UnlitColorShaderSource("Test/Unlit Color"));
    ASSERT_TRUE(shader->HasUsableCode());
    Material* material = assets->NewMaterial(shader);
    material->SetColorProperty(FastPropertyName("_Color"), ColorRGBAf(0.0f, 1.0f, 0.5f, 1.0f));
    ExpectColor(DrawWith(*material), 0, 255, 128);
    EXPECT_FALSE(material->PropertiesChanged()) << "applying clears it";
    ExpectNoGLError();
}

TEST_F(MaterialGLES2Test, AFixedFunctionPassDrawsTheMaterialsTexture)
{
    Texture2D* texture = static_cast<Texture2D*>(assets->Track(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault)));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    ASSERT_TRUE(texture->InitImage(2, 2, kTexFormatRGBA32, 0, 1));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            texture->SetPixel(0, x, y, ColorRGBAf(1, 0.5f, 0, 1));
    texture->Apply(false, false);

    Material* material = assets->NewMaterial(assets->NewShader(TexturedShaderSource("Test/Textured")));
    material->SetTextureProperty(FastPropertyName("_MainTex"), texture);
    ExpectColor(DrawWith(*material), 255, 128, 0);
    ExpectNoGLError();
}

TEST_F(MaterialGLES2Test, AnUnsupportedShaderDrawsMagentaWithCullingOff)
{
    Shader* shader = assets->NewShader("Shader \"Test/Broken\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" {"
                                       " \"!!GLES this is not GLSL\" } } } } }");
    EXPECT_FALSE(shader->HasUsableCode());
    Material* material = assets->NewMaterial(shader);
    ExpectColor(DrawWith(*material, true), 255, 0, 255);
    Material* withoutShader = assets->NewMaterial(nullptr);
    ExpectColor(DrawWith(*withoutShader), 255, 0, 255);
}

TEST_F(MaterialGLES2Test, ShadersParseAgainOnANewContext)
{
    Shader* shader = assets->NewShader(UnlitColorShaderSource("Test/Unlit Color"));
    Material* material = assets->NewMaterial(shader);
    material->SetColorProperty(FastPropertyName("_Color"), ColorRGBAf(1.0f, 1.0f, 0.0f, 1.0f));
    ExpectColor(DrawWith(*material), 255, 255, 0);
    Shader* fallback = FallbackErrorShader();

    // The context goes with its programs; a new device on a new context. Drawing the colour again
    // needs the programs made again; the programs go before the device, so that the reload deletes
    // none of the new device's (a name the old programs had is reused at once).
    ReleaseAllShaderGpuResources();
    DestroyGfxDevice();
    ASSERT_TRUE(InstallGfxDevice(factory));
    const GLuint reused = gGLES2.CreateProgram();
    RecreateGpuResources(kReloadShaders);
    EXPECT_TRUE(gGLES2.IsProgram(reused));
    gGLES2.DeleteProgram(reused);
    EXPECT_FALSE(fallback->HasUsableCode()) << "keeps the error runtime shader";
    EXPECT_EQ(shader->UserCount(), 1);
    ExpectColor(DrawWith(*material), 255, 255, 0);
    ExpectNoGLError();
}
} // namespace
