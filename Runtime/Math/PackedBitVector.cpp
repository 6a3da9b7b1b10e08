#include "Runtime/Math/PackedBitVector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include <immintrin.h>

#include "Runtime/Utilities/ProcessorFeatures.h"

namespace
{
constexpr uint32_t MaxValue(int bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u; }

size_t ByteCount(uint64_t items, int bits) { return static_cast<size_t>((items * static_cast<uint64_t>(bits) + 7) / 8); }

bool HoldsItems(const dynamic_array<uint8_t>& data, uint32_t items, int bits)
{
    return bits <= 32 && data.size() >= ByteCount(items, bits);
}

// Appends the low `bits` bits of value at bit position `bit`, least significant first.
void WriteBits(uint8_t* data, uint64_t& bit, uint32_t value, int bits)
{
    int written = 0;
    while (written < bits)
    {
        const int shift = static_cast<int>(bit & 7);
        const int take = std::min(8 - shift, bits - written);
        const uint32_t part = (value >> written) & ((1u << take) - 1u);
        data[bit >> 3] |= static_cast<uint8_t>(part << shift);
        written += take;
        bit += static_cast<uint64_t>(take);
    }
}

// Reads items of up to 32 bits, least significant bit first, through an 8-byte little-endian
// window (an item and its bit offset span at most 39 bits); the window shrinks to the bytes left
// at the end.
class BitReader
{
public:
    BitReader(const uint8_t* data, size_t size, uint64_t bit) : m_Data(data), m_Size(size), m_Bit(bit) {}

    uint32_t Read(int bits)
    {
        const size_t byte = static_cast<size_t>(m_Bit >> 3);
        uint64_t window = 0;
        if (byte + sizeof(window) <= m_Size)
            std::memcpy(&window, m_Data + byte, sizeof(window));
        else if (byte < m_Size)
            std::memcpy(&window, m_Data + byte, m_Size - byte);
        const uint32_t value = static_cast<uint32_t>((window >> (m_Bit & 7)) & MaxValue(bits));
        m_Bit += static_cast<uint64_t>(bits);
        return value;
    }

private:
    const uint8_t* m_Data;
    size_t m_Size;
    uint64_t m_Bit;
};

// Eight items of Bits bits fill exactly Bits bytes, so inside such a block every item's byte and
// shift are constants: the per-width loops below read a block with fixed loads, shifts and one
// mask, and check the data's end once a block instead of once an item.
template<int Bits, size_t K>
uint32_t BlockItem(const uint8_t* block)
{
    constexpr size_t bit = K * Bits;
    uint64_t window;
    std::memcpy(&window, block + bit / 8, sizeof(window));
    return static_cast<uint32_t>((window >> (bit % 8)) & MaxValue(Bits));
}

template<int Bits, class Value, size_t... K>
void UnpackBlock(const uint8_t* block, Value* out, std::index_sequence<K...>)
{
    ((out[K] = static_cast<Value>(BlockItem<Bits, K>(block))), ...);
}

// The wider path of the blocks of items up to 25 bits (an item and its bit offset in one 32-bit
// word): each 128-bit half takes four items from its own 16 bytes, picked into words by a byte
// shuffle and brought down by per-word shifts.
template<int Bits>
struct WideBlockLayout
{
    static constexpr size_t kHighHalfByte = 4 * Bits / 8;
    // Bytes a block reads from its start.
    static constexpr size_t kReach = kHighHalfByte + 16;
    std::array<int8_t, 32> shuffle{};
    std::array<int32_t, 8> shifts{};
    constexpr WideBlockLayout()
    {
        for (int k = 0; k < 8; ++k)
        {
            const int half = k / 4;
            const int bit = k * Bits - 8 * int(half != 0 ? kHighHalfByte : 0);
            for (int b = 0; b < 4; ++b)
                shuffle[size_t(4 * k + b)] = static_cast<int8_t>(bit / 8 + b);
            shifts[size_t(k)] = bit % 8;
        }
    }
};

// A block's eight items as 32-bit words in one register.
template<int Bits>
struct WideBlockReader
{
    __m256i pick, shifts, mask;
    __attribute__((target("avx2"))) WideBlockReader()
    {
        static constexpr WideBlockLayout<Bits> kLayout;
        pick = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLayout.shuffle.data()));
        shifts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLayout.shifts.data()));
        mask = _mm256_set1_epi32(static_cast<int>(MaxValue(Bits)));
    }
    __attribute__((target("avx2"))) __m256i Items(const uint8_t* block) const
    {
        // Items of whole bytes widen straight from their bytes (within the block's reach).
        if constexpr (Bits == 8)
            return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(block)));
        else if constexpr (Bits == 16)
            return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block)));
        else
        {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + WideBlockLayout<Bits>::kHighHalfByte));
            const __m256i bytes = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
            return _mm256_and_si256(_mm256_srlv_epi32(_mm256_shuffle_epi8(bytes, pick), shifts), mask);
        }
    }
};

