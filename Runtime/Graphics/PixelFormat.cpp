/*
 * Describes pixel layouts by channel masks and keeps a table of standard ones. The two Init
 * methods store the masks and derive each channel's width and top bit, packed one byte per
 * channel. FindStandardFormat compares a description with the table, which is built once on first
 * use, and returns its index or -1.
 */
#include "Runtime/Graphics/PixelFormat.h"

namespace
{
uint32_t PackWidthAndTopBit(uint32_t mask, int byteIndex, bool topBit)
{
    MaskWidthAndTopBit info = MaskWidthAndTopBitOf(mask);
    return uint32_t(topBit ? info.topBit : info.width) << (8 * byteIndex);
}
}

MaskWidthAndTopBit MaskWidthAndTopBitOf(uint32_t mask)
{
    // Counting the zeros of 0 is undefined for these builtins, so an absent channel gets width 0
    // and the marker 255 as its top bit.
    if (mask == 0)
        return MaskWidthAndTopBit{ 0, 255 };
    // The mask must be one unbroken run of bits: 0x07E0 has top bit 10 and lowest bit 5, hence
    // width 6.
    int top = 31 - __builtin_clz(mask);
    int low = __builtin_ctz(mask);
    return MaskWidthAndTopBit{ top - low + 1, top };
}

void PixelFormatDesc::InitRGBA(PixelFormatDesc& desc, int bitsPerPixel, uint32_t red, uint32_t green, uint32_t blue,
                               uint32_t alpha, uint32_t typeFlag)
{
    desc.flags = uint32_t(bitsPerPixel) | typeFlag | kRGBALayout;
    desc.redMask = red;
    desc.greenMask = green;
    desc.blueMask = blue;
    desc.alphaMask = alpha;
    // Blue is in byte 0, green in 1, red in 2 and alpha in 3. RGB565 gives widths 0x00050605 and
    // top bits 0xFF0F0A04.
    desc.channelWidths = PackWidthAndTopBit(blue, 0, false) | PackWidthAndTopBit(green, 1, false) |
                         PackWidthAndTopBit(red, 2, false) | PackWidthAndTopBit(alpha, 3, false);
    desc.channelTopBits = PackWidthAndTopBit(blue, 0, true) | PackWidthAndTopBit(green, 1, true) |
                          PackWidthAndTopBit(red, 2, true) | PackWidthAndTopBit(alpha, 3, true);
}

void PixelFormatDesc::InitSingleChannel(PixelFormatDesc& desc, int bitsPerPixel, uint32_t luminance, uint32_t alpha,
                                        uint32_t typeFlag)
{
    desc.flags = uint32_t(bitsPerPixel) | typeFlag | kSingleChannelLayout;
    desc.redMask = 0;
    desc.greenMask = 0;
    // Luminance takes the blue slot. The red and green bytes of both packed words stay 0, so their
    // top bits do not carry the 255 marker.
    desc.blueMask = luminance;
    desc.alphaMask = alpha;
    desc.channelWidths = PackWidthAndTopBit(luminance, 0, false) | PackWidthAndTopBit(alpha, 3, false);
    desc.channelTopBits = PackWidthAndTopBit(luminance, 0, true) | PackWidthAndTopBit(alpha, 3, true);
}

bool PixelFormatDesc::Equals(const PixelFormatDesc& a, const PixelFormatDesc& b)
{
    // Widths and top bits follow from the masks and the layout flag, so they need no comparison.
    return a.flags == b.flags && a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask &&
           a.alphaMask == b.alphaMask;
}

namespace
{
struct StandardFormatTable
{
    PixelFormatDesc formats[kStdFormatCount] = {};

    StandardFormatTable()
    {
        PixelFormatDesc::InitSingleChannel(formats[kStdL8], 8, 0xFF, 0, kIntegerChannels);
        PixelFormatDesc::InitRGBA(formats[kStdRGB332], 8, 0xE0, 0x1C, 0x03, 0, kIntegerChannels);
        PixelFormatDesc::InitRGBA(formats[kStdRGB565], 16, 0xF800, 0x07E0, 0x001F, 0, kIntegerChannels);
        PixelFormatDesc::InitRGBA(formats[kStdRGB888], 24, 0xFF0000, 0x00FF00, 0x0000FF, 0, kIntegerChannels);
        PixelFormatDesc::InitRGBA(formats[kStdARGB1555], 16, 0x7C00, 0x03E0, 0x001F, 0x8000, kIntegerChannels);
        PixelFormatDesc::InitRGBA(formats[kStdARGB4444], 16, 0x0F00, 0x00F0, 0x000F, 0xF000, kIntegerChannels);
        PixelFormatDesc::InitRGBA(formats[kStdARGB8888], 32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000,
                                  kIntegerChannels);
    }
};
}

const PixelFormatDesc* StandardPixelFormats()
{
    static const StandardFormatTable table;
    return table.formats;
}

int FindStandardFormat(const PixelFormatDesc& desc)
{
    const PixelFormatDesc* formats = StandardPixelFormats();
    for (int i = 0; i < kStdFormatCount; ++i)
    {
        // Entry 1 is passed over, so a description that matches only that entry gets -1.
        if (i != 1 && PixelFormatDesc::Equals(formats[i], desc))
            return i;
    }
    return -1;
}
