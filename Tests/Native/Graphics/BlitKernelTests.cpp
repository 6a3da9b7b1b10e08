/*
 * Runs the row kernels behind the blitter and holds the direct ones to the same results as the
 * generic one, pixel by pixel. Each test sets up a PixelConverter for a destination format, a
 * source format and an op; the first two then hand its kernel a BlitRow and compare the bytes
 * written. Sources are seeded random bytes, so a failing pixel can be reproduced. The last test
 * checks only which kernel Setup picks, including the case where it picks none.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "Runtime/Graphics/BlitKernels.h"

namespace
{
// These values index StandardPixelFormats() and are also passed to DirectConversionKernel, so both
// must use the same numbering. Six formats without the equal pairs give 30 conversions for each
// op.
const int kDirectFormats[] = { kStdRGB332, kStdRGB565, kStdRGB888, kStdARGB1555, kStdARGB4444, kStdARGB8888 };

// Cells whose alpha follows its own rule rather than the generic top-bit move.
bool HasOwnAlphaRule(int op, int src, int dst)
{
    // The ARGB8888 source is exempt only when scaling; unscaled, its alpha must still match the
    // generic kernel exactly.
    return (src == kStdARGB1555 && (dst == kStdARGB4444 || dst == kStdARGB8888)) ||
           (src == kStdARGB4444 && dst == kStdARGB8888) ||
           (op == (kOpConvert | kOpScale) && src == kStdARGB8888 && (dst == kStdARGB1555 || dst == kStdARGB4444));
}

std::vector<uint8_t> RandomBytes(size_t count, uint32_t seed)
{
    // The standard fixes the output of mt19937, so one seed gives the same bytes on every
    // platform.
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

// Runs a kernel over one row of count destination pixels.
std::vector<uint8_t> RunRow(const PixelConverter& c, BlitKernel kernel, const std::vector<uint8_t>& source,
                            int count, uint32_t x, uint32_t step)
{
    std::vector<uint8_t> out(size_t(count) * c.dstFormat.BytesPerPixel(), 0);
    // Zeroing the row first leaves the fields not set below at zero.
    BlitRow row = {};
    row.dst = out.data();
    row.src = source.data();
    // Both source pointers name the same row, so a kernel that reads a second row finds valid
    // pixels there.
    row.src2 = source.data();
    row.count = count;
    row.x = x;
    row.step = step;
    kernel(c, row);
    return out;
}

uint32_t PixelAt(const std::vector<uint8_t>& bytes, int bpp, int i)
{
    // The bytes above bpp stay zero, so 1, 2 and 3 byte pixels compare as plain integers. bpp must
    // not exceed 4, and memcpy spares the read from needing an aligned address.
    uint32_t v = 0;
    memcpy(&v, &bytes[size_t(i) * bpp], bpp);
    return v;
}

TEST(BlitKernels, DirectConversionsEqualTheGenericKernelOnRandomPixels)
{
    const PixelFormatDesc* formats = StandardPixelFormats();
    const int count = 257;
    for (int op : { int(kOpConvert), kOpConvert | kOpScale })
        for (int src : kDirectFormats)
            for (int dst : kDirectFormats)
            {
                if (src == dst)
                    continue;
                PixelConverter direct;
                PixelConverter::Setup(direct, formats[dst], formats[src], op);
                // Without this check a Setup that fell back to the generic kernel would pass, as
                // the generic kernel would be compared with itself.
                ASSERT_EQ(direct.kernel, DirectConversionKernel(op, src, dst));
                ASSERT_NE(direct.kernel, nullptr);
                // The generic kernel is set up on a copy, so the direct converter keeps the state
                // its own kernel expects.
                PixelConverter generic = direct;
                BlitKernel genericKernel = SetupGenericKernel(generic);

                // Four bytes a pixel cover the widest source. Scaled rows stay inside too: the
                // last pixel reads at 0.25 + 256 * 0.75 = 192.25, below 257.
                std::vector<uint8_t> source = RandomBytes(size_t(count) * 4, uint32_t(op * 100 + src * 10 + dst));
                // Scaled rows step by 3/4 pixel from a quarter pixel in.
                uint32_t step = op == kOpConvert ? 0 : 0xC000, x = op == kOpConvert ? 0 : 0x4000;
                std::vector<uint8_t> a = RunRow(direct, direct.kernel, source, count, x, step);
                std::vector<uint8_t> b = RunRow(generic, genericKernel, source, count, x, step);
                const int bpp = formats[dst].BytesPerPixel();
                // For the exempt cells the destination's alpha bits are masked out and the colour
                // bits must still agree.
                const uint32_t compared = HasOwnAlphaRule(op, src, dst) ? ~formats[dst].alphaMask : ~0u;
                for (int i = 0; i < count; ++i)
                    ASSERT_EQ(PixelAt(a, bpp, i) & compared, PixelAt(b, bpp, i) & compared)
                        << "op " << op << " from " << src << " to " << dst << " pixel " << i;
            }
}

TEST(BlitKernels, SixteenBitPairsGiveTheOnePixelResultsAtEveryAlignment)
{
    const PixelFormatDesc* formats = StandardPixelFormats();
    const int sixteen[] = { kStdRGB565, kStdARGB1555, kStdARGB4444 };
    std::vector<uint8_t> source = RandomBytes(64, 7);
    for (int src : sixteen)
        for (int dst : sixteen)
        {
            if (src == dst)
                continue;
            PixelConverter c;
            PixelConverter::Setup(c, formats[dst], formats[src], kOpConvert);
            // The two offsets on each side cover rows that start on or halfway through a 4-byte
            // word, both together and apart. The counts give a lone pixel, one pair, pairs with an
            // odd pixel left over, and whole pairs.
            for (int srcOffset : { 0, 2 })
                for (int dstOffset : { 0, 2 })
                    for (int count : { 1, 2, 5, 8 })
                    {
                        // The alignment makes dstOffset alone decide where the row falls in a
                        // word. The longest row ends at 4 + 2 + 16 = 22, leaving guard bytes
                        // behind it.
                        alignas(4) uint8_t out[40];
                        memset(out, 0xCD, sizeof(out));
                        BlitRow row = {};
                        row.src = source.data() + 4 + srcOffset;
                        row.dst = out + 4 + dstOffset;
                        row.count = count;
                        c.kernel(c, row);
                        for (int i = 0; i < count; ++i)
                        {
                            // A row of one pixel has no pair to work on, so it serves as the
                            // reference.
                            BlitRow one = {};
                            uint8_t single[2];
                            one.src = row.src + 2 * i;
                            one.dst = single;
                            one.count = 1;
                            c.kernel(c, one);
                            ASSERT_EQ(0, memcmp(row.dst + 2 * i, single, 2))
                                << src << "->" << dst << " offsets " << srcOffset << "," << dstOffset << " count "
                                << count << " pixel " << i;
                        }
                        EXPECT_EQ(row.dst[2 * count], 0xCD) << "nothing written past the row";
                        EXPECT_EQ(row.dst[-1], 0xCD) << "nothing written before the row";
                    }
        }
}

TEST(BlitKernels, KernelChoice)
{
    const PixelFormatDesc* formats = StandardPixelFormats();
    PixelConverter c;
    // No direct kernels for grey, nor filtering of RGB332 or grey.
    PixelConverter::Setup(c, formats[kStdL8], formats[kStdRGB565], kOpConvert);
    // Setup still has to supply a kernel where DirectConversionKernel has none to offer.
    EXPECT_NE(c.kernel, nullptr);
    EXPECT_EQ(DirectConversionKernel(kOpConvert, kStdRGB565, kStdL8), nullptr);
    EXPECT_EQ(DirectFilterKernel(kStdRGB332), nullptr);
    EXPECT_EQ(DirectFilterKernel(kStdL8), nullptr);
    PixelConverter::Setup(c, formats[kStdARGB4444], formats[kStdARGB4444], kOpScale | kOpFilter);
    EXPECT_EQ(c.kernel, DirectFilterKernel(kStdARGB4444));
    // Over 32 bits per pixel: no kernel.
    PixelFormatDesc wide;
    PixelFormatDesc::InitRGBA(wide, 128, 2, 4, 8, 1, kIntegerChannels);
    // The converter is reused from the setups above, so callers have to test kernel after each
    // Setup.
    PixelConverter::Setup(c, wide, formats[kStdARGB8888], kOpConvert);
    EXPECT_EQ(c.kernel, nullptr);
}
}
