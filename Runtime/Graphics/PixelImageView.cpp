/*
 * Wraps raw pixel memory in bounds-checked views and hands pairs of them to the blitter. A view
 * whose memory, size or format is unusable keeps a null data pointer, and that pointer is what the
 * sub-rectangle and blit code test before touching pixels. The blit turns both texture formats
 * into mask descriptors, so the conversion works from masks alone.
 */
#include "Runtime/Graphics/PixelImageView.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Graphics/PixelBlit.h"
#include "Runtime/Graphics/TextureFormat.h"

PixelImageView::PixelImageView(int format, int width, int height, int rowBytes, void* data)
    : m_Format(format), m_Width(width), m_Height(height), m_RowBytes(rowBytes)
{
    // Size and stride are stored even when the data is refused, so IsEmpty, not the width, tells
    // whether pixels may be read.
    if (data != nullptr && width > 0 && height > 0 && IsPixelViewTextureFormat(format))
        m_Data = static_cast<uint8_t*>(data);
}

PixelImageView PixelImageView::SubRect(const PixelImageView& source, int x, int y, int width, int height)
{
    if (source.IsEmpty())
        return PixelImageView(source.m_Format, 0, 0, source.m_RowBytes, nullptr);
    x = std::clamp(x, 0, source.m_Width);
    y = std::clamp(y, 0, source.m_Height);
    // 64-bit sums: a huge requested size must not wrap around.
    int w = std::max(0, int(std::min<int64_t>(int64_t(x) + width, source.m_Width) - x));
    // With a source 100 high, y = 90 and height = 20 give min(110, 100) - 90 = 10 rows; a negative
    // height gives 0.
    int h = std::max(0, int(std::min<int64_t>(int64_t(y) + height, source.m_Height) - y));
    // The stride stays that of the source, since a row of the sub-rectangle still starts one full
    // source row after the previous one.
    uint8_t* data = source.m_Data + x * TextureFormatBytesPerPixel(source.m_Format) + y * source.m_RowBytes;
    return PixelImageView(source.m_Format, w, h, source.m_RowBytes, data);
}

PixelFormatDesc DescribeTextureFormat(int format)
{
    PixelFormatDesc desc;
    switch (format)
    {
        case kTexFormatAlpha8:
            // No luminance bits: the format carries alpha only.
            PixelFormatDesc::InitSingleChannel(desc, 8, 0, 0xFF, kIntegerChannels);
            break;
        case kTexFormatARGB4444:
            PixelFormatDesc::InitRGBA(desc, 16, 0x0F00, 0x00F0, 0x000F, 0xF000, kIntegerChannels);
            break;
        case kTexFormatRGB24:
        case kTexFormatRGB24Alt:
            PixelFormatDesc::InitRGBA(desc, 24, 0xFF, 0xFF00, 0xFF0000, 0, kIntegerChannels);
            break;
        case kTexFormatRGBA32:
            PixelFormatDesc::InitRGBA(desc, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, kIntegerChannels);
            break;
        case kTexFormatARGB32:
            PixelFormatDesc::InitRGBA(desc, 32, 0xFF00, 0xFF0000, 0xFF000000, 0xFF, kIntegerChannels);
            break;
        case kTexFormatARGBFloat:
            // Masks of 32 bits cannot span a 128-bit pixel, so each float channel gets a single
            // bit instead.
            PixelFormatDesc::InitRGBA(desc, 128, 2, 4, 8, 1, kFloatChannels);
            break;
        case kTexFormatRGB565:
            PixelFormatDesc::InitRGBA(desc, 16, 0xF800, 0x07E0, 0x001F, 0, kIntegerChannels);
            break;
        case kTexFormatRGBA4444:
            PixelFormatDesc::InitRGBA(desc, 16, 0xF000, 0x0F00, 0x00F0, 0x000F, kIntegerChannels);
            break;
        case kTexFormatBGRA32:
            // Blue is the lowest byte: bytes 33 22 11 FF in memory read as 0xFF112233, and the red
            // mask picks 0x11.
            PixelFormatDesc::InitRGBA(desc, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, kIntegerChannels);
            break;
        default:
            memset(&desc, 0, sizeof(desc));
            break;
    }
    return desc;
}

void BlitPixelImage(const PixelImageView& destination, const PixelImageView& source, int mode)
{
    if (destination.IsEmpty() || source.IsEmpty())
        return;
    BlitterImage dst{ destination.GetWidth(), destination.GetHeight(), destination.GetRowBytes(),
                      DescribeTextureFormat(destination.GetFormat()), destination.GetData() };
    BlitterImage src{ source.GetWidth(), source.GetHeight(), source.GetRowBytes(),
                      DescribeTextureFormat(source.GetFormat()), source.GetData() };
    PixelBlit(dst, src, mode);
}
