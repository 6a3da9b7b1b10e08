/*
 * Checks how cubemaps and volume textures validate their size, lay out faces and mip levels in
 * memory, and reach the graphics device. Refusals are recognised by a false result and a captured
 * log text. The upload tests set a flag in gGraphicsCaps, clear the recording device's list and
 * then upload, so the recorded entries belong to that one call.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/Texture3D.h"
#include "Tests/Native/Graphics/TextureTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
using CubemapTest = TextureObjectTest;
using Texture3DTest = TextureObjectTest;

TEST_F(CubemapTest, InitImageWantsSquarePowerOfTwoFacesAndMakesSix)
{
    struct Case
    {
        int width, height;
        const char* message;
    };
    // Each refused size breaks one rule: 64x32 has power of two sides but is not square, and 48x48
    // is square but not a power of two.
    for (Case c : { Case{ 64, 32, "Cubemap faces must be square" }, Case{ 48, 48, "Texture has non-power of two size" },
                    Case{ 64, 64, nullptr } })
    {
        Cubemap& cube = Make<Cubemap>();
        LogCapture log;
        // One image is asked for, yet an accepted cubemap must report six.
        EXPECT_EQ(cube.InitImage(c.width, c.height, kTexFormatRGBA32, 0, 1), c.message == nullptr);
        if (c.message != nullptr)
            EXPECT_TRUE(log.Contains(c.message)) << c.width;
        else
            EXPECT_EQ(cube.GetImageCount(), 6);
    }
}

TEST_F(CubemapTest, UploadClampsAndKeepsFacesOnlyWhenReadable)
{
    gGraphicsCaps.hasCubeMaps = true;
    for (bool readable : { true, false })
    {
        Cubemap& cube = Make<Cubemap>();
        ASSERT_TRUE(cube.InitImage(8, 8, kTexFormatRGBA32, kTexture2DMipMaps, 6));
        cube.SetIsReadable(readable);
        // The mark sits on the first byte of the last face, so it arrives only if all the faces
        // before it are uploaded at their full size.
        cube.GetImageData()[5 * cube.GetCompleteImageSize()] = 77;
        Device().ClearUploads();
        cube.UploadToDevice(false);
        ASSERT_EQ(Device().Uploads().size(), 1u);
        const RecordingGfxDevice::TextureUpload& upload = Device().Uploads()[0];
        EXPECT_EQ(upload.dimension, kTexDimCube);
        EXPECT_EQ(upload.mipCount, 4);
        // Each face carries levels of 8, 4, 2 and 1 pixels at 4 bytes a pixel, 340 bytes in all,
        // which puts the last face at 5 * 340 = 1700.
        EXPECT_EQ(upload.data.size(), size_t(6 * (256 + 64 + 16 + 4)));
        EXPECT_EQ(upload.data[5 * 340], 77);
        EXPECT_EQ(cube.GetSettings().m_WrapMode, kTexWrapClamp);
        // A texture that is not readable gives up its memory copy once uploaded.
        EXPECT_EQ(cube.HasImageData(), readable);
    }
    gGraphicsCaps.hasCubeMaps = false;
    Cubemap& unsupported = Make<Cubemap>();
    ASSERT_TRUE(unsupported.InitImage(8, 8, kTexFormatRGBA32, 0, 6));
    Device().ClearUploads();
    unsupported.UploadToDevice(false);
    EXPECT_TRUE(Device().Uploads().empty());
}

TEST_F(CubemapTest, MipRebuildCoversEveryFace)
{
    Cubemap& cube = Make<Cubemap>();
    ASSERT_TRUE(cube.InitImage(4, 4, kTexFormatRGBA32, kTexture2DMipMaps, 6));
    uint8_t* data = cube.GetImageData();
    std::fill(data, data + 6 * cube.GetCompleteImageSize(), 200);
    // Level 0 takes 4 * 4 * 4 = 64 bytes. Zeroing the rest of each face means a 200 found there
    // later can come only from the rebuild.
    for (int face = 0; face < 6; ++face)
        std::fill(data + face * cube.GetCompleteImageSize() + 64, data + (face + 1) * cube.GetCompleteImageSize(), 0);
    cube.RebuildMipLevels();
    // Offset 64 + 16 + 3 is the last byte of the 1x1 level, reached only if both smaller levels
    // were built. Averaging equal values keeps 200.
    for (int face = 0; face < 6; ++face)
        EXPECT_EQ(data[face * cube.GetCompleteImageSize() + 64 + 16 + 3], 200) << face;
}

TEST_F(Texture3DTest, InitVolumeChecksInOrderAndSizesTheImage)
{
    struct Case
    {
        int width, height, depth, format;
        const char* message;
    };
    // The texts are matched letter for letter, spelling included. 2048x1x1 has power of two sides
    // and a valid format, so only the range check can refuse it. The accepted volume needs 4 * 4 *
    // 16 = 256 bytes.
    const Case cases[] = {
        { 16, 16, 12, kTexFormatAlpha8, "Texture3D has non-power of two size" },
        { 16, 16, 16, 13, "Invalid texture foramt for Texture3D" },
        { 2048, 1, 1, kTexFormatAlpha8, "Texture3D has out of range widht / height / depth" },
        { 4, 4, 16, kTexFormatAlpha8, nullptr },
    };
    for (const Case& c : cases)
    {
        Texture3D& volume = Make<Texture3D>();
        LogCapture log;
        EXPECT_EQ(volume.InitVolume(c.width, c.height, c.depth, c.format, false), c.message == nullptr);
        if (c.message != nullptr)
            EXPECT_TRUE(log.Contains(c.message)) << c.message;
        else
            EXPECT_EQ(volume.GetDataSize(), 256u);
    }
}

TEST_F(Texture3DTest, UploadsOnlyOnDevicesWithVolumeTextures)
{
    for (bool supported : { false, true })
    {
        gGraphicsCaps.has3DTextures = supported;
        Texture3D& volume = Make<Texture3D>();
        ASSERT_TRUE(volume.InitVolume(4, 4, 4, kTexFormatRGBA32, true));
        // Depth halves along with width and height, so the levels hold 64, 8 and 1 voxels: 73 * 4
        // = 292 bytes.
        EXPECT_EQ(volume.GetDataSize(), uint32_t((64 + 8 + 1) * 4));
        Device().ClearUploads();
        volume.UpdateImage(true);
        // Without volume support the call must leave the texture marked as not uploaded.
        EXPECT_EQ(volume.IsUploaded(), supported);
        EXPECT_EQ(Device().Uploads().size(), supported ? 1u : 0u);
        if (supported)
        {
            EXPECT_EQ(Device().Uploads()[0].depth, 4);
        }
    }
}
}
