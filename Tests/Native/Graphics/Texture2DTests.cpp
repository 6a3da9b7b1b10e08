/*
 * Drives Texture2D through its whole life: allocation, pixel access, serialization, upload, reload
 * and the queue filled by loading threads. Objects come from the fixture's Make, and results are
 * read either from the CPU image or from the uploads kept by the recording device. Tests that
 * depend on non-power-of-two support set gGraphicsCaps before InitImage, and the fixture puts the
 * capabilities back afterwards. The queue tests call PostLoadAwakeThreaded on a second thread,
 * join it, and then integrate on the test thread, so the order of queueing and uploading is fixed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Utilities/Mutex.h"
#include "Tests/Native/Graphics/TextureTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SerializedBytes.h"

namespace
{
using Texture2DTest = TextureObjectTest;

TEST_F(Texture2DTest, InitImageRefusesOutOfRangeSizesAndFormatsAndZeroFills)
{
    struct Case
    {
        int width, height, format;
        const char* message; // null: accepted
    };
    // The first two rows sit on either side of the size limit: 10000 is accepted and 10001 is
    // refused. Format 14 lies just past the run of valid formats that ends at 13.
    const Case cases[] = {
        { 10000, 1, kTexFormatRGBA32, nullptr },
        { 10001, 1, kTexFormatRGBA32, "Texture has out of range widht / height" },
        { -1, 8, kTexFormatRGBA32, "Texture has out of range widht / height" },
        { 8, 8, 14, "TextureFormat is invalid!" },
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh object, so a refused InitImage can be checked for leaving no
        // image data behind without an earlier success interfering.
        Texture2D& texture = Make<Texture2D>();
        LogCapture log;
        bool ok = texture.InitImage(c.width, c.height, c.format, 0, 1);
        EXPECT_EQ(ok, c.message == nullptr) << c.width;
        if (c.message != nullptr)
        {
            EXPECT_TRUE(log.Contains(c.message));
            EXPECT_FALSE(texture.HasImageData());
            continue;
        }
        EXPECT_EQ(log.Count(), 0u);
        const uint8_t* data = texture.GetImageData();
        EXPECT_TRUE(std::all_of(data, data + texture.GetCompleteImageSize(), [](uint8_t b) { return b == 0; }));
    }
}

TEST_F(Texture2DTest, ImageViewsRefuseLevelsAndImagesTheTextureDoesNotHave)
{
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(16, 8, kTexFormatRGBA32, kTexture2DMipMaps, 2));
    PixelImageView view;
    EXPECT_TRUE(texture.ImageViewForMip(view, 1, 4));
    EXPECT_EQ(view.GetWidth(), 1);
    // One image holds levels of 128, 32, 8, 2 and 1 pixels, 171 in all or 684 bytes. Level 4 of
    // the second image therefore starts at 684 + 170 * 4 = 1364 bytes.
    EXPECT_EQ(view.GetData(), texture.GetImageData() + texture.GetCompleteImageSize() + (128 + 32 + 8 + 2) * 4);
    // Levels run from 0 to 4 and images from 0 to 1, so these calls go one past each end and one
    // below the first image.
    EXPECT_FALSE(texture.ImageViewForMip(view, 1, 5));
    EXPECT_FALSE(texture.ImageViewForMip(view, 2, 0));
    EXPECT_FALSE(texture.ImageViewForMip(view, -1, 0));
    // The view was filled by the successful call above. A refusal has to empty it, or a caller
    // ignoring the result would keep using the old level.
    EXPECT_TRUE(view.IsEmpty());
}

TEST_F(Texture2DTest, SerializedTextureReadsBackAndWritesTheSameBytes)
{
    Texture2D& source = Make<Texture2D>();
    source.SetName("bricks");
    ASSERT_TRUE(source.InitImage(4, 2, kTexFormatRGB24, kTexture2DMipMaps, 1));
    // The mip chain has 8 + 2 + 1 pixels of three bytes, 33 bytes in all. The largest value is 32
    // * 7 = 224, so no two bytes are equal and a shifted or swapped byte shows up in the
    // comparison.
    for (int i = 0; i < source.GetCompleteImageSize(); ++i)
        source.GetImageData()[i] = uint8_t(i * 7);
    source.GetSettings().m_FilterMode = 2;
    dynamic_array<uint8_t> bytes = WriteObjectBytes(source);

    Texture2D& copy = Make<Texture2D>();
    ReadObjectBytes(copy, bytes);
    EXPECT_EQ(copy.GetImageWidth(), 4);
    // The device width is not among the serialized fields listed below, so reading has to work it
    // out again from the loaded size.
    EXPECT_EQ(copy.GetGLWidth(), 4);
    EXPECT_TRUE(copy.HasMipLevels());
    EXPECT_EQ(copy.GetSettings().m_FilterMode, 2);
    ASSERT_TRUE(copy.HasImageData());
    EXPECT_EQ(0, std::memcmp(copy.GetImageData(), source.GetImageData(), source.GetCompleteImageSize()));
    // Writing the copy again also covers fields that have no check of their own here: any value
    // lost or altered in reading would change the bytes.
    dynamic_array<uint8_t> again = WriteObjectBytes(copy);
    EXPECT_TRUE(bytes.size() == again.size() && std::memcmp(bytes.data(), again.data(), bytes.size()) == 0);

    TypeTree tree;
    TypeTreeBuildTransfer build(tree, 0, &copy, sizeof(copy));
    copy.BuildTypeTree(build);
    std::string fields;
    for (const TypeTree& child : tree.m_Children)
        fields += std::string(child.m_Name.c_str()) + " ";
    // Pins both the names and the order of the fields. The stream is positional, so moving a field
    // changes the layout of written data; the next test also relies on width and height coming
    // right after the name.
    EXPECT_EQ(fields, "m_Name m_Width m_Height m_CompleteImageSize m_TextureFormat m_MipMap m_IsReadable m_ReadAllowed "
                      "m_ImageCount m_TextureDimension m_TextureSettings m_LightmapFormat m_ColorSpace image data ");
}

TEST_F(Texture2DTest, ImageBytesThatDoNotMatchTheFieldsAreRefused)
{
    Texture2D& source = Make<Texture2D>();
    ASSERT_TRUE(source.InitImage(4, 4, kTexFormatRGBA32, 0, 1));
    const dynamic_array<uint8_t> written = WriteObjectBytes(source);
    // m_Width and m_Height follow the empty name (4 bytes of length). Sizes whose image would
    // not fit in 32 bits are refused before any size is computed from them.
    const struct
    {
        // The stored image is 4 * 4 * 4 = 64 bytes, while 64 x 4 would need 1024. For 0x40000000 x
        // 8 the size is 2^35 bytes, which wraps to 0 in 32 bits, so a check on a wrapped product
        // could mistake it for an empty image. The last pair gives the same magnitude with a
        // negative width.
        int32_t width, height;
    } cases[] = {{64, 4}, {4, -4}, {0x7FFFFFF0, 0x7FFFFFF0}, {0x40000000, 8}, {-8, 0x40000000}};
    for (const auto& c : cases)
    {
        dynamic_array<uint8_t> bytes = written;
        std::memcpy(&bytes[4], &c.width, 4);
        std::memcpy(&bytes[8], &c.height, 4);
        Texture2D& copy = Make<Texture2D>();
        LogCapture log;
        ReadObjectBytes(copy, bytes);
        EXPECT_FALSE(copy.HasImageData()) << c.width << " x " << c.height;
        EXPECT_TRUE(log.Contains("Texture data does not match the texture's size and format"));
        // After the refusal even level 0 of image 0 must be unavailable, since no bytes stand
        // behind the patched width and height.
        PixelImageView view;
        EXPECT_FALSE(copy.ImageViewForMip(view, 0, 0));
    }
}

TEST_F(Texture2DTest, RestrictedNPOTDeviceUploadsOnceWithClamp)
{
    gGraphicsCaps.npotSupport = kNPOTRestricted;
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(100, 60, kTexFormatRGB24, 0, 1));
    // The wrap mode is already clamp before any upload, so the capability has to be set ahead of
    // InitImage.
    EXPECT_EQ(texture.GetSettings().m_WrapMode, kTexWrapClamp);
    texture.UploadToDevice(false);
    ASSERT_EQ(Device().Uploads().size(), 1u);
    const RecordingGfxDevice::TextureUpload& upload = Device().Uploads()[0];
    EXPECT_EQ(upload.width, 100);
    EXPECT_EQ(upload.height, 60);
    EXPECT_EQ(upload.flags, 1u);
    EXPECT_EQ(upload.texture, texture.GetTextureID());
    // The device takes 100 x 60 as it is, so no second texture is made and both ids name the same
    // one.
    EXPECT_EQ(texture.GetExactSizeTextureId(), texture.GetTextureID());
}

TEST_F(Texture2DTest, DeviceWithoutNPOTGetsAStretchedTextureAndAnExactSizeCopy)
{
    gGraphicsCaps.npotSupport = kNPOTNone;
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(100, 60, kTexFormatRGB24, 0, 1));
    // Each side is rounded up to the next power of two, 100 to 128 and 60 to 64. The texel size
    // follows these device sizes, not the image size.
    EXPECT_EQ(texture.GetGLWidth(), 128);
    EXPECT_EQ(texture.GetGLHeight(), 64);
    EXPECT_EQ(texture.GetTexelSize().x, 1.0f / 128);
    EXPECT_EQ(texture.GetTexelSize().y, 1.0f / 64);
    // A red right column and a green top row over black.
    for (int y = 0; y < 60; ++y)
        texture.SetPixel(0, 99, y, ColorRGBAf(1, 0, 0, 1));
    // Stops at 98 so that the corner pixel at 99, 59 stays red.
    for (int x = 0; x < 99; ++x)
        texture.SetPixel(0, x, 59, ColorRGBAf(0, 1, 0, 1));
    texture.UploadToDevice(false);
    ASSERT_EQ(Device().Uploads().size(), 2u);
    const RecordingGfxDevice::TextureUpload& main = Device().Uploads()[0];
    const RecordingGfxDevice::TextureUpload& exact = Device().Uploads()[1];
    EXPECT_EQ(main.width, 128);
    EXPECT_EQ(exact.width, 128);
    EXPECT_EQ(exact.texture, texture.GetExactSizeTextureId());
    EXPECT_NE(exact.texture, texture.GetTextureID());
    // Both uploads are 128 pixels wide with three bytes per pixel. Pixel 127, 10 is at (10 * 128 +
    // 127) * 3 = 4221.
    auto pixel = [](const RecordingGfxDevice::TextureUpload& u, int x, int y) { return &u.data[(y * 128 + x) * 3]; };
    // Stretched: the red column lands at the right edge of the main texture.
    EXPECT_GE(pixel(main, 127, 10)[0], 250);
    // Column 100 of the stretched texture comes from about 100 * 100 / 128 = 78 in the source,
    // which is black. An unstretched copy would show red near here.
    EXPECT_EQ(pixel(main, 100, 10)[0], 0);
    // Exact size: the image in the corner, its last column and row repeated.
    EXPECT_EQ(pixel(exact, 99, 10)[0], 255);
    EXPECT_EQ(pixel(exact, 127, 10)[0], 255);
    EXPECT_EQ(pixel(exact, 98, 10)[0], 0);
    // Row 63 lies outside the 60 image rows and repeats row 59, the green one. Row 58 is still
    // inside the image and stays black.
    EXPECT_EQ(pixel(exact, 10, 63)[1], 255);
    EXPECT_EQ(pixel(exact, 10, 58)[1], 0);
}

TEST_F(Texture2DTest, UnalignedDXT1UploadsItsMainTextureAsRGBA32)
{
    gGraphicsCaps.npotSupport = kNPOTFull;
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(30, 30, kTexFormatDXT1, 0, 1));
    // 30 is not a multiple of the 4 pixel block, so the device size becomes 32 even with full
    // non-power-of-two support.
    EXPECT_EQ(texture.GetGLWidth(), 32);
    texture.UploadToDevice(false);
    ASSERT_EQ(Device().Uploads().size(), 2u);
    EXPECT_EQ(Device().Uploads()[0].format, kTexFormatRGBA32);
    EXPECT_EQ(Device().Uploads()[1].format, kTexFormatDXT1);
    EXPECT_EQ(Device().Uploads()[1].width, 32);
    // 32 x 32 is 8 x 8 blocks of 8 bytes, 512 bytes. The exact-size copy stays compressed, while
    // the main texture goes up in RGBA32.
    EXPECT_EQ(Device().Uploads()[1].data.size(), size_t(CalculateImageSize(32, 32, kTexFormatDXT1)));
}

TEST_F(Texture2DTest, SetPixelWrapsOrClampsByTheWrapMode)
{
    for (int wrap : { kTexWrapRepeat, kTexWrapClamp })
    {
        Texture2D& texture = Make<Texture2D>();
        ASSERT_TRUE(texture.InitImage(8, 8, kTexFormatRGBA32, 0, 1));
        texture.GetSettings().m_WrapMode = wrap;
        texture.SetPixel(0, -1, 0, ColorRGBAf(1, 1, 1, 1));
        // x = -1 on a width of 8 becomes 7 when repeating and 0 when clamping. The opposite edge
        // is checked too, so a write to both columns would fail.
        int written = wrap == kTexWrapRepeat ? 7 : 0;
        EXPECT_EQ(texture.GetImageData()[written * 4], 255) << wrap;
        EXPECT_EQ(texture.GetImageData()[(7 - written) * 4], 0) << wrap;
    }
}

TEST_F(Texture2DTest, PixelBlocksAndTheirRefusals)
{
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(4, 4, kTexFormatARGB32, 0, 1));
    std::vector<ColorRGBAf> colours(4, ColorRGBAf(0.2f, 0.4f, 0.6f, 1.0f));
    LogCapture log;
    // A block of zero width is accepted silently and writes nothing; unlike the bad mip level
    // below, it logs no message.
    texture.SetPixels(1, 1, 0, 2, 4, colours.data(), 0, 0);
    EXPECT_EQ(log.Count(), 0u);
    texture.SetPixels(1, 1, 2, 2, 4, colours.data(), 5, 0);
    EXPECT_TRUE(log.Contains("Invalid mip level"));
    texture.SetPixels(1, 1, 2, 2, 4, colours.data(), 0, 0);
    std::vector<ColorRGBAf> read(4);
    ASSERT_TRUE(texture.GetPixels(1, 1, 2, 2, 0, read.data(), 0));
    // Channels are stored in 8 bits, so a colour may come back up to one step of 1/255 away from
    // the float that was written.
    EXPECT_NEAR(read[3].g, 0.4f, 1.0f / 255);
    std::vector<ColorRGBA32> all(16);
    ASSERT_TRUE(texture.GetPixels32(0, all.data()));
    // Index 5 is x 1, y 1, the first pixel of the written block, and 0.2 * 255 is 51. Index 0 lies
    // outside the block and keeps the zero fill.
    EXPECT_EQ(all[5].r, 51);
    EXPECT_EQ(all[0].r, 0);
    EXPECT_FALSE(texture.GetPixels32(1, all.data()));
    // The texture has one image, so index 3 is refused and the message names 0 - 0 as the valid
    // range.
    texture.SetPixel(3, 0, 0, ColorRGBAf());
    EXPECT_TRUE(log.Contains("SetPixel called on an undefined image (valid values are 0 - 0"));
}

TEST_F(Texture2DTest, GetPixels32OfASmallPVRTCLevelIsExactlyThatLevel)
{
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(64, 64, kTexFormatPVRTC_RGB4, kTexture2DMipMaps, 1));
    // Level 4 of 64 x 64 is 4 x 4, 16 pixels, but this format decodes at least 8 x 8, or 64
    // pixels. The seventeenth element is a guard that changes if the decoder writes straight into
    // the caller's buffer.
    std::vector<ColorRGBA32> pixels(17, ColorRGBA32(1, 2, 3, 4));
    ASSERT_TRUE(texture.GetPixels32(4, pixels.data()));
    EXPECT_EQ(pixels[16].r, 1) << "nothing is written past 4 x 4";
}

TEST_F(Texture2DTest, ApplyMakingUnreadableUploadsOnceAndRefusesReload)
{
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(8, 8, kTexFormatRGBA32, 0, 1));
    texture.Apply(false, true);
    EXPECT_EQ(Device().Uploads().size(), 1u);
    EXPECT_FALSE(texture.HasImageData());
    EXPECT_EQ(texture.GetCompleteImageSize(), 0);
    // The CPU image is gone and this texture was made in memory, not loaded from a file, so there
    // is nothing to upload again and the count stays at one.
    texture.ReloadToDevice();
    EXPECT_EQ(Device().Uploads().size(), 1u);
    LogCapture log;
    std::vector<ColorRGBA32> pixels(64);
    EXPECT_FALSE(texture.CheckReadable());
    EXPECT_TRUE(log.CountContaining("is not readable, the texture memory can not be accessed from scripts"));
}

TEST_F(Texture2DTest, ReadableTexturesReloadWithAForcedUpload)
{
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(8, 8, kTexFormatRGBA32, 0, 1));
    texture.PostLoadAwake(4);
    texture.ReloadToDevice();
    ASSERT_EQ(Device().Uploads().size(), 2u);
    EXPECT_EQ(Device().Uploads()[1].flags & 1u, 1u);
    // Two uploads but a single free: the reload releases the device texture once. The count starts
    // from the fixture's ClearCalls.
    EXPECT_EQ(Device().CountOf("FreeTextureObject"), 1);
}

// Asks from inside every upload whether a loading thread could take the queue's lock.
class LockProbingDevice : public RecordingGfxDevice
{
public:
    // Records the upload through the base class first, then probes the lock. The probe needs its
    // own thread because the mutex is recursive: the uploading thread could take it again even
    // while holding it.
    void UploadTexture2DData(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                             int width, int height, int format, int mipCount, uint32_t uploadFlags, int mipSkip,
                             int lightmapFormat, int colorSpace) override
    {
        RecordingGfxDevice::UploadTexture2DData(texture, dimension, data, dataSize, width, height, format, mipCount,
                                                uploadFlags, mipSkip, lightmapFormat, colorSpace);
        std::thread([this] {
            RecursiveMutex& mutex = PendingTextureUploadsMutex();
            lockedDuringUpload = !mutex.TryLock();
            // A lock that was taken must be given back before the thread ends, or the queue would
            // stay locked for everyone else.
            if (!lockedDuringUpload)
                mutex.Unlock();
        }).join();
    }
    // Holds the answer of the latest upload. Joining the probing thread inside the upload makes
    // the value ready to read afterwards.
    bool lockedDuringUpload = false;
};

TEST_F(Texture2DTest, QueuedBatchesAboveTheLimitKeepTheLoaderWaitingDuringUploads)
{
    GfxDevice& installed = CurrentGfxDevice();
    LockProbingDevice probe;
    SetCurrentGfxDevice(&probe);
    // 128 x 1024 RGBA32 is exactly the limit; a 1 x 1 beside it is 4 bytes more.
    for (bool overLimit : { false, true })
    {
        Texture2D& texture = Make<Texture2D>();
        // 128 * 1024 * 4 is 524288 bytes, and the second texture brings the batch to 524292.
        ASSERT_TRUE(texture.InitImage(128, 1024, kTexFormatRGBA32, 0, 1));
        Texture2D& small = Make<Texture2D>();
        ASSERT_TRUE(small.InitImage(1, 1, kTexFormatRGBA32, 0, 1));
        std::thread([&] {
            texture.PostLoadAwakeThreaded();
            if (overLimit)
                small.PostLoadAwakeThreaded();
        }).join();
        // The probe lives through both rounds and keeps its uploads, so the count is compared with
        // its value before each integration: 0 to 1, then 1 to 3.
        size_t before = probe.Uploads().size();
        IntegratePendingTextureUploads();
        EXPECT_EQ(probe.Uploads().size(), before + (overLimit ? 2 : 1));
        EXPECT_EQ(probe.lockedDuringUpload, overLimit);
        EXPECT_FALSE(PendingTextureUploadsMutex().IsLockedByOtherThread());
    }
    // The probe is a local object. The installed device must be current again before it is
    // destroyed, as the fixture's TearDown and later tests use the current device.
    SetCurrentGfxDevice(&installed);
}

TEST_F(Texture2DTest, ATextureDestroyedWhileQueuedLeavesTheQueue)
{
    Texture2D* texture = &Make<Texture2D>();
    ASSERT_TRUE(texture->InitImage(4, 4, kTexFormatRGBA32, 0, 1));
    std::thread([&] { texture->PostLoadAwakeThreaded(); }).join();
    // Deleted between queueing and integration, so an entry left in the queue would point to a
    // dead object. TearDown looks objects up by instance id and skips this one.
    DeleteObject(texture);
    IntegratePendingTextureUploads();
    EXPECT_EQ(Device().Uploads().size(), 0u);
}
}
