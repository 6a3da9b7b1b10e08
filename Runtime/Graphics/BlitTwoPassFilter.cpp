// Filtered scaling of four-byte pixels in two passes. The one-pass kernel blends each channel
// horizontally, floor((a (256 - fx) + b fx) / 256), in both source rows and then vertically in the
// same way; the horizontal blend of a source row is the same for every destination row that reads
// it, so here each source row is blended once into a kept row, four pixels a step, and pairs of kept
// rows are blended vertically sixteen bytes a step. The bytes are the one-pass kernel's. Where the
// processor has AVX2 the same arithmetic runs twice as wide: eight pixels, thirty-two bytes a step.

#include <algorithm>
#include <cstring>
#include <vector>

#include <immintrin.h>

#include "Runtime/Graphics/BlitKernels.h"
#include "Runtime/Utilities/ProcessorFeatures.h"

namespace
{
// Eight destination columns whose pixel pairs all lie within the eight source pixels from the
// group's first one: one load and two lane permutations give the left and the right pixels. A
// column on a source pixel (fx 0) blends that pixel with itself at weights (128, 128), so every
// weight lies from 1 to 255 (see BlendBytePairs).
struct WindowGroup
{
    int32_t offset;          // byte offset of the window's first pixel
    int32_t left[8], right[8];
    // (left, right) weight bytes per channel in the lane order of the byte interleaves: columns 0,
    // 1, 4, 5, then 2, 3, 6, 7.
    uint8_t weightPairs[2][32];
};

// Per destination column: the byte offset of the source pair it blends and its eight 16-bit
// weights, (256 - fx) for the left pixel's channels and fx for the right one's. A column on the
// source's last pixel blends the pair before it with weights (0, 256), which gives that pixel.
struct ColumnTable
{
    std::vector<int32_t> offsets;
    std::vector<uint16_t> weights;
    // Per group of eight columns: its window, used when hasWindow is set (its pairs lie in it).
    std::vector<WindowGroup> windows;
    std::vector<uint8_t> hasWindow;

    // What the table was built for: a stretch repeated with the same sizes (a texture uploaded
    // again) reuses it.
    int builtCount = -1, builtLastColumn = -1;
    uint32_t builtX = 0, builtStep = 0;

    void Build(int count, uint32_t x, uint32_t step, int lastColumn)
    {
        if (count == builtCount && x == builtX && step == builtStep && lastColumn == builtLastColumn)
            return;
        builtCount = count;
        builtX = x;
        builtStep = step;
        builtLastColumn = lastColumn;
        offsets.resize(size_t(count));
        weights.resize(size_t(count) * 8);
        for (int i = 0; i < count; ++i, x += step)
        {
            int column = std::min(int(x >> 16), lastColumn);
            uint16_t fx = uint16_t((x >> 8) & 0xFF);
            if (column == lastColumn)
            {
                column = lastColumn - 1;
                fx = 256;
            }
            offsets[size_t(i)] = column * 4;
            for (int c = 0; c < 4; ++c)
            {
                weights[size_t(i) * 8 + size_t(c)] = uint16_t(256 - fx);
                weights[size_t(i) * 8 + 4 + size_t(c)] = fx;
            }
        }
        BuildWindows(count / 8, lastColumn + 1);
    }

    void BuildWindows(int groups, int sourceWidth)
    {
        static const int kLaneColumn[2][4] = { { 0, 1, 4, 5 }, { 2, 3, 6, 7 } };
        windows.resize(size_t(groups));
        hasWindow.assign(size_t(groups), 0);
        for (int g = 0; g < groups; ++g)
        {
            // The last source column (weights 0 and 256) is left to the pair path.
            const int first = offsets[size_t(g) * 8] / 4;
            if (offsets[size_t(g) * 8 + 7] / 4 + 1 - first > 7 || first + 8 > sourceWidth ||
                weights[(size_t(g) * 8 + 7) * 8 + 4] == 256)
                continue;
            WindowGroup& window = windows[size_t(g)];
            window.offset = first * 4;
            uint8_t leftWeight[8], rightWeight[8];
            for (int i = 0; i < 8; ++i)
            {
                const size_t column = size_t(g) * 8 + size_t(i);
                const int fx = weights[column * 8 + 4];
                window.left[i] = offsets[column] / 4 - first;
                window.right[i] = window.left[i] + 1;
                leftWeight[i] = uint8_t(256 - fx);
                rightWeight[i] = uint8_t(fx);
                if (fx == 0)
                {
                    window.right[i] = window.left[i];
                    leftWeight[i] = rightWeight[i] = 128;
                }
            }
            for (int half = 0; half < 2; ++half)
                for (int byte = 0; byte < 32; ++byte)
                {
                    const int column = kLaneColumn[half][byte / 8];
                    window.weightPairs[half][byte] = byte % 2 ? rightWeight[column] : leftWeight[column];
                }
            hasWindow[size_t(g)] = 1;
        }
    }

