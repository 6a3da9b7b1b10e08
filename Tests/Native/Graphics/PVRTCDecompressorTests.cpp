/*
 * Builds small PVRTC streams by hand, decodes them through DecompressCompressedImage and compares
 * single pixels with values worked out on paper. PVRTCData lays out the blocks in twiddled order,
 * Colours packs a block's colour word, and DecodedPixel decodes the whole image and picks one
 * pixel. The block order itself is checked separately, because PVRTCData relies on the same
 * twiddle functions as it writes. The last test feeds in bad sizes and formats and checks that the
 * output stays untouched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Graphics/ImageDecompression.h"
#include "Runtime/Graphics/PVRTCDecompressor.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Compressed data of a numX x numY block grid, every block the same.
struct PVRTCData
{
    int numX, numY;
    std::vector<uint8_t> bytes;

    // Each block takes 8 bytes. The grid size is set before the loops run, as SetBlock needs it to
    // find a block's place.
    PVRTCData(int x, int y, uint32_t modulation, uint32_t colours) : numX(x), numY(y), bytes(size_t(x) * y * 8)
    {
        for (int by = 0; by < y; ++by)
            for (int bx = 0; bx < x; ++bx)
                SetBlock(bx, by, modulation, colours);
    }
    // Overwrites one block: modulation in bytes 0-3 and colours in bytes 4-7, both low byte first.
    // In a 2x2 grid block (1, 0) has index 2 and so starts at byte 16.
    void SetBlock(int bx, int by, uint32_t modulation, uint32_t colours)
    {
        size_t offset = 8 * size_t(PVRTCTwiddleY(by, numX, numY) + PVRTCTwiddleX(bx, numX, numY));
        for (int i = 0; i < 4; ++i)
        {
            bytes[offset + i] = uint8_t(modulation >> (8 * i));
            bytes[offset + 4 + i] = uint8_t(colours >> (8 * i));
        }
    }
};

// Colour B fills the high half and colour A the low half, whose bit 0 is the mode. Colour A must
// therefore come with bit 0 clear, or the mode would read as set whatever was passed.
uint32_t Colours(uint32_t colourA, uint32_t colourB, bool mode) { return colourB << 16 | colourA | (mode ? 1 : 0); }

struct RGBA
{
    int r, g, b, a;
    bool operator==(const RGBA& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};
// Lets gtest print the four channels when a comparison fails.
std::ostream& operator<<(std::ostream& os, const RGBA& c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

RGBA DecodedPixel(int format, int width, int height, const PVRTCData& data, int x, int y)
{
    // The filler makes a pixel that the decoder skipped read as 205 in each channel, which no case
    // expects.
    std::vector<uint8_t> out(size_t(width) * height * 4, 0xCD);
    EXPECT_TRUE(DecompressCompressedImage(format, width, height, 0, data.bytes.data(), data.bytes.size(), width,
                                          height, out.data()));
    const uint8_t* p = &out[(size_t(y) * width + x) * 4];
    return RGBA{ p[0], p[1], p[2], p[3] };
}

TEST(PVRTCDecompressor, HandBuiltBlocks)
{
    // The two whites differ in bit 0 alone: colour A leaves it clear for the mode flag. In 0x8000
    // the top bit marks the colour opaque and its channels are zero.
    const uint32_t kOpaqueWhiteA = 0xFFFE, kOpaqueWhite = 0xFFFF, kOpaqueBlack = 0x8000;
    struct Case
    {
        const char* name;
        int format, width, height;
        PVRTCData data;
        int x, y;
        RGBA expected;
    };
    // 2 bpp, mode 1: pixel (5, 2) is interpolated from its neighbours with values 1, 2, 3 and 0,
    // whose weights 3, 5, 8 and 0 average to 4.
    const uint32_t neighbours = 1u << 20 | 2u << 22 | 3u << 12;
    // Modulation 0 selects colour A and all ones select colour B; 0xAAAAAAAA gives every pixel the
    // value 2. A 2 bpp block is 8 pixels wide and a 4 bpp block 4, so 16x8 and 8x8 both need four
    // blocks. Alpha 0b111 widens to 14 of 15, which is 238, and the neighbour average of 4 in 8
    // gives half of 255, cut to 127.
    const Case cases[] = {
        { "opaque white", kTexFormatPVRTC_RGB4, 8, 8, PVRTCData(2, 2, 0, Colours(kOpaqueWhiteA, kOpaqueWhite, false)),
          3, 5, { 255, 255, 255, 255 } },
        { "a 4x4 image uses a 2x2 grid", kTexFormatPVRTC_RGBA4, 4, 4,
          PVRTCData(2, 2, 0, Colours(kOpaqueWhiteA, kOpaqueWhite, false)), 0, 0, { 255, 255, 255, 255 } },
        { "opaque 0x8000", kTexFormatPVRTC_RGB4, 8, 8, PVRTCData(2, 2, 0, Colours(kOpaqueBlack, kOpaqueWhite, false)),
          1, 1, { 0, 0, 0, 255 } },
        { "translucent alpha 0b111", kTexFormatPVRTC_RGBA4, 8, 8, PVRTCData(2, 2, 0, Colours(0x7000, 0, false)), 2, 2,
          { 0, 0, 0, 238 } },
        { "full modulation takes colour B", kTexFormatPVRTC_RGB4, 8, 8,
          PVRTCData(2, 2, 0xFFFFFFFF, Colours(kOpaqueBlack, kOpaqueWhite, false)), 6, 1, { 255, 255, 255, 255 } },
        { "mode 1 value 2 is transparent", kTexFormatPVRTC_RGBA4, 8, 8,
          PVRTCData(2, 2, 0xAAAAAAAA, Colours(kOpaqueWhiteA, kOpaqueWhite, true)), 4, 4, { 255, 255, 255, 0 } },
        { "2 bpp neighbour average", kTexFormatPVRTC_RGBA2, 16, 8,
          PVRTCData(2, 2, neighbours, Colours(kOpaqueBlack, kOpaqueWhite, true)), 5, 2, { 127, 127, 127, 255 } },
        { "2 bpp mode 0 bit set", kTexFormatPVRTC_RGB2, 16, 8,
          PVRTCData(2, 2, 0xFFFFFFFF, Colours(kOpaqueBlack, kOpaqueWhite, false)), 9, 3, { 255, 255, 255, 255 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodedPixel(c.format, c.width, c.height, c.data, c.x, c.y), c.expected) << c.name;
}

TEST(PVRTCDecompressor, WrapsAtTheEdges)
{
    // Only the last block (3, 3) of a 16x16 image is white; pixel (0, 0) lies between it and the
    // first blocks, a quarter of the way in each direction: red 31 * 4 * (1/2) * (1/2) scaled.
    PVRTCData data(4, 4, 0, Colours(0x8000, 0x8000, false));
    data.SetBlock(3, 3, 0, Colours(0xFFFE, 0xFFFF, false));
    // White has half the weight in each direction, so a quarter of 255 remains, cut to 63. Pixel
    // (8, 8) blends blocks 1 and 2 only and stays black.
    EXPECT_EQ(DecodedPixel(kTexFormatPVRTC_RGB4, 16, 16, data, 0, 0), (RGBA{ 63, 63, 63, 255 }));
    EXPECT_EQ(DecodedPixel(kTexFormatPVRTC_RGB4, 16, 16, data, 8, 8), (RGBA{ 0, 0, 0, 255 }));
}

TEST(PVRTCDecompressor, TwiddledBlockOrder)
{
    struct Case
    {
        uint32_t bx, by, numX, numY, block;
    };
    // Bits of y go to the even places and bits of x to the odd ones; bits beyond the shorter side
    // follow on top. For (5, 1) in 8x2, y gives 1, the low bit of x gives 2 and the rest of x, 2,
    // moves up two places to 8: 11 in all.
    const Case cases[] = {
        { 1, 0, 2, 2, 2 }, { 0, 1, 2, 2, 1 }, { 3, 2, 4, 4, 14 }, { 5, 1, 8, 2, 11 }, { 1, 5, 2, 8, 11 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PVRTCTwiddleY(c.by, c.numX, c.numY) + PVRTCTwiddleX(c.bx, c.numX, c.numY), c.block)
            << c.bx << "," << c.by << " in " << c.numX << "x" << c.numY;
}

TEST(PVRTCDecompressor, RefusesBadInputWithoutWriting)
{
    // A valid stream of 32 bytes, exactly enough for 8x8 at 4 bpp; the cases vary the format, the
    // sizes or the byte count around it.
    PVRTCData data(2, 2, 0, Colours(0xFFFE, 0xFFFF, false));
    struct Case
    {
        const char* name;
        int format, width, height;
        size_t sourceBytes;
        int destinationWidth, destinationHeight;
        bool logged;
    };
    const Case cases[] = {
        { "no decoder for DXT1", kTexFormatDXT1, 8, 8, 32, 8, 8, false },
        { "no decoder for ETC", kTexFormatETC_RGB4, 8, 8, 32, 8, 8, false },
        { "truncated source", kTexFormatPVRTC_RGB4, 8, 8, 31, 8, 8, true },
        { "larger image than its data", kTexFormatPVRTC_RGB4, 16, 8, 32, 16, 8, true },
        { "width not a power of two", kTexFormatPVRTC_RGB4, 12, 8, 32, 12, 8, true },
        { "negative width", kTexFormatPVRTC_RGB2, -16, 8, 32, 16, 8, true },
        { "destination too small", kTexFormatPVRTC_RGB4, 8, 8, 32, 8, 4, true },
    };
    for (const Case& c : cases)
    {
        // Large enough for the biggest destination among the cases, 16x8.
        std::vector<uint8_t> out(16 * 8 * 4, 0xCD);
        LogCapture log;
        EXPECT_FALSE(DecompressCompressedImage(c.format, c.width, c.height, 0, data.bytes.data(), c.sourceBytes,
                                               c.destinationWidth, c.destinationHeight, out.data()))
            << c.name;
        // A format without a decoder is turned down silently, while bad PVRTC input logs one
        // message.
        EXPECT_EQ(log.Count(), c.logged ? 1u : 0u) << c.name;
        EXPECT_EQ(std::count(out.begin(), out.end(), 0xCD), ptrdiff_t(out.size())) << c.name;
    }
    // An image with no rows succeeds even with null pointers, as there is nothing to read or
    // write.
    EXPECT_TRUE(DecompressCompressedImage(kTexFormatPVRTC_RGB4, 8, 0, 0, nullptr, 0, 8, 0, nullptr));
}
}
