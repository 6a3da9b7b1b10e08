#pragma once
// Pixel layouts for the blitter: seven 32-bit words that describe one pixel by channel masks over
// the pixel read as a little-endian integer of 8, 16, 24 or 32 bits (128 for the float format).

#include <cstdint>

enum PixelFormatFlags : uint32_t
{
    kBitsPerPixelMask = 0x0000FFFF,
    kSingleChannelLayout = 0x08000000,
    kRGBALayout = 0x10000000,
    kFloatChannels = 0x20000000,
    kIntegerChannels = 0x80000000,
};

struct PixelFormatDesc
{
    uint32_t flags;          // bits per pixel (bits 0-15) and the layout and type flags
    uint32_t redMask;        // 0 in the single-channel layout
    uint32_t greenMask;      // 0 in the single-channel layout
    uint32_t blueMask;       // the luminance mask in the single-channel layout
    uint32_t alphaMask;
    uint32_t channelWidths;  // bytes: blue (or luminance), green, red, alpha
    uint32_t channelTopBits; // same order; 255 for an absent channel

    static void InitRGBA(PixelFormatDesc& desc, int bitsPerPixel, uint32_t red, uint32_t green, uint32_t blue,
                         uint32_t alpha, uint32_t typeFlag);
    static void InitSingleChannel(PixelFormatDesc& desc, int bitsPerPixel, uint32_t luminance, uint32_t alpha,
                                  uint32_t typeFlag);
    // Same format: words 0 to 4 are equal (the last two follow from the masks).
    static bool Equals(const PixelFormatDesc& a, const PixelFormatDesc& b);

    int BitsPerPixel() const { return int(flags & kBitsPerPixelMask); }
    int BytesPerPixel() const { return int(flags & 0xFFF8) >> 3; }
    bool IsSingleChannel() const { return (flags & kSingleChannelLayout) != 0; }
    bool HasIntegerChannels() const { return (flags & kIntegerChannels) != 0; }
};

struct MaskWidthAndTopBit
{
    int width;  // 0 for an empty mask
    int topBit; // 255 for an empty mask
};
MaskWidthAndTopBit MaskWidthAndTopBitOf(uint32_t mask);

// The standard formats that have direct kernels. Index 1 is unused.
enum StdFormatIndex
{
    kStdL8 = 0,
    kStdRGB332 = 2,
    kStdRGB565 = 3,
    kStdRGB888 = 4,
    kStdARGB1555 = 5,
    kStdARGB4444 = 6,
    kStdARGB8888 = 7,
    kStdFormatCount = 8
};

// The table of standard descriptors, built once (thread-safe) on first use.
const PixelFormatDesc* StandardPixelFormats();
// The index of the first standard format equal to desc, or -1.
int FindStandardFormat(const PixelFormatDesc& desc);
