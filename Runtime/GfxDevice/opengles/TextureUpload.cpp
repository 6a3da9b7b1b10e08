/*
 * Prepares engine texture levels for upload to GL ES and reads framebuffer pixels back into engine
 * images. For an upload, PrepareLevel yields a level's bytes, decoded or converted if need be, the
 * format helpers supply GL enums and block sizes, and FinishTexture2DChain closes the chain once
 * its levels are in. ReadPixelsToImage uses the same format table to see whether GL can write
 * straight into the image.
 */
#include "Runtime/GfxDevice/opengles/TextureUpload.h"

#include <algorithm>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ImageDecompression.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

// A -1 marks a column without a value, such as the pixel type of a compressed format. Formats 1,
// 2, 7, 13 and 37 repeat their enum in the sRGB column, so asking for sRGB changes nothing there.
GLFormatRow GLFormatOf(int format)
{
    switch (format)
    {
    case 1: return {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 4};
    case 2: return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 4};
    case 3: return {GL_RGB, GL_SRGB_EXT, GL_UNSIGNED_BYTE, 4};
    case 4: return {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_UNSIGNED_BYTE, 4};
    case 6: return {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_HALF_FLOAT_OES, 4};
    case 7: return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 4};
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

bool UsesSRGB(int colorSpace) { return colorSpace == 1 || colorSpace == 2; }

GLint UploadGLFormat(int format, bool sRGB) { return sRGB ? GLFormatOf(format).sRGBFormat : GLFormatOf(format).format; }

void FinishTexture2DChain(TextureID texture, int uploadedLevels, size_t uploadedBytes)
{
    // This acts on the texture bound to GL_TEXTURE_2D, so the caller must still have this one
    // bound. Levels count from 0: 3 uploaded levels give a maximum of 2, and GL then does not
    // expect the rest of the chain.
    if (gGraphicsCaps.hasMipMaxLevel && uploadedLevels > 0)
        gGLES2.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, uploadedLevels - 1);
    if (uploadedBytes != 0)
        RegisterGfxMemory(uint32_t(texture.m_ID), uploadedBytes, uint32_t(texture.m_ID));
}

size_t ChainBytes(int width, int height, int format, int mipCount)
{
    size_t bytes = 0;
    for (int level = 0; level < mipCount; ++level)
    {
        bytes += size_t(CalculateImageSize(width, height, format));
        // Each side stops at 1 on its own: 8x2 with four levels sums 8x2, 4x1, 2x1 and 1x1.
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return bytes;
}

// The result is source itself or scratch's storage, so use it before scratch is resized for the
// next level; null means the level could not be decoded.
const uint8_t* PrepareLevel(const uint8_t* source, int width, int height, int level, int format,
                            const UploadFormat& upload, std::vector<uint8_t>& scratch)
{
    if (upload.decompress)
    {
        // A level smaller than a 4x4 block is decoded as a whole block, so for 2x1 scratch holds a
        // 4x4 image.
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
    PixelImageView from(format, width, height, TextureFormatRowBytes(width, format), const_cast<uint8_t*>(source));
    PixelImageView to(upload.format, width, height, TextureFormatRowBytes(width, upload.format), scratch.data());
    BlitPixelImage(to, from, 0);
    return scratch.data();
}
bool CompressedImageSize(int uploadFormat, bool sRGB, int width, int height, GLenum& glFormat, GLsizei& bytes)
{
    glFormat = GLenum(UploadGLFormat(uploadFormat, sRGB));
    // Partial blocks count whole: 5x5 texels take 2 x 2 = 4 blocks, 32 bytes at 8 per block or 64
    // at 16.
    const int blocks = ((width + 3) / 4) * ((height + 3) / 4);
    switch (uploadFormat)
    {
    case 10:
    case 35: bytes = blocks * 8; return true;
    case 11:
    case 12:
    case 36: bytes = blocks * 16; return true;
    // PVRTC has a minimum size, 16x8 texels at 2 bits and 8x8 at 4 bits, so a 1x1 level takes 32
    // bytes in either.
    case 30:
    case 31: bytes = (std::max(width, 16) * 2 * std::max(height, 8) + 7) / 8; return true;
    case 32:
    case 33: bytes = (std::max(width, 8) * 4 * std::max(height, 8) + 7) / 8; return true;
    case 34: bytes = ((width * 2 + 6) / 8 * 8) * ((height + 3) / 4); return true;
    default: bytes = 0; return false;
    }
}

bool ReadPixelsToImage(PixelImageView& image, int x, int y, int width, int height, int destinationX,
                       int destinationY)
{
    const int format = image.GetFormat();
    if (format != 1 && format != 3 && format != 4 && format != 5 && format != 7)
        return false;
    // Clip the destination rectangle to the image, moving the source with it.
    if (destinationX < 0)
    {
        // destinationX is negative here: at -3 with width 10, x moves right by 3 and 7 columns
        // remain.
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

    // At GL's default alignment of 4, rows of 1-, 2- or 3-byte pixels could be padded, which the
    // direct read below does not allow for.
    gGLES2.PixelStorei(GL_PACK_ALIGNMENT, 1);
    const PixelImageView destination = PixelImageView::SubRect(image, destinationX, destinationY, width, height);
    GLint readFormat = 0, readType = 0;
    gGLES2.GetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readFormat);
    gGLES2.GetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &readType);
    const GLFormatRow row = GLFormatOf(format);
    // GL writes rows back to back, so a direct read needs full, unpadded image rows; after
    // clipping, an equal width also means destinationX is 0. Format 5 has no row in the table and
    // takes the path below.
    if (row.format > 0 && readFormat == row.format && readType == row.type && width == image.GetWidth() &&
        image.GetRowBytes() == TextureFormatRowBytes(width, format))
    {
        gGLES2.ReadPixels(x, y, width, height, readFormat, readType, destination.GetData());
        return true;
    }
    // RGBA with unsigned bytes is the pair that ES 2.0 accepts besides the driver's own, so it
    // serves every other format through a conversion.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    gGLES2.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    BlitPixelImage(destination, PixelImageView(kTexFormatRGBA32, width, height, width * 4, rgba.data()), 0);
    return true;
}