template<int Bits>
__attribute__((target("avx2"))) void UnpackWideBlocks(const uint8_t* block, uint32_t blocks, uint32_t* out)
{
    const WideBlockReader<Bits> reader;
    for (uint32_t b = 0; b < blocks; ++b, block += Bits, out += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), reader.Items(block));
}

struct FourFloatPair
{
    __m128 low, high;
};

// start + item x scale of eight items below 2^31, in doubles and rounded to float once: the same
// operations as the scalar ScaleItems lane by lane, so the same bits (no fused multiply-add, which
// would round once less).
__attribute__((target("avx2"))) inline FourFloatPair ScaleEightItemsInRegisters(__m256i items, __m256d starts, __m256d scales)
{
    const __m256d low = _mm256_cvtepi32_pd(_mm256_castsi256_si128(items));
    const __m256d high = _mm256_cvtepi32_pd(_mm256_extracti128_si256(items, 1));
    return { _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(low, scales), starts)),
             _mm256_cvtpd_ps(_mm256_add_pd(_mm256_mul_pd(high, scales), starts)) };
}

__attribute__((target("avx2"))) inline void ScaleEightItems(__m256i items, __m256d starts, __m256d scales, float* out)
{
    const FourFloatPair values = ScaleEightItemsInRegisters(items, starts, scales);
    _mm_storeu_ps(out, values.low);
    _mm_storeu_ps(out + 4, values.high);
}

// The blocks' items scaled into floats, without storing the items.
template<int Bits>
__attribute__((target("avx2"))) void UnpackScaledWideBlocks(const uint8_t* block, uint32_t blocks, double start, double scale, float* out)
{
    const WideBlockReader<Bits> reader;
    const __m256d starts = _mm256_set1_pd(start), scales = _mm256_set1_pd(scale);
    for (uint32_t b = 0; b < blocks; ++b, block += Bits, out += 8)
        ScaleEightItems(reader.Items(block), starts, scales, out);
}

const bool kWideBlocks = ProcessorHasAvx2();

// Of `blocks` blocks from a block on, those that the wider path reads within the data's
// `available` bytes from there.
template<int Bits>
uint32_t WideBlocksWithin(size_t available, uint32_t blocks)
{
    constexpr size_t kReach = WideBlockLayout<Bits>::kReach;
    if (!kWideBlocks || available < kReach)
        return 0;
    return static_cast<uint32_t>(std::min<uint64_t>(blocks, (available - kReach) / Bits + 1));
}

// Blocks from `block` on that the wider path reads within the data's `available` bytes; the
// rest are left to the baseline loop.
template<int Bits, class Value>
uint32_t UnpackBlocksWide(const uint8_t* block, size_t available, uint32_t blocks, Value* out)
{
    if constexpr (std::is_same_v<Value, uint32_t> && Bits <= 25)
    {
        const uint32_t wide = WideBlocksWithin<Bits>(available, blocks);
        UnpackWideBlocks<Bits>(block, wide, out);
        return wide;
    }
    else
        return 0;
}

