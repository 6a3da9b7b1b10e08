#include <memory>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/Pass.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/SubShader.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Grab passes on the OpenGL ES 2.0 device, drawn by a camera filling the 64 x 64 surface.
class GrabPassTest : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        VorselInitialize();
        CreateTempRenderTexturePool();
        m_SavedScreen = ScreenManagerPointer() != nullptr ? new ScreenManager(*ScreenManagerPointer()) : nullptr;
        SetScreenManager(new ScreenManager());
        GetScreenManager().SetSize(kSize, kSize);
        assets = std::make_unique<ShaderAssets>();
        Tarnu::GameObject* gameObject = NewGameObject("Grabbing camera");
        camera = static_cast<Camera*>(AddComponentByName(*gameObject, "Camera", nullptr));
        manager = std::make_unique<ScopedRenderManager>();
        (*manager)->SetWindowRect(Rectf(0.0f, 0.0f, kSize, kSize));
        (*manager)->SetCurrentCamera(camera);
        Shader* shader = assets->NewShader("Shader \"Grabs\" { SubShader { GrabPass { } GrabPass { \"_Refraction\" } Pass { } } }");
        subShader = shader->GetIntShader()->subShaders[0];
    }
    void TearDown() override
    {
        Vorsel::ReleaseGrabPassTextures();
        manager.reset();
        DestroyGameObjectHierarchy(*camera->GetGameObject());
        assets.reset();
        SetScreenManager(m_SavedScreen);
        DestroyTempRenderTexturePool();
        VorselCleanup();
        GLES2DeviceTest::TearDown();
    }
    RenderTexture* Published(const char* name)
    {
        TexEnv* env = GlobalPropertySheet()->FindTexEnvOnly(FastPropertyName(name));
        return env != nullptr ? static_cast<RenderTexture*>(env->GetTexture()) : nullptr;
    }
    void Clear(float red) { Device().ClearTargets(kGfxClearAll, ColorRGBAf(red, 0.0f, 0.0f, 1.0f), 1.0f, 0); }

    Camera* camera = nullptr;
    std::unique_ptr<ScopedRenderManager> manager;
    std::unique_ptr<ShaderAssets> assets;
    Vorsel::SubShader* subShader = nullptr;

private:
    ScreenManager* m_SavedScreen = nullptr;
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
