#include <memory>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

using Tarnu::Material;

namespace
{
// A pass that uses _Color (not _Gloss), and one that uses nothing.
const char kColorPass[] = "Shader \"Renderer/Colored\" { Properties { _Color (\"c\", Color) = (1,1,1,1)"
                          " _Gloss (\"g\", Float) = 0.25 } SubShader { Pass { Color [_Color] } } }";
const char kPlainPass[] = "Shader \"Renderer/Plain\" { Properties { _Color (\"c\", Color) = (1,1,1,1) } SubShader { Pass { } } }";

class RendererDrawSetupTest : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        VorselInitialize();
        assets = std::make_unique<ShaderAssets>();
        renderer = NewRendererObject("Overrides");
    }
    void TearDown() override
    {
        DestroyRendererObject(renderer);
        assets.reset();
        VorselCleanup();
        GLES2DeviceTest::TearDown();
    }

    std::unique_ptr<ShaderAssets> assets;
    TestRenderer* renderer = nullptr;
};

TEST_F(RendererDrawSetupTest, PropertyOverridesReachOnlyThePropertiesTheSubshaderUses)
{
    Shader* shader = assets->NewShader(kColorPass);
    Material* material = assets->NewMaterial(shader);
    FastPropertyName color("_Color"), gloss("_Gloss");
    EXPECT_FALSE(ApplyCustomProperties(*renderer, *material, shader, 0));

    auto block = std::make_unique<CustomPropertyBlock>();
    block->AddVector(color.index, Vector4f(0.5f, 0.25f, 1.0f, 1.0f));
    block->AddFloat(gloss.index, 0.75f);
    renderer->SetCustomProperties(std::move(block));
    EXPECT_TRUE(ApplyCustomProperties(*renderer, *material, shader, 0));
    ColorRGBAf applied = material->GetColorProperty(color);
    EXPECT_NEAR(applied.r, 0.5f, 1e-5f);
    EXPECT_NEAR(applied.g, 0.25f, 1e-5f);
    EXPECT_NEAR(applied.b, 1.0f, 1e-5f);

    // A subshader using none of them: still a draw of its own, the material untouched.
    Shader* plain = assets->NewShader(kPlainPass);
    Material* other = assets->NewMaterial(plain);
    EXPECT_TRUE(ApplyCustomProperties(*renderer, *other, plain, 0));
    EXPECT_NEAR(other->GetColorProperty(color).r, 1.0f, 1e-5f);
}

TEST_F(RendererDrawSetupTest, LODFadeAndScaleSetTheScaleVectorAndTheKeyword)
{
    GfxDevice& device = Device();
    int keyword = ShaderKeywords::LookupOrAdd("ENABLE_LOD_FADE");
    SetObjectLODFadeAndScale(device, 0.5f, 0.25f);
    EXPECT_EQ(device.GetBuiltinParamValues().GetInstanceVectorParam(), Vector4f(0.0f, 0.0f, 0.5f, 0.25f));
    EXPECT_TRUE(CurrentShaderKeywords.IsEnabled(keyword));
    SetObjectLODFadeAndScale(device, 0.999f, 1.0f);
    EXPECT_EQ(device.GetBuiltinParamValues().GetInstanceVectorParam(), Vector4f(0.0f, 0.0f, 0.999f, 1.0f));
    EXPECT_FALSE(CurrentShaderKeywords.IsEnabled(keyword));
}
}