// Unpacks count items of Bits bits from item `first` on: the items before the first block
// boundary and those whose block would read past the data's end take the checked reader.
template<int Bits, class Value>
void UnpackRun(const uint8_t* data, size_t size, uint64_t first, uint32_t count, Value* out)
{
    if constexpr (Bits == 0)
    {
        std::fill(out, out + count, Value(0));
        return;
    }
    const uint32_t lead = static_cast<uint32_t>(std::min<uint64_t>(count, (8 - first % 8) % 8));
    BitReader reader(data, size, first * Bits);
    uint32_t done = 0;
    for (; done < lead; ++done)
        out[done] = static_cast<Value>(reader.Read(Bits));

    // A block's last item reads its 8-byte window from byte 7 x Bits / 8 of the block.
    constexpr size_t kBlockReach = 7 * Bits / 8 + sizeof(uint64_t);
    const size_t firstByte = static_cast<size_t>((first + lead) * Bits / 8);
    const uint64_t fitting = size >= firstByte + kBlockReach ? (size - firstByte - kBlockReach) / Bits + 1 : 0;
    const uint32_t blocks = static_cast<uint32_t>(std::min<uint64_t>(fitting, (count - lead) / 8));
    const uint8_t* block = data + firstByte;
    const uint32_t wide = UnpackBlocksWide<Bits>(block, size - std::min(size, firstByte), blocks, out + done);
    block += static_cast<size_t>(wide) * Bits;
    done += 8 * wide;
    for (uint32_t b = wide; b < blocks; ++b, block += Bits, done += 8)
        UnpackBlock<Bits>(block, out + done, std::make_index_sequence<8>());

    BitReader tail(data, size, (first + done) * Bits);
    for (; done < count; ++done)
        out[done] = static_cast<Value>(tail.Read(Bits));
}

template<class Value>
using RunUnpacker = void (*)(const uint8_t*, size_t, uint64_t, uint32_t, Value*);

template<class Value, size_t... Bits>
constexpr std::array<RunUnpacker<Value>, sizeof...(Bits)> MakeRunUnpackers(std::index_sequence<Bits...>)
{
    return {{&UnpackRun<int(Bits), Value>...}};
}

// Items of 0-32 bits from item `first` on; the caller has checked that the data holds them.
template<class Value>
void UnpackItems(const dynamic_array<uint8_t>& data, int bits, uint64_t first, uint32_t count, Value* out)
{
    static constexpr std::array<RunUnpacker<Value>, 33> kUnpackers = MakeRunUnpackers<Value>(std::make_index_sequence<33>());
    kUnpackers[static_cast<size_t>(bits)](data.data(), data.size(), first, count, out);
}

// Items a float unpack converts per pass: the buffer stays in the first-level cache.
const int kBatchItems = 1024;

// start + item x scale, rounded to float; items below 2^31 convert as signed words, the same
// values in a form the vector units take directly.
template<class Word>
void ScaleItems(const uint32_t* items, uint32_t count, double start, double scale, float* values)
{
    for (uint32_t k = 0; k < count; ++k)
        values[k] = static_cast<float>(start + static_cast<double>(static_cast<Word>(items[k])) * scale);
}

// ScaleItems of items below 2^31, eight at a time; returns the items done, the caller scales the
// rest.
__attribute__((target("avx2"))) uint32_t ScaleSignedItemsWide(const uint32_t* items, uint32_t count, double start, double scale, float* values)
{
    const __m256d starts = _mm256_set1_pd(start), scales = _mm256_set1_pd(scale);
    uint32_t k = 0;
    for (; k + 8 <= count; k += 8)
        ScaleEightItems(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(items + k)), starts, scales, values + k);
    return k;
}

void ScaleSignedItems(const uint32_t* items, uint32_t count, double start, double scale, float* values)
{
    const uint32_t wide = kWideBlocks ? ScaleSignedItemsWide(items, count, start, scale, values) : 0;
    ScaleItems<int32_t>(items + wide, count - wide, start, scale, values + wide);
}

// Items of Bits bits (at most 25) from item `first` on, scaled into floats: the blocks that the wider
// path reads go from their bytes to floats in registers, the items before and after them through
// `items`. The caller has checked that the data holds them.
template<int Bits>
void UnpackScaledRun(const dynamic_array<uint8_t>& data, uint64_t first, uint32_t count, double start, double scale, float* out, uint32_t* items)
{
    const uint32_t lead = static_cast<uint32_t>(std::min<uint64_t>(count, (8 - first % 8) % 8));
    const size_t firstByte = static_cast<size_t>((first + lead) * Bits / 8);
    const uint32_t wide = WideBlocksWithin<Bits>(data.size() - std::min(data.size(), firstByte), (count - lead) / 8);
    UnpackItems(data, Bits, first, lead, items);
    ScaleSignedItems(items, lead, start, scale, out);
    UnpackScaledWideBlocks<Bits>(data.data() + firstByte, wide, start, scale, out + lead);
    const uint32_t done = lead + 8 * wide;
    UnpackItems(data, Bits, first + done, count - done, items);
    ScaleSignedItems(items, count - done, start, scale, out + done);
}

