#include "Runtime/Graphics/ImagePixelAccess.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kUnsupportedWriteFormat = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";
const char* const kUnsupportedReadFormat =
    "Unsupported texture format - needs to be ARGB32, RGBA32, BGRA32, RGB24, Alpha8 or DXT";
const char* const kNonPositiveBlock = "Width and height must be positive";

bool IsWritableFormat(int format)
{
    return format == kTexFormatAlpha8 || format == kTexFormatRGB24 || format == kTexFormatRGBA32 ||
           format == kTexFormatARGB32;
}

bool IsDXTFormat(int format)
{
    return format == kTexFormatDXT1 || format == kTexFormatDXT3 || format == kTexFormatDXT5;
}

// True when [start, start + size) leaves [0, limit); the sum cannot overflow.
bool ExceedsImage(int start, int size, int limit)
{
    return int64_t(start) + int64_t(size) > int64_t(limit);
}

// Writes one pixel of a writable format.
void StoreColour(uint8_t* p, int format, const ColorRGBAf& c)
{
    uint8_t r = ColorFloatToByte(c.r), g = ColorFloatToByte(c.g), b = ColorFloatToByte(c.b),
            a = ColorFloatToByte(c.a);
    switch (format)
    {
        case kTexFormatAlpha8:
            p[0] = a;
            break;
        case kTexFormatRGB24:
            p[0] = r, p[1] = g, p[2] = b;
            break;
        case kTexFormatRGBA32:
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
            break;
        case kTexFormatARGB32:
            p[0] = a, p[1] = r, p[2] = g, p[3] = b;
            break;
        default:
            break;
    }
}

ColorRGBAf LoadColour(const uint8_t* p, int format)
{
    auto f = ColorByteToFloat;
    switch (format)
    {
        case kTexFormatAlpha8: return ColorRGBAf(1, 1, 1, f(p[0]));
        case kTexFormatRGB24: return ColorRGBAf(f(p[0]), f(p[1]), f(p[2]), 1);
        case kTexFormatRGBA32: return ColorRGBAf(f(p[0]), f(p[1]), f(p[2]), f(p[3]));
        case kTexFormatARGB32: return ColorRGBAf(f(p[1]), f(p[2]), f(p[3]), f(p[0]));
        case kTexFormatBGRA32: return ColorRGBAf(f(p[2]), f(p[1]), f(p[0]), f(p[3]));
        default: return ColorRGBAf();
    }
}

// A coordinate brought inside 0 .. size - 1.
int PlaceCoordinate(int c, int size, bool clamp)
{
    if (clamp)
        return std::clamp(c, 0, size - 1);
    int64_t wide = c;
    if (wide < 0)
        wide += (1 - wide / size) * int64_t(size);
    return int(wide % size);
}
}

uint8_t ColorFloatToByte(float value)
{
    if (!(value >= 0.0f))
        return 0;
    if (value > 1.0f)
        return 255;
    return uint8_t(value * 255.0f + 0.5f);
}

void SetImagePixel(const PixelImageView& view, int x, int y, bool clamp, const ColorRGBAf& colour)
{
    if (view.IsEmpty())
        return;
    ERROR_RETURN_VOID_IF(!IsWritableFormat(view.GetFormat()), kUnsupportedWriteFormat);
    x = PlaceCoordinate(x, view.GetWidth(), clamp);
    y = PlaceCoordinate(y, view.GetHeight(), clamp);
    StoreColour(view.RowPtr(y) + x * TextureFormatBytesPerPixel(view.GetFormat()), view.GetFormat(), colour);
}

bool GetImagePixelBlock(const uint8_t* data, int imageWidth, int imageHeight, int format, int x, int y,
                        int blockWidth, int blockHeight, ColorRGBAf* colours)
{
    ERROR_RETURN_IF(blockWidth < 1 || blockHeight < 1, kNonPositiveBlock, false);
    // Each failing condition rewrites the message; the last one is logged.
    std::string outOfBounds;
    if (x < 0)
        outOfBounds = FormatString("Texture rectangle is out of bounds (%d < 0)", x);
    if (y < 0)
        outOfBounds = FormatString("Texture rectangle is out of bounds (%d < 0)", y);
    if (ExceedsImage(x, blockWidth, imageWidth))
        outOfBounds = FormatString("Texture rectangle is out of bounds (%d + %d > %d)", x, blockWidth, imageWidth);
    if (ExceedsImage(y, blockHeight, imageHeight))
        outOfBounds = FormatString("Texture rectangle is out of bounds (%d + %d > %d)", y, blockHeight, imageHeight);
    ERROR_RETURN_IF(!outOfBounds.empty(), outOfBounds, false);
    // There is no DXT decoder in the system.
    ERROR_RETURN_IF(IsDXTFormat(format), "Reading pixels of DXT compressed textures is not supported", false);
    ERROR_RETURN_IF(!IsWritableFormat(format) && format != kTexFormatBGRA32, kUnsupportedReadFormat, false);

    int bytesPerPixel = TextureFormatBytesPerPixel(format);
    size_t rowBytes = size_t(imageWidth) * bytesPerPixel;
    for (int i = 0; i < blockHeight; ++i)
    {
        const uint8_t* row = data + size_t(y + i) * rowBytes + size_t(x) * bytesPerPixel;
        for (int j = 0; j < blockWidth; ++j)
            colours[size_t(i) * blockWidth + j] = LoadColour(row + j * bytesPerPixel, format);
    }
    return true;
}

bool SetImagePixelBlock(uint8_t* data, int imageWidth, int imageHeight, int format, int x, int y, int blockWidth,
                        int blockHeight, int colourCount, const ColorRGBAf* colours)
{
    ERROR_RETURN_IF(IsCompressedTextureFormat(format), kUnsupportedWriteFormat, false);
    ERROR_RETURN_IF(blockWidth < 1 || blockHeight < 1, kNonPositiveBlock, false);
    ERROR_RETURN_IF(int64_t(colourCount) < int64_t(blockWidth) * blockHeight, "Array size must be at least width*height",
                    false);
    ERROR_RETURN_IF(x < 0 || y < 0 || ExceedsImage(x, blockWidth, imageWidth) ||
                        ExceedsImage(y, blockHeight, imageHeight),
                    "Texture rectangle is out of bounds", false);
    ERROR_RETURN_IF(!IsWritableFormat(format), kUnsupportedWriteFormat, false);

    int bytesPerPixel = TextureFormatBytesPerPixel(format);
    size_t rowBytes = size_t(imageWidth) * bytesPerPixel;
    for (int i = 0; i < blockHeight; ++i)
    {
        uint8_t* row = data + size_t(y + i) * rowBytes + size_t(x) * bytesPerPixel;
        for (int j = 0; j < blockWidth; ++j)
            StoreColour(row + j * bytesPerPixel, format, colours[size_t(i) * blockWidth + j]);
    }
    return true;
}
