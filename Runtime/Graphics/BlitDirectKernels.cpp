// Conversions between pairs of standard formats with fixed shifts and masks. Each channel keeps its
// top bits (as the generic kernels do), except for the alpha rules of a few pairs noted below.

#include <array>
#include <cstdint>
#include <utility>

#include "Runtime/Graphics/BlitKernels.h"

using BlitPixels::Msb;
using BlitPixels::Read;
using BlitPixels::Write;

namespace
{
struct StdLayout
{
    int bytes;
    uint32_t red, green, blue, alpha;
};

// By StdFormatIndex; kStdL8 and the unused entry 1 have no direct kernels.
constexpr StdLayout kLayouts[kStdFormatCount] = {
    { 1, 0, 0, 0xFF, 0 },
    { 0, 0, 0, 0, 0 },
    { 1, 0xE0, 0x1C, 0x03, 0 },
    { 2, 0xF800, 0x07E0, 0x001F, 0 },
    { 3, 0xFF0000, 0x00FF00, 0x0000FF, 0 },
    { 2, 0x7C00, 0x03E0, 0x001F, 0x8000 },
    { 2, 0x0F00, 0x00F0, 0x000F, 0xF000 },
    { 4, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000 },
};

// One channel moved top bit onto top bit. Lanes is 1, or 0x10001 to convert two 16-bit pixels
// held in one 32-bit word (no bit can cross into the other lane's mask).
template<uint32_t SrcMask, uint32_t DstMask, uint32_t Lanes> inline uint32_t MoveChannel(uint32_t p)
{
    if constexpr (SrcMask == 0 || DstMask == 0)
        return 0;
    else
    {
        constexpr int s = Msb(DstMask) - Msb(SrcMask);
        if constexpr (s >= 0)
            return (p << s) & ((DstMask & (SrcMask << s)) * Lanes);
        else
            return (p >> -s) & ((DstMask & (SrcMask >> -s)) * Lanes);
    }
}

template<int S, int D, bool Scaled, uint32_t Lanes> inline uint32_t ConvertPixel(uint32_t p)
{
    constexpr StdLayout s = kLayouts[S];
    constexpr StdLayout d = kLayouts[D];
    uint32_t alpha;
    if constexpr (S == kStdARGB1555 && D == kStdARGB4444)
        alpha = ((p >> 15) & Lanes) * 0xF000; // the alpha bit widens to 15 or 0
    else if constexpr (S == kStdARGB1555 && D == kStdARGB8888)
        alpha = ((p >> 15) & 1) * 0xFF000000u;
    else if constexpr (S == kStdARGB4444 && D == kStdARGB8888)
        alpha = ((p >> 12) & 0xF) * 0x11000000u;
    else if constexpr (S == kStdARGB8888 && Scaled && (D == kStdARGB1555 || D == kStdARGB4444))
        alpha = d.alpha; // the point-sampled narrowing writes opaque alpha
    else
        alpha = MoveChannel<s.alpha, d.alpha, Lanes>(p);
    constexpr uint32_t fill = (s.alpha == 0 ? d.alpha : 0) * Lanes;
    return fill | alpha | MoveChannel<s.red, d.red, Lanes>(p) | MoveChannel<s.green, d.green, Lanes>(p) |
           MoveChannel<s.blue, d.blue, Lanes>(p);
}

// The plain loop over whole pixels; rows of one blit never overlap, which lets it vectorise.
template<int S, int D> void ConvertPixels(uint8_t* __restrict dst, const uint8_t* __restrict src, int count)
{
    constexpr int SB = kLayouts[S].bytes;
    constexpr int DB = kLayouts[D].bytes;
    for (int i = 0; i < count; ++i)
        Write<DB>(dst + i * DB, ConvertPixel<S, D, false, 1>(Read<SB>(src + i * SB)));
}

template<int S, int D, bool Scaled> void DirectConvert(const PixelConverter&, const BlitRow& row)
{
    constexpr int SB = kLayouts[S].bytes;
    constexpr int DB = kLayouts[D].bytes;
    const uint8_t* src = row.src;
    uint8_t* dst = row.dst;
    int count = row.count;
    if constexpr (Scaled)
    {
        uint32_t x = row.x;
        for (int i = 0; i < count; ++i, x += row.step)
            Write<DB>(dst + i * DB, ConvertPixel<S, D, true, 1>(Read<SB>(src + (x >> 16) * SB)));
    }
    else
    {
        if constexpr (SB == 2 && DB == 2)
        {
            // Two pixels per 32-bit load and store when both rows share their alignment.
            if (((reinterpret_cast<uintptr_t>(src) ^ reinterpret_cast<uintptr_t>(dst)) & 3) == 0)
            {
                if ((reinterpret_cast<uintptr_t>(src) & 3) != 0 && count > 0)
                {
                    Write<2>(dst, ConvertPixel<S, D, false, 1>(Read<2>(src)));
                    src += 2;
                    dst += 2;
                    --count;
                }
                for (; count >= 2; count -= 2, src += 4, dst += 4)
                    Write<4>(dst, ConvertPixel<S, D, false, 0x10001>(Read<4>(src)));
            }
        }
        ConvertPixels<S, D>(dst, src, count);
    }
}

template<bool Scaled, int S, int D> constexpr BlitKernel DirectEntry()
{
    if constexpr (S < kStdRGB332 || D < kStdRGB332 || S == D)
        return nullptr;
    else
        return DirectConvert<S, D, Scaled>;
}

template<bool Scaled, int S, size_t... D>
constexpr std::array<BlitKernel, kStdFormatCount> DirectRow(std::index_sequence<D...>)
{
    return { DirectEntry<Scaled, S, int(D)>()... };
}

template<bool Scaled, size_t... S>
constexpr std::array<std::array<BlitKernel, kStdFormatCount>, kStdFormatCount> DirectTable(std::index_sequence<S...>)
{
    return { DirectRow<Scaled, int(S)>(std::make_index_sequence<kStdFormatCount>())... };
}

constexpr auto kPlainKernels = DirectTable<false>(std::make_index_sequence<kStdFormatCount>());
constexpr auto kScaledKernels = DirectTable<true>(std::make_index_sequence<kStdFormatCount>());
}

BlitKernel DirectConversionKernel(int op, int srcIndex, int dstIndex)
{
    if (srcIndex < 0 || srcIndex >= kStdFormatCount || dstIndex < 0 || dstIndex >= kStdFormatCount)
        return nullptr;
    if (op == kOpConvert)
        return kPlainKernels[srcIndex][dstIndex];
    if (op == (kOpConvert | kOpScale))
        return kScaledKernels[srcIndex][dstIndex];
    return nullptr;
}
