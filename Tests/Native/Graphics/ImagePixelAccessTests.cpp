/*
 * Checks the conversion between float colours and image bytes, for single pixels and for
 * rectangular blocks. Single writes place an outside x by wrapping or clamping, while blocks that
 * leave the image are refused with a log message. Reading accepts more formats than writing, so
 * the table of block errors states an outcome for each direction. The last test writes a block and
 * reads it back to show that both directions agree on layout and position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImagePixelAccess.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
TEST(ImagePixelAccess, FloatToByte)
{
    // Values are clamped to 0..1 and rounded to the nearest byte: 0.5 * 255 = 127.5 gives 128, and
    // 0.1 * 255 = 25.5 gives 26. NaN passes neither limit in a plain comparison and has no defined
    // conversion to an integer, so it needs its own result, 0.
    const std::pair<float, int> cases[] = { { 1.2f, 255 }, { -0.3f, 0 }, { 0.5f, 128 }, { 1.0f, 255 },
                                            { 0.0f, 0 },   { 0.1f, 26 },  { NAN, 0 } };
    for (auto [value, byte] : cases)
        EXPECT_EQ(ColorFloatToByte(value), byte) << value;
}

TEST(ImagePixelAccess, SetPixelWrapsOrClamps)
{
    struct Case
    {
        int x;
        bool clamp;
        int column;
    };
    // With 8 columns, wrapping takes 9 to 1, -1 to 7 and -16 to 0. The % operator gives -1 for -1
    // % 8, so negative positions need an extra step.
    const Case cases[] = { { -1, false, 7 }, { 9, false, 1 }, { -1, true, 0 }, { 9, true, 7 }, { -16, false, 0 },
                           { 3, false, 3 } };
    for (const Case& c : cases)
    {
        ImageBuffer buffer(8, 2, kTexFormatAlpha8);
        // Alpha8 stores alpha alone, so the written pixel reads 255 although the colour is black.
        SetImagePixel(buffer, c.x, 1, c.clamp, ColorRGBAf(0, 0, 0, 1));
        // Checking the whole row also shows that no second column was written.
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(buffer.RowPtr(1)[x], x == c.column ? 255 : 0) << c.x << (c.clamp ? " clamped" : " wrapped");
    }
}

TEST(ImagePixelAccess, SetPixelLayouts)
{
    // The channels become 51, 102, 153 and 204, all different, so the byte order in each layout is
    // visible.
    const ColorRGBAf colour(0.2f, 0.4f, 0.6f, 0.8f);
    struct Case
    {
        int format;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = { { kTexFormatAlpha8, { 204 } },
                           { kTexFormatRGB24, { 51, 102, 153 } },
                           { kTexFormatRGBA32, { 51, 102, 153, 204 } },
                           { kTexFormatARGB32, { 204, 51, 102, 153 } } };
    for (const Case& c : cases)
    {
        ImageBuffer buffer(1, 1, c.format);
        SetImagePixel(buffer, 0, 0, true, colour);
        EXPECT_EQ(std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + c.bytes.size()), c.bytes) << c.format;
    }
    ImageBuffer other(1, 1, kTexFormatARGB4444);
    LogCapture log;
    SetImagePixel(other, 0, 0, true, colour);
    EXPECT_EQ(log.CountContaining("Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8"), 1u);
    // An unsupported format is logged and the pixel keeps its initial zero.
    EXPECT_EQ(other.GetData()[0], 0);
}

TEST(ImagePixelAccess, BlockErrors)
{
    std::vector<uint8_t> image(64 * 4 * 4, 0);
    // The read call takes no count, so this array has to hold the largest block read successfully,
    // which is 16 colours.
    std::vector<ColorRGBAf> colours(16 * 4);
    struct Case
    {
        const char* name;
        int format, x, y, width, height, count;
        const char* getMessage; // null: reads
        const char* setMessage; // null: writes
    };
    const char* positive = "Width and height must be positive";
    // Writing logs this text as it stands, while reading adds the numbers of the failed
    // comparison.
    const char* bounds = "Texture rectangle is out of bounds";
    // Each case gives the text expected from reading, then from writing. In the overflow case 2 +
    // 0x7FFFFFFF does not fit an int, so the sum must be compared without overflowing. Its count
    // of 0x7FFFFFFF also means the bounds check must refuse the block before a colour is read.
    // With 15 colours for 4 * 4 pixels only writing fails, as only writing is told the count.
    const Case cases[] = {
        { "empty block", kTexFormatRGBA32, 0, 0, 0, 4, 16, positive, positive },
        { "x and y negative: the y text wins", kTexFormatRGBA32, -1, -2, 4, 4, 16,
          "Texture rectangle is out of bounds (-2 < 0)", bounds },
        { "right edge", kTexFormatRGBA32, 60, 0, 8, 1, 16, "Texture rectangle is out of bounds (60 + 8 > 64)", bounds },
        { "sum overflows", kTexFormatRGBA32, 2, 0, 0x7FFFFFFF, 1, 0x7FFFFFFF,
          "Texture rectangle is out of bounds (2 + 2147483647 > 64)", bounds },
        { "top edge", kTexFormatRGBA32, 0, 2, 4, 3, 16, "Texture rectangle is out of bounds (2 + 3 > 4)", bounds },
        { "15 colours for 16 pixels", kTexFormatRGBA32, 0, 0, 4, 4, 15, nullptr,
          "Array size must be at least width*height" },
        { "16 colours", kTexFormatRGBA32, 0, 0, 4, 4, 16, nullptr, nullptr },
        { "BGRA32 is readable only", kTexFormatBGRA32, 0, 0, 1, 1, 1, nullptr,
          "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8" },
        { "565", kTexFormatRGB565, 0, 0, 1, 1, 1,
          "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT",
          "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8" },
        { "DXT has no decoder", kTexFormatDXT1, 0, 0, 4, 4, 16, "DXT",
          "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8" },
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        EXPECT_EQ(GetImagePixelBlock(image.data(), 64, 4, c.format, c.x, c.y, c.width, c.height, colours.data()),
                  c.getMessage == nullptr)
            << c.name;
        if (c.getMessage)
        {
            // Stops the test when nothing was logged, since the next check reads the first entry.
            ASSERT_EQ(log.Count(), 1u) << c.name;
            EXPECT_NE(log.Entries()[0].message.find(c.getMessage), std::string::npos)
                << c.name << ": " << log.Entries()[0].message;
        }
        // The write is counted from an empty log, so a message from the read cannot stand in for
        // it.
        log.Clear();
        EXPECT_EQ(SetImagePixelBlock(image.data(), 64, 4, c.format, c.x, c.y, c.width, c.height, c.count,
                                     colours.data()),
                  c.setMessage == nullptr)
            << c.name;
        EXPECT_EQ(log.Count(), c.setMessage ? 1u : 0u) << c.name;
        if (c.setMessage && log.Count() == 1)
        {
            // The write text must match in full, whereas the read text above is only searched for.
            EXPECT_EQ(log.Entries()[0].message, c.setMessage) << c.name;
        }
    }
}

TEST(ImagePixelAccess, BlocksRoundTrip)
{
    const int formats[] = { kTexFormatAlpha8, kTexFormatRGB24, kTexFormatRGBA32, kTexFormatARGB32 };
    std::vector<ColorRGBAf> written;
    // Each channel is a whole number of 255ths, so storing it as a byte loses nothing and the
    // values read back can be compared closely.
    for (int i = 0; i < 6; ++i)
        written.emplace_back(i / 255.0f, (i + 10) / 255.0f, (i + 20) / 255.0f, (i + 30) / 255.0f);
    for (int format : formats)
    {
        ImageBuffer buffer(5, 4, format);
        // The block covers columns 2 to 4 and rows 1 to 2, ending exactly at the right edge, 2 + 3
        // = 5, which must still be accepted.
        ASSERT_TRUE(SetImagePixelBlock(buffer.GetData(), 5, 4, format, 2, 1, 3, 2, 6, written.data()));
        std::vector<ColorRGBAf> read(6);
        ASSERT_TRUE(GetImagePixelBlock(buffer.GetData(), 5, 4, format, 2, 1, 3, 2, read.data()));
        for (int i = 0; i < 6; ++i)
        {
            // Channels a format does not store read as 1: all three colours for Alpha8, alpha for
            // RGB24.
            ColorRGBAf expected = written[i];
            if (format == kTexFormatAlpha8)
                expected = ColorRGBAf(1, 1, 1, written[i].a);
            if (format == kTexFormatRGB24)
                expected.a = 1;
            EXPECT_FLOAT_EQ(read[i].r, expected.r) << format << " " << i;
            EXPECT_FLOAT_EQ(read[i].a, expected.a) << format << " " << i;
        }
        // Nothing outside the block changed.
        std::vector<ColorRGBAf> corner(1);
        // This pixel touches the block's left side. It still holds the buffer's zeros, though
        // Alpha8 reports red as 1 whatever is stored.
        ASSERT_TRUE(GetImagePixelBlock(buffer.GetData(), 5, 4, format, 1, 1, 1, 1, corner.data()));
        EXPECT_FLOAT_EQ(corner[0].r, format == kTexFormatAlpha8 ? 1.0f : 0.0f);
    }
    // BGRA32 reads its own byte order.
    const uint8_t bgra[4] = { 30, 20, 10, 40 };
    ColorRGBAf colour;
    ASSERT_TRUE(GetImagePixelBlock(bgra, 1, 1, kTexFormatBGRA32, 0, 0, 1, 1, &colour));
    EXPECT_FLOAT_EQ(colour.r, 10 / 255.0f);
    EXPECT_FLOAT_EQ(colour.b, 30 / 255.0f);
}
}
