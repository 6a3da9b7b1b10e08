/*
 * Chooses the row kernel for one blit and fills the record that the kernel reads. Setup looks both
 * formats up among the standard ones, prefers a kernel written for them and falls back to a
 * generic one built from the converter. It also holds the shared grey weight table, built on first
 * use.
 */
#include "Runtime/Graphics/PixelConverter.h"

#include <cstring>

#include "Runtime/Graphics/BlitKernels.h"

namespace
{
struct GreyWeightTable
{
    uint8_t weights[256][4];

    GreyWeightTable()
    {
        for (int x = 0; x < 256; ++x)
        {
            // The casts cut off fractions, so the three weights of 255 are 29, 149 and 76, which
            // sum to 254.
            weights[x][0] = uint8_t(float(x) * 0.114f);
            weights[x][1] = uint8_t(float(x) * 0.587f);
            weights[x][2] = uint8_t(float(x) * 0.299f);
            weights[x][3] = 0;
        }
    }
};

bool HasDirectFilterKernel(int index)
{
    return index == kStdRGB565 || index == kStdRGB888 || index == kStdARGB1555 || index == kStdARGB4444 ||
           index == kStdARGB8888;
}

// Four whole-byte channels in any order (RGBA32, BGRA32...): the 8888 kernel filters byte lanes,
// whichever channel each byte holds.
bool HasFourByteChannels(const PixelFormatDesc& f)
{
    if (f.BytesPerPixel() != 4 || f.IsSingleChannel())
        return false;
    auto wholeByte = [](uint32_t mask) { return mask == 0xFFu || mask == 0xFF00u || mask == 0xFF0000u || mask == 0xFF000000u; };
    // Four whole-byte masks can cover all 32 bits only if each names a different byte, so this
    // also rules out channels that share one.
    return wholeByte(f.redMask) && wholeByte(f.greenMask) && wholeByte(f.blueMask) && wholeByte(f.alphaMask) &&
           (f.redMask | f.greenMask | f.blueMask | f.alphaMask) == 0xFFFFFFFFu;
}

// A result of -1 sends Setup to the generic kernel.
int DirectFilterFormat(int index, const PixelFormatDesc& f)
{
    if (HasDirectFilterKernel(index))
        return index;
    return HasFourByteChannels(f) ? kStdARGB8888 : -1;
}
}

const uint8_t (*GreyWeights())[4]
{
    static const GreyWeightTable table;
    return table.weights;
}

void PixelConverter::Setup(PixelConverter& c, const PixelFormatDesc& dstFormat, const PixelFormatDesc& srcFormat,
                           int op)
{
    // Clears the kernel too, so the early return for formats over 32 bits leaves it null and
    // PixelBlit writes nothing.
    memset(&c, 0, sizeof(c));
    StandardPixelFormats();
    if (dstFormat.BitsPerPixel() > 32 || srcFormat.BitsPerPixel() > 32)
        return;

    c.op = op;
    c.dstFormat = dstFormat;
    c.srcFormat = srcFormat;
    int srcIndex = FindStandardFormat(srcFormat);
    int dstIndex = FindStandardFormat(dstFormat);
    switch (op)
    {
        case kOpScale:
            // Source and destination formats are equal here, so only the pixel size matters.
            c.kernel = NearestCopyKernel(srcFormat.BytesPerPixel());
            break;
        case kOpConvert:
        case kOpConvert | kOpScale:
            c.kernel = DirectConversionKernel(op, srcIndex, dstIndex);
            if (c.kernel == nullptr)
                c.kernel = SetupGenericKernel(c);
            break;
        case kOpScale | kOpFilter:
        {
            const int filterFormat = DirectFilterFormat(srcIndex, srcFormat);
            c.kernel = filterFormat >= 0 ? DirectFilterKernel(filterFormat) : SetupGenericKernel(c);
            // ScaleRows reads this flag to take the two-pass route instead of the kernel.
            c.fourByteFilter = filterFormat == kStdARGB8888;
            break;
        }
        default:
            break;
    }
}