    __m128i Weights(int i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights[size_t(i) * 8])); }
};

// The blended pixels of destination columns i and i + 1 as eight 16-bit lanes.
inline __m128i BlendPair(const ColumnTable& table, const uint8_t* src, int i)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i pairs = _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + table.offsets[size_t(i)])),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + table.offsets[size_t(i) + 1])));
    const __m128i first = _mm_mullo_epi16(_mm_unpacklo_epi8(pairs, zero), table.Weights(i));
    const __m128i second = _mm_mullo_epi16(_mm_unpackhi_epi8(pairs, zero), table.Weights(i + 1));
    return _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second)), 8);
}

// Eight columns from i: the pairs of columns i, i + 2 | i + 1, i + 3 and of i + 4, i + 6 | i + 5, i + 7
// sit in the two 128-bit halves, so each half's lanes take the weights of consecutive columns;
// the packed result is put back in column order at the end.
__attribute__((target("avx2"))) inline __m256i BlendFourPairsAvx2(const ColumnTable& table, const uint8_t* src, int i)
{
    auto pair = [&](int column) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src + table.offsets[size_t(column)]));
    };
    const __m256i zero = _mm256_setzero_si256();
    const __m256i pairs = _mm256_set_m128i(_mm_unpacklo_epi64(pair(i + 1), pair(i + 3)), _mm_unpacklo_epi64(pair(i), pair(i + 2)));
    const __m256i weightsNear = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&table.weights[size_t(i) * 8]));
    const __m256i weightsFar = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&table.weights[size_t(i + 2) * 8]));
    const __m256i first = _mm256_mullo_epi16(_mm256_unpacklo_epi8(pairs, zero), weightsNear);
    const __m256i second = _mm256_mullo_epi16(_mm256_unpackhi_epi8(pairs, zero), weightsFar);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_unpacklo_epi64(first, second), _mm256_unpackhi_epi64(first, second)), 8);
}

// The eight blended pixels of a window group; the unpacks and the pack keep the column order.
__attribute__((target("avx2"))) inline __m256i Load256(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

// Two pixel bytes a and b with weights wa + wb = 256, both from 1 to 255, in one multiply-add of
// byte pairs: with a and b moved to signed bytes (minus 128), wa (a - 128) + wb (b - 128) is the
// sum wa a + wb b minus 32768, so its arithmetic shift by 8 is the blended byte minus 128, which
// the signed pack and the flip of the top bit bring back. `pairs` interleaves a and b bytes,
// `weights` the matching (wa, wb) bytes.
__attribute__((target("avx2"))) inline __m256i BlendBytePairs(__m256i pairsLow, __m256i pairsHigh, __m256i weightsLow,
                                                                  __m256i weightsHigh)
{
    const __m256i low = _mm256_srai_epi16(_mm256_maddubs_epi16(weightsLow, pairsLow), 8);
    const __m256i high = _mm256_srai_epi16(_mm256_maddubs_epi16(weightsHigh, pairsHigh), 8);
    return _mm256_xor_si256(_mm256_packs_epi16(low, high), _mm256_set1_epi8(char(0x80)));
}

__attribute__((target("avx2"))) inline __m256i ToSignedBytes(__m256i v)
{
    return _mm256_xor_si256(v, _mm256_set1_epi8(char(0x80)));
}

__attribute__((target("avx2"))) inline __m256i BlendWindowAvx2(const WindowGroup& window, const uint8_t* src)
{
    const __m256i pixels = ToSignedBytes(Load256(src + window.offset));
    const __m256i left = _mm256_permutevar8x32_epi32(pixels, Load256(window.left));
    const __m256i right = _mm256_permutevar8x32_epi32(pixels, Load256(window.right));
    return BlendBytePairs(_mm256_unpacklo_epi8(left, right), _mm256_unpackhi_epi8(left, right),
                          Load256(window.weightPairs[0]), Load256(window.weightPairs[1]));
}

__attribute__((target("avx2"))) int BlendRowHorizontallyAvx2(const ColumnTable& table, const uint8_t* src, int count, uint8_t* out)
{
    const __m256i columnOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    // Local copies: the byte stores below could otherwise alias the tables' own pointers.
    const uint8_t* hasWindow = table.hasWindow.data();
    const WindowGroup* window = table.windows.data();
    int i = 0;
    for (; i + 8 <= count; i += 8, ++hasWindow, ++window)
    {
        if (*hasWindow)
        {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 4), BlendWindowAvx2(*window, src));
            continue;
        }
        const __m256i packed = _mm256_packus_epi16(BlendFourPairsAvx2(table, src, i), BlendFourPairsAvx2(table, src, i + 4));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * 4), _mm256_permutevar8x32_epi32(packed, columnOrder));
    }
    return i;
}

