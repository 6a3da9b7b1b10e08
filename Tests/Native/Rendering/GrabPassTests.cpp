#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/Pass.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/SubShader.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"

namespace
{
// Grab passes on the OpenGL ES 2.0 device, drawn by a camera filling the 64 x 64 surface.
class GrabPassTest : public GLES2CameraTest
{
protected:
    void SetUp() override
    {
        GLES2CameraTest::SetUp();
        Shader* shader = assets->NewShader("Shader \"Grabs\" { SubShader { GrabPass { } GrabPass { \"_Refraction\" } Pass { } } }");
        subShader = shader->GetIntShader()->subShaders[0];
    }
    void TearDown() override
    {
        Vorsel::ReleaseGrabPassTextures();
        GLES2CameraTest::TearDown();
    }
    RenderTexture* Published(const char* name)
    {
        TexEnv* env = GlobalPropertySheet()->FindTexEnvOnly(FastPropertyName(name));
        return env != nullptr ? static_cast<RenderTexture*>(env->GetTexture()) : nullptr;
    }
    void Clear(float red) { Device().ClearTargets(kGfxClearAll, ColorRGBAf(red, 0.0f, 0.0f, 1.0f), 1.0f, 0); }

    Vorsel::SubShader* subShader = nullptr;
};

TEST_F(GrabPassTest, UnnamedGrabsCopyTheFrameEachTimeAndPublishIt)
{
    Clear(1.0f);
    subShader->GetPass(0)->Apply(nullptr);
    RenderTexture* first = Published("_GrabTexture");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetWidth(), kSize);
    EXPECT_EQ(first->GetHeight(), kSize);
    TexEnv* env = GlobalPropertySheet()->FindTexEnvOnly(GrabTextureName());
    EXPECT_EQ(env->GetTexGen(), 3);

    // What the copy holds: the red frame.
    ASSERT_TRUE(ActivateRenderTexture(first, 0, 0));
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2).r, 255);
    ActivateRenderTexture(nullptr, 0, 0);

    Clear(0.0f);
    subShader->GetPass(0)->Apply(nullptr);
    RenderTexture* second = Published("_GrabTexture");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ActivateRenderTexture(second, 0, 0));
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2).r, 0);
    ActivateRenderTexture(nullptr, 0, 0);
}

TEST_F(GrabPassTest, ANamedGrabCopiesOncePerCamera)
{
    Clear(1.0f);
    subShader->GetPass(1)->Apply(nullptr);
    RenderTexture* grabbed = Published("_Refraction");
    ASSERT_NE(grabbed, nullptr);
    Clear(0.0f);
    subShader->GetPass(1)->Apply(nullptr);
    EXPECT_EQ(Published("_Refraction"), grabbed);
    ASSERT_TRUE(ActivateRenderTexture(grabbed, 0, 0));
    EXPECT_EQ(Pixel(1, 1).r, 255);
    ActivateRenderTexture(nullptr, 0, 0);

    // After the camera's release the next grab copies again.
    Vorsel::ReleaseGrabPassTextures();
    subShader->GetPass(1)->Apply(nullptr);
    RenderTexture* again = Published("_Refraction");
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(ActivateRenderTexture(again, 0, 0));
    EXPECT_EQ(Pixel(1, 1).r, 0);
    ActivateRenderTexture(nullptr, 0, 0);
}

TEST_F(GrabPassTest, WithoutACameraNothingIsPublished)
{
    (*manager)->SetCurrentCamera(nullptr);
    subShader->GetPass(0)->Apply(nullptr);
    EXPECT_EQ(Published("_GrabTexture"), nullptr);
}
}