constexpr int kWidestScaledBits = 25;
using ScaledRunUnpacker = void (*)(const dynamic_array<uint8_t>&, uint64_t, uint32_t, double, double, float*, uint32_t*);

template<size_t... Bits>
constexpr std::array<ScaledRunUnpacker, sizeof...(Bits)> MakeScaledRunUnpackers(std::index_sequence<Bits...>)
{
    return {{&UnpackScaledRun<int(Bits) + 1>...}};
}

// Chunks of two or three floats `stride` bytes apart, straight from the wider path's registers
// (no pass through a buffer): a group is the blocks whose items fill whole chunks, one block of
// four pairs or three blocks of eight triples.
template<int Values>
struct ChunkGroup;

template<>
struct ChunkGroup<2>
{
    static constexpr uint32_t kBlocks = 1, kChunks = 4;
    template<int Bits, bool Padded>
    __attribute__((target("avx2"))) static void Store(const WideBlockReader<Bits>& reader, const uint8_t* block, __m256d starts,
                                                      __m256d scales, uint8_t* out, int stride)
    {
        const FourFloatPair v = ScaleEightItemsInRegisters(reader.Items(block), starts, scales);
        _mm_storel_pi(reinterpret_cast<__m64*>(out), v.low);
        _mm_storeh_pi(reinterpret_cast<__m64*>(out + stride), v.low);
        _mm_storel_pi(reinterpret_cast<__m64*>(out + 2 * stride), v.high);
        _mm_storeh_pi(reinterpret_cast<__m64*>(out + 3 * stride), v.high);
    }
};

template<>
struct ChunkGroup<3>
{
    static constexpr uint32_t kBlocks = 3, kChunks = 8;
    // The first three floats of `values` as one 8-byte and one 4-byte store; padded, all four in
    // one store (the fourth lands on a float the caller writes afterwards).
    template<bool Padded>
    __attribute__((target("avx2"))) static void StoreTriple(uint8_t* out, __m128 values)
    {
        if constexpr (Padded)
            _mm_storeu_ps(reinterpret_cast<float*>(out), values);
        else
        {
            _mm_storel_pi(reinterpret_cast<__m64*>(out), values);
            _mm_store_ss(reinterpret_cast<float*>(out) + 2, _mm_movehl_ps(values, values));
        }
    }
    // Floats from float `Skip` of `low` on, continued in `high`.
    template<int Skip>
    __attribute__((target("avx2"))) static __m128 From(__m128 low, __m128 high)
    {
        return _mm_castsi128_ps(_mm_alignr_epi8(_mm_castps_si128(high), _mm_castps_si128(low), 4 * Skip));
    }
    template<int Bits, bool Padded>
    __attribute__((target("avx2"))) static void Store(const WideBlockReader<Bits>& reader, const uint8_t* block, __m256d starts,
                                                      __m256d scales, uint8_t* out, int stride)
    {
        const FourFloatPair a = ScaleEightItemsInRegisters(reader.Items(block), starts, scales);
        const FourFloatPair b = ScaleEightItemsInRegisters(reader.Items(block + Bits), starts, scales);
        const FourFloatPair c = ScaleEightItemsInRegisters(reader.Items(block + 2 * Bits), starts, scales);
        StoreTriple<Padded>(out, a.low);
        StoreTriple<Padded>(out + stride, From<3>(a.low, a.high));
        StoreTriple<Padded>(out + 2 * stride, From<2>(a.high, b.low));
        StoreTriple<Padded>(out + 3 * stride, From<1>(b.low, b.low));
        StoreTriple<Padded>(out + 4 * stride, b.high);
        StoreTriple<Padded>(out + 5 * stride, From<3>(b.high, c.low));
        StoreTriple<Padded>(out + 6 * stride, From<2>(c.low, c.high));
        StoreTriple<Padded>(out + 7 * stride, From<1>(c.high, c.high));
    }
};