// fy from 1 to 255.
__attribute__((target("avx2"))) size_t BlendRowsVerticallyAvx2(const uint8_t* top, const uint8_t* bottom, uint32_t fy, size_t bytes,
                                                               uint8_t* out)
{
    const __m256i weights = _mm256_set1_epi16(short((fy << 8) | (256 - fy)));
    size_t i = 0;
    for (; i + 32 <= bytes; i += 32)
    {
        const __m256i t = ToSignedBytes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + i)));
        const __m256i b = ToSignedBytes(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            BlendBytePairs(_mm256_unpacklo_epi8(t, b), _mm256_unpackhi_epi8(t, b), weights, weights));
    }
    return i;
}

const bool kHasAvx2 = ProcessorHasAvx2();

void BlendRowHorizontally(const ColumnTable& table, const uint8_t* src, int count, uint8_t* out)
{
    int i = kHasAvx2 ? BlendRowHorizontallyAvx2(table, src, count, out) : 0;
    for (; i + 4 <= count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 4),
                         _mm_packus_epi16(BlendPair(table, src, i), BlendPair(table, src, i + 2)));
    for (; i < count; ++i)
    {
        const uint8_t* p = src + table.offsets[size_t(i)];
        const uint32_t fx = table.weights[size_t(i) * 8 + 4];
        for (int c = 0; c < 4; ++c)
            out[i * 4 + c] = uint8_t((p[c] * (256 - fx) + p[4 + c] * fx) >> 8);
    }
}

void BlendRowsVertically(const uint8_t* top, const uint8_t* bottom, uint32_t fy, size_t bytes, uint8_t* out)
{
    if (fy == 0)
    {
        std::memcpy(out, top, bytes);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i topWeight = _mm_set1_epi16(short(256 - fy));
    const __m128i bottomWeight = _mm_set1_epi16(short(fy));
    size_t i = kHasAvx2 ? BlendRowsVerticallyAvx2(top, bottom, fy, bytes, out) : 0;
    for (; i + 16 <= bytes; i += 16)
    {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i));
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), topWeight),
                                                         _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), bottomWeight)), 8);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), topWeight),
                                                          _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), bottomWeight)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
    for (; i < bytes; ++i)
        out[i] = uint8_t((top[i] * (256 - fy) + bottom[i] * fy) >> 8);
}

// The column table and two horizontally blended source rows, kept per thread between blits.
struct TwoPassScratch
{
    ColumnTable columns;
    std::vector<uint8_t> rows[2];
    int rowIndex[2];

    // The blended row of source row r, blended now unless kept; `keep` is a row index not to evict.
    const uint8_t* Row(const BlitterImage& src, int r, int keep, int count)
    {
        for (int k = 0; k < 2; ++k)
        {
            if (rowIndex[k] == r)
                return rows[k].data();
        }
        const int k = rowIndex[0] == keep ? 1 : 0;
        BlendRowHorizontally(columns, src.pixels + size_t(r) * size_t(src.pitch), count, rows[k].data());
        rowIndex[k] = r;
        return rows[k].data();
    }
};
}

void FilterScaleFourBytesTwoPass(const BlitterImage& dst, const BlitterImage& src, uint32_t x, uint32_t xStep,
                                 uint32_t y, uint32_t yStep)
{
    static thread_local TwoPassScratch scratch;
    scratch.columns.Build(dst.width, x, xStep, src.width - 1);
    const size_t rowBytes = size_t(dst.width) * 4;
    for (std::vector<uint8_t>& row : scratch.rows)
        row.resize(rowBytes);
    scratch.rowIndex[0] = scratch.rowIndex[1] = -1;

    uint8_t* out = dst.pixels;
    for (int i = 0; i < dst.height; ++i, y += yStep, out += dst.pitch)
    {
        const int r = int(y >> 16);
        const uint32_t fy = (y & 0xFFFF) >> 8;
        const uint8_t* top = scratch.Row(src, r, r + 1, dst.width);
        if (fy == 0 || r + 1 >= src.height)
        {
            BlendRowsVertically(top, top, 0, rowBytes, out);
            continue;
        }
        const uint8_t* bottom = scratch.Row(src, r + 1, r, dst.width);
        BlendRowsVertically(top, bottom, fy, rowBytes, out);
    }
}
