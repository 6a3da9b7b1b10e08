/*
 * Checks the views and buffers that hold image memory, and the operations that pad images, build
 * mip chains and copy compressed blocks. Views only point into memory, here a vector owned by the
 * test, while an ImageBuffer allocates its own and starts out zeroed. Tests on raw bytes fill them
 * with 0xCD first, which tells written, cleared and untouched bytes apart. The expected pixels are
 * small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageOperations.h"
#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/TextureFormat.h"

namespace
{
TEST(PixelImageView, SubRect)
{
    std::vector<uint8_t> pixels(8 * 8 * 4);
    PixelImageView view(kTexFormatRGBA32, 8, 8, 32, pixels.data());
    struct Case
    {
        int x, y, width, height;
        int expectedWidth, expectedHeight;
        bool empty;
    };
    // At 6,6 only 8 - 6 = 2 pixels remain each way. A negative x moves to 0 but does not shorten
    // the width, so -3 with width 5 still gives 5. In the last case x + width does not fit an int,
    // so the clipping must not rely on that sum.
    const Case cases[] = {
        { 6, 6, 4, 4, 2, 2, false }, { 9, 0, 1, 1, 0, 1, true }, { -3, 1, 5, 2, 5, 2, false },
        { 1, 1, 0x7FFFFFFF, 0x7FFFFFFF, 7, 7, false },
    };
    for (const Case& c : cases)
    {
        PixelImageView sub = PixelImageView::SubRect(view, c.x, c.y, c.width, c.height);
        EXPECT_EQ(sub.IsEmpty(), c.empty) << c.x << "," << c.y;
        if (!c.empty)
        {
            EXPECT_EQ(sub.GetWidth(), c.expectedWidth);
            EXPECT_EQ(sub.GetHeight(), c.expectedHeight);
            // A sub-view shares the parent's memory: at 6,6 it starts 6 * 4 + 6 * 32 = 216 bytes
            // in.
            EXPECT_EQ(sub.GetData(), pixels.data() + std::max(c.x, 0) * 4 + c.y * 32);
        }
    }
    EXPECT_TRUE(PixelImageView::SubRect(PixelImageView(), 0, 0, 1, 1).IsEmpty());
    // Formats outside the pixel-view set make no view.
    EXPECT_TRUE(PixelImageView(kTexFormatDXT1, 8, 8, 32, pixels.data()).IsEmpty());
}

TEST(ImageBuffer, AllocatesZeroFilledAlignedMemoryForValidSizesOnly)
{
    ImageBuffer buffer(3, 5, kTexFormatRGB24);
    ASSERT_FALSE(buffer.IsEmpty());
    // Rows are packed without padding: 3 pixels of 3 bytes.
    EXPECT_EQ(buffer.GetRowBytes(), 9);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(buffer.GetData()) % 16, 0u);
    const uint8_t* data = buffer.GetData();
    // The padding behind the 45 pixel bytes belongs to the allocation and must be zero as well.
    EXPECT_TRUE(std::all_of(data, data + 3 * 5 * 3 + ImageBufferPadding, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(ImageBuffer(0, 4, kTexFormatRGB24).IsEmpty());
    EXPECT_TRUE(ImageBuffer(4, 4, kTexFormatPVRTC_RGB4).IsEmpty());
    // This size needs 2^32 pixels of 16 bytes, a product that would wrap to 0 in 32 bits, so it
    // must be refused rather than allocated too small.
    EXPECT_TRUE(ImageBuffer(0x10000, 0x10000, kTexFormatARGBFloat).IsEmpty());
}

TEST(ImageBuffer, ReformatConvertsAndScalesItsOwnPixels)
{
    ImageBuffer buffer(2, 1, kTexFormatRGBA32);
    const uint8_t pixels[8] = { 10, 20, 30, 40, 50, 60, 70, 80 };
    memcpy(buffer.GetData(), pixels, 8);
    buffer.Reformat(2, 1, kTexFormatARGB32, kBlitCopy);
    ASSERT_EQ(buffer.GetFormat(), kTexFormatARGB32);
    // Alpha moves to the front: 10, 20, 30, 40 becomes 40, 10, 20, 30, written here in hex.
    EXPECT_EQ(0, memcmp(buffer.GetData(), "\x28\x0a\x14\x1e\x50\x32\x3c\x46", 8));
    buffer.Reformat(1, 1, kTexFormatARGB32, kBlitScaleFiltered);
    EXPECT_EQ(buffer.GetWidth(), 1);
    // Halving the width averages the two pixels by channel: alpha (40 + 80) / 2 = 60, red (10 +
    // 50) / 2 = 30.
    EXPECT_EQ(0, memcmp(buffer.GetData(), "\x3c\x1e\x28\x32", 4));
}

TEST(ImageOperations, PadsEdgesFromTheLastColumnAndRow)
{
    ImageBuffer buffer(4, 4, kTexFormatAlpha8);
    // The fourth column and row are left at the buffer's initial zero, so the values expected
    // there must come from the padding.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            buffer.RowPtr(y)[x] = uint8_t(10 * y + x);
    PadImageEdges(buffer, 3, 3);
    // The corner at 3,3 takes 22, the last filled pixel of both the last row and the last column.
    const uint8_t expected[4][4] = { { 0, 1, 2, 2 }, { 10, 11, 12, 12 }, { 20, 21, 22, 22 }, { 20, 21, 22, 22 } };
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(0, memcmp(buffer.RowPtr(y), expected[y], 4)) << y;
}

TEST(ImageOperations, MipChainOf2DImages)
{
    // 4x1 RGBA32: two more levels, each the filtered halving of the one before.
    std::vector<uint8_t> data(4 * 4 + 2 * 4 + 4, 0xCD);
    const uint8_t level0[16] = { 0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 250, 250, 250, 250 };
    memcpy(data.data(), level0, 16);
    CreateMipMaps(data.data(), 4, 1, 1, kTexFormatRGBA32);
    // Level 1 starts at byte 16 with (0 + 100) / 2 = 50 and (200 + 250) / 2 = 225. Level 2
    // averages those to 137.5, stored as 137.
    EXPECT_EQ(data[16], 50);
    EXPECT_EQ(data[20], 225);
    EXPECT_EQ(data[24], 137);
}

TEST(ImageOperations, MipChainOfVolumesAveragesScaledSlicePairs)
{
    const int level0Bytes = 8 * 8 * 4, level1Bytes = 4 * 4 * 2;
    // The chain takes 256 + 32 + 4 + 1 bytes; the 64 behind it show any write past its end.
    std::vector<uint8_t> data(level0Bytes + level1Bytes + 2 * 2 * 1 + 1 + 64, 0xCD);
    // Slice z of the 8x8x4 Alpha8 volume is filled with 40 z + 1 and its left half with 3 more.
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                data[z * 64 + y * 8 + x] = uint8_t(40 * z + 1 + (x < 4 ? 3 : 0));
    CreateMipMaps(data.data(), 8, 8, 4, kTexFormatAlpha8);
    const uint8_t* level1 = data.data() + level0Bytes;
    // Slice 0 averages slices 0 and 1: (4 + 44) / 2 on the left, (1 + 41) / 2 on the right.
    EXPECT_EQ(level1[0], 24);
    EXPECT_EQ(level1[3], 21);
    // The second slice of level 1 starts 4 * 4 = 16 bytes in and averages slices 2 and 3.
    EXPECT_EQ(level1[16], (84 + 124) / 2);
    EXPECT_EQ(level1[16 + 3], (81 + 121) / 2);
    // The next levels follow: 2x2x1, then 1x1x1; the byte after the chain is untouched.
    const uint8_t* level2 = level1 + level1Bytes;
    // The two slices of level 1 merge into one, giving 64 on the left.
    EXPECT_EQ(level2[0], (24 + 104) / 2);
    EXPECT_EQ(level2[5], 0xCD);
}

TEST(ImageOperations, FloatMipLevelsAreClearedNotLeftStale)
{
    // Level 0 takes 4 * 16 = 64 bytes and level 1 takes 16, so the chain ends at byte 80 with a
    // guard behind it.
    std::vector<uint8_t> data(CalculateMipChainSize(2, 2, kTexFormatARGBFloat) + 16, 0xCD);
    CreateMipMaps(data.data(), 2, 2, 1, kTexFormatARGBFloat);
    EXPECT_TRUE(std::all_of(data.begin() + 64, data.begin() + 80, [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(data[80], 0xCD);
    // Only the smaller levels are cleared; the base level keeps its bytes.
    EXPECT_EQ(data[0], 0xCD);
}

TEST(ImageOperations, CopiesCompressedBlockRowsIntoALargerImage)
{
    // 8x4 DXT1 (two 8-byte blocks in one row) into 12x8: rows of 24 bytes, two of them.
    std::vector<uint8_t> source(16);
    for (int i = 0; i < 16; ++i)
        source[i] = uint8_t(i + 1);
    std::vector<uint8_t> destination(48, 0xCD);
    CopyCompressedImageBlocks(kTexFormatDXT1, source.data(), 8, 4, destination.data(), 12, 8, true);
    EXPECT_EQ(0, memcmp(destination.data(), source.data(), 16));
    // The last argument set to true clears what the source does not cover: the third block of the
    // first row and the whole second row.
    EXPECT_TRUE(std::all_of(destination.begin() + 16, destination.end(), [](uint8_t b) { return b == 0; }));
    std::fill(destination.begin(), destination.end(), 0xCD);
    CopyCompressedImageBlocks(kTexFormatDXT1, source.data(), 8, 4, destination.data(), 12, 8, false);
    // With false, the same uncovered blocks keep their old bytes.
    EXPECT_EQ(destination[16], 0xCD);
    // A destination narrower than the source takes what fits.
    std::vector<uint8_t> narrow(8, 0xCD);
    // A 4x4 destination holds one 8-byte block, so copying the source's full 16-byte row would run
    // past the vector.
    CopyCompressedImageBlocks(kTexFormatDXT1, source.data(), 8, 4, narrow.data(), 4, 4, true);
    EXPECT_EQ(0, memcmp(narrow.data(), source.data(), 8));
}
}
