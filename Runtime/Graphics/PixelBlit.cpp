/*
 * Copies, converts or rescales pixels between two images in memory. PixelBlit reduces the request
 * to operation bits: none means a plain row copy, and otherwise PixelConverter::Setup must choose
 * a row kernel before ConvertRows or ScaleRows can run. ScaleRows steps through the source in
 * 16.16 fixed point, with start and step from ComputeSampling, and hands filtered four-byte
 * formats to a separate two-pass routine.
 */
#include "Runtime/Graphics/PixelBlit.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Graphics/BlitKernels.h"
#include "Runtime/Graphics/PixelConverter.h"
#include "Runtime/Utilities/Log.h"

const char* const kFloatBlitMessage = "Float blitting is not supported in the standalone player";

namespace
{
struct Sampling
{
    uint32_t start;
    uint32_t step;
};

// Start and step in 16.16 fixed point for a source size s drawn into a destination size d.
Sampling ComputeSampling(uint32_t s, uint32_t d, bool filtered)
{
    if (!filtered)
    {
        // Starting half a step in samples the middle of each span: 4 pixels into 2 give step 2.0
        // and start 1.0, so source pixels 1 and 3 are taken.
        uint32_t step = (s << 16) / d;
        return Sampling{ step >> 1, step };
    }
    if (d < s)
    {
        // Pixel centres minus half a pixel, so that the filter straddles the two nearest pixels.
        uint32_t step = (s << 16) / d;
        // For 4 into 2 the positions are 0.5 and 2.5, blending pixels 0 with 1 and 2 with 3.
        // Shrinking keeps the step at 1.0 or more, so the unsigned start cannot go below zero.
        return Sampling{ (step >> 1) - 0x8000, step };
    }
    // First and last destination pixels on the first and last source pixels.
    return Sampling{ 0, ((s << 16) - 0x10000) / (d > 1 ? d - 1 : 1) };
}

void CopyRows(const BlitterImage& dst, const BlitterImage& src)
{
    int rows = std::min(src.height, dst.height);
    // Rows are copied one at a time because the two pitches may differ; only the overlapping width
    // is touched.
    size_t rowBytes = size_t(std::min(src.width, dst.width)) * dst.format.BytesPerPixel();
    const uint8_t* s = src.pixels;
    uint8_t* d = dst.pixels;
    for (int y = 0; y < rows; ++y, s += src.pitch, d += dst.pitch)
        memcpy(d, s, rowBytes);
}

void ConvertRows(const PixelConverter& converter, const BlitterImage& dst, const BlitterImage& src)
{
    BlitRow row = {};
    row.count = std::min(src.width, dst.width);
    row.lastColumn = src.width - 1;
    int rows = std::min(src.height, dst.height);
    row.src = src.pixels;
    row.dst = dst.pixels;
    for (int y = 0; y < rows; ++y, row.src += src.pitch, row.dst += dst.pitch)
        converter.kernel(converter, row);
}

void ScaleRows(const PixelConverter& converter, const BlitterImage& dst, const BlitterImage& src, bool filtered)
{
    Sampling horizontal = ComputeSampling(uint32_t(src.width), uint32_t(dst.width), filtered);
    Sampling vertical = ComputeSampling(uint32_t(src.height), uint32_t(dst.height), filtered);
    if (filtered && converter.fourByteFilter && src.width > 1)
    {
        FilterScaleFourBytesTwoPass(dst, src, horizontal.start, horizontal.step, vertical.start, vertical.step);
        return;
    }
    BlitRow row = {};
    row.count = dst.width;
    row.x = horizontal.start;
    row.step = horizontal.step;
    row.lastColumn = src.width - 1;
    row.dst = dst.pixels;
    for (int i = 0; i < dst.height; ++i, row.dst += dst.pitch)
    {
        uint32_t y = vertical.start + uint32_t(i) * vertical.step;
        int sourceRow = int(y >> 16);
        row.src = src.pixels + size_t(sourceRow) * src.pitch;
        // The last row is its own lower neighbour, so filtering does not read past the image.
        row.src2 = sourceRow + 1 < src.height ? row.src + src.pitch : row.src;
        row.fraction = y & 0xFFFF;
        converter.kernel(converter, row);
    }
}
}

void PixelBlit(const BlitterImage& dst, const BlitterImage& src, int mode)
{
    // The result is dropped; the call only makes sure the table is built before any kernel runs.
    GreyWeights();
    if (dst.width <= 0 || dst.height <= 0 || dst.pixels == nullptr || src.width <= 0 || src.height <= 0 ||
        src.pixels == nullptr)
        return;

    bool sizeDiffers = dst.width != src.width || dst.height != src.height;
    int op = PixelFormatDesc::Equals(dst.format, src.format) ? 0 : kOpConvert;
    if (mode == kBlitScaleNearest && sizeDiffers)
        op |= kOpScale;
    else if (mode == kBlitScaleFiltered && sizeDiffers)
        op |= kOpScale | kOpFilter;

    // Tested before the float check, so that float images can still be copied unchanged. Images of
    // different sizes also come here under kBlitCopy.
    if (op == 0)
    {
        CopyRows(dst, src);
        return;
    }
    ERROR_RETURN_VOID_IF(!dst.format.HasIntegerChannels() || !src.format.HasIntegerChannels(), kFloatBlitMessage);
    ERROR_RETURN_VOID_IF((op & kOpScale) != 0 && (std::max(src.width, src.height) >= kMaxScaledBlitSize ||
                                                  std::max(dst.width, dst.height) >= kMaxScaledBlitSize),
                         "Cannot rescale images of 32768 pixels or more in width or height");
    // A blit that converts and rescales always point-samples.
    if (op & kOpConvert)
        op &= ~kOpFilter;

    PixelConverter converter;
    // By now op is 1, 2, 3 or 5, the combinations Setup handles.
    PixelConverter::Setup(converter, dst.format, src.format, op);
    // No kernel fits these formats, so the destination stays untouched.
    if (converter.kernel == nullptr)
        return;
    if (op & kOpScale)
        ScaleRows(converter, dst, src, (op & kOpFilter) != 0);
    else
        ConvertRows(converter, dst, src);
}
