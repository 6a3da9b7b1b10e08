// PNG pictures into ARGB32 textures and images into PNG bytes, through libpng over memory.
// Library errors jump back to the calling routine, which cleans up and fails.

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "Runtime/Graphics/ImageBuffer.h"
#include "Runtime/Graphics/ImageCodecs.h"
#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr size_t kSignatureBytes = 8;

struct PNGMemoryReader
{
    const uint8_t* data;
    size_t size;
    size_t position;
};

// A request beyond the end is an error: a truncated file must not decode from stale bytes.
void ReadFromMemory(png_structp png, png_bytep destination, png_size_t count)
{
    PNGMemoryReader& reader = *static_cast<PNGMemoryReader*>(png_get_io_ptr(png));
    // Since position stays at or below size, the subtraction cannot wrap, whereas position + count
    // could overflow for a huge count. png_error does not return, so the copy below runs only for
    // a request that fits.
    if (count > reader.size - reader.position)
        png_error(png, "Read past the end of the PNG data");
    std::memcpy(destination, reader.data + reader.position, count);
    reader.position += count;
}

// Warnings are dropped; only errors reach the log and end the work.
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng requires that an error handler does not return. The jump makes setjmp in the calling
// routine return 1, so its body is skipped and control falls to the destroy call.
void LogErrorAndJump(png_structp png, png_const_charp message)
{
    LogErrorString(FormatString("PNG error: %s", message));
    png_longjmp(png, 1);
}

void AppendToOutput(png_structp png, png_bytep data, png_size_t count)
{
    dynamic_array<uint8_t>& output = *static_cast<dynamic_array<uint8_t>*>(png_get_io_ptr(png));
    output.insert(output.end(), data, data + count);
}

// Appended bytes need no flushing, but libpng replaces a null flush callback with its stdio one,
// which would take the output array for a FILE.
void FlushNothing(png_structp) {}

// Expansions to 8-bit A, R, G, B whatever the file holds.
void SetARGBTransformations(png_structp png, png_infop info)
{
    // Both values are read before png_read_update_info, which rewrites them to describe the
    // transformed pixels.
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    png_set_strip_16(png);
    png_set_packing(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    // A tRNS chunk becomes a real alpha channel, so the filler below must be left out for such
    // files.
    bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // libpng delivers alpha last by default; this puts it first, matching the filler that goes
    // before the colour.
    png_set_swap_alpha(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !transparency)
        png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
    double gamma = 0;
    // Only files that state their gamma are corrected. A file gamma of 0.5 times the screen's 2.0
    // is 1, which leaves the samples as they are.
    if (png_get_gAMA(png, info, &gamma))
        png_set_gamma(png, 2.0, gamma);
    png_set_interlace_handling(png);
    // Makes the channel count and row size reflect the transformations; the caller checks both
    // before it decodes.
    png_read_update_info(png, info);
}
}

bool LoadPNGIntoTexture(Texture2D& texture, const uint8_t* data, size_t size)
{
    // The size test comes first so that the comparison has eight bytes to read. It consumes
    // nothing: the reader starts at position 0 and libpng reads the signature again.
    if (data == nullptr || size < kSignatureBytes || png_sig_cmp(data, 0, kSignatureBytes) != 0)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, LogErrorAndJump, IgnoreWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    PNGMemoryReader reader{ data, size, 0 };
    std::vector<png_bytep> rows;
    // Changed after setjmp and read after a possible jump, so it must be volatile to keep a
    // defined value. The row vector is declared outside the block so that a jump does not bypass
    // its destructor.
    volatile bool ok = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0)
    {
        png_set_read_fn(png, &reader, ReadFromMemory);
        png_read_info(png, info);
        png_uint_32 width = png_get_image_width(png, info);
        png_uint_32 height = png_get_image_height(png, info);
        SetARGBTransformations(png, info);
        PixelImageView view;
        // libpng writes whole rows through bare pointers, so anything but four bytes a pixel is
        // refused before the texture is prepared.
        if (height < (1u << 30) && CheckDecodedImageSize(width, height) && png_get_channels(png, info) == 4 &&
            png_get_rowbytes(png, info) == size_t(width) * 4 &&
            PrepareDecodeDestination(texture, int(width), int(height), kTexFormatARGB32, view))
        {
            rows.resize(height);
            // The file's top row goes to the view's last row: with height 3, rows 0, 1, 2 land in
            // 2, 1, 0.
            for (png_uint_32 i = 0; i < height; ++i)
                rows[i] = view.RowPtr(int(height - 1 - i));
            png_read_image(png, rows.data());
            // Reads the chunks after the pixels, so an error there still returns false although
            // the texture is already filled.
            png_read_end(png, nullptr);
            ok = true;
        }
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return ok;
}

bool EncodeImageAsPNG(const PixelImageView& image, dynamic_array<uint8_t>& output)
{
    if (image.IsEmpty())
        return false;
    // Sources in these two formats are written without alpha; all others become RGBA32.
    int format = image.GetFormat() == kTexFormatRGB24 || image.GetFormat() == kTexFormatRGB565 ? kTexFormatRGB24
                                                                                              : kTexFormatRGBA32;
    ImageBuffer converted(image.GetWidth(), image.GetHeight(), format);
    if (converted.IsEmpty())
        return false;
    BlitPixelImage(converted, image, kBlitCopy);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, LogErrorAndJump, IgnoreWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // The PNG is appended, so bytes already in the output are kept and success is measured from
    // here.
    size_t start = output.size();
    volatile bool ok = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0)
    {
        output.reserve(start + 4096);
        png_set_write_fn(png, &output, AppendToOutput, FlushNothing);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, png_uint_32(converted.GetWidth()), png_uint_32(converted.GetHeight()), 8,
                     format == kTexFormatRGB24 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Last row first, the reverse of the flip made on loading.
        for (int row = converted.GetHeight() - 1; row >= 0; --row)
            png_write_row(png, converted.RowPtr(row));
        png_write_end(png, nullptr);
        ok = output.size() > start;
    }
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return ok;
}

bool ImageBuffer::SavePNGToFile(const PixelImageView& image, const std::string& path)
{
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    // An encoding failure short-circuits, so no file is written.
    return EncodeImageAsPNG(image, bytes) && WriteBufferToFile(bytes.data(), bytes.size(), path);
}