// Of `chunks` chunks of Values floats from item `first` on, stored `stride` bytes apart, the groups
// that start on a block boundary after the first chunks and that the wider path reads within the
// data; returns the chunks done, `lead` the chunks before them (0 when none are done; the caller
// unpacks both ends).
template<int Bits, int Values, bool Padded>
__attribute__((target("avx2"))) uint32_t UnpackChunkGroups(const dynamic_array<uint8_t>& data, uint64_t first, uint32_t chunks,
                                                           double start, double scale, uint8_t* out, int stride, uint32_t& lead)
{
    using Group = ChunkGroup<Values>;
    lead = 0;
    while (lead < chunks && (first + uint64_t(lead) * Values) % 8 != 0 && lead < 8)
        ++lead;
    if (lead >= chunks || (first + uint64_t(lead) * Values) % 8 != 0)
    {
        lead = 0;
        return 0;
    }
    const size_t firstByte = static_cast<size_t>((first + uint64_t(lead) * Values) * Bits / 8);
    const uint32_t blocks = WideBlocksWithin<Bits>(data.size() - std::min(data.size(), firstByte),
                                                    (chunks - lead) / Group::kChunks * Group::kBlocks);
    const uint32_t groups = blocks / Group::kBlocks;
    if (groups == 0)
        lead = 0;
    const WideBlockReader<Bits> reader;
    const __m256d starts = _mm256_set1_pd(start), scales = _mm256_set1_pd(scale);
    const uint8_t* block = data.data() + firstByte;
    uint8_t* chunk = out + size_t(lead) * size_t(stride);
    for (uint32_t g = 0; g < groups; ++g, block += Group::kBlocks * Bits, chunk += Group::kChunks * size_t(stride))
        Group::template Store<Bits, Padded>(reader, block, starts, scales, chunk, stride);
    return groups * Group::kChunks;
}

using ChunkGroupUnpacker = uint32_t (*)(const dynamic_array<uint8_t>&, uint64_t, uint32_t, double, double, uint8_t*, int, uint32_t&);

template<int Values, bool Padded, size_t... Bits>
constexpr std::array<ChunkGroupUnpacker, sizeof...(Bits)> MakeChunkGroupUnpackers(std::index_sequence<Bits...>)
{
    return {{&UnpackChunkGroups<int(Bits) + 1, Values, Padded>...}};
}

// The chunk groups of UnpackChunkGroups for chunks of two or three floats of 1-25 bits; 0 chunks
// (and no lead) where the wider path does not apply. Padded triples are stored four floats wide.
uint32_t UnpackScaledChunkGroups(const dynamic_array<uint8_t>& data, int bits, uint64_t first, uint32_t chunks, int valuesPerChunk,
                                 double start, double scale, uint8_t* out, int stride, bool padded, uint32_t& lead)
{
    static constexpr std::array<ChunkGroupUnpacker, kWidestScaledBits> kPairs =
        MakeChunkGroupUnpackers<2, false>(std::make_index_sequence<kWidestScaledBits>());
    static constexpr std::array<ChunkGroupUnpacker, kWidestScaledBits> kTriples =
        MakeChunkGroupUnpackers<3, false>(std::make_index_sequence<kWidestScaledBits>());
    static constexpr std::array<ChunkGroupUnpacker, kWidestScaledBits> kPaddedTriples =
        MakeChunkGroupUnpackers<3, true>(std::make_index_sequence<kWidestScaledBits>());
    lead = 0;
    if (!kWideBlocks || bits > kWidestScaledBits || (valuesPerChunk != 2 && valuesPerChunk != 3) ||
        stride < int(sizeof(float)) * valuesPerChunk)
        return 0;
    const auto& unpackers = valuesPerChunk == 2 ? kPairs : padded && stride >= 16 ? kPaddedTriples : kTriples;
    return unpackers[static_cast<size_t>(bits - 1)](data, first, chunks, start, scale, out, stride, lead);
}

// Items of 1-32 bits scaled into floats, through the wider path where it applies.
void UnpackScaledItems(const dynamic_array<uint8_t>& data, int bits, uint64_t first, uint32_t count, double start, double scale,
                       float* out, uint32_t* items)
{
    static constexpr std::array<ScaledRunUnpacker, kWidestScaledBits> kUnpackers =
        MakeScaledRunUnpackers(std::make_index_sequence<kWidestScaledBits>());
    if (kWideBlocks && bits <= kWidestScaledBits)
    {
        kUnpackers[static_cast<size_t>(bits - 1)](data, first, count, start, scale, out, items);
        return;
    }
    UnpackItems(data, bits, first, count, items);
    if (bits < 32)
        ScaleSignedItems(items, count, start, scale, out);
    else
        ScaleItems<uint32_t>(items, count, start, scale, out);
}

