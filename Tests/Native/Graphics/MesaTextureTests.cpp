// Textures on the OpenGL ES 2.0 device over Mesa: a Texture2D's upload sampled back by a draw, and
// a render texture drawn into and then sampled.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Installs the GL device over the area's recording device and puts that back afterwards.
class MesaTextureTest : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        // Read before the base set-up runs, because that replaces the current device; read later,
        // this would be the GL device itself.
        m_Installed = &CurrentGfxDevice();
        GLES2DeviceTest::SetUp();
    }
    void TearDown() override
    {
        // Binds the back buffer first, so that no render texture is deleted while it is the active
        // target.
        ActivateRenderTexture(nullptr, 0, 0);
        // Objects are found by instance ID instead of by a kept pointer, so one that is already
        // gone is skipped. They are deleted while the GL device is still current; the recording
        // device comes back last.
        for (int id : m_Objects)
        {
            if (Object* object = FindObjectWithInstanceID(id))
                DeleteObject(object);
        }
        GLES2DeviceTest::TearDown();
        SetCurrentGfxDevice(m_Installed);
    }
    // The object is registered before its ID is read, since TearDown finds and deletes it by that
    // ID.
    template<class T> T& Make()
    {
        T* object = static_cast<T*>(ProduceObjectHelper<T>(kMemTexture, CreationModeDefault));
        RegisterObjectWithNewInstanceID(object);
        object->ResetToDefaults();
        m_Objects.push_back(object->GetInstanceID());
        return *object;
    }
    // Binds to unit 0 with point sampling and clamping (the device's sampler state is not
    // what these tests look at).
    void Bind(TextureID texture)
    {
        gGLES2.ActiveTexture(GL_TEXTURE0);
        gGLES2.BindTexture(GL_TEXTURE_2D, GLuint(texture.m_ID));
        // GL's default minifying filter reads mipmaps, and a texture without a full chain would
        // then sample as black.
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

private:
    GfxDevice* m_Installed = nullptr;
    std::vector<int> m_Objects;
};

TEST_F(MesaTextureTest, AnUploadedTextureSamplesBack)
{
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(4, 4, kTexFormatRGBA32, 0, 1));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture.SetPixel(0, x, y, x < 2 ? ColorRGBAf(1, 0, 0, 1) : ColorRGBAf(0, 0, 1, 1));
    texture.Apply(false, false);
    Bind(texture.GetTextureID());
    SampleBoundTextureAtCentre();
    // With the texture stretched over the 64 pixel wide surface, column 8 falls on texel 0 (red)
    // and column 56 on texel 3 (blue).
    EXPECT_EQ(Pixel(8, 32).r, 255);
    EXPECT_EQ(Pixel(8, 32).b, 0);
    EXPECT_EQ(Pixel(56, 32).b, 255);
    ExpectNoGLError();
}

// The camera's viewport: the whole surface.
class FullSurfaceViewport : public RenderTargetHooks
{
public:
    bool GetCurrentPixelViewport(int viewport[4]) override
    {
        viewport[0] = viewport[1] = 0;
        viewport[2] = viewport[3] = 64;
        return true;
    }
};

TEST_F(MesaTextureTest, ARenderTextureIsDrawnIntoAndSampled)
{
    ASSERT_TRUE(RenderTexturesAvailable());
    FullSurfaceViewport camera;
    SetRenderTargetHooks(&camera);
    RenderTexture& target = Make<RenderTexture>();
    target.SetWidth(32);
    target.SetHeight(32);
    target.PostLoadAwake(4);
    ASSERT_TRUE(ActivateRenderTexture(&target, 0, 0));
    CurrentGfxDevice().ClearTargets(kGfxClearColor, ColorRGBAf(0, 1, 0, 1), 1, 0);
    // Starts at zero, so a green of 255 can only come from the read.
    uint8_t pixel[4] = {};
    ASSERT_TRUE(CurrentGfxDevice().ReadPixelsRGBA8(16, 16, 1, 1, pixel));
    EXPECT_EQ(pixel[1], 255);

    ASSERT_TRUE(ActivateRenderTexture(nullptr, 0, 0));
    // The back buffer turns black, so green found after the draw has to come from the texture.
    CurrentGfxDevice().ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1, 0);
    EXPECT_EQ(Pixel(32, 32).g, 0);
    Bind(target.GetTextureID());
    SampleBoundTextureAtCentre();
    EXPECT_EQ(Pixel(32, 32).g, 255);
    // A viewport left at the target's 32x32 would not reach this corner.
    EXPECT_EQ(Pixel(63, 63).g, 255) << "the back buffer has the camera's viewport again";
    ExpectNoGLError();
    // The camera is a local of this test, so the hook must let go of it before it goes out of
    // scope.
    SetRenderTargetHooks(nullptr);
}
}
