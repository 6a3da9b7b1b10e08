/*
 * Turns a texture's format code into a form the driver accepts, sends the levels to GL as 2D
 * chains, regions or cube maps, and copies framebuffer rectangles back into images. An upload
 * first resolves the format to send, then passes each level through unchanged, converts it or
 * decodes it, the last two into one scratch buffer reused for the whole call. The chain uploads
 * check the data size and the GL form before they touch the texture, and account for its memory
 * once the levels are sent. The format table and the capability flags together decide which route
 * a format takes.
 */
#include "Runtime/GfxDevice/opengles/TextureUploadGLES20.h"

#include <algorithm>
#include <set>
#include <vector>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/RenderSurfaceGLES20.h"
#include "Runtime/Graphics/ImageDecompression.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// A positive format means GL can take the texture format directly. Compressed rows have -1 as
// their type because a compressed upload passes no pixel type.
struct GLFormatRow
{
    GLint format;
    GLint sRGBFormat;
    GLint type;
    int fallback;
};

GLFormatRow FormatRow(int format)
{
    switch (format)
    {
    // Where the sRGB column repeats the plain format, as here, the colour space makes no
    // difference to the upload. A -1 in that column makes an sRGB upload fail the HasGLForm check
    // instead.
    case 1: return {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 4};
    case 2: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 4};
    case 3: return {GL_RGB, GL_SRGB_EXT, GL_UNSIGNED_BYTE, 4};
    case 4: return {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_UNSIGNED_BYTE, 4};
    case 6: return {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_HALF_FLOAT_OES, 4};
    case 7: return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 4};
    // Codes 8 and 9 have no GL form, so they are always converted, to 3 and 1 rather than to the
    // usual 4.
    case 8: return {-1, -1, -1, 3};
    case 9: return {-1, -1, -1, 1};
    case 10: return {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_SRGB_S3TC_DXT1_EXT, -1, 4};
    case 11: return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT, -1, 4};
    case 12: return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT, -1, 4};
    case 13: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 4};
    case 30: return {GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, -1, -1, 4};
    case 31: return {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, -1, -1, 4};
    case 32: return {GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, -1, -1, 4};
    case 33: return {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, -1, -1, 4};
    case 34: return {GL_ETC1_RGB8_OES, -1, -1, 4};
    case 35: return {GL_ATC_RGB_AMD, -1, -1, 4};
    case 36: return {GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD, -1, -1, 4};
    case 37: return {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 4};
    default: return {-1, -1, -1, 4};
    }
}

// Codes 38 to 40 count as compressed but have no row in the table, so ResolveUploadFormat always
// sends them to the software decoder.
bool IsCompressedCode(int format) { return (format >= 10 && format <= 12) || (format >= 30 && format <= 36) || (format >= 38 && format <= 40); }
bool UsesSRGB(int colorSpace) { return colorSpace == 1 || colorSpace == 2; }

GLint UploadGLFormat(int format, bool sRGB) { return sRGB ? FormatRow(format).sRGBFormat : FormatRow(format).format; }
// BGRA data keeps GL_BGRA_EXT as its pixel format but is stored under GL_RGBA. For the other
// formats the internal format equals the pixel format, as OpenGL ES 2.0 requires.
GLint InternalFormat(int format, GLint glFormat) { return format == kTexFormatBGRA32 ? GL_RGBA : glFormat; }

void LogFormatNotSupportedOnce(int format)
{
    static std::set<int> logged;
    // insert reports true only the first time a code is added, so a format used by many textures
    // is logged once per run.
    if (logged.insert(format).second)
        LogErrorString(FormatString("Format not supported: %u!", unsigned(format)));
}

// Sends one prepared level to the target.
void SendLevel(GLenum target, int glLevel, const UploadFormatGLES20& upload, bool sRGB, int width, int height,
               const uint8_t* pixels)
{
    if (upload.compressed)
    {
        GLenum glFormat;
        GLsizei bytes;
        // The result can be ignored because the chain uploads call HasGLForm with the same format
        // and colour space before sending a level.
        CompressedImageSize(upload.format, sRGB, width, height, glFormat, bytes);
        gGLES2.CompressedTexImage2D(target, glLevel, glFormat, width, height, 0, bytes, pixels);
        return;
    }
    const GLint glFormat = UploadGLFormat(upload.format, sRGB);
    gGLES2.TexImage2D(target, glLevel, InternalFormat(upload.format, glFormat), width, height, 0, glFormat,
                      FormatRow(upload.format).type, pixels);
}