// Chunks of Values floats from a packed run into their places `stride` bytes apart.
template<int Values>
void SpreadChunks(const float* values, int chunks, uint8_t* out, int stride)
{
    for (int c = 0; c < chunks; ++c, values += Values, out += stride)
        std::memcpy(out, values, sizeof(float) * Values);
}

void SpreadValues(const float* values, int chunks, int valuesPerChunk, uint8_t* out, int stride)
{
    switch (valuesPerChunk)
    {
    case 1: SpreadChunks<1>(values, chunks, out, stride); return;
    case 2: SpreadChunks<2>(values, chunks, out, stride); return;
    case 3: SpreadChunks<3>(values, chunks, out, stride); return;
    default: break;
    }
    const size_t bytes = sizeof(float) * static_cast<size_t>(valuesPerChunk);
    for (int c = 0; c < chunks; ++c, values += valuesPerChunk, out += stride)
        std::memcpy(out, values, bytes);
}

void ResetData(dynamic_array<uint8_t>& data, size_t bytes)
{
    data.clear();
    data.resize_initialized(bytes, 0);
}

int SignificantBits(uint32_t value)
{
    int bits = 0;
    while (value != 0)
    {
        ++bits;
        value >>= 1;
    }
    return bits;
}

template<class Value>
void PackIntValues(PackedIntVector& vector, const Value* values, uint32_t count)
{
    uint32_t largest = 0;
    for (uint32_t i = 0; i < count; ++i)
        largest = std::max<uint32_t>(largest, values[i]);
    const int bits = SignificantBits(largest);
    vector.m_NumItems = count;
    vector.m_BitSize = static_cast<uint8_t>(bits);
    ResetData(vector.m_Data, ByteCount(count, bits));
    uint64_t bit = 0;
    for (uint32_t i = 0; i < count; ++i)
        WriteBits(vector.m_Data.data(), bit, values[i], bits);
}

// Items of whole bytes (indices, colours) are plain little-endian words: no bit arithmetic, and a
// straight copy where the destination has the items' width.
template<int Bytes, class Value>
void UnpackWholeBytes(const uint8_t* data, uint32_t count, Value* destination)
{
    // No items: an empty vector's data and destination may both be null.
    if (count == 0)
        return;
    if constexpr (Bytes == sizeof(Value))
        std::memcpy(destination, data, static_cast<size_t>(count) * Bytes);
    else
        for (uint32_t i = 0; i < count; ++i)
        {
            uint32_t value = 0;
            std::memcpy(&value, data + static_cast<size_t>(i) * Bytes, Bytes);
            destination[i] = static_cast<Value>(value);
        }
}

template<class Value>
bool UnpackIntValues(const PackedIntVector& vector, Value* destination)
{
    if (!vector.IsValid())
        return false;
    const int bits = vector.m_BitSize;
    switch (bits)
    {
    case 8: UnpackWholeBytes<1>(vector.m_Data.data(), vector.m_NumItems, destination); return true;
    case 16: UnpackWholeBytes<2>(vector.m_Data.data(), vector.m_NumItems, destination); return true;
    case 32: UnpackWholeBytes<4>(vector.m_Data.data(), vector.m_NumItems, destination); return true;
    default: break;
    }
    UnpackItems(vector.m_Data, bits, 0, vector.m_NumItems, destination);
    return true;
}

// Bits of the rotation component k when component `largest` is left out.
int QuatComponentBits(int k, int largest) { return k == (largest + 1) % 4 ? 9 : 10; }
}

