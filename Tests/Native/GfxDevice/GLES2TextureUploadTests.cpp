// Texture upload and read-back of the OpenGL ES 2.0 device on Mesa: what reaches glTexImage2D,
// what a textured draw samples, and what is read back into images of each format.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/TextureUploadGLES20.h"
#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Texture uploads and read-backs are checked from two sides: which GL calls the device makes, and
// which pixels come out. The fixture swaps two entries of the gGLES2 function table for recorders
// that note their arguments in file-wide vectors and pass the call on to the driver. An upload
// test builds its bytes, sends them to a fresh texture name, then looks at the recorded calls and,
// as the case needs, a sampled pixel, the log or the registered graphics memory. The read-back
// tests clear the framebuffer to a known colour and compare image bytes.
struct TexImageCall
{
    GLint level;
    GLint internalFormat;
    GLsizei width;
    GLenum format;
};
std::vector<TexImageCall> gTexImageCalls;
// The recorder forwards through this pointer, so it has to be filled before the recorder enters
// the function table.
PFNGLTEXIMAGE2DPROC gDriverTexImage2D;
void GL_APIENTRY RecordTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                                  GLint border, GLenum format, GLenum type, const void* pixels)
{
    // Noted before the driver runs, so a call that GL rejects is counted too.
    gTexImageCalls.push_back({level, internalFormat, width, format});
    gDriverTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

// The format alone is enough here: the tests ask how many reads were made and in which format.
std::vector<GLenum> gReadFormats;
PFNGLREADPIXELSPROC gDriverReadPixels;
void GL_APIENTRY RecordReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                                  void* pixels)
{
    gReadFormats.push_back(format);
    gDriverReadPixels(x, y, width, height, format, type, pixels);
}

class GLES2TextureUploadTest : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        // The vectors are globals and outlive a fixture, so calls from an earlier test would
        // otherwise be counted in this one.
        gTexImageCalls.clear();
        gReadFormats.clear();
        // The driver's pointers are saved before they are replaced. In the other order a recorder
        // would be saved as its own target and call itself without end.
        gDriverTexImage2D = gGLES2.TexImage2D;
        gDriverReadPixels = gGLES2.ReadPixels;
        gGLES2.TexImage2D = RecordTexImage2D;
        gGLES2.ReadPixels = RecordReadPixels;
    }
    void TearDown() override
    {
        // The table is restored before the base class tears down, so GL calls made there go
        // straight to the driver and no recorder stays behind for a later SetUp to save.
        gGLES2.TexImage2D = gDriverTexImage2D;
        gGLES2.ReadPixels = gDriverReadPixels;
        GLES2DeviceTest::TearDown();
    }

    TextureID NewTexture()
    {
        // This generates a name and nothing more; storage comes with the first upload. Each caller
        // that uploads pixels frees the texture itself.
        GLuint name = 0;
        gGLES2.GenTextures(1, &name);
        return TextureID(int32_t(name));
    }
    // A mip chain of RGBA32 levels; level 0 red, the others green.
    std::vector<uint8_t> Chain(int size, int levels)
    {
        // Levels are packed without gaps, largest first, and the size halves until it stays at 1.
        // Chain(4, 3) holds 16 + 4 + 1 = 21 texels, which is 84 bytes.
        std::vector<uint8_t> data;
        for (int level = 0; level < levels; ++level, size = std::max(size / 2, 1))
            for (int i = 0; i < size * size; ++i)
                data.insert(data.end(), {uint8_t(level == 0 ? 255 : 0), uint8_t(level == 0 ? 0 : 255), 0, 255});
        return data;
    }
};