// Whether the upload format has a GL form at all (checked before anything is sent).
bool HasGLForm(const UploadFormatGLES20& upload, bool sRGB)
{
    if (upload.compressed)
    {
        GLenum glFormat;
        GLsizei bytes;
        // The 4x4 size is only a placeholder, since the GL format does not depend on it. A missing
        // sRGB form arrives as -1 cast to GLenum, and casting it back makes it negative again:
        // PVRTC in an sRGB colour space is refused this way.
        return CompressedImageSize(upload.format, sRGB, 4, 4, glFormat, bytes) && GLint(glFormat) > 0;
    }
    return UploadGLFormat(upload.format, sRGB) > 0;
}
} // namespace

void FinishTexture2DChainGLES20(TextureID texture, int uploadedLevels, size_t uploadedBytes)
{
    // Acts on the texture currently bound to GL_TEXTURE_2D, so it must run before another one is
    // bound. After three levels the maximum becomes 2; left at GL's large default, a chain that
    // stops before 1x1 would be incomplete for mipmapped filtering.
    if (gGraphicsCaps.hasMipMaxLevel && uploadedLevels > 0)
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, uploadedLevels - 1);
    if (uploadedBytes != 0)
        RegisterGfxMemory(uint32_t(texture.m_ID), uploadedBytes, uint32_t(texture.m_ID));
}

