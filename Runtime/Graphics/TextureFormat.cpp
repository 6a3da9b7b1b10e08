/*
 * Answers questions about integer format codes by range tests and switches, and turns them into
 * byte counts for images and mip chains. CalculateImageSize, the size of one level, is the base:
 * MipLevelOffset sums it over the levels before a given one, CalculateMipChainSize asks for the
 * offset just past the last level, and TextureImageBytes makes the same sum in 64 bits. No state
 * is kept, so results depend on the arguments alone.
 */
#include "Runtime/Graphics/TextureFormat.h"

#include <algorithm>

// Acceptance does not promise a size: codes 38 to 40 pass here, yet CalculateImageSize gives 0
// bytes for them.
bool IsValidTextureFormat(int format)
{
    return (format >= 1 && format <= 13) || (format >= 30 && format <= 40);
}

bool IsCompressedTextureFormat(int format)
{
    return (format >= kTexFormatDXT1 && format <= kTexFormatDXT5) ||
           (format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatATC_RGBA8) ||
           (format >= kTexFormatReserved38 && format <= kTexFormatReserved40);
}

bool IsPVRTCTextureFormat(int format)
{
    return format >= kTexFormatPVRTC_RGB2 && format <= kTexFormatPVRTC_RGBA4;
}

bool IsPixelViewTextureFormat(int format)
{
    return (format >= kTexFormatAlpha8 && format <= kTexFormatRGB24Alt) || format == kTexFormatRGBA4444 ||
           format == kTexFormatBGRA32;
}

int TextureFormatBytesPerPixel(int format)
{
    switch (format)
    {
        case kTexFormatAlpha8: return 1;
        case kTexFormatARGB4444:
        case kTexFormatRGB565:
        case kTexFormatAlphaLum16:
        case kTexFormatRGBA4444: return 2;
        case kTexFormatRGB24:
        case kTexFormatRGB24Alt: return 3;
        case kTexFormatRGBA32:
        case kTexFormatARGB32:
        case kTexFormatBGRA32: return 4;
        case kTexFormatARGBFloat: return 16;
        // An unlisted code yields 0, which makes TextureFormatRowBytes and the default case of
        // CalculateImageSize 0 as well.
        default: return 0;
    }
}

int TextureFormatRowBytes(int width, int format)
{
    return width * TextureFormatBytesPerPixel(format);
}

int TextureFormatBlockSize(int format)
{
    switch (format)
    {
        case kTexFormatDXT1:
        case kTexFormatDXT3:
        case kTexFormatDXT5:
        case kTexFormatETC_RGB4:
        case kTexFormatATC_RGB4:
        case kTexFormatATC_RGBA8: return 4;
        default: return 1;
    }
}

int TextureFormatMinDecodeSize(int format)
{
    switch (format)
    {
        case kTexFormatPVRTC_RGB2:
        case kTexFormatPVRTC_RGBA2: return 16;
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4: return 8;
        default: return TextureFormatBlockSize(format);
    }
}

int CalculateImageSize(int width, int height, int format)
{
    // Partial blocks count as whole ones: 5x5 pixels need 2 x 2 = 4 blocks, 32 bytes in DXT1 and
    // 64 in DXT5.
    int blocks = ((width + 3) / 4) * ((height + 3) / 4);
    switch (format)
    {
        case kTexFormatDXT1:
        case kTexFormatATC_RGB4: return blocks * 8;
        case kTexFormatDXT3:
        case kTexFormatDXT5:
        case kTexFormatATC_RGBA8: return blocks * 16;
        case kTexFormatPVRTC_RGB2:
        // A small level is counted at the format's minimum size, so a 4x4 level at 2 bits per
        // pixel counts as 16x8 and takes 32 bytes.
        case kTexFormatPVRTC_RGBA2: return (std::max(width, 16) * std::max(height, 8) * 2 + 7) / 8;
        case kTexFormatPVRTC_RGB4:
        case kTexFormatPVRTC_RGBA4: return (std::max(width, 8) * std::max(height, 8) * 4 + 7) / 8;
        case kTexFormatETC_RGB4: return (std::max(width, 4) * std::max(height, 4) * 4 + 7) / 8;
        case kTexFormatReserved38:
        case kTexFormatReserved39:
        case kTexFormatReserved40: return 0;
        default: return height * TextureFormatRowBytes(width, format);
    }
}

int MipCountForSize(int width, int height, int depth)
{
    int size = std::max(width, std::max(height, depth));
    int count = 1;
    while (size > 1)
    {
        size >>= 1;
        ++count;
    }
    return count;
}

int MipLevelOffset(int width, int height, int format, int level)
{
    if (level <= 0 || width == 0 || height == 0)
        return 0;
    int offset = 0;
    for (int i = 0; i < level; ++i)
    {
        // Shifting a 32-bit int by 32 or more is undefined, so the shift stops at 31 however high
        // the level; by then a level counts as 1x1.
        int shift = std::min(i, 31);
        offset += CalculateImageSize(std::max(1, width >> shift), std::max(1, height >> shift), format);
    }
    return offset;
}

int CalculateMipChainSize(int width, int height, int format)
{
    return MipLevelOffset(width, height, format, MipCountForSize(width, height, 1));
}

int TextureImageLevelCount(int width, int height, bool mipMaps)
{
    return mipMaps ? MipCountForSize(width, height, 1) : 1;
}

int64_t TextureImageBytes(int width, int height, int format, bool mipMaps)
{
    if (width <= 0 || height <= 0)
        return 0;
    int64_t bytes = 0;
    int levels = TextureImageLevelCount(width, height, mipMaps);
    // A positive int has at most 31 levels, so this shift needs no cap.
    for (int i = 0; i < levels; ++i)
        bytes += CalculateImageSize(std::max(1, width >> i), std::max(1, height >> i), format);
    return bytes;
}

// Render-texture codes are numbered apart from TextureFormat: 1 is a depth format here but Alpha8
// there.
bool IsDepthRenderTextureFormat(int format)
{
    return format == 1 || format == 3;
}

bool IsDepthOrFloatRenderTextureFormat(int format)
{
    return format == 1 || format == 2 || format == 3 || format == 13 || format == 15;
}