TEST_F(GLES2TextureUploadTest, OversizedLevelsAreDroppedAndTheRestShiftDown)
{
    // Lowering the limit makes the 2048 level too large whatever the driver itself could take.
    gGraphicsCaps.maxTextureSize = 1024;
    const std::vector<uint8_t> data = Chain(2048, 12);
    TextureID texture = NewTexture();
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 2048, 2048, kTexFormatRGBA32, 12, 0,
                                 0, 0, 0);
    // Twelve levels run from 2048 down to 1. Dropping the first leaves eleven, each sent one level
    // lower, so the 1x1 source level 11 becomes GL level 10.
    ASSERT_EQ(11u, gTexImageCalls.size());
    EXPECT_EQ(0, gTexImageCalls[0].level);
    EXPECT_EQ(1024, gTexImageCalls[0].width);
    EXPECT_EQ(10, gTexImageCalls[10].level);
    EXPECT_EQ(1, gTexImageCalls[10].width);
    // The chain is complete: sampling gives the green levels, not black.
    HeadlessGLES2Context::RGBA8 sampled = SampleBoundTextureAtCentre();
    EXPECT_EQ(0, sampled.r);
    EXPECT_EQ(255, sampled.g);
    ExpectNoGLError();
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, ABaseLevelSkipsTheLargestLevels)
{
    const std::vector<uint8_t> data = Chain(16, 3);
    TextureID texture = NewTexture();
    // Taken as a baseline because other allocations may already be registered; the checks compare
    // differences.
    const size_t before = GetRegisteredGfxMemoryBytes();
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 16, 16, kTexFormatRGBA32, 3, 0, 2, 0, 0);
    // The levels are 16, 8 and 4 wide. Skipping two leaves the 4x4 one, which must be sent as GL
    // level 0 for the texture to have a base.
    ASSERT_EQ(1u, gTexImageCalls.size());
    EXPECT_EQ(0, gTexImageCalls[0].level);
    EXPECT_EQ(4, gTexImageCalls[0].width);
    // 4 x 4 texels of 4 bytes are 64 bytes, where the full chain would have been 1344.
    EXPECT_EQ(before + 4 * 4 * 4, GetRegisteredGfxMemoryBytes()); // only what was uploaded
    Device().FreeTextureObject(texture);
    EXPECT_EQ(before, GetRegisteredGfxMemoryBytes());
}

