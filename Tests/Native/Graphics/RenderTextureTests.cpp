/*
 * Tests render textures and the pool of temporary ones against a recording device, without real
 * graphics. The fixture sets the device capabilities that creation consults, and the tests then
 * check sizes, log messages, device calls and the active target. Settings have to be made before a
 * texture is created, be it by Create, by activation or by a framebuffer copy, since later changes
 * are refused with a message. The pool tests follow a texture from Acquire through Release to
 * reuse or to its destruction by CollectUnused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Tests/Native/Graphics/TextureTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A device with render textures of up to 1024 pixels in format 0.
class RenderTextureTest : public TextureObjectTest
{
protected:
    void SetUp() override
    {
        TextureObjectTest::SetUp();
        // The capabilities are set after the base set-up, and a test may then change single ones
        // for its own case.
        gGraphicsCaps.hasRenderToTexture = true;
        gGraphicsCaps.maxRenderTextureSize = 1024;
        gGraphicsCaps.supportedRenderTextureFormats[0] = true;
        gGraphicsCaps.npotRenderTextureSupport = kNPOTFull;
        gGraphicsCaps.hasRenderTextureMipMaps = false;
    }
    void TearDown() override
    {
        // The back buffer is bound before the base class tears down, so that no texture is active
        // by then.
        ActivateRenderTexture(nullptr, 0, 0);
        TextureObjectTest::TearDown();
    }
    // Only configures the texture and leaves it uncreated, so that a test can still change its
    // format.
    RenderTexture& MakeTexture(int width, int height, int dimension = kTexDim2D)
    {
        RenderTexture& texture = Make<RenderTexture>();
        texture.SetWidth(width);
        texture.SetHeight(height);
        texture.SetDimension(dimension);
        return texture;
    }
};

TEST_F(RenderTextureTest, OversizedTexturesHalveOnlyWhenPowerOfTwo)
{
    RenderTexture& large = MakeTexture(2048, 2048);
    large.PostLoadAwake(4);
    ASSERT_TRUE(large.Create());
    // Create writes the reduced size back: 2048 halves once to the limit of 1024, and the texel
    // size follows.
    EXPECT_EQ(large.GetWidth(), 1024);
    EXPECT_EQ(large.GetTexelSize().x, 1.0f / 1024);

    // Non-power-of-two sizes above the maximum are not halved.
    RenderTexture& odd = MakeTexture(2000, 1000);
    LogCapture log;
    EXPECT_FALSE(odd.Create());
    EXPECT_TRUE(log.Contains("RenderTexture.Create failed: requested size is too large."));
    EXPECT_FALSE(odd.IsCreated());
}

TEST_F(RenderTextureTest, CreationRefusalsComeBeforeTheDevice)
{
    struct Case
    {
        int width, height, dimension, colorFormat;
        const char* message;
    };
    // The 256x128 cube is told about its size and the 16x16 cube about missing support, so the
    // size check comes first. Format 5 fails because the fixture enables format 0.
    const Case cases[] = {
        { 256, 128, kTexDimCube, 0, "RenderTexture.Create failed: cube maps must be power of two and width must match height" },
        { 0, 16, kTexDim2D, 0, "RenderTexture.Create failed: width & height must be larger than 0" },
        { 16, 16, kTexDim2D, 5, "RenderTexture.Create failed: format unsupported." },
        { 16, 16, kTexDimCube, 0, "RenderTexture.Create failed: cubemap not supported." },
    };
    for (const Case& c : cases)
    {
        RenderTexture& texture = MakeTexture(c.width, c.height, c.dimension);
        texture.SetColorFormat(c.colorFormat);
        // Cleared for each case, so the count below belongs to this one Create.
        Device().ClearCalls();
        LogCapture log;
        EXPECT_FALSE(texture.Create());
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_EQ(Device().CountOf("NewRenderColorSurface"), 0);
    }
}

TEST_F(RenderTextureTest, MemoryEstimatesAndTheDeviceTotal)
{
    // 65536 pixels at 4 bytes of colour and 4 of depth make 524288. Asking for mipmaps changes
    // nothing while the device lacks them.
    EXPECT_EQ(EstimateRenderTextureMemory(256, 256, 1, 0, kDepthFormat24, kTexDim2D, false), 524288);
    EXPECT_EQ(EstimateRenderTextureMemory(256, 256, 1, 0, kDepthFormat24, kTexDim2D, true), 524288);
    gGraphicsCaps.hasRenderTextureMipMaps = true;
    // Mipmaps add a third to the colour part but not to the depth: 349525 + 262144 = 611669.
    EXPECT_EQ(EstimateRenderTextureMemory(256, 256, 1, 0, kDepthFormat24, kTexDim2D, true), 611669);
    // Six faces of 256 pixels at 4 bytes each.
    EXPECT_EQ(EstimateRenderTextureMemory(16, 16, 1, 0, kDepthFormatNone, kTexDimCube, false), 6 * 1024);

    // The total is compared with its value before the test, so textures counted earlier do not
    // matter.
    int before = Device().GetFrameStats().RenderTextureBytes();
    RenderTexture& texture = MakeTexture(256, 256);
    ASSERT_TRUE(texture.Create());
    EXPECT_EQ(Device().GetFrameStats().RenderTextureBytes() - before, 524288);
    texture.ReleaseSurfaces();
    EXPECT_EQ(Device().GetFrameStats().RenderTextureBytes(), before);
}

TEST_F(RenderTextureTest, ActivatingTheBoundTextureChangesNothing)
{
    RenderTexture& texture = MakeTexture(64, 32);
    // Activation creates the surfaces when needed, returns true because the target changed, and
    // sets the viewport to the texture's size.
    ASSERT_TRUE(ActivateRenderTexture(&texture, 0, 0));
    EXPECT_EQ(ActiveRenderTexture(), &texture);
    int viewport[4];
    Device().ReadViewport(viewport);
    EXPECT_EQ(viewport[2], 64);
    // This viewport differs from the texture's own, so a second activation that reset it would be
    // noticed.
    Device().ApplyViewport(1, 2, 3, 4);
    EXPECT_FALSE(ActivateRenderTexture(&texture, 0, 0));
    Device().ReadViewport(viewport);
    EXPECT_EQ(viewport[0], 1);
    EXPECT_EQ(viewport[3], 4);
    EXPECT_TRUE(ActivateRenderTexture(nullptr, 0, 0));
    EXPECT_EQ(ActiveRenderTexture(), nullptr);
}

TEST_F(RenderTextureTest, FramebufferCopiesAreClippedToTheTexture)
{
    RenderTexture& texture = MakeTexture(64, 64);
    int changes = Device().GetFrameStats().Counters().renderTargetChanges;
    // The copy creates the texture on demand. The rectangle runs from -10 to 90 across, which is
    // cut to 0 to 64; its height of 50 fits and stays.
    texture.CopyFromFramebuffer(-10, 0, 100, 50);
    EXPECT_TRUE(texture.IsCreated());
    EXPECT_EQ(std::vector<int>(Device().lastFramebufferCopy, Device().lastFramebufferCopy + 4),
              (std::vector<int>{ 0, 0, 64, 50 }));
    // The copy counts as one change of render target.
    EXPECT_EQ(Device().GetFrameStats().Counters().renderTargetChanges, changes + 1);
}

TEST_F(RenderTextureTest, SettingsAreRefusedOnceCreatedAndTheDefaultFormatResolves)
{
    RenderTexture& texture = MakeTexture(32, 32);
    texture.SetColorFormat(kRTFormatDefault);
    // The default is resolved when it is set, so the getter never hands back the placeholder.
    EXPECT_EQ(texture.GetColorFormat(), Device().ResolveDefaultColorFormat());
    ASSERT_TRUE(texture.Create());
    LogCapture log;
    texture.SetWidth(64);
    texture.SetColorFormat(4);
    // Setting the dimension it already has is accepted silently, which is why four calls leave
    // only three messages.
    texture.SetDimension(kTexDim2D);
    texture.SetDimension(kTexDimCube);
    EXPECT_EQ(texture.GetWidth(), 32);
    EXPECT_EQ(texture.GetDimension(), kTexDim2D);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{ "Resizing of render texture that is loaded not supported!",
                                                         "Changing format of render texture that is loaded not supported!",
                                                         "Setting dimension of already created render texture is not supported!" }));
}

TEST_F(RenderTextureTest, ReleasingTheActiveTextureFallsBackToTheBackBuffer)
{
    RenderTexture& texture = MakeTexture(16, 16);
    ASSERT_TRUE(ActivateRenderTexture(&texture, 0, 0));
    LogCapture log;
    RenderTexture::ReleaseAllSurfaces();
    EXPECT_FALSE(log.Contains("Releasing render texture that is set to be RenderTexture.active!"))
        << "the release of all surfaces binds the back buffer first";
    // The surfaces were released just before, so this activation has to create them again.
    ASSERT_TRUE(ActivateRenderTexture(&texture, 0, 0));
    // Releasing one active texture directly gives the warning and then binds the back buffer.
    texture.ReleaseSurfaces();
    EXPECT_TRUE(log.Contains("Releasing render texture that is set to be RenderTexture.active!"));
    EXPECT_EQ(ActiveRenderTexture(), nullptr);
    EXPECT_FALSE(texture.IsCreated());
}

TEST_F(RenderTextureTest, AGlobalTexturePropertyNamesTheTexture)
{
    VorselInitialize();
    RenderTexture& texture = MakeTexture(16, 16);
    FastPropertyName name("_GrabTexture");
    SetGlobalTextureProperty(&texture, name.index);
    const Vorsel::TexEnvEntry* entry = GlobalPropertySheet()->FindTexEnv(name);
    // Looks the entry up by the name whose index was used to set it; both pointers are checked
    // before they are followed.
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->texEnv, nullptr);
    EXPECT_EQ(entry->texEnv->GetTexture(), &texture);
    VorselCleanup();
}

// The render manager's current camera, as the renderer will report it.
class CameraHooks : public RenderTargetHooks
{
public:
    // The fractional sizes show the rounding: 320.2 becomes 320 and 479.6 becomes 480. The return
    // value says whether there is a camera at all.
    bool GetCurrentCameraPixelSize(float& width, float& height) override
    {
        width = 320.2f;
        height = 479.6f;
        return hasCamera;
    }
    bool hasCamera = true;
};

class TempRenderTextureTest : public RenderTextureTest
{
protected:
    TempRenderTexturePool pool;
    // The pool's textures go first, while the device is still set up. Clearing the hooks here also
    // covers a test that ended early at a failed ASSERT.
    void TearDown() override
    {
        pool.DestroyAll();
        SetRenderTargetHooks(nullptr);
        RenderTextureTest::TearDown();
    }
};

TEST_F(TempRenderTextureTest, AReturnedTextureServesTheSameRequestWithClamp)
{
    RenderTexture* first = pool.Acquire(256, 256, kDepthFormat24, kRTFormatDefault, 0, kTempReadWriteLinear);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetName(), "TempBuffer 1");
    // Changed on purpose, to show that the next Acquire puts clamping back.
    first->GetSettings().m_WrapMode = kTexWrapRepeat;
    pool.Release(first);
    // The discard flag is not part of the match: the same texture comes back and only its flag is
    // updated.
    EXPECT_EQ(pool.Acquire(256, 256, kDepthFormat24, kRTFormatDefault, kTempRenderTextureDiscard, kTempReadWriteLinear),
              first);
    EXPECT_EQ(first->GetSettings().m_WrapMode, kTexWrapClamp);
    EXPECT_TRUE(first->GetDiscardContentsFlag());
    RenderTexture* other = pool.Acquire(256, 256, kDepthFormatNone, 0, 0, kTempReadWriteLinear);
    EXPECT_NE(other, first);
    // The number counts textures made, not requests, so the reuse above did not use one up.
    EXPECT_STREQ(other->GetName(), "TempBuffer 2");
}

TEST_F(TempRenderTextureTest, CameraSizedAndCubeRequests)
{
    CameraHooks camera;
    SetRenderTargetHooks(&camera);
    // A size of -1 stands for the camera's size in that direction.
    RenderTexture* sized = pool.Acquire(-1, -1, kDepthFormat24, 0, 0, kTempReadWriteLinear);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->GetWidth(), 320);
    EXPECT_EQ(sized->GetHeight(), 480);
    camera.hasCamera = false;
    // Without a camera a single -1 is enough to make the request fail.
    EXPECT_EQ(pool.Acquire(-1, 64, kDepthFormat24, 0, 0, kTempReadWriteLinear), nullptr);
    // A cube needs equal sides. The next request has them and gives its size outright, so the
    // missing camera does not matter.
    EXPECT_EQ(pool.Acquire(128, 64, kDepthFormat24, 0, kTempRenderTextureCube, kTempReadWriteLinear), nullptr);
    RenderTexture* cube = pool.Acquire(64, 64, kDepthFormat24, 0, kTempRenderTextureCube, kTempReadWriteLinear);
    ASSERT_NE(cube, nullptr);
    EXPECT_EQ(cube->GetDimension(), kTexDimCube);
}

TEST_F(TempRenderTextureTest, ReturnedTexturesDieAfterFifteenIdleFrames)
{
    for (int frame = 0; frame < 10; ++frame)
        pool.CollectUnused();
    RenderTexture* texture = pool.Acquire(32, 32, kDepthFormat24, 0, 0, kTempReadWriteLinear);
    // The ID is kept because the pointer must not be used once the pool has destroyed the texture.
    int id = texture->GetInstanceID();
    pool.Release(texture);
    // Each collection advances the counter by one. The texture was returned after ten of them, so
    // at 25 it has been idle for 15 frames and survives; the next collection destroys it.
    while (pool.FrameCounter() < 25)
        pool.CollectUnused();
    EXPECT_NE(FindObjectWithInstanceID(id), nullptr);
    pool.CollectUnused();
    EXPECT_EQ(pool.FrameCounter(), 26u);
    EXPECT_EQ(FindObjectWithInstanceID(id), nullptr);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(TempRenderTextureTest, ForeignAndRepeatedReleasesAreReportedAndIgnored)
{
    RenderTexture& direct = MakeTexture(32, 32);
    RenderTexture* pooled = pool.Acquire(32, 32, kDepthFormat24, 0, 0, kTempReadWriteLinear);
    LogCapture log;
    // A texture the pool never handed out is reported and left alone.
    pool.Release(&direct);
    pool.Release(pooled);
    // After the first release the texture is no longer handed out, so this one is treated like a
    // foreign texture. Releasing null is ignored without a message, hence two messages in all.
    pool.Release(pooled);
    pool.Release(nullptr);
    EXPECT_EQ(log.Count("Attempting to release RenderTexture that were not gotten as a temp buffer"), 2);
    // The repeated release did not put the texture on the free list twice, which would let two
    // callers receive the same one.
    EXPECT_EQ(pool.FreeCount(), 1u);
    EXPECT_EQ(pool.HandedOutCount(), 0u);
}
}
