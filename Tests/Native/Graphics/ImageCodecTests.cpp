/*
 * Tests decoding PNG and JPEG pictures into textures and encoding images as PNG, with libpng and
 * libjpeg used directly as the other side of each exchange. The helpers write small files in
 * memory or read encoded ones back, and the tests then compare texture bytes and captured log
 * texts. Row order matters throughout: the first row of a PNG file is the last row of the image in
 * memory. Failing input is checked for what it leaves in the texture as well as for the result.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Native/Graphics/TextureTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// A JPEG of one colour (or, with noise, of random colours) written by libjpeg itself.
std::vector<uint8_t> WriteSolidJPEG(int width, int height, uint8_t r, uint8_t g, uint8_t b, bool noise = false)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so no error path is needed
    // below.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from a null buffer, jpeg_mem_dest allocates the output itself and leaves it to the
    // caller to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that must be set first, and the quality goes on
    // top of them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(width) * 3);
    uint32_t seed = 1;
    while (info.next_scanline < info.image_height)
    {
        for (int x = 0; x < width; ++x)
        {
            // The unsigned product wraps, which keeps the sequence the same on each run.
            seed = seed * 1103515245u + 12345u;
            // Noise changes red and green only; blue stays at b.
            row[x * 3] = noise ? uint8_t(seed >> 16) : r, row[x * 3 + 1] = noise ? uint8_t(seed >> 8) : g,
                    row[x * 3 + 2] = b;
        }
        JSAMPROW pointer = row.data();
        // Each call moves next_scanline on by one, which is what ends the loop.
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer may be replaced as it grows, so the pointer and size are final only after
    // jpeg_finish_compress.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_destroy_compress does not release the output buffer.
    std::free(buffer);
    return bytes;
}

void AppendBytes(png_structp png, png_bytep data, png_size_t count)
{
    // libpng hands over the file in many small pieces, so each call appends to the vector
    // registered with png_set_write_fn.
    auto& out = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out.insert(out.end(), data, data + count);
}

// A PNG written by libpng itself, its rows as given (file order, first row first).
std::vector<uint8_t> WritePNG(int width, int height, int colorType, const std::vector<std::vector<uint8_t>>& rows,
                              const std::vector<png_color>& palette = {}, const std::vector<uint8_t>& alpha = {})
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error inside libpng jumps back here with a nonzero value. The writing is then skipped,
    // the structs are still destroyed, and the caller gets the bytes written so far.
    if (setjmp(png_jmpbuf(png)) == 0)
    {
        png_set_write_fn(png, &out, AppendBytes, nullptr);
        png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        // The palette has to be set before its transparency, and both before png_write_info, which
        // writes the header chunks out. The alpha list may be shorter than the palette; the
        // remaining entries count as opaque.
        if (!palette.empty())
            png_set_PLTE(png, info, palette.data(), int(palette.size()));
        if (!alpha.empty())
            png_set_tRNS(png, info, alpha.data(), int(alpha.size()), nullptr);
        png_write_info(png, info);
        for (const std::vector<uint8_t>& row : rows)
            png_write_row(png, row.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

// The rows of a PNG as RGBA, file order, read by libpng's simplified reader.
std::vector<uint8_t> ReadPNGAsRGBA(const dynamic_array<uint8_t>& bytes, png_uint_32& width, png_uint_32& height)
{
    png_image image{};
    // The simplified reader refuses a struct whose version is not set, and expects its other
    // fields to be zero.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    // Beginning the read fills in the file's own format, so RGBA has to be requested afterwards
    // and before PNG_IMAGE_SIZE, which depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    width = image.width;
    height = image.height;
    return pixels;
}

const uint8_t* Pixel(Texture2D& texture, int x, int y)
{
    // The offset assumes packed rows and counts y in memory order, not file order.
    int bpp = TextureFormatBytesPerPixel(texture.GetTextureFormat());
    return texture.GetImageData() + (y * texture.GetImageWidth() + x) * bpp;
}

using ImageCodecTest = TextureObjectTest;

TEST_F(ImageCodecTest, EncodedPNGDecodesBackAndStartsWithTheLastRow)
{
    ImageBuffer image(3, 2, kTexFormatARGB32);
    // The values run from 1 to 231 without repeats, so a swapped channel or row shows up.
    for (int i = 0; i < 24; ++i)
        image.GetData()[i] = uint8_t(10 * i + 1);
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    ASSERT_TRUE(EncodeImageAsPNG(image, bytes));
    // The colour type follows the 8-byte signature, the chunk's length and name, the width, the
    // height and the bit depth: 8 + 8 + 8 + 1 = 25.
    EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_RGB_ALPHA);

    png_uint_32 width = 0, height = 0;
    std::vector<uint8_t> rows = ReadPNGAsRGBA(bytes, width, height);
    ASSERT_EQ(width, 3u);
    // File row 0 is image row 1; ARGB becomes RGBA.
    EXPECT_EQ(rows[0], image.RowPtr(1)[1]);
    EXPECT_EQ(rows[3], image.RowPtr(1)[0]);

    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(Texture2D::DecodeImageFromMemory(texture, bytes.data(), bytes.size(), false, false));
    EXPECT_EQ(texture.GetTextureFormat(), kTexFormatARGB32);
    // Decoding turns the rows round again, so the bytes match the original image directly.
    EXPECT_EQ(0, std::memcmp(texture.GetImageData(), image.GetData(), 24));
}

TEST_F(ImageCodecTest, RGB565EncodesAsRGBAndSavesToAFile)
{
    ImageBuffer image(2, 2, kTexFormatRGB565);
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    ASSERT_TRUE(EncodeImageAsPNG(image, bytes));
    EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_RGB);
    TempFolder folder;
    std::string path = folder.Path() + "/shot.png";
    ASSERT_TRUE(ImageBuffer::SavePNGToFile(image, path));
    // An empty view must fail before a file is created.
    EXPECT_FALSE(ImageBuffer::SavePNGToFile(PixelImageView(), folder.Path() + "/none.png"));
    EXPECT_FALSE(IsRegularFile(folder.Path() + "/none.png"));
}

TEST_F(ImageCodecTest, JPEGDecodesInRedGreenBlueOrderIntoARenewedImage)
{
    std::vector<uint8_t> jpeg = WriteSolidJPEG(100, 50, 255, 0, 0);
    Texture2D& texture = Make<Texture2D>();
    // The texture starts with another size and format but with mip levels; decoding replaces the
    // first two and keeps the mip levels.
    ASSERT_TRUE(texture.InitImage(2, 2, kTexFormatARGB32, kTexture2DMipMaps, 1));
    LogCapture log;
    ASSERT_TRUE(Texture2D::DecodeImageFromMemory(texture, jpeg.data(), jpeg.size(), false, false));
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(texture.GetImageWidth(), 100);
    EXPECT_EQ(texture.GetTextureFormat(), kTexFormatRGB24);
    EXPECT_TRUE(texture.HasMipLevels());
    // JPEG is lossy, so the centre pixel is tested within a margin. Swapped red and blue would
    // still miss it by far.
    const uint8_t* p = Pixel(texture, 50, 25);
    EXPECT_GE(p[0], 250);
    EXPECT_LE(p[1], 5);
    EXPECT_LE(p[2], 5);
}

TEST_F(ImageCodecTest, TruncatedJPEGDecodesWithThePrematureEndWarning)
{
    // Noise makes the compressed pixel data large, so cutting the file in half leaves its headers
    // whole and ends inside the picture.
    std::vector<uint8_t> jpeg = WriteSolidJPEG(64, 64, 0, 0, 255, true);
    jpeg.resize(jpeg.size() / 2);
    Texture2D& texture = Make<Texture2D>();
    LogCapture log;
    // libjpeg treats missing data as a warning and fills in the rest, so the decode still counts
    // as a success.
    EXPECT_TRUE(LoadJPEGIntoTexture(texture, jpeg.data(), jpeg.size()));
    EXPECT_EQ(log.CountContaining("Premature end of JPEG file"), 1u);
}

TEST_F(ImageCodecTest, GreyAndPalettePNGsExpandToARGB)
{
    std::vector<uint8_t> grey = WritePNG(2, 1, PNG_COLOR_TYPE_GRAY, { { 7, 200 } });
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(LoadPNGIntoTexture(texture, grey.data(), grey.size()));
    EXPECT_EQ(std::vector<uint8_t>(Pixel(texture, 1, 0), Pixel(texture, 1, 0) + 4),
              (std::vector<uint8_t>{ 255, 200, 200, 200 }));

    // Only entry 0 gets an alpha, 128; entry 1 has none and must come out as 255.
    std::vector<uint8_t> palette = WritePNG(2, 2, PNG_COLOR_TYPE_PALETTE, { { 0, 1 }, { 1, 1 } },
                                            { { 255, 0, 0 }, { 0, 0, 255 } }, { 128 });
    ASSERT_TRUE(LoadPNGIntoTexture(texture, palette.data(), palette.size()));
    // File row 0 is image row 1.
    EXPECT_EQ(std::vector<uint8_t>(Pixel(texture, 0, 1), Pixel(texture, 0, 1) + 4),
              (std::vector<uint8_t>{ 128, 255, 0, 0 }));
    // Image row 0 is the second file row, where both pixels use entry 1.
    EXPECT_EQ(std::vector<uint8_t>(Pixel(texture, 0, 0), Pixel(texture, 0, 0) + 4),
              (std::vector<uint8_t>{ 255, 0, 0, 255 }));
}

TEST_F(ImageCodecTest, BytesThatAreNoPictureGiveThePlaceholderAndAFailure)
{
    Texture2D& texture = Make<Texture2D>();
    const uint8_t three[3] = { 0x89, 'P', 'N' };
    LogCapture log;
    // Three bytes cannot hold the 8-byte PNG signature, so the loader gives up before libpng has
    // anything to report.
    EXPECT_FALSE(LoadPNGIntoTexture(texture, three, 3));
    EXPECT_EQ(log.Count(), 0u);

    std::vector<uint8_t> garbage(300, 0x5A);
    EXPECT_FALSE(Texture2D::DecodeImageFromMemory(texture, garbage.data(), garbage.size(), false, false));
    EXPECT_EQ(texture.GetImageWidth(), 8);
    EXPECT_EQ(texture.GetTextureFormat(), kTexFormatRGB24);
    // Green is 0 in the mark and 255 beside it, so these two pixels also show that the pattern is
    // placed the right way.
    EXPECT_EQ(Pixel(texture, 2, 7)[1], 0) << "row 7 holds the question mark's foot";
    EXPECT_EQ(Pixel(texture, 0, 7)[1], 255);
}

TEST_F(ImageCodecTest, PicturesTheTextureRefusesOrTheBudgetExceedsStopTheDecode)
{
    // A single grey row keeps the pixel count low, so only the width can be the reason for
    // refusal.
    std::vector<std::vector<uint8_t>> wideRow(1, std::vector<uint8_t>(10001, 9));
    std::vector<uint8_t> wide = WritePNG(10001, 1, PNG_COLOR_TYPE_GRAY, wideRow);
    Texture2D& texture = Make<Texture2D>();
    ASSERT_TRUE(texture.InitImage(2, 2, kTexFormatARGB32, 0, 1));
    LogCapture log;
    EXPECT_FALSE(LoadPNGIntoTexture(texture, wide.data(), wide.size()));
    EXPECT_TRUE(log.Contains("Texture has out of range widht / height"));
    // The texture keeps its old size when the new one is refused.
    EXPECT_EQ(texture.GetImageWidth(), 2);

    std::vector<uint8_t> jpeg = WriteSolidJPEG(16, 16, 1, 2, 3);
    // 16 * 16 = 256 is one pixel over this limit. The budget outlives the test, so it is put back
    // right after the call, and the EXPECT in between does not return early on failure.
    SetDecodedImagePixelBudget(255);
    EXPECT_FALSE(LoadJPEGIntoTexture(texture, jpeg.data(), jpeg.size()));
    SetDecodedImagePixelBudget(kDefaultDecodedImagePixelBudget);
    EXPECT_TRUE(log.Contains("Picture of 16x16 pixels exceeds the decoded picture budget of 255 pixels"));
    EXPECT_EQ(texture.GetImageWidth(), 2);
}

TEST_F(ImageCodecTest, TruncatedPNGFailsWithoutDecodingStaleBytes)
{
    std::vector<uint8_t> png = WritePNG(4, 4, PNG_COLOR_TYPE_RGB, std::vector<std::vector<uint8_t>>(4, std::vector<uint8_t>(12, 40)));
    // The cuts fall inside the header chunk, halfway, and one byte before the 12-byte end chunk,
    // which takes the last checksum byte of the chunk in front of it.
    for (size_t cut : { size_t(12), png.size() / 2, png.size() - 13 })
    {
        Texture2D& texture = Make<Texture2D>();
        LogCapture log;
        EXPECT_FALSE(LoadPNGIntoTexture(texture, png.data(), cut)) << cut;
        EXPECT_EQ(log.CountContaining("PNG error: "), 1u) << cut;
    }
}
}