TEST_F(GLES2TextureUploadTest, PVRTCIsDecodedInSoftware)
{
    // A driver that supports the format gets the data as it is, so the decoding path would not
    // run.
    if (gGraphicsCaps.supportedTextureFormats[kTexFormatPVRTC_RGBA4])
        GTEST_SKIP() << "the driver takes PVRTC";
    std::vector<uint8_t> data(CalculateImageSize(8, 8, kTexFormatPVRTC_RGBA4), 0);
    TextureID texture = NewTexture();
    ConsoleCapture console;
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 8, 8, kTexFormatPVRTC_RGBA4, 1, 0, 0,
                                 0, 0);
    EXPECT_TRUE(console.Contains("WARNING: PVRTC texture format is not supported, decompressing texture"));
    ASSERT_EQ(1u, gTexImageCalls.size());
    // RGBA in both places shows that the driver received decoded texels through the plain upload
    // call, not the compressed blocks.
    EXPECT_EQ(GL_RGBA, gTexImageCalls[0].internalFormat);
    EXPECT_EQ(GLenum(GL_RGBA), gTexImageCalls[0].format);
    ExpectNoGLError();
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, ACompressedFormatWithoutDecoderIsRefused)
{
    if (gGraphicsCaps.supportedTextureFormats[kTexFormatATC_RGB4])
        GTEST_SKIP() << "the driver takes ATC";
    std::vector<uint8_t> data(CalculateImageSize(8, 8, kTexFormatATC_RGB4), 0);
    TextureID texture = NewTexture();
    const size_t before = GetRegisteredGfxMemoryBytes();
    LogCapture log;
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 8, 8, kTexFormatATC_RGB4, 1, 0, 0, 0,
                                 0);
    // One message, no upload and an unchanged memory total: the refusal leaves nothing registered
    // for a texture that got no pixels.
    EXPECT_EQ(1u, log.Count());
    EXPECT_TRUE(gTexImageCalls.empty());
    EXPECT_EQ(before, GetRegisteredGfxMemoryBytes());
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, BGRAIsSentAsBGRAIntoAnRGBATexture)
{
    // Forced on so that the device sends the bytes in their own order, whatever the driver
    // reported.
    gGraphicsCaps.supportedTextureFormats[kTexFormatBGRA32] = true;
    const uint8_t blue0green0red255[] = {0, 0, 255, 255};
    TextureID texture = NewTexture();
    Device().UploadTexture2DData(texture, kTexDim2D, blue0green0red255, 4, 1, 1, kTexFormatBGRA32, 1, 0, 0, 0, 0);
    ASSERT_EQ(1u, gTexImageCalls.size());
    EXPECT_EQ(GL_RGBA, gTexImageCalls[0].internalFormat);
    EXPECT_EQ(GLenum(GL_BGRA_EXT), gTexImageCalls[0].format);
    // Both this call and the sampling below act on the bound texture, so they rely on the upload
    // leaving it bound.
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // The 255 is the third byte. Read as RGBA it would land in blue and red would be 0.
    EXPECT_EQ(255, SampleBoundTextureAtCentre().r);
    ExpectNoGLError();
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, AnotherDimensionIsRefused)
{
    LogCapture log;
    const uint8_t pixel[4] = {};
    Device().UploadTexture2DData(NewTexture(), kTexDimCube, pixel, 4, 1, 1, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    // The text includes the numeric value of kTexDimCube, so renumbering that enum changes the
    // expected message.
    EXPECT_TRUE(log.Contains("Incorrect texture dimension! (dimension = 4)"));
    EXPECT_TRUE(gTexImageCalls.empty());
}

TEST_F(GLES2TextureUploadTest, ReadsBackIntoEachImageFormat)
{
    // An alpha of 0.5 is 127.5 in eight bits and may be stored as 127 or 128, which is why the
    // comparison below allows a difference of 1.
    Device().ClearTargets(kGfxClearColor, ColorRGBAf(1.0f, 0.0f, 0.0f, 0.5f), 1, 0);
    struct Case
    {
        int format;
        // Expected bytes of one pixel in memory order. In RGB565 full red is 31 << 11 = 0xF800,
        // stored low byte first as 00 F8.
        std::vector<int> bytes;
    } cases[] = {{kTexFormatAlpha8, {128}},
                 {kTexFormatRGB24, {255, 0, 0}},
                 {kTexFormatRGBA32, {255, 0, 0, 128}},
                 {kTexFormatARGB32, {128, 255, 0, 0}},
                 {kTexFormatRGB565, {0x00, 0xF8}}};
    for (const Case& c : cases)
    {
        // Emptied per case so that the count below belongs to this image alone.
        gReadFormats.clear();
        ImageBuffer image(4, 4, c.format);
        ASSERT_TRUE(Device().ReadFramebufferToImage(image, 0, 0, 4, 4, 0, 0)) << c.format;
        // The index is 3 * n + i for n bytes per pixel, the fourth pixel of the last row; for
        // RGB24 that is bytes 9 to 11. Checking the far corner shows that the read filled the
        // image up to its end.
        for (size_t i = 0; i < c.bytes.size(); ++i)
            EXPECT_NEAR(c.bytes[i], image.RowPtr(3)[4 * c.bytes.size() - c.bytes.size() + i], 1)
                << "format " << c.format << " byte " << i;
        ASSERT_EQ(1u, gReadFormats.size());
        // Alpha-first order is not a GL read format, so the pixels are fetched as RGBA and
        // reordered afterwards.
        if (c.format == kTexFormatARGB32)
            EXPECT_EQ(GLenum(GL_RGBA), gReadFormats[0]);
    }
    ImageBuffer unreadable(4, 4, kTexFormatARGB4444);
    // An image format that cannot be filled is reported by the return value, and the check below
    // shows that no GL error is left behind.
    EXPECT_FALSE(Device().ReadFramebufferToImage(unreadable, 0, 0, 4, 4, 0, 0));
    ExpectNoGLError();
}

TEST_F(GLES2TextureUploadTest, ReadingBackIsClippedToTheImage)
{
    Device().ClearTargets(kGfxClearColor, ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f), 1, 0);
    ImageBuffer image(8, 8, kTexFormatRGBA32);
    // A 16x16 source placed at (4, 4) overhangs the 8x8 image, so just columns and rows 4 to 7 are
    // written.
    ASSERT_TRUE(Device().ReadFramebufferToImage(image, 0, 0, 16, 16, 4, 4));
    EXPECT_EQ(255, image.RowPtr(7)[7 * 4 + 1]);
    EXPECT_EQ(255, image.RowPtr(4)[4 * 4 + 1]);
    // The zero checks rely on a new ImageBuffer starting out zeroed. This pixel lies diagonally
    // outside the written corner, the next one beside it in a written row.
    EXPECT_EQ(0, image.RowPtr(3)[3 * 4 + 1]);
    EXPECT_EQ(0, image.RowPtr(7)[3 * 4 + 1]);
    // Nothing is left after clipping here: a destination starting at column 8 is past the last
    // column, and four columns starting at -4 end just before column 0. Both count as failure.
    EXPECT_FALSE(Device().ReadFramebufferToImage(image, 0, 0, 4, 4, 8, 0));
    EXPECT_FALSE(Device().ReadFramebufferToImage(image, 0, 0, 4, 4, -4, 0));
    // The device's read-back itself, a rectangle moved off the image's left edge.
    ImageBuffer direct(8, 8, kTexFormatRGBA32);
    ASSERT_TRUE(ReadPixelsToImageGLES20(direct, 0, 0, 8, 8, -2, 0));
    // Eight columns starting at -2 cover -2 to 5, so column 5 is the last one written and column 6
    // keeps its zero.
    EXPECT_EQ(255, direct.RowPtr(0)[5 * 4 + 1]);
    EXPECT_EQ(0, direct.RowPtr(0)[6 * 4 + 1]);
    ExpectNoGLError();
}
} // namespace

