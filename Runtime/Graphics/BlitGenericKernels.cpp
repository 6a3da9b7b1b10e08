// The kernels every layout can use: raw nearest copies, and conversion and filtering driven by the
// converter's channel slots.

#include <cstring>

#include "Runtime/Graphics/BlitKernels.h"

using BlitPixels::ApplySlot;
using BlitPixels::EncodeSlot;
using BlitPixels::Msb;
using BlitPixels::Read;
using BlitPixels::Write;

namespace
{
// A shift difference s as (left s, right 0) when s >= 1, else (left 0, right -s).
ChannelSlot ShiftSlot(int s)
{
    // Exactly one direction is ever non-zero, and s = 0 falls to the second branch as no shift at
    // all. The mask is left at 0 for the caller to fill in.
    return s >= 1 ? ChannelSlot{ uint32_t(s), 0, 0 } : ChannelSlot{ 0, uint32_t(-s), 0 };
}

// Moves a source channel onto a destination channel, top bit onto top bit.
ChannelSlot ConversionSlot(uint32_t srcMask, uint32_t dstMask)
{
    // A channel missing on either side gets an empty mask, and Msb is not asked for the top bit of
    // zero.
    if (srcMask == 0 || dstMask == 0)
        return ChannelSlot{ 0, 0, 0 };
    // For 565 red (0xF800) to 8888 red (0xFF0000) the top bits are 15 and 23, so the shift is left
    // 8 and the mask 0xF80000. The low three bits of the wider channel stay 0, so full red becomes
    // 0xF8, not 0xFF.
    ChannelSlot slot = ShiftSlot(Msb(dstMask) - Msb(srcMask));
    slot.mask = dstMask & ((srcMask >> slot.right) << slot.left);
    return slot;
}

// Decodes a source channel to the top of a byte.
ChannelSlot DecodeToByteSlot(uint32_t srcMask)
{
    if (srcMask == 0)
        return ChannelSlot{ 0, 0, 0 };
    ChannelSlot slot = ShiftSlot(7 - Msb(srcMask));
    // Unlike FilterSlot's, this mask lies in the decoded byte. A green of 0x07E0 shifts right by 3
    // and keeps 0xFC.
    slot.mask = ((srcMask >> slot.right) << slot.left) & 0xFF;
    return slot;
}

// Encodes an 8-bit value into a destination channel.
ChannelSlot EncodeFromByteSlot(uint32_t dstMask)
{
    if (dstMask == 0)
        return ChannelSlot{ 0, 0, 0 };
    ChannelSlot slot = ShiftSlot(Msb(dstMask) - 7);
    // A four-bit channel 0x0F takes right 4 and mask 0x0F, so the byte's top nibble survives.
    slot.mask = dstMask & ((0xFFu >> slot.right) << slot.left);
    return slot;
}

// Decodes the eight bits ending at a channel's top bit; an absent channel decodes to 0.
ChannelSlot FilterSlot(uint32_t mask)
{
    // A right shift of 32 clears any 32-bit pixel, but only in 64-bit arithmetic, which is why
    // GenericFilter widens the pixel before shifting.
    if (mask == 0)
        return ChannelSlot{ 0, 32, 0 };
    ChannelSlot slot = ShiftSlot(7 - Msb(mask));
    // The mask stays at the channel's place in the pixel, because the same slot later encodes the
    // filtered value back. Of a channel wider than eight bits, only the top eight are kept.
    slot.mask = mask & ((0xFFu >> slot.left) << slot.right);
    return slot;
}

// The meaning of the R, G and B slots depends on the destination: bytes for the grey table when it
// is single-channel, otherwise direct moves into place. The kernel mode chosen in
// SetupGenericKernel must agree with this.
void PrepareConversionSlots(PixelConverter& c)
{
    const PixelFormatDesc& src = c.srcFormat;
    const PixelFormatDesc& dst = c.dstFormat;
    // A luminance source feeds red, green and blue alike.
    uint32_t srcRed = src.IsSingleChannel() ? src.blueMask : src.redMask;
    // A single-channel layout holds its luminance in blueMask, so blue itself needs no such
    // choice.
    uint32_t srcGreen = src.IsSingleChannel() ? src.blueMask : src.greenMask;
    if (dst.IsSingleChannel())
    {
        c.slots[kSlotR] = DecodeToByteSlot(srcRed);
        c.slots[kSlotG] = DecodeToByteSlot(srcGreen);
        c.slots[kSlotB] = DecodeToByteSlot(src.blueMask);
        c.slots[kSlotL] = EncodeFromByteSlot(dst.blueMask);
    }
    else
    {
        c.slots[kSlotR] = ConversionSlot(srcRed, dst.redMask);
        c.slots[kSlotG] = ConversionSlot(srcGreen, dst.greenMask);
        c.slots[kSlotB] = ConversionSlot(src.blueMask, dst.blueMask);
        c.slots[kSlotL] = ChannelSlot{ 0, 0, 0 };
    }
    c.slots[kSlotA] = ConversionSlot(src.alphaMask, dst.alphaMask);
    // A destination alpha with no source alpha is fully opaque.
    c.fill = src.alphaMask == 0 ? dst.alphaMask : 0;
}

// Only the source format is read, since filtering decodes and encodes with the same slots and so
// writes pixels in the source's layout.
void PrepareFilterSlots(PixelConverter& c)
{
    const PixelFormatDesc& f = c.srcFormat;
    const ChannelSlot absent{ 0, 32, 0 };
    bool single = f.IsSingleChannel();
    c.slots[kSlotR] = single ? absent : FilterSlot(f.redMask);
    c.slots[kSlotG] = single ? absent : FilterSlot(f.greenMask);
    c.slots[kSlotB] = single ? absent : FilterSlot(f.blueMask);
    c.slots[kSlotL] = single ? FilterSlot(f.blueMask) : absent;
    c.slots[kSlotA] = FilterSlot(f.alphaMask);
    c.fill = 0;
}

template<int Bytes> void NearestCopy(const PixelConverter&, const BlitRow& row)
{
    uint32_t x = row.x;
    // Positions are 16.16 fixed point: from x = 0, a step of 0x8000 reads columns 0, 0, 1, 1 and
    // doubles the width.
    for (int i = 0; i < row.count; ++i, x += row.step)
        memcpy(row.dst + i * Bytes, row.src + (x >> 16) * Bytes, Bytes);
}

// What a conversion writes: the colour channels moved over, grey from them (single-channel
// destinations), or alpha alone (a single-channel destination without luminance, where the grey
// value would be masked away).
enum ConvertMode
{
    kConvertColour,
    kConvertGrey,
    kConvertAlphaOnly
};

template<int SrcBytes, int DstBytes, int Mode, bool Scaled>
void GenericConvert(const PixelConverter& c, const BlitRow& row)
{
    // Local copies spare the loop from reloading the slots after each write, as row.dst is a byte
    // pointer that might alias the converter.
    const ChannelSlot r = c.slots[kSlotR], g = c.slots[kSlotG], b = c.slots[kSlotB];
    const ChannelSlot a = c.slots[kSlotA], l = c.slots[kSlotL];
    const uint32_t fill = c.fill;
    const uint8_t (*weights)[4] = GreyWeights();
    uint32_t x = row.x;
    for (int i = 0; i < row.count; ++i)
    {
        // The unscaled form ignores row.x and row.step, so row.src must already point at the first
        // pixel to convert.
        uint32_t column = Scaled ? (x >> 16) : uint32_t(i);
        uint32_t p = Read<SrcBytes>(row.src + column * SrcBytes);
        uint32_t out;
        if constexpr (Mode == kConvertGrey)
        {
            // The decoded channels index the weight table, so they must stay within 0-255;
            // DecodeToByteSlot's masks see to that. Column 2 weighs red, 1 green and 0 blue.
            uint32_t grey = weights[ApplySlot(p, r)][2] + weights[ApplySlot(p, g)][1] + weights[ApplySlot(p, b)][0];
            out = ApplySlot(grey, l) | ApplySlot(p, a) | fill;
        }
        else if constexpr (Mode == kConvertAlphaOnly)
            out = ApplySlot(p, a) | fill;
        else
            out = fill | ApplySlot(p, r) | ApplySlot(p, g) | ApplySlot(p, b) | ApplySlot(p, a);
        Write<DstBytes>(row.dst + i * DstBytes, out);
        if constexpr (Scaled)
            x += row.step;
    }
}

// Two-stage bilinear interpolation with 16 fraction bits on 8-bit working values.
inline uint32_t Lerp16(uint32_t a, uint32_t b, uint32_t f) { return (a * (0x10000 - f) + b * f) >> 16; }

template<int Bytes, bool Single> void GenericFilter(const PixelConverter& c, const BlitRow& row)
{
    // Luminance and alpha for the single-channel layout, else the four colour channels.
    constexpr int kSlotCountUsed = Single ? 2 : 4;
    // With Single, only the first two entries (luminance, alpha) are used, and the loop below
    // stops after them.
    const ChannelSlot slots[4] = { c.slots[Single ? kSlotL : kSlotR], c.slots[Single ? kSlotA : kSlotG],
                                   c.slots[kSlotB], c.slots[kSlotA] };
    const uint32_t fy = row.fraction & 0xFFFF;
    uint32_t x = row.x;
    for (int i = 0; i < row.count; ++i, x += row.step)
    {
        int column = int(x >> 16);
        // At the last column the pixel is blended with itself, which leaves its value unchanged
        // and avoids reading past the row.
        int next = column < row.lastColumn ? column + 1 : column;
        uint32_t fx = x & 0xFFFF;
        uint32_t p00 = Read<Bytes>(row.src + column * Bytes), p01 = Read<Bytes>(row.src + next * Bytes);
        uint32_t p10 = Read<Bytes>(row.src2 + column * Bytes), p11 = Read<Bytes>(row.src2 + next * Bytes);
        uint32_t out = 0;
        for (int k = 0; k < kSlotCountUsed; ++k)
        {
            const ChannelSlot& s = slots[k];
            // The slot's mask is not applied here, so a narrow channel can carry its lower
            // neighbour's bits: 565 red brings the top three green bits along beneath its own
            // five.
            auto work = [&s](uint32_t p) { return uint32_t((uint64_t(p) >> s.right) << s.left) & 0xFF; };
            // Each stage rounds down: 10 and 11 at fx = 0x8000 give 10. The weighted sum is at
            // most 255 * 0x10000, so it fits in 32 bits.
            uint32_t top = Lerp16(work(p00), work(p01), fx);
            uint32_t bottom = Lerp16(work(p10), work(p11), fx);
            out |= EncodeSlot(Lerp16(top, bottom, fy), s);
        }
        Write<Bytes>(row.dst + i * Bytes, out);
    }
}

template<int Mode, bool Scaled, int SrcBytes> struct GenericConvertRow
{
    static constexpr BlitKernel kernels[4] = {
        GenericConvert<SrcBytes, 1, Mode, Scaled>, GenericConvert<SrcBytes, 2, Mode, Scaled>,
        GenericConvert<SrcBytes, 3, Mode, Scaled>, GenericConvert<SrcBytes, 4, Mode, Scaled>
    };
};

// Sizes index the tables less one and are not checked here, so both must be 1 to 4;
// SetupGenericKernel tests them first.
template<int Mode, bool Scaled> BlitKernel GenericConvertKernel(int srcBytes, int dstBytes)
{
    static constexpr const BlitKernel* rows[4] = {
        GenericConvertRow<Mode, Scaled, 1>::kernels, GenericConvertRow<Mode, Scaled, 2>::kernels,
        GenericConvertRow<Mode, Scaled, 3>::kernels, GenericConvertRow<Mode, Scaled, 4>::kernels
    };
    return rows[srcBytes - 1][dstBytes - 1];
}

// Turns the run-time scaled flag into a template argument, so the pixel loop does not have to test
// it.
template<int Mode> BlitKernel GenericConvertKernel(bool scaled, int srcBytes, int dstBytes)
{
    return scaled ? GenericConvertKernel<Mode, true>(srcBytes, dstBytes) : GenericConvertKernel<Mode, false>(srcBytes, dstBytes);
}

bool IsKernelPixelSize(int bytes) { return bytes >= 1 && bytes <= 4; }
}

