/*
 * Checks PixelBlit on small in-memory images: format conversion, plain copies, nearest and
 * filtered scaling, and the requests it refuses. A test fills a BlitTestImage with raw packed
 * pixels, blits between two views and compares the destination's pixels or bytes. ConvertOne and
 * ScaleRow wrap that sequence for one pixel and for one row. The expected numbers pin down
 * rounding and sampling positions exactly, so a change to the arithmetic shows up here even where
 * the picture would look the same. Pixel format descriptions, on which the choice of conversion
 * depends, are tested as well.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Graphics/BlitTestImage.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
const PixelFormatDesc& Std(int index) { return StandardPixelFormats()[index]; }

// Converts one pixel; scaled blits draw a 1x1 source into 2x1 (point sampling).
uint32_t ConvertOne(const PixelFormatDesc& dst, const PixelFormatDesc& src, uint32_t pixel, bool scaled)
{
    // The scaled form makes the destination twice as wide, so that the sizes differ and the blit
    // has to scale. Both destination pixels come from the one source pixel, so reading the first
    // is enough.
    BlitTestImage s(src, 1, 1);
    s.Set(0, 0, pixel);
    BlitTestImage d(dst, scaled ? 2 : 1, 1);
    PixelBlit(d.View(), s.View(), scaled ? kBlitScaleNearest : kBlitCopy);
    return d.Get(0, 0);
}

// The pixel is a raw value in the source layout and the expected one a raw value in the
// destination layout.
struct ConversionCase
{
    const char* name;
    PixelFormatDesc src, dst;
    uint32_t pixel, expected;
    bool scaled;
};

TEST(PixelBlit, ConvertsPixelsAsStated)
{
    const PixelFormatDesc alpha8 = DescribeTextureFormat(kTexFormatAlpha8);
    // The greys fit weights of 0.299, 0.587 and 0.114 with each term cut to an integer: 0xFF804020
    // gives 38 + 37 + 3 = 78, and white gives 76 + 149 + 29 = 254, not 255. Colours widen with
    // zero low bits, but 4-bit alpha repeats its digits. The 8888 pixel with alpha 0 keeps that
    // alpha when copied to 4444 yet becomes opaque when scaled to 4444 or 1555, so the two routes
    // need separate cases.
    const ConversionCase cases[] = {
        { "565 white to grey", Std(kStdRGB565), Std(kStdL8), 0xFFFF, 249, false },
        { "8888 white to grey", Std(kStdARGB8888), Std(kStdL8), 0xFFFFFFFF, 254, false },
        { "8888 colour to grey", Std(kStdARGB8888), Std(kStdL8), 0xFF804020, 78, false },
        { "grey 255 to 8888", Std(kStdL8), Std(kStdARGB8888), 0xFF, 0xFFFFFFFF, false },
        { "565 white widens with zero low bits", Std(kStdRGB565), Std(kStdARGB8888), 0xFFFF, 0xFFF8FCF8, false },
        { "4444 alpha 15 to 8888", Std(kStdARGB4444), Std(kStdARGB8888), 0xF000, 0xFF000000, false },
        { "4444 alpha 1 replicates", Std(kStdARGB4444), Std(kStdARGB8888), 0x1000, 0x11000000, false },
        { "1555 alpha bit to 4444", Std(kStdARGB1555), Std(kStdARGB4444), 0x8000, 0xF000, false },
        { "1555 clear to 4444", Std(kStdARGB1555), Std(kStdARGB4444), 0x0000, 0x0000, false },
        { "1555 alpha bit to 8888", Std(kStdARGB1555), Std(kStdARGB8888), 0xFFFF, 0xFFF8F8F8, false },
        { "1555 to 565", Std(kStdARGB1555), Std(kStdRGB565), 0x7FFF, 0xFFDF, false },
        { "8888 to 4444 plain", Std(kStdARGB8888), Std(kStdARGB4444), 0x00FFFFFF, 0x0FFF, false },
        { "8888 to 4444 scaled", Std(kStdARGB8888), Std(kStdARGB4444), 0x00FFFFFF, 0xFFFF, true },
        { "8888 to 1555 scaled", Std(kStdARGB8888), Std(kStdARGB1555), 0x00FFFFFF, 0xFFFF, true },
        { "888 to 332", Std(kStdRGB888), Std(kStdRGB332), 0xE0E0C0, 0xFF, false },
        { "alpha-only to RGBA32 is black", alpha8, DescribeTextureFormat(kTexFormatRGBA32), 0x7F, 0x7F000000, false },
        { "RGB24 to alpha-only is opaque", DescribeTextureFormat(kTexFormatRGB24), alpha8, 0x123456, 0xFF, false },
        { "RGBA32 to alpha-only keeps alpha", DescribeTextureFormat(kTexFormatRGBA32), alpha8, 0x80FFFFFF, 0x80, false },
        { "RGBA32 to alpha-only scaled", DescribeTextureFormat(kTexFormatRGBA32), alpha8, 0x01FFFFFF, 0x01, true },
        { "RGB24 to RGBA32 sets alpha", DescribeTextureFormat(kTexFormatRGB24),
          DescribeTextureFormat(kTexFormatRGBA32), 0x030201, 0xFF030201, false },
        { "RGBA32 to ARGB32", DescribeTextureFormat(kTexFormatRGBA32), DescribeTextureFormat(kTexFormatARGB32),
          0x44332211, 0x33221144, false },
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(ConvertOne(c.dst, c.src, c.pixel, c.scaled), c.expected) << c.name;
}

TEST(PixelBlit, SameFormatCopiesEveryRowExactlyWhateverThePitches)
{
    // A row is 3 pixels of 3 bytes, 9 in all, inside a pitch of 11 here and 16 in the destination.
    // The padding must be stepped over, not copied.
    BlitTestImage src(Std(kStdRGB888), 3, 2, 11);
    // The 22 source bytes are all different and none is zero, so a shifted row or a stray write
    // cannot pass unnoticed.
    for (size_t i = 0; i < src.bytes.size(); ++i)
        src.bytes[i] = uint8_t(i * 7 + 1);
    BlitTestImage dst(Std(kStdRGB888), 3, 2, 16, 0);
    // The filtered mode is asked for on purpose: with equal sizes and formats it must still copy
    // exactly.
    PixelBlit(dst.View(), src.View(), kBlitScaleFiltered);
    for (int y = 0; y < 2; ++y)
    {
        EXPECT_EQ(0, memcmp(&dst.bytes[y * 16], &src.bytes[y * 11], 9)) << y;
        EXPECT_EQ(dst.bytes[y * 16 + 9], 0) << "no byte beyond the row";
    }
}

TEST(PixelBlit, CopyModeWritesOnlyTheOverlap)
{
    BlitTestImage src(Std(kStdARGB8888), 2, 2, 0, 0x11);
    BlitTestImage dst(Std(kStdARGB8888), 4, 4, 0, 0x00);
    // Copy mode does not stretch: the 2x2 source lands in the corner at (0, 0) and the other
    // twelve pixels keep their zeros.
    PixelBlit(dst.View(), src.View(), kBlitCopy);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dst.Get(x, y), x < 2 && y < 2 ? 0x11111111u : 0u) << x << "," << y;
}

// One row of 8-bit pixels scaled to another width; returns the destination row.
std::vector<uint32_t> ScaleRow(const PixelFormatDesc& dstFormat, const PixelFormatDesc& srcFormat,
                               std::initializer_list<uint32_t> source, int dstWidth, int mode)
{
    // The source width is the length of the list. Both images are one row high, so only the
    // horizontal sampling shapes the result.
    BlitTestImage s(srcFormat, int(source.size()), 1);
    s.SetRow(0, source);
    BlitTestImage d(dstFormat, dstWidth, 1);
    PixelBlit(d.View(), s.View(), mode);
    std::vector<uint32_t> out;
    for (int x = 0; x < dstWidth; ++x)
        out.push_back(d.Get(x, 0));
    return out;
}

TEST(PixelBlit, SamplePositions)
{
    using V = std::vector<uint32_t>;
    const PixelFormatDesc& l8 = Std(kStdL8);
    const PixelFormatDesc& c8888 = Std(kStdARGB8888);
    const PixelFormatDesc& c565 = Std(kStdRGB565);
    // Nearest sampling takes the middle of each destination pixel: with a step of 2 the positions
    // are 1 and 3.
    EXPECT_EQ(ScaleRow(l8, l8, { 10, 11, 12, 13 }, 2, kBlitScaleNearest), (V{ 11, 13 }));
    // With a step of one half the positions are 0.25, 0.75, 1.25 and 1.75, so each source pixel is
    // used twice.
    EXPECT_EQ(ScaleRow(l8, l8, { 10, 11 }, 4, kBlitScaleNearest), (V{ 10, 10, 11, 11 }));
    // Enlarging samples at 0, 0x5555, 0xAAAA and 0xFFFF: the last pixel falls just short of pixel 1.
    EXPECT_EQ(ScaleRow(l8, l8, { 0, 255 }, 4, kBlitScaleFiltered), (V{ 0, 84, 169, 254 }));
    // The last destination pixel lies on the last source column, which is its own neighbour.
    EXPECT_EQ(ScaleRow(l8, l8, { 0, 200 }, 3, kBlitScaleFiltered), (V{ 0, 100, 200 }));
    // Shrinking samples halfway between pixels 0-1 and 2-3.
    EXPECT_EQ(ScaleRow(l8, l8, { 0, 100, 200, 250 }, 2, kBlitScaleFiltered), (V{ 50, 225 }));
    // Full red is 31 in 565; halfway to black is 15.5, cut to 15.
    EXPECT_EQ(ScaleRow(c565, c565, { 0xF800, 0, 0, 0 }, 2, kBlitScaleFiltered)[0] >> 11, 15u);
    // Alpha is filtered like the colours: 255 halves to 127 in both bytes that were set.
    EXPECT_EQ(ScaleRow(c8888, c8888, { 0xFF0000FF, 0, 0, 0 }, 2, kBlitScaleFiltered)[0], 0x7F00007Fu);
    // Red in the top nibble, green below it: the working byte carries green into red's rounding.
    const PixelFormatDesc rgba4444 = DescribeTextureFormat(kTexFormatRGBA4444);
    // The top bytes 0x5F and 0x61 average to 0x60, so red becomes 6. Red on its own, 0x50 and
    // 0x60, would average to 0x58 and give 5.
    EXPECT_EQ(ScaleRow(rgba4444, rgba4444, { 0x5F00, 0x6100, 0, 0 }, 2, kBlitScaleFiltered)[0] >> 12, 6u);
    // Converting and rescaling point-samples even in the filtered mode.
    EXPECT_EQ(ScaleRow(c8888, c565, { 0, 0xFFFF, 0, 0x001F }, 2, kBlitScaleFiltered), (V{ 0xFFF8FCF8, 0xFF0000F8 }));
}

TEST(PixelBlit, FilteringAOneRowSourceUsesThatRowTwice)
{
    BlitTestImage src(Std(kStdARGB8888), 2, 1, 0, 0);
    // All the source pixels are equal, so any other value in the result means that memory outside
    // the row was blended in or that the weights do not add up to one.
    src.SetRow(0, { 0x80808080, 0x80808080 });
    BlitTestImage dst(Std(kStdARGB8888), 4, 3);
    PixelBlit(dst.View(), src.View(), kBlitScaleFiltered);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dst.Get(x, y), 0x80808080u) << x << "," << y;
}

// Any order of four byte channels filters as the standard 8888 layout does, channel by channel.
TEST(PixelBlit, FilteringFourByteChannelsMatchesTheStandardLayoutInAnyOrder)
{
    // This layout has no standard index, whereas the one it is compared with does.
    const PixelFormatDesc rgba = DescribeTextureFormat(kTexFormatRGBA32);
    const PixelFormatDesc& standard = Std(kStdARGB8888);
    // The count of trailing zeros is undefined for a zero mask, so both formats must have all four
    // channels.
    auto shiftOf = [](uint32_t mask) { return uint32_t(__builtin_ctz(mask)); };
    // Places red, green, blue and alpha wherever the format keeps them. The second pixel below, {
    // 255, 0, 90, 30 }, becomes 0x1EFF005A in the standard layout and 0x1E5A00FF in RGBA32.
    auto pack = [&](const PixelFormatDesc& f, const uint32_t (&c)[4]) {
        return c[0] << shiftOf(f.redMask) | c[1] << shiftOf(f.greenMask) | c[2] << shiftOf(f.blueMask) |
               c[3] << shiftOf(f.alphaMask);
    };
    auto channel = [&](uint32_t p, uint32_t mask) { return (p & mask) >> shiftOf(mask); };
    // The channels run in different directions from pixel to pixel, so a mix-up between two of
    // them changes the result.
    const uint32_t pixels[3][4] = { { 0, 255, 10, 200 }, { 255, 0, 90, 30 }, { 17, 130, 250, 0 } };
    BlitTestImage srcRGBA(rgba, 3, 2), srcStandard(standard, 3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            // Taking (x + y) % 3 makes neighbours differ both along a row and between the rows, so
            // both directions of the filter have something to blend.
            srcRGBA.Set(x, y, pack(rgba, pixels[(x + y) % 3]));
            srcStandard.Set(x, y, pack(standard, pixels[(x + y) % 3]));
        }
    BlitTestImage dstRGBA(rgba, 5, 3), dstStandard(standard, 5, 3);
    PixelBlit(dstRGBA.View(), srcRGBA.View(), kBlitScaleFiltered);
    PixelBlit(dstStandard.View(), srcStandard.View(), kBlitScaleFiltered);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
        {
            const uint32_t p = dstStandard.Get(x, y), q = dstRGBA.Get(x, y);
            EXPECT_EQ(channel(q, rgba.redMask), channel(p, standard.redMask)) << x << "," << y;
            EXPECT_EQ(channel(q, rgba.greenMask), channel(p, standard.greenMask)) << x << "," << y;
            EXPECT_EQ(channel(q, rgba.blueMask), channel(p, standard.blueMask)) << x << "," << y;
            EXPECT_EQ(channel(q, rgba.alphaMask), channel(p, standard.alphaMask)) << x << "," << y;
        }
    // Without this check, two blits that both failed to filter could still agree with each other.
    EXPECT_NE(dstStandard.Get(1, 1), dstStandard.Get(0, 0)) << "the pixels are blends, not copies";
}

TEST(PixelBlit, RefusesWhatItCannotDoWithoutWriting)
{
    const PixelFormatDesc floatFormat = DescribeTextureFormat(kTexFormatARGBFloat);
    struct RefusedCase
    {
        const char* name;
        PixelFormatDesc dst, src;
        int dstWidth, srcWidth, mode;
        const char* message;
    };
    // Float pixels are refused for rescaling and for conversion in either direction. The two width
    // cases put 32768 first on the source and then on the destination side, as both sides are
    // limited.
    const RefusedCase cases[] = {
        { "float rescale", floatFormat, floatFormat, 2, 1, kBlitScaleNearest, kFloatBlitMessage },
        { "float to integer", Std(kStdARGB8888), floatFormat, 1, 1, kBlitCopy, kFloatBlitMessage },
        { "integer to float", floatFormat, Std(kStdARGB8888), 1, 1, kBlitCopy, kFloatBlitMessage },
        { "rescale from 32768 wide", Std(kStdL8), Std(kStdL8), 2, 32768, kBlitScaleNearest, "32768" },
        { "rescale to 32768 wide", Std(kStdL8), Std(kStdRGB565), 32768, 2, kBlitScaleNearest, "32768" },
    };
    for (const RefusedCase& c : cases)
    {
        BlitTestImage src(c.src, c.srcWidth, 1, 0, 0x11);
        // The filler shows up any write: after a refusal every byte must still be 0xCD.
        BlitTestImage dst(c.dst, c.dstWidth, 1, 0, 0xCD);
        LogCapture log;
        PixelBlit(dst.View(), src.View(), c.mode);
        // One refused blit logs its message once.
        EXPECT_EQ(log.CountContaining(c.message), 1u) << c.name;
        EXPECT_EQ(std::count(dst.bytes.begin(), dst.bytes.end(), 0xCD), ptrdiff_t(dst.bytes.size())) << c.name;
    }

    // A same-size float copy is a plain copy; empty images do nothing at all.
    BlitTestImage floatSrc(floatFormat, 1, 1, 0, 0x3F);
    BlitTestImage floatDst(floatFormat, 1, 1, 0, 0);
    LogCapture log;
    // The sizes match, so the filtered mode is harmless here and the float bytes must arrive
    // unchanged.
    PixelBlit(floatDst.View(), floatSrc.View(), kBlitScaleFiltered);
    EXPECT_EQ(floatDst.bytes, floatSrc.bytes);
    // Two kinds of empty image are tried, a destination with null pixels and a source with a zero
    // dimension. Neither may log, unlike the refusals above.
    BlitterImage empty = floatDst.View();
    empty.pixels = nullptr;
    PixelBlit(empty, floatSrc.View(), kBlitCopy);
    PixelBlit(floatDst.View(), BlitterImage{ 0, 1, 16, floatFormat, floatSrc.bytes.data() }, kBlitCopy);
    EXPECT_EQ(log.Count(), 0u);
}

// Each thread's blit may be the process's first: the tables are built once, without races.
TEST(PixelBlit, FirstBlitsFromSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    // Sized before the threads start, so that each one writes its own element and the vector never
    // moves under them.
    std::vector<uint32_t> results(8, 0);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t, &results] {
            // The threads with odd numbers scale and those with even numbers copy, so both routes
            // may meet tables that are not built yet. Both must give the same grey.
            const PixelFormatDesc& grey = StandardPixelFormats()[kStdL8];
            results[t] = ConvertOne(grey, StandardPixelFormats()[kStdARGB8888], 0xFF804020, t % 2 == 1);
        });
    // The results may only be read once every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (uint32_t result : results)
        EXPECT_EQ(result, 78u);
}
}

namespace
{
TEST(PixelFormatDesc, BuildersAndStandardIndex)
{
    PixelFormatDesc argb4444 = DescribeTextureFormat(kTexFormatARGB4444);
    // The low part of the flags holds the bits per pixel, with the kind of channel and the layout
    // added on top.
    EXPECT_EQ(argb4444.flags, 16u | kIntegerChannels | kRGBALayout);
    // One byte for each channel, with alpha in the highest byte, then red, green and blue.
    EXPECT_EQ(argb4444.channelWidths, 0x04040404u);
    // The highest bit of each channel in the same byte order: alpha ends at bit 15, red at 11,
    // green at 7 and blue at 3.
    EXPECT_EQ(argb4444.channelTopBits, 0x0F0B0703u);
    EXPECT_EQ(FindStandardFormat(argb4444), kStdARGB4444);

    // Alpha8: no luminance (top bit 255), alpha in byte 3; the single-channel builder leaves
    // the green and red bytes 0.
    PixelFormatDesc alpha8 = DescribeTextureFormat(kTexFormatAlpha8);
    EXPECT_EQ(alpha8.flags, 8u | kIntegerChannels | kSingleChannelLayout);
    EXPECT_EQ(alpha8.channelWidths, 0x08000000u);
    EXPECT_EQ(alpha8.channelTopBits, 0x070000FFu);
    EXPECT_EQ(FindStandardFormat(alpha8), -1);

    EXPECT_EQ(FindStandardFormat(DescribeTextureFormat(kTexFormatRGB565)), kStdRGB565);
    // BGRA32 names the order in memory; read as a little-endian word it has alpha on top and blue
    // at the bottom, which is the standard ARGB8888. RGBA32 has the same widths but swaps red and
    // blue, so it finds no match.
    EXPECT_EQ(FindStandardFormat(DescribeTextureFormat(kTexFormatBGRA32)), kStdARGB8888);
    EXPECT_EQ(FindStandardFormat(DescribeTextureFormat(kTexFormatRGBA32)), -1);
    EXPECT_EQ(FindStandardFormat(DescribeTextureFormat(kTexFormatAlphaLum16)), -1);
    // Four channels of 32 bits make 128.
    EXPECT_EQ(DescribeTextureFormat(kTexFormatARGBFloat).flags, 128u | kFloatChannels | kRGBALayout);
    // An empty mask has no top bit. It reports 255, because 0 would mean a channel that ends at
    // bit 0.
    MaskWidthAndTopBit empty = MaskWidthAndTopBitOf(0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.topBit, 255);
}
}

// Filtering treats every byte of a pixel alike: a four-byte stretch (its own vector kernel) gives,
// byte for byte, what the three-byte stretch gives on the same bytes, up and down, at the last
// column and row, from a single row or column and into a single column.
TEST(PixelBlit, FourByteFilteringMatchesThreeByteFilteringByteForByte)
{
    const struct
    {
        int sourceWidth, sourceHeight, width, height;
    } sizes[] = { { 200, 200, 256, 256 }, { 5, 3, 13, 7 }, { 17, 9, 4, 3 }, { 2, 2, 3, 5 },
                    { 9, 1, 6, 4 }, { 1, 4, 3, 6 }, { 7, 5, 1, 2 }, { 33, 20, 31, 41 }, { 30, 3, 61, 2 },
                    { 60, 2, 67, 3 } };
    for (const auto& size : sizes)
    {
        BlitTestImage four(Std(kStdARGB8888), size.sourceWidth, size.sourceHeight);
        // The added i / 5 keeps the pattern from simply repeating every 256 bytes, as i * 37 alone
        // would.
        for (size_t i = 0; i < four.bytes.size(); ++i)
            four.bytes[i] = uint8_t(i * 37 + i / 5);
        // Bytes 0-2 and bytes 1-3 of each pixel as three-byte images.
        BlitTestImage low(Std(kStdRGB888), size.sourceWidth, size.sourceHeight);
        BlitTestImage high(Std(kStdRGB888), size.sourceWidth, size.sourceHeight);
        // The flat pixel index works only while rows follow each other without padding, in the
        // three-byte images too.
        for (size_t p = 0; p < four.bytes.size() / 4; ++p)
            for (int k = 0; k < 3; ++k)
            {
                low.bytes[p * 3 + k] = four.bytes[p * 4 + k];
                high.bytes[p * 3 + k] = four.bytes[p * 4 + k + 1];
            }
        BlitTestImage fourOut(Std(kStdARGB8888), size.width, size.height);
        BlitTestImage lowOut(Std(kStdRGB888), size.width, size.height);
        BlitTestImage highOut(Std(kStdRGB888), size.width, size.height);
        PixelBlit(fourOut.View(), four.View(), kBlitScaleFiltered);
        PixelBlit(lowOut.View(), low.View(), kBlitScaleFiltered);
        PixelBlit(highOut.View(), high.View(), kBlitScaleFiltered);
        for (size_t p = 0; p < size_t(size.width) * size.height; ++p)
        {
            // Bytes 0-2 are compared with the low image. Byte 3 exists only in the high image,
            // where it is byte 2 of the pixel.
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(fourOut.bytes[p * 4 + k], lowOut.bytes[p * 3 + k]) << size.sourceWidth << " pixel " << p << " byte " << k;
            ASSERT_EQ(fourOut.bytes[p * 4 + 3], highOut.bytes[p * 3 + 2]) << size.sourceWidth << " pixel " << p;
        }
    }
}
