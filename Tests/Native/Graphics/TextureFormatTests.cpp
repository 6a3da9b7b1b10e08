/*
 * Checks the size arithmetic and classification of texture formats with plain numbers, without a
 * device or texture objects. The three tests cover the bytes of one level, the layout of mip
 * chains, and the sets of formats each query accepts, including values outside the valid ranges.
 */
#include <gtest/gtest.h>

#include "Runtime/Graphics/TextureFormat.h"

namespace
{
TEST(TextureFormat, ImageSizes)
{
    struct Case
    {
        int width, height, format, bytes;
    };
    // Block formats round up: 5 x 5 in DXT5 takes 2 x 2 blocks of 16 bytes, 64 in all. PVRTC has a
    // floor of 32 bytes even for one pixel. RGB24 rows are not padded, so 3 x 2 is 18. The
    // reserved and unknown formats give 0.
    const Case cases[] = {
        { 1, 1, kTexFormatPVRTC_RGB2, 32 }, { 1, 1, kTexFormatPVRTC_RGB4, 32 }, { 1, 1, kTexFormatDXT1, 8 },
        { 1, 1, kTexFormatETC_RGB4, 8 },    { 5, 5, kTexFormatDXT5, 64 },       { 8, 4, kTexFormatATC_RGB4, 16 },
        { 64, 32, kTexFormatPVRTC_RGBA2, 512 }, { 64, 32, kTexFormatPVRTC_RGBA4, 1024 },
        { 3, 2, kTexFormatRGB24, 18 },      { 2, 2, kTexFormatARGBFloat, 64 },  { 4, 4, kTexFormatReserved39, 0 },
        { 4, 4, 20, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateImageSize(c.width, c.height, c.format), c.bytes)
            << c.width << "x" << c.height << " format " << c.format;
}

TEST(TextureFormat, MipCountsAndOffsets)
{
    EXPECT_EQ(MipCountForSize(1, 1, 1), 1);
    EXPECT_EQ(MipCountForSize(256, 64, 1), 9);
    // The longest of the three sides decides: 17, 8, 4, 2, 1 makes five levels.
    EXPECT_EQ(MipCountForSize(3, 5, 17), 5);
    EXPECT_EQ(MipLevelOffset(64, 64, kTexFormatRGBA32, 0), 0);
    EXPECT_EQ(MipLevelOffset(64, 64, kTexFormatRGBA32, 1), 64 * 64 * 4);
    // 8x2, 4x1, 2x1, 1x1 of two bytes each.
    EXPECT_EQ(MipLevelOffset(8, 2, kTexFormatRGB565, 3), (16 + 4 + 2) * 2);
    // A zero side gives offset 0 instead of counting levels of an empty image.
    EXPECT_EQ(MipLevelOffset(0, 8, kTexFormatRGB565, 2), 0);
    // Levels of 4x4 blocks never get smaller than one block.
    EXPECT_EQ(CalculateMipChainSize(8, 8, kTexFormatDXT1), 32 + 8 + 8 + 8);
    EXPECT_EQ(CalculateMipChainSize(4, 2, kTexFormatAlpha8), 8 + 2 + 1);
}

TEST(TextureFormat, FormatClasses)
{
    // Runs one step past the valid formats on both sides and across the gap from 14 to 29.
    for (int format = -1; format <= 41; ++format)
    {
        bool valid = (format >= 1 && format <= 13) || (format >= 30 && format <= 40);
        EXPECT_EQ(IsValidTextureFormat(format), valid) << format;
        bool compressed = (format >= 10 && format <= 12) || (format >= 30 && format <= 36) || (format >= 38 && format <= 40);
        EXPECT_EQ(IsCompressedTextureFormat(format), compressed) << format;
        bool view = (format >= 1 && format <= 8) || format == 13 || format == 37;
        EXPECT_EQ(IsPixelViewTextureFormat(format), view) << format;
        if (compressed || !valid)
        {
            EXPECT_EQ(TextureFormatBytesPerPixel(format), 0) << format;
        }
    }
    EXPECT_EQ(TextureFormatBlockSize(kTexFormatATC_RGBA8), 4);
    // PVRTC reports a block size of 1, yet its smallest decode size is 8 or 16, so the two queries
    // cannot stand in for each other.
    EXPECT_EQ(TextureFormatBlockSize(kTexFormatPVRTC_RGB4), 1);
    EXPECT_EQ(TextureFormatMinDecodeSize(kTexFormatPVRTC_RGBA2), 16);
    EXPECT_EQ(TextureFormatMinDecodeSize(kTexFormatPVRTC_RGB4), 8);
    EXPECT_EQ(TextureFormatMinDecodeSize(kTexFormatDXT3), 4);
    EXPECT_EQ(TextureFormatMinDecodeSize(kTexFormatRGB565), 1);
    EXPECT_EQ(TextureFormatRowBytes(5, kTexFormatBGRA32), 20);
    EXPECT_TRUE(IsDepthRenderTextureFormat(3));
    EXPECT_FALSE(IsDepthRenderTextureFormat(2));
    EXPECT_TRUE(IsDepthOrFloatRenderTextureFormat(15));
    EXPECT_FALSE(IsDepthOrFloatRenderTextureFormat(14));
}
}