void PackedFloatVector::PackFloats(const float* source, int valuesPerChunk, int chunkStride, int chunkCount, int bitBudget, bool adjustToRange)
{
    auto valueAt = [&](int chunk, int i) {
        return reinterpret_cast<const float*>(reinterpret_cast<const uint8_t*>(source) + static_cast<size_t>(chunk) * chunkStride)[i];
    };
    float minimum = std::numeric_limits<float>::infinity();
    float maximum = -std::numeric_limits<float>::infinity();
    for (int chunk = 0; chunk < chunkCount; ++chunk)
        for (int i = 0; i < valuesPerChunk; ++i)
        {
            minimum = std::min(minimum, valueAt(chunk, i));
            maximum = std::max(maximum, valueAt(chunk, i));
        }
    m_Range = maximum - minimum;
    m_Start = minimum;
    m_NumItems = static_cast<uint32_t>(valuesPerChunk * chunkCount);

    int bits = bitBudget;
    // Only a real range adjusts the bits (log2 of 0 or of no values is not a number).
    if (adjustToRange && m_Range > 0.0f && std::isfinite(m_Range))
        bits += static_cast<int>(std::ceil(std::log2(m_Range)));
    // A range far below 1 can take the adjusted count below 1; a zero range packs as a constant.
    bits = std::min(std::max(bits, 1), 32);
    m_BitSize = static_cast<uint8_t>(bits);
    ResetData(m_Data, ByteCount(m_NumItems, bits));

    const double scale = static_cast<double>(MaxValue(bits));
    uint64_t bit = 0;
    for (int chunk = 0; chunk < chunkCount; ++chunk)
        for (int i = 0; i < valuesPerChunk; ++i)
        {
            float q = (valueAt(chunk, i) - m_Start) / m_Range;
            q = q >= 0.0f ? std::min(q, 1.0f) : 0.0f; // NaN (zero range) becomes 0
            WriteBits(m_Data.data(), bit, static_cast<uint32_t>(q * scale), bits);
        }
}

bool PackedFloatVector::IsValid() const { return HoldsItems(m_Data, m_NumItems, m_BitSize); }

bool PackedFloatVector::UnpackFloats(float* destination, int valuesPerChunk, int chunkStride, int firstValue, int chunkCount,
                                     bool mayWritePastChunks) const
{
    if (!IsValid() || valuesPerChunk <= 0 || firstValue < 0)
        return false;
    if (chunkCount == -1)
        chunkCount = static_cast<int>(m_NumItems / static_cast<uint32_t>(valuesPerChunk));
    if (chunkCount < 0 || static_cast<uint64_t>(firstValue) + static_cast<uint64_t>(chunkCount) * valuesPerChunk > m_NumItems)
        return false;
    const int bits = m_BitSize;
    auto chunkAt = [&](int chunk) {
        return reinterpret_cast<float*>(reinterpret_cast<uint8_t*>(destination) + static_cast<size_t>(chunk) * chunkStride);
    };
    if (bits == 0 || m_Range == 0.0f)
    {
        for (int chunk = 0; chunk < chunkCount; ++chunk)
            std::fill(chunkAt(chunk), chunkAt(chunk) + valuesPerChunk, m_Start);
        return true;
    }
    // One scale for every item: start + item x range / maximum.
    const double scale = static_cast<double>(m_Range) / static_cast<double>(MaxValue(bits));
    const double start = m_Start;
    // Whole chunks at a time through small buffers: the items, then their values in one
    // straight loop, then laid out in chunks.
    const int batchChunks = std::max(1, kBatchItems / valuesPerChunk);
    const size_t batchItems = static_cast<size_t>(std::min(batchChunks, chunkCount)) * static_cast<size_t>(valuesPerChunk);
    // Chunks that follow each other without gaps take the values in place.
    const bool contiguous = chunkStride == static_cast<int>(sizeof(float)) * valuesPerChunk;
    // A batch's buffers are on the stack; only chunks wider than a batch take scratch memory.
    uint32_t stackItems[kBatchItems];
    float stackValues[kBatchItems];
    dynamic_array<uint32_t> wideItems(kMemTempOverflow);
    dynamic_array<float> wideValues(kMemTempOverflow);
    uint32_t* items = stackItems;
    float* values = stackValues;
    if (batchItems > static_cast<size_t>(kBatchItems))
    {
        wideItems.resize_uninitialized(batchItems);
        wideValues.resize_uninitialized(batchItems);
        items = wideItems.data();
        values = wideValues.data();
    }
    // Chunks [begin, end) batch by batch.
    auto unpackChunks = [&](int begin, int end) {
        uint64_t item = static_cast<uint64_t>(firstValue) + static_cast<uint64_t>(begin) * static_cast<uint64_t>(valuesPerChunk);
        for (int chunk = begin; chunk < end; chunk += batchChunks)
        {
            const int chunks = std::min(batchChunks, end - chunk);
            const uint32_t count = static_cast<uint32_t>(chunks) * static_cast<uint32_t>(valuesPerChunk);
            float* scaled = contiguous ? chunkAt(chunk) : values;
            UnpackScaledItems(m_Data, bits, item, count, start, scale, scaled, items);
            item += count;
            if (!contiguous)
                SpreadValues(values, chunks, valuesPerChunk, reinterpret_cast<uint8_t*>(chunkAt(chunk)), chunkStride);
        }
    };
    // Chunks with gaps between them take the middle straight from registers where they can.
    uint32_t lead = 0;
    const uint32_t grouped = contiguous ? 0
                                        : UnpackScaledChunkGroups(m_Data, bits, static_cast<uint64_t>(firstValue), static_cast<uint32_t>(chunkCount),
                                                                  valuesPerChunk, start, scale, reinterpret_cast<uint8_t*>(destination),
                                                                  chunkStride, mayWritePastChunks, lead);
    unpackChunks(0, static_cast<int>(lead));
    unpackChunks(static_cast<int>(lead + grouped), chunkCount);
    return true;
}