// Each side halves separately and stops at 1. An 8x2 chain of three levels at 4 bytes a texel is
// 8x2, 4x1 and 2x1: 64 + 16 + 8 = 88 bytes.
size_t ChainBytes(int width, int height, int format, int mipCount)
{
    size_t bytes = 0;
    for (int level = 0; level < mipCount; ++level)
    {
        bytes += size_t(CalculateImageSize(width, height, format));
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return bytes;
}

// A result in scratch lasts only until the next call with the same buffer, which overwrites or
// reallocates it, so each level must be sent before the next is prepared. Only the decoding route
// can return null.
const uint8_t* PrepareLevel(const uint8_t* source, int width, int height, int level, int format,
                            const UploadFormatGLES20& upload, std::vector<uint8_t>& scratch)
{
    if (upload.decompress)
    {
        const int decodeWidth = std::max(width, 4), decodeHeight = std::max(height, 4);
        scratch.resize(size_t(CalculateImageSize(decodeWidth, decodeHeight, upload.format)));
        if (!DecompressCompressedImage(format, width, height, level, source, size_t(CalculateImageSize(width, height, format)),
                                       decodeWidth, decodeHeight, scratch.data()))
        {
            LogErrorString(FormatString("No software decoder for texture format %d: texture not uploaded", format));
            return nullptr;
        }
        return scratch.data();
    }
    if (upload.format == format)
        return source;
    scratch.resize(size_t(CalculateImageSize(width, height, upload.format)));
    // The view takes a non-const pointer, hence the cast; the source is only the blit's input.
    PixelImageView from(format, width, height, TextureFormatRowBytes(width, format), const_cast<uint8_t*>(source));
    PixelImageView to(upload.format, width, height, TextureFormatRowBytes(width, upload.format), scratch.data());
    BlitPixelImage(to, from, 0);
    return scratch.data();
}

// Keeps the format when the table has a GL form and the driver supports it. Otherwise a compressed
// format is marked for decoding and any other is left for the blitter. Format 12 without driver
// support becomes format 4 with decompress set, while format 8 becomes format 3 with both flags
// false.
UploadFormatGLES20 ResolveUploadFormat(int format)
{
    UploadFormatGLES20 result = {format, IsCompressedCode(format), false};
    // The range test comes first so that an unknown code never indexes the capability array.
    const bool supported = format >= 0 && format < kTextureFormatFlagCount && gGraphicsCaps.supportedTextureFormats[format];
    if (FormatRow(format).format > 0 && supported)
        return result;
    if (result.compressed)
    {
        // The decoded texels go out as an ordinary image, so compressed must be cleared or
        // SendLevel would take the compressed path.
        result.compressed = false;
        result.decompress = true;
        if (format >= 30 && format <= 33)
            PrintToConsole("WARNING: PVRTC texture format is not supported, decompressing texture\n");
        else if (format >= 10 && format <= 12)
            PrintToConsole("WARNING: DXT texture format is not supported, decompressing texture\n");
        else if (format == 34)
            PrintToConsole("WARNING: ETC texture format is not supported, decompressing texture\n");
        else if (format == 35 || format == 36)
            PrintToConsole("WARNING: ATC texture format is not supported, decompressing texture\n");
    }
    const int fallback = FormatRow(format).fallback;
    result.format = fallback > 0 ? fallback : kTexFormatRGBA32;
    return result;
}

// GL rejects a compressed image whose byte count does not match its format and size exactly.
// glFormat is written even when the result is false.
bool CompressedImageSize(int uploadFormat, bool sRGB, int width, int height, GLenum& glFormat, GLsizei& bytes)
{
    glFormat = GLenum(UploadGLFormat(uploadFormat, sRGB));
    // Partial blocks count as whole ones: 10x6 gives 3 * 2 = 6 blocks, so 48 bytes at 8 a block or
    // 96 at 16.
    const int blocks = ((width + 3) / 4) * ((height + 3) / 4);
    switch (uploadFormat)
    {
    case 10:
    case 35: bytes = blocks * 8; return true;
    case 11:
    case 12:
    case 36: bytes = blocks * 16; return true;
    case 30:
    // PVRTC has a minimum stored size, 16x8 texels at 2 bits and 8x8 at 4 bits. Both come to 32
    // bytes, which even a 1x1 level occupies.
    case 31: bytes = (std::max(width, 16) * 2 * std::max(height, 8) + 7) / 8; return true;
    case 32:
    case 33: bytes = (std::max(width, 8) * 4 * std::max(height, 8) + 7) / 8; return true;
    // The width term rounds up to whole 8-byte blocks: width 5 gives 16 / 8 * 8 = 16 bytes for
    // each row of blocks.
    case 34: bytes = ((width * 2 + 6) / 8 * 8) * ((height + 3) / 4); return true;
    default: bytes = 0; return false;
    }
}

void UploadTexture2DGLES20(TextureID texture, TextureDimension dimension, const uint8_t* data, size_t dataSize,
                           int width, int height, int format, int mipCount, int baseLevel, int colorSpace)
{
    ERROR_RETURN_VOID_IF(dimension != kTexDim2D, FormatString("Incorrect texture dimension! (dimension = %d)", int(dimension)));
    ERROR_RETURN_VOID_IF(width < 1 || height < 1 || mipCount < 1,
                         FormatString("Texture of %dx%d with %d levels: not uploaded", width, height, mipCount));
    // Null data skips this test; the loop below then sends nothing and no memory is registered.
    ERROR_RETURN_VOID_IF(data != nullptr && ChainBytes(width, height, format, mipCount) > dataSize,
                         FormatString("Texture data too short for %d levels of %dx%d: not uploaded", mipCount, width, height));
    const UploadFormatGLES20 upload = ResolveUploadFormat(format);
    const bool sRGB = UsesSRGB(colorSpace);
    if (!HasGLForm(upload, sRGB))
    {
        LogFormatNotSupportedOnce(upload.format);
        return;
    }
    // Drops the entry of any earlier upload under this texture's id, before the new size is
    // registered under the same key.
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    BindTextureForSetupGLES20(texture, kTexDim2D);
    // Rows are read without padding. At GL's default alignment of 4, a three-texel RGB row of 9
    // bytes would be stepped over as 12.
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);

    const int last = mipCount - 1;
    // The limit keeps at least the smallest level: with 5 levels and a baseLevel of 9, skip is 4
    // and the last level is still sent.
    const int skip = std::min(last, baseLevel);
    std::vector<uint8_t> scratch;
    const uint8_t* source = data;
    int oversized = 0, uploaded = 0;
    size_t uploadedBytes = 0;
    for (int level = 0; level <= last; ++level)
    {
        const size_t levelBytes = size_t(CalculateImageSize(width, height, format));
        if (level >= skip && source != nullptr)
        {
            if (width > gGraphicsCaps.maxTextureSize || height > gGraphicsCaps.maxTextureSize)
                ++oversized;
            else
            {
                const uint8_t* pixels = PrepareLevel(source, width, height, level, format, upload, scratch);
                if (pixels == nullptr)
                    break;
                // GL levels must start at 0 without gaps. Sizes only shrink, so the oversized
                // levels all precede the ones sent. With a limit of 2048, a baseLevel of 1 and an
                // 8192 texture, level 1 (4096) is oversized and level 2 goes out as 2 - 1 - 1 = 0.
                SendLevel(GL_TEXTURE_2D, level - skip - oversized, upload, sRGB, width, height, pixels);
                ++uploaded;
                uploadedBytes += levelBytes;
            }
        }
        // Skipped and oversized levels still advance the source, by their size in the source
        // format and not in the upload format.
        if (source != nullptr)
            source += levelBytes;
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    FinishTexture2DChainGLES20(texture, uploaded, uploadedBytes);
}

void UploadTexture2DRegionGLES20(TextureID texture, const uint8_t* data, int mipLevel, int x, int y, int width,
                                 int height, int format, int colorSpace)
{
    const UploadFormatGLES20 upload = ResolveUploadFormat(format);
    const bool sRGB = UsesSRGB(colorSpace);
    ERROR_RETURN_VOID_IF(upload.decompress || upload.compressed, "Region uploads of compressed textures are not supported");
    BindTextureForSetupGLES20(texture, kTexDim2D);
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> scratch;
    // The check above rules out decoding, so the pixels are either the caller's data or its
    // blitted conversion.
    const uint8_t* pixels = PrepareLevel(data, width, height, 0, format, upload, scratch);
    gGLES2.TexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, UploadGLFormat(upload.format, sRGB),
                         FormatRow(upload.format).type, pixels);
}

