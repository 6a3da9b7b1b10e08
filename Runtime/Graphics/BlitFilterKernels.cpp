// Filtered scaling of five standard formats. The channels of a pixel are spread apart in a 32-bit
// word with enough spare bits between them that one multiply interpolates all of them at once.

#include <cstdint>

#include <emmintrin.h>

#include "Runtime/Graphics/BlitKernels.h"

using BlitPixels::Read;
using BlitPixels::Write;

namespace
{
// floor((a * (F - f) + b * f) / F) in every field of Spread at once, F = 2^Bits.
template<int Bits, uint32_t Spread> inline uint32_t LerpFields(uint32_t a, uint32_t b, uint32_t f)
{
    return ((a * ((1u << Bits) - f) + b * f) >> Bits) & Spread;
}

struct Filter565
{
    static constexpr int kBytes = 2, kBits = 5;
    static constexpr uint32_t kSpread = 0x07E0F81F; // green 21-26, red 11-15, blue 0-4
    static uint32_t Spread(uint32_t p) { return (p | p << 16) & kSpread; }
    static uint32_t Pack(uint32_t v, uint32_t) { return (v & 0xF81F) | ((v >> 16) & 0x07E0); }
};

struct Filter1555
{
    static constexpr int kBytes = 2, kBits = 5;
    static constexpr uint32_t kSpread = 0x03E07C1F; // green 21-25, red 10-14, blue 0-4
    static uint32_t Spread(uint32_t p) { return (p | p << 16) & kSpread; }
    // Alpha is not interpolated: it comes from the nearest pixel of the first row.
    static uint32_t Pack(uint32_t v, uint32_t p00) { return (v & 0x7C1F) | ((v >> 16) & 0x03E0) | (p00 & 0x8000); }
};

struct Filter4444
{
    static constexpr int kBytes = 2, kBits = 4;
    static constexpr uint32_t kSpread = 0x0F0F0F0F; // one nibble per byte
    static uint32_t Spread(uint32_t p) { return (p & 0x0F0F) | ((p & 0xF0F0) << 12); }
    static uint32_t Pack(uint32_t v, uint32_t) { return (v & 0x0F0F) | ((v >> 12) & 0xF0F0); }
};


template<class F> void DirectFilter(const PixelConverter&, const BlitRow& row)
{
    constexpr int B = F::kBytes;
    constexpr int kBits = F::kBits;
    const uint32_t fy = (row.fraction & 0xFFFF) >> (16 - kBits);
    uint32_t x = row.x;
    for (int i = 0; i < row.count; ++i, x += row.step)
    {
        int column = int(x >> 16);
        int next = column < row.lastColumn ? column + 1 : column;
        uint32_t fx = (x >> (16 - kBits)) & ((1u << kBits) - 1);
        uint32_t p00 = Read<B>(row.src + column * B);
        uint32_t top = LerpFields<kBits, F::kSpread>(F::Spread(p00), F::Spread(Read<B>(row.src + next * B)), fx);
        uint32_t bottom = LerpFields<kBits, F::kSpread>(F::Spread(Read<B>(row.src2 + column * B)),
                                                        F::Spread(Read<B>(row.src2 + next * B)), fx);
        Write<B>(row.dst + i * B, F::Pack(LerpFields<kBits, F::kSpread>(top, bottom, fy), p00));
    }
}

// Three or four byte channels spread to the four 16-bit lanes of a 64-bit word, so one multiply
// interpolates every channel of a pixel (each lane's sum stays below 2^16).
constexpr uint64_t kByteLanes = 0x00FF00FF00FF00FFull;

inline uint64_t SpreadBytes(uint32_t p)
{
    uint64_t v = p;
    v = (v | v << 16) & 0x0000FFFF0000FFFFull;
    return (v | v << 8) & kByteLanes;
}

inline uint32_t PackBytes(uint64_t v)
{
    v = (v | v >> 8) & 0x0000FFFF0000FFFFull;
    return uint32_t(v | v >> 16);
}

inline uint64_t LerpByteLanes(uint64_t a, uint64_t b, uint64_t f) { return ((a * (256 - f) + b * f) >> 8) & kByteLanes; }

template<int Bytes> inline uint32_t FilterPixelByteLanes(const BlitRow& row, uint32_t x, uint64_t fy)
{
    int column = int(x >> 16);
    int next = column < row.lastColumn ? column + 1 : column;
    uint64_t fx = (x >> 8) & 0xFF;
    uint64_t top = LerpByteLanes(SpreadBytes(Read<Bytes>(row.src + column * Bytes)), SpreadBytes(Read<Bytes>(row.src + next * Bytes)), fx);
    uint64_t bottom = LerpByteLanes(SpreadBytes(Read<Bytes>(row.src2 + column * Bytes)), SpreadBytes(Read<Bytes>(row.src2 + next * Bytes)), fx);
    return PackBytes(LerpByteLanes(top, bottom, fy));
}

template<int Bytes> void DirectFilterByteLanes(const PixelConverter&, const BlitRow& row)
{
    const uint64_t fy = (row.fraction & 0xFFFF) >> 8;
    uint32_t x = row.x;
    for (int i = 0; i < row.count; ++i, x += row.step)
        Write<Bytes>(row.dst + i * Bytes, FilterPixelByteLanes<Bytes>(row, x, fy));
}

// Four-byte pixels with SSE2: a pixel and its right neighbour are one 8-byte load, widened to
// eight 16-bit lanes and weighted by (256 - f, f) in one multiply; the halves' sum shifted by 8 is
// the lane formula above, so the bytes are the same. A pixel at the last column has no right
// neighbour to load with it and takes the lane path.
void DirectFilter4Bytes(const PixelConverter&, const BlitRow& row)
{
    const uint32_t fy = (row.fraction & 0xFFFF) >> 8;
    const __m128i zero = _mm_setzero_si128();
    const __m128i verticalWeights = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fy)), _mm_set1_epi16(short(fy)));
    uint32_t x = row.x;
    for (int i = 0; i < row.count; ++i, x += row.step)
    {
        const int column = int(x >> 16);
        if (column >= row.lastColumn)
        {
            Write<4>(row.dst + i * 4, FilterPixelByteLanes<4>(row, x, fy));
            continue;
        }
        const short fx = short((x >> 8) & 0xFF);
        const __m128i weights = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fx)), _mm_set1_epi16(fx));
        const __m128i top = _mm_mullo_epi16(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row.src + column * 4)), zero), weights);
        const __m128i bottom = _mm_mullo_epi16(
            _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row.src2 + column * 4)), zero), weights);
        // Lanes 0-3: top's channels, 4-7: bottom's, each floor((a (256 - f) + b f) / 256).
        const __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)), 8);
        const __m128i blended = _mm_mullo_epi16(rows, verticalWeights);
        const __m128i pixel = _mm_srli_epi16(_mm_add_epi16(blended, _mm_srli_si128(blended, 8)), 8);
        const uint32_t value = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel)));
        Write<4>(row.dst + i * 4, value);
    }
}
}

BlitKernel DirectFilterKernel(int formatIndex)
{
    switch (formatIndex)
    {
        case kStdRGB565: return DirectFilter<Filter565>;
        case kStdRGB888: return DirectFilterByteLanes<3>;
        case kStdARGB1555: return DirectFilter<Filter1555>;
        case kStdARGB4444: return DirectFilter<Filter4444>;
        case kStdARGB8888: return DirectFilter4Bytes;
        default: return nullptr;
    }
}
