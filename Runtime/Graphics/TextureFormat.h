#pragma once
// Texture format codes and the size arithmetic every image routine uses.

#include <cstddef>
#include <cstdint>

enum TextureFormat
{
    kTexFormatAlpha8 = 1,
    kTexFormatARGB4444 = 2,
    kTexFormatRGB24 = 3,
    kTexFormatRGBA32 = 4,
    kTexFormatARGB32 = 5,
    kTexFormatARGBFloat = 6,
    kTexFormatRGB565 = 7,
    kTexFormatRGB24Alt = 8,
    kTexFormatAlphaLum16 = 9,
    kTexFormatDXT1 = 10,
    kTexFormatDXT3 = 11,
    kTexFormatDXT5 = 12,
    kTexFormatRGBA4444 = 13,
    kTexFormatPVRTC_RGB2 = 30,
    kTexFormatPVRTC_RGBA2 = 31,
    kTexFormatPVRTC_RGB4 = 32,
    kTexFormatPVRTC_RGBA4 = 33,
    kTexFormatETC_RGB4 = 34,
    kTexFormatATC_RGB4 = 35,
    kTexFormatATC_RGBA8 = 36,
    kTexFormatBGRA32 = 37,
    kTexFormatReserved38 = 38,
    kTexFormatReserved39 = 39,
    kTexFormatReserved40 = 40,
};

// The spare bytes every ImageBuffer allocation carries.
constexpr int ImageBufferPadding = 16;

bool IsValidTextureFormat(int format);
bool IsCompressedTextureFormat(int format);
bool IsPVRTCTextureFormat(int format);
// Uncompressed formats with a channel layout (the formats a PixelImageView accepts).
bool IsPixelViewTextureFormat(int format);

// A positive power of two (texture sizes).
inline bool IsPowerOfTwoSize(int value) { return value > 0 && (value & (value - 1)) == 0; }

// Bytes per pixel; 0 for compressed and invalid codes.
int TextureFormatBytesPerPixel(int format);
int TextureFormatRowBytes(int width, int format);
// 4 for the 4x4-block formats (DXT, ETC, ATC), 1 for every other code.
int TextureFormatBlockSize(int format);
// The smallest size per dimension a software decoder works on.
int TextureFormatMinDecodeSize(int format);

// Bytes of one mip level.
int CalculateImageSize(int width, int height, int format);
// floor(log2(max(width, height, depth))) + 1.
int MipCountForSize(int width, int height, int depth);
// Bytes of the levels before the given one.
int MipLevelOffset(int width, int height, int format, int level);
int CalculateMipChainSize(int width, int height, int format);
// Levels of an image: its whole chain with mip maps, else 1.
int TextureImageLevelCount(int width, int height, bool mipMaps);
// Bytes of an image with its levels, in 64 bits so callers can refuse what exceeds an int.
int64_t TextureImageBytes(int width, int height, int format, bool mipMaps);

// Render-texture format codes: depth formats, and depth or float formats.
bool IsDepthRenderTextureFormat(int format);
bool IsDepthOrFloatRenderTextureFormat(int format);