BlitKernel NearestCopyKernel(int bytesPerPixel)
{
    static constexpr BlitKernel kernels[4] = { NearestCopy<1>, NearestCopy<2>, NearestCopy<3>, NearestCopy<4> };
    return IsKernelPixelSize(bytesPerPixel) ? kernels[bytesPerPixel - 1] : nullptr;
}

// Besides choosing a kernel, this fills the slots and fill of c, and the kernel must then be run
// with that converter. Unsupported pixel sizes or operations return null before c is changed.
BlitKernel SetupGenericKernel(PixelConverter& c)
{
    int srcBytes = c.srcFormat.BytesPerPixel();
    int dstBytes = c.dstFormat.BytesPerPixel();
    if (!IsKernelPixelSize(srcBytes) || !IsKernelPixelSize(dstBytes))
        return nullptr;
    // Filtering is accepted only as exactly scale plus filter, with no conversion.
    if (c.op == (kOpScale | kOpFilter))
    {
        PrepareFilterSlots(c);
        static constexpr BlitKernel rgba[4] = { GenericFilter<1, false>, GenericFilter<2, false>,
                                                GenericFilter<3, false>, GenericFilter<4, false> };
        static constexpr BlitKernel single[4] = { GenericFilter<1, true>, GenericFilter<2, true>,
                                                  GenericFilter<3, true>, GenericFilter<4, true> };
        return (c.srcFormat.IsSingleChannel() ? single : rgba)[srcBytes - 1];
    }
    // Scaling is optional here, but whatever else is set must be conversion alone.
    if ((c.op & ~kOpScale) != kOpConvert)
        return nullptr;
    PrepareConversionSlots(c);
    bool scaled = (c.op & kOpScale) != 0;
    if (!c.dstFormat.IsSingleChannel())
        return GenericConvertKernel<kConvertColour>(scaled, srcBytes, dstBytes);
    // With no luminance to write, the grey lookup is skipped and just alpha and fill are produced.
    if (c.dstFormat.blueMask == 0)
        return GenericConvertKernel<kConvertAlphaOnly>(scaled, srcBytes, dstBytes);
    return GenericConvertKernel<kConvertGrey>(scaled, srcBytes, dstBytes);
}