namespace
{
TEST_F(GLES2TextureUploadTest, DataShorterThanItsLevelsIsRefused)
{
    const std::vector<uint8_t> data = Chain(8, 4);
    TextureID texture = NewTexture();
    const size_t before = GetRegisteredGfxMemoryBytes();
    LogCapture log;
    // The four levels need 64 + 16 + 4 + 1 = 85 texels, or 340 bytes; one byte less must be
    // refused before GL sees any level.
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size() - 1, 8, 8, kTexFormatRGBA32, 4, 0, 0, 0,
                                 0);
    // 340 / 6 + 1 is 57, and six faces of 57 bytes would reach 342, past the end of the data. The
    // call after this one fails for its zero width.
    Device().UploadCubemapData(texture, data.data(), data.size(), data.size() / 6 + 1, 8, kTexFormatRGBA32, 1, 0, 0);
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 0, 8, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    EXPECT_EQ(3u, log.Count());
    EXPECT_TRUE(gTexImageCalls.empty());
    EXPECT_EQ(before, GetRegisteredGfxMemoryBytes());
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, CubeMapsUploadEveryFaceAndLevel)
{
    const std::vector<uint8_t> face = Chain(4, 3); // 4x4, 2x2, 1x1
    std::vector<uint8_t> data;
    // The faces lie back to back, 84 bytes each and 504 in total; the upload is given face.size()
    // as the distance from one to the next.
    for (int i = 0; i < 6; ++i)
        data.insert(data.end(), face.begin(), face.end());
    TextureID texture = NewTexture();
    const size_t before = GetRegisteredGfxMemoryBytes();
    Device().UploadCubemapData(texture, data.data(), data.size(), face.size(), 4, kTexFormatRGBA32, 3, 0, 0);
    // Six faces of three levels make 18 calls. The last is the 1x1 level whether faces or levels
    // form the outer loop.
    ASSERT_EQ(18u, gTexImageCalls.size());
    EXPECT_EQ(2, gTexImageCalls[17].level);
    EXPECT_EQ(1, gTexImageCalls[17].width);
    EXPECT_EQ(before + data.size(), GetRegisteredGfxMemoryBytes());
    ExpectNoGLError();
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, ARegionIsConvertedAndReplacesItsPixels)
{
    const std::vector<uint8_t> data = Chain(2, 1); // red
    TextureID texture = NewTexture();
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 2, 2, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    // Four opaque blue pixels, alpha first. Taken as RGBA the same bytes are opaque red, just like
    // the texture's old contents, so the test fails if either the conversion or the replacement is
    // missing.
    const uint8_t blueARGB[] = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    Device().UploadTexture2DRegion(texture, blueARGB, 0, 0, 0, 2, 2, kTexFormatARGB32, 0);
    // The default minifying filter uses mip levels, and a 2x2 texture with one level is incomplete
    // under it and would sample as black.
    gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    HeadlessGLES2Context::RGBA8 sampled = SampleBoundTextureAtCentre();
    EXPECT_EQ(0, sampled.r);
    EXPECT_EQ(255, sampled.b);
    ExpectNoGLError();
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, DriverFormatsGoUnconverted)
{
    if (!gGraphicsCaps.supportedTextureFormats[kTexFormatDXT1])
        GTEST_SKIP() << "no S3TC on this driver";
    std::vector<uint8_t> data(CalculateImageSize(8, 8, kTexFormatDXT1), 0);
    TextureID texture = NewTexture();
    ConsoleCapture console;
    Device().UploadTexture2DData(texture, kTexDim2D, data.data(), data.size(), 8, 8, kTexFormatDXT1, 1, 0, 0, 0, 0);
    // A software decode would print this word and go through glTexImage2D, as in the PVRTC test;
    // neither may happen here.
    EXPECT_FALSE(console.Contains("decompressing"));
    EXPECT_TRUE(gTexImageCalls.empty()); // sent compressed
    ExpectNoGLError();
    Device().FreeTextureObject(texture);
}

TEST_F(GLES2TextureUploadTest, TheFrameIsCopiedIntoARenderTexture)
{
    TextureID texture = NewTexture();
    RenderSurfaceHandle color = Device().NewRenderColorSurface(texture, 8, 8, 1, kTexDim2D, 0, 0);
    Device().ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 1, 1), 1, 0);
    Device().CopyFramebufferToTexture(color, RenderSurfaceHandle(), 0, 0, 8, 8);
    // The frame is overwritten with black after the copy, so blue can come from nowhere but the
    // texture.
    Device().ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1, 0);
    EXPECT_EQ(255, SampleBoundTextureAtCentre().b);
    ExpectNoGLError();
    Device().FreeRenderSurface(color);
}
} // namespace