void UploadCubemapGLES20(TextureID texture, const uint8_t* data, size_t dataSize, size_t faceBytes, int faceSize,
                         int format, int mipCount, int colorSpace)
{
    // faceBytes is the distance between the starts of two faces. It may exceed the chain's size,
    // but a smaller value would make one face's levels run into the next.
    ERROR_RETURN_VOID_IF(data == nullptr || faceSize < 1 || mipCount < 1 || faceBytes * 6 > dataSize ||
                             ChainBytes(faceSize, faceSize, format, mipCount) > faceBytes,
                         FormatString("Cube map data too short for %d levels of %dx%d: not uploaded", mipCount, faceSize,
                                      faceSize));
    const UploadFormatGLES20 upload = ResolveUploadFormat(format);
    const bool sRGB = UsesSRGB(colorSpace);
    if (!HasGLForm(upload, sRGB))
    {
        LogFormatNotSupportedOnce(upload.format);
        return;
    }
    UnregisterGfxMemory(uint32_t(texture.m_ID), __FILE__, __LINE__);
    BindTextureForSetupGLES20(texture, kTexDimCube);
    gGLES2.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<uint8_t> scratch;
    size_t total = 0;
    for (int face = 0; face < 6; ++face)
    {
        const uint8_t* source = data + face * faceBytes;
        int size = faceSize;
        for (int level = 0; level < mipCount; ++level)
        {
            const uint8_t* pixels = PrepareLevel(source, size, size, level, format, upload, scratch);
            if (pixels == nullptr)
                return;
            // The six face targets are consecutive GL constants, so adding the face index selects
            // the target; the data must hold the faces in that order.
            SendLevel(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, upload, sRGB, size, size, pixels);
            const size_t levelBytes = size_t(CalculateImageSize(size, size, format));
            source += levelBytes;
            total += levelBytes;
            size = std::max(size / 2, 1);
        }
    }
    RegisterGfxMemory(uint32_t(texture.m_ID), total, uint32_t(texture.m_ID));
}

bool ReadPixelsToImageGLES20(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                             int destinationY)
{
    const int format = image.GetFormat();
    // Format 5 has no row in the table, so it always takes the RGBA route at the end.
    if (format != 1 && format != 3 && format != 4 && format != 5 && format != 7)
        return false;
    // Clip the destination rectangle to the image, moving the source with it.
    if (destinationX < 0)
    {
        // destinationX is negative here, so this moves the source right and narrows the width: x
        // 10, width 8 and destinationX -3 become x 13, width 5 and destinationX 0.
        x -= destinationX;
        width += destinationX;
        destinationX = 0;
    }
    if (destinationY < 0)
    {
        y -= destinationY;
        height += destinationY;
        destinationY = 0;
    }
    width = std::min(width, image.GetWidth() - destinationX);
    height = std::min(height, image.GetHeight() - destinationY);
    if (width <= 0 || height <= 0 || image.IsEmpty())
        return false;

    gGLES2.PixelStorei(GL_PACK_ALIGNMENT, 1);
    const PixelImageView destination = PixelImageView::SubRect(image, destinationX, destinationY, width, height);
    GLint readFormat = 0, readType = 0;
    gGLES2.GetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readFormat);
    gGLES2.GetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &readType);
    const GLFormatRow row = FormatRow(format);
    // ReadPixels writes rows back to back, so reading straight into the image needs the driver's
    // preferred format to match, the full image width and rows without padding.
    if (row.format > 0 && readFormat == row.format && readType == row.type && width == image.GetWidth() &&
        image.GetRowBytes() == TextureFormatRowBytes(width, format))
    {
        gGLES2.ReadPixels(x, y, width, height, readFormat, readType, destination.GetData());
        return true;
    }
    // OpenGL ES 2.0 guarantees that RGBA with unsigned bytes can be read, so everything else is
    // read that way and converted by the blitter.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    gGLES2.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    BlitPixelImage(destination, PixelImageView(kTexFormatRGBA32, width, height, width * 4, rgba.data()), 0);
    return true;
}