void PackedIntVector::PackInts(const uint32_t* values, uint32_t count) { PackIntValues(*this, values, count); }
void PackedIntVector::PackInts(const uint16_t* values, uint32_t count) { PackIntValues(*this, values, count); }
bool PackedIntVector::UnpackInts(uint32_t* destination) const { return UnpackIntValues(*this, destination); }
bool PackedIntVector::UnpackInts(uint16_t* destination) const { return UnpackIntValues(*this, destination); }
bool PackedIntVector::UnpackInts(uint32_t* destination, uint32_t first, uint32_t count) const
{
    if (!IsValid() || static_cast<uint64_t>(first) + count > m_NumItems)
        return false;
    UnpackItems(m_Data, m_BitSize, first, count, destination);
    return true;
}

bool PackedIntVector::IsValid() const { return HoldsItems(m_Data, m_NumItems, m_BitSize); }

void PackedQuatVector::PackQuats(const Quaternionf* quaternions, uint32_t count)
{
    m_NumItems = count;
    ResetData(m_Data, static_cast<size_t>(count) * 4);
    uint64_t bit = 0;
    for (uint32_t n = 0; n < count; ++n)
    {
        const Quaternionf& q = quaternions[n];
        int largest = 0;
        for (int k = 1; k < 4; ++k)
            if (std::fabs(q[k]) > std::fabs(q[largest]))
                largest = k;
        WriteBits(m_Data.data(), bit, static_cast<uint32_t>(largest) | (q[largest] < 0.0f ? 4u : 0u), 3);
        for (int k = 0; k < 4; ++k)
        {
            if (k == largest)
                continue;
            const int bits = QuatComponentBits(k, largest);
            const float v = std::min(std::max((q[k] + 1.0f) * 0.5f, 0.0f), 1.0f);
            WriteBits(m_Data.data(), bit, static_cast<uint32_t>(v * static_cast<float>(MaxValue(bits))), bits);
        }
    }
}

bool PackedQuatVector::IsValid() const { return m_Data.size() / 4 >= m_NumItems; }

bool PackedQuatVector::UnpackQuats(Quaternionf* destination) const
{
    if (!IsValid())
        return false;
    BitReader reader(m_Data.data(), m_Data.size(), 0);
    for (uint32_t n = 0; n < m_NumItems; ++n)
    {
        const uint32_t selector = reader.Read(3);
        const int largest = static_cast<int>(selector & 3u);
        Quaternionf q(0.0f, 0.0f, 0.0f, 0.0f);
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k)
        {
            if (k == largest)
                continue;
            const int bits = QuatComponentBits(k, largest);
            q[k] = static_cast<float>(reader.Read(bits)) / (static_cast<float>(MaxValue(bits)) * 0.5f) - 1.0f;
            sum += q[k] * q[k];
        }
        // Quantisation can push the others past unit length: the rebuilt component is then 0.
        const float rebuilt = std::sqrt(std::max(1.0f - sum, 0.0f));
        q[largest] = (selector & 4u) ? -rebuilt : rebuilt;
        destination[n] = q;
    }
    return true;
}
