#include "Runtime/Filters/Mesh/CompressedMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/ProcessorFeatures.h"

namespace
{
struct CompressionBits
{
    int position, uv, direction;
};
const CompressionBits kLevelBits[3] = { { 20, 16, 8 }, { 16, 10, 8 }, { 10, 8, 6 } };

// A 16-bit index reaches at most 65536 vertices; packed counts beyond these come from bad data.
constexpr uint32_t kMaxPackedVertices = 65536;
constexpr uint32_t kMaxPackedIndices = 1u << 24;
constexpr int kWeightSteps = 31;
// Vertices unpacked per pass: a batch's part of the vertex buffer (positions, normals, colours and
// two UV sets in full floats, 44 bytes a vertex) stays in the first-level cache while every channel
// writes it.
constexpr uint32_t kVertexBatch = 512;

bool Refuse(const char* reason)
{
    LogErrorString(std::string("Compressed mesh data is corrupt: ") + reason);
    return false;
}

// Packs the x and y of every direction; signs of z (and of w for tangents) go to their own list.
template<class Direction>
void PackDirections(PackedFloatVector& values, PackedIntVector& signs, StrideIterator<Direction> directions,
                    uint32_t count, int bits, bool withW)
{
    dynamic_array<float> xy(kMemTempOverflow);
    dynamic_array<uint32_t> signBits(kMemTempOverflow);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float* d = reinterpret_cast<const float*>(&directions[i]);
        xy.push_back(d[0]);
        xy.push_back(d[1]);
        signBits.push_back(d[2] > 0.0f ? 1u : 0u);
        if (withW)
            signBits.push_back(d[3] > 0.0f ? 1u : 0u);
    }
    values.PackFloats(xy.data(), 2, 8, int(count), bits, false);
    signs.PackInts(signBits.data(), uint32_t(signBits.size()));
}

// x and y from the pairs, z rebuilt to unit length (x, y rescaled when they overshoot).
Vector3f UnpackDirection(float x, float y, bool positiveZ)
{
    const float zz = 1.0f - x * x - y * y;
    float z = 0.0f;
    if (zz >= 0.0f)
        z = std::sqrt(zz);
    else
    {
        const float length = std::sqrt(x * x + y * y);
        x /= length;
        y /= length;
    }
    return Vector3f(x, y, positiveZ ? z : -z);
}

// Four normals' x and y pairs (x0 y0 x1 y1, x2 y2 x3 y3) and z values, each as one 8-byte and
// one 4-byte store; padded, each as one 16-byte store whose last float lands on a float the caller
// writes afterwards.
template<bool Padded>
inline void StoreFourNormals(__m128 xyLow, __m128 xyHigh, __m128 z, float* n0, float* n1, float* n2, float* n3)
{
    if constexpr (Padded)
    {
        _mm_storeu_ps(n0, _mm_shuffle_ps(xyLow, z, _MM_SHUFFLE(0, 0, 1, 0)));
        _mm_storeu_ps(n1, _mm_shuffle_ps(xyLow, z, _MM_SHUFFLE(1, 1, 3, 2)));
        _mm_storeu_ps(n2, _mm_shuffle_ps(xyHigh, z, _MM_SHUFFLE(2, 2, 1, 0)));
        _mm_storeu_ps(n3, _mm_shuffle_ps(xyHigh, z, _MM_SHUFFLE(3, 3, 3, 2)));
        return;
    }
    _mm_storel_pi(reinterpret_cast<__m64*>(n0), xyLow);
    _mm_storeh_pi(reinterpret_cast<__m64*>(n1), xyLow);
    _mm_storel_pi(reinterpret_cast<__m64*>(n2), xyHigh);
    _mm_storeh_pi(reinterpret_cast<__m64*>(n3), xyHigh);
    _mm_store_ss(n0 + 2, z);
    _mm_store_ss(n1 + 2, _mm_shuffle_ps(z, z, _MM_SHUFFLE(1, 1, 1, 1)));
    _mm_store_ss(n2 + 2, _mm_shuffle_ps(z, z, _MM_SHUFFLE(2, 2, 2, 2)));
    _mm_store_ss(n3 + 2, _mm_shuffle_ps(z, z, _MM_SHUFFLE(3, 3, 3, 3)));
}

// The four-wide loop of UnpackNormals eight at a time; returns the normals done.
template<bool Padded>
__attribute__((target("avx2"))) uint32_t UnpackNormalsWide(const float* xy, const uint32_t* signs, uint32_t count,
                                                           StrideIterator<Vector3f> normals, uint32_t first)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 negative = _mm256_set1_ps(-0.0f);
    uint32_t i = 0;
    for (; i + 8 <= count; i += 8)
    {
        // Lanes in the order 0 1 4 5 2 3 6 7 (the shuffles work within each 128-bit half).
        const __m256 low = _mm256_loadu_ps(xy + 2 * i), high = _mm256_loadu_ps(xy + 2 * i + 8);
        const __m256 x = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 y = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 xx = _mm256_mul_ps(x, x), yy = _mm256_mul_ps(y, y);
        const __m256 zz = _mm256_sub_ps(_mm256_sub_ps(one, xx), yy);
        const __m256 inside = _mm256_cmp_ps(zz, _mm256_setzero_ps(), _CMP_GE_OQ);
        const __m256 z = _mm256_sqrt_ps(_mm256_and_ps(inside, zz));
        __m256 outX = x, outY = y;
        if (_mm256_movemask_ps(inside) != 0xFF)
        {
            const __m256 length = _mm256_sqrt_ps(_mm256_add_ps(xx, yy));
            outX = _mm256_blendv_ps(_mm256_div_ps(x, length), x, inside);
            outY = _mm256_blendv_ps(_mm256_div_ps(y, length), y, inside);
        }
        const __m256i signWords = _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(signs + i)),
                                                           _MM_SHUFFLE(3, 1, 2, 0));
        const __m256 flip = _mm256_castsi256_ps(_mm256_cmpeq_epi32(signWords, _mm256_setzero_si256()));
        const __m256 outZ = _mm256_xor_ps(z, _mm256_and_ps(flip, negative));
        // Pairs of normals 0 1 | 2 3 and 4 5 | 6 7; z of 0 1 4 5 | 2 3 6 7.
        const __m256 xyFirst = _mm256_unpacklo_ps(outX, outY), xySecond = _mm256_unpackhi_ps(outX, outY);
        const __m128 zLow = _mm256_castps256_ps128(outZ), zHigh = _mm256_extractf128_ps(outZ, 1);
        float* n[8];
        for (int k = 0; k < 8; ++k)
            n[k] = &normals[first + i + uint32_t(k)].x;
        StoreFourNormals<Padded>(_mm256_castps256_ps128(xyFirst), _mm256_extractf128_ps(xyFirst, 1), _mm_movelh_ps(zLow, zHigh),
                                 n[0], n[1], n[2], n[3]);
        StoreFourNormals<Padded>(_mm256_castps256_ps128(xySecond), _mm256_extractf128_ps(xySecond, 1), _mm_movehl_ps(zHigh, zLow),
                                 n[4], n[5], n[6], n[7]);
    }
    return i;
}

const bool kWideNormals = ProcessorHasAvx2();

// UnpackDirection of count (x, y) pairs and z signs, four or eight at a time in vector registers
// (SSE2 is part of the x86-64 baseline) with the same operations lane by lane, so the same bits:
// z is the root where x and y lie inside the unit circle, else 0 with x and y divided by their
// length. Written to normals[first] on; padded, the four-wide stores may write the float after
// each normal (see StoreFourNormals).
void UnpackNormals(const float* xy, const uint32_t* signs, uint32_t count, StrideIterator<Vector3f> normals, uint32_t first, bool padded)
{
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 negative = _mm_set1_ps(-0.0f);
    uint32_t i = !kWideNormals ? 0
                 : padded      ? UnpackNormalsWide<true>(xy, signs, count, normals, first)
                               : UnpackNormalsWide<false>(xy, signs, count, normals, first);
    for (; i + 4 <= count; i += 4)
    {
        const __m128 low = _mm_loadu_ps(xy + 2 * i), high = _mm_loadu_ps(xy + 2 * i + 4);
        const __m128 x = _mm_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 y = _mm_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 xx = _mm_mul_ps(x, x), yy = _mm_mul_ps(y, y);
        const __m128 zz = _mm_sub_ps(_mm_sub_ps(one, xx), yy);
        const __m128 inside = _mm_cmpge_ps(zz, _mm_setzero_ps());
        const __m128 z = _mm_sqrt_ps(_mm_and_ps(inside, zz));
        __m128 outX = x, outY = y;
        // Pairs outside the circle are rare: the root and divisions only for a group that has one.
        if (_mm_movemask_ps(inside) != 0xF)
        {
            const __m128 length = _mm_sqrt_ps(_mm_add_ps(xx, yy));
            outX = _mm_or_ps(_mm_and_ps(inside, x), _mm_andnot_ps(inside, _mm_div_ps(x, length)));
            outY = _mm_or_ps(_mm_and_ps(inside, y), _mm_andnot_ps(inside, _mm_div_ps(y, length)));
        }
        const __m128i signWords = _mm_loadu_si128(reinterpret_cast<const __m128i*>(signs + i));
        const __m128 flip = _mm_castsi128_ps(_mm_cmpeq_epi32(signWords, _mm_setzero_si128()));
        const __m128 outZ = _mm_xor_ps(z, _mm_and_ps(flip, negative));
        StoreFourNormals<false>(_mm_unpacklo_ps(outX, outY), _mm_unpackhi_ps(outX, outY), outZ, &normals[first + i].x,
                                &normals[first + i + 1].x, &normals[first + i + 2].x, &normals[first + i + 3].x);
    }
    for (; i < count; ++i)
        normals[first + i] = UnpackDirection(xy[2 * i], xy[2 * i + 1], signs[i] != 0);
}

// Whether another channel of the same stream begins right after the channel's three floats: a
// wide store of the channel may then spill one float into it, which that channel's own pass
// writes afterwards.
bool FollowedInItsStream(const VertexData& data, int channel)
{
    const ChannelInfo& info = data.GetChannel(channel);
    for (int other = 0; other < kShaderChannelCount; ++other)
    {
        const ChannelInfo& next = data.GetChannel(other);
        if (other != channel && next.IsValid() && next.stream == info.stream && next.offset == info.offset + 12)
            return true;
    }
    return false;
}

// The colours' 32-bit words in vertex order: the packed bytes themselves when they are whole
// words as they lie, else unpacked into `words`; null when the packed data does not hold them.
const uint8_t* ColorWords(const PackedIntVector& packed, dynamic_array<uint32_t>& words, uint32_t count)
{
    if (packed.m_BitSize == 32 && packed.IsValid())
        return packed.m_Data.data();
    words.resize_uninitialized(count);
    if (!packed.UnpackInts(words.data()))
        return nullptr;
    return reinterpret_cast<const uint8_t*>(words.data());
}

// count colour words into their places `stride` bytes apart, four a round.
void CopyColorWords(const uint8_t* words, uint32_t count, uint8_t* out, size_t stride)
{
    uint32_t i = 0;
    for (; i + 4 <= count; i += 4, words += 16, out += 4 * stride)
    {
        std::memcpy(out, words, 4);
        std::memcpy(out + stride, words + 4, 4);
        std::memcpy(out + 2 * stride, words + 8, 4);
        std::memcpy(out + 3 * stride, words + 12, 4);
    }
    for (; i < count; ++i, words += 4, out += stride)
        std::memcpy(out, words, 4);
}

void PackWeights(CompressedMesh& out, const dynamic_array<BoneInfluence>& skin)
{
    dynamic_array<uint32_t> weights(kMemTempOverflow);
    dynamic_array<uint32_t> bones(kMemTempOverflow);
    for (const BoneInfluence& influence : skin)
    {
        int last = 0;
        for (int k = 1; k < 4; ++k)
            if (influence.weight[k] != 0.0f)
                last = k;
        int sum = 0;
        for (int k = 0; k <= last && k <= 2; ++k)
        {
            const int q = std::min(std::max(int(influence.weight[k] * kWeightSteps), 0), kWeightSteps);
            weights.push_back(uint32_t(q));
            bones.push_back(uint32_t(influence.boneIndex[k]));
            sum += q;
            if (sum >= kWeightSteps)
                break;
        }
        if (last < 3 && sum < kWeightSteps)
            weights.back() += uint32_t(kWeightSteps - sum);
        else if (last == 3 && sum < kWeightSteps)
            bones.push_back(uint32_t(influence.boneIndex[3]));
    }
    out.m_Weights.PackInts(weights.data(), uint32_t(weights.size()));
    out.m_BoneIndices.PackInts(bones.data(), uint32_t(bones.size()));
}

bool UnpackWeights(const CompressedMesh& compressed, dynamic_array<BoneInfluence>& skin, uint32_t vertexCount)
{
    skin.clear();
    if (compressed.m_Weights.m_NumItems == 0)
        return true;
    if (compressed.m_Weights.m_NumItems > kMaxPackedVertices * 4 ||
        compressed.m_BoneIndices.m_NumItems > kMaxPackedVertices * 4)
        return Refuse("too many bone weights");
    dynamic_array<uint32_t> weights(compressed.m_Weights.m_NumItems, 0u, kMemTempOverflow);
    dynamic_array<uint32_t> bones(compressed.m_BoneIndices.m_NumItems, 0u, kMemTempOverflow);
    if (!compressed.m_Weights.UnpackInts(weights.data()) || !compressed.m_BoneIndices.UnpackInts(bones.data()))
        return Refuse("the bone weights do not hold their items");
    skin.resize_initialized(vertexCount, BoneInfluence());
    uint32_t vertex = 0, boneCursor = 0, sum = 0;
    int slot = 0;
    for (uint32_t w : weights)
    {
        if (vertex >= vertexCount || boneCursor >= bones.size())
            return Refuse("the bone weights do not match the vertices");
        BoneInfluence& influence = skin[vertex];
        influence.weight[slot] = float(w) / kWeightSteps;
        influence.boneIndex[slot] = int32_t(bones[boneCursor++]);
        sum += w;
        ++slot;
        if (sum >= uint32_t(kWeightSteps))
        {
            ++vertex;
            slot = 0;
            sum = 0;
        }
        else if (slot == 3)
        {
            if (boneCursor >= bones.size())
                return Refuse("the bone weights do not match the vertices");
            influence.weight[3] = float(kWeightSteps - sum) / kWeightSteps;
            influence.boneIndex[3] = int32_t(bones[boneCursor++]);
            ++vertex;
            slot = 0;
            sum = 0;
        }
    }
    return true;
}
} // namespace

void CompressMesh(CompressedMesh& out, Mesh& mesh, int level)
{
    out = CompressedMesh();
    const CompressionBits& bits = kLevelBits[std::min(std::max(level, 1), 3) - 1];
    const uint32_t n = mesh.GetVertexCount();
    const uint32_t channels = mesh.HasVertexData() ? mesh.GetAvailableChannels() : 0;
    // Pack from full floats whatever the stream formats.
    VertexData floats;
    floats.Resize(n, channels, kStreamMasksSingle, kChannelFormatsFloat);
    VertexData::CopyChannels(n, channels, mesh.GetVertexData(), floats);

    if (channels & kVertexChannelPositionMask)
        out.m_Vertices.PackFloats(&floats.GetVector3fChannel(kShaderChannelVertex)->x, 3,
                                  floats.GetChannelStride(kShaderChannelVertex), int(n), bits.position, false);
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(mesh.GetIndexBuffer().data());
    out.m_Triangles.PackInts(indices, uint32_t(mesh.GetIndexBuffer().size() / 2));

    const bool uv0 = (channels & kVertexChannelTexCoord0Mask) != 0;
    const bool uv1 = (channels & kVertexChannelTexCoord1Mask) != 0;
    if (uv0 && !uv1)
        out.m_UV.PackFloats(&floats.GetVector2fChannel(kShaderChannelTexCoord0)->x, 2,
                            floats.GetChannelStride(kShaderChannelTexCoord0), int(n), bits.uv, true);
    else if (uv0 && uv1)
    {
        dynamic_array<Vector2f> both(kMemTempOverflow);
        for (int set = 0; set < 2; ++set)
        {
            StrideIterator<Vector2f> uv = floats.GetVector2fChannel(kShaderChannelTexCoord0 + set);
            for (uint32_t i = 0; i < n; ++i)
                both.push_back(uv[i]);
        }
        out.m_UV.PackFloats(&both.data()->x, 2, 8, int(2 * n), bits.uv, true);
    }
    else if (uv1)
        LogErrorString("Mesh compression doesn't work on Meshes wich only have a UV1 channel but no UV0 channel. UVs "
                       "will be dropped.");

    if (channels & kVertexChannelNormalMask)
        PackDirections(out.m_Normals, out.m_NormalSigns, floats.GetVector3fChannel(kShaderChannelNormal), n,
                       bits.direction, false);
    if (channels & kVertexChannelTangentMask)
        PackDirections(out.m_Tangents, out.m_TangentSigns, floats.GetVector4fChannel(kShaderChannelTangent), n,
                       bits.direction, true);
    if (channels & kVertexChannelColorMask)
    {
        dynamic_array<uint32_t> words(kMemDynamicArray);
        StrideIterator<ColorRGBA32> colors = floats.GetColor32Channel(kShaderChannelColor);
        for (uint32_t i = 0; i < n; ++i)
            words.push_back(colors[i].GetUInt32());
        out.m_Colors.PackInts(words.data(), n);
    }
    if (!mesh.GetSkin().empty())
        PackWeights(out, mesh.GetSkin());
}

bool DecompressMesh(const CompressedMesh& c, Mesh& mesh)
{
    if (c.m_Vertices.m_NumItems % 3 != 0 || c.m_Vertices.m_NumItems / 3 > kMaxPackedVertices)
        return Refuse("the position count is not a whole number of vertices within range");
    const uint32_t n = c.m_Vertices.m_NumItems / 3;
    if (c.m_Triangles.m_NumItems > kMaxPackedIndices)
        return Refuse("too many indices");
    if (c.m_Normals.m_NumItems != 0 && (c.m_Normals.m_NumItems != 2 * n || c.m_NormalSigns.m_NumItems != n))
        return Refuse("the normals do not match the vertices");
    if (c.m_Tangents.m_NumItems != 0 && (c.m_Tangents.m_NumItems != 2 * n || c.m_TangentSigns.m_NumItems != 2 * n))
        return Refuse("the tangents do not match the vertices");
    if (c.m_UV.m_NumItems != 0 && c.m_UV.m_NumItems < 2 * n)
        return Refuse("the UVs do not cover the vertices");
    if (c.m_Colors.m_NumItems != 0 && c.m_Colors.m_NumItems != n)
        return Refuse("the colours do not match the vertices");
    if (c.m_BindPoses.m_NumItems % 16 != 0 || c.m_BindPoses.m_NumItems / 16 > kMaxPackedVertices)
        return Refuse("the bind poses are not whole matrices");

    // Indices unpack straight into the mesh's index buffer (the caller clears a refused mesh).
    mesh.m_IndexBuffer.resize_uninitialized(size_t(c.m_Triangles.m_NumItems) * sizeof(uint16_t));
    if (!c.m_Triangles.UnpackInts(reinterpret_cast<uint16_t*>(mesh.m_IndexBuffer.data())))
        return Refuse("the indices do not hold their items");
    dynamic_array<BoneInfluence> skin(kMemGeometry);
    if (!UnpackWeights(c, skin, n))
        return false;

    uint32_t channels = 0;
    channels |= c.m_Vertices.m_NumItems != 0 ? kVertexChannelPositionMask : 0;
    channels |= c.m_Normals.m_NumItems != 0 ? kVertexChannelNormalMask : 0;
    channels |= c.m_UV.m_NumItems != 0 ? kVertexChannelTexCoord0Mask : 0;
    channels |= c.m_UV.m_NumItems == 4 * n && n != 0 ? kVertexChannelTexCoord1Mask : 0;
    channels |= c.m_Tangents.m_NumItems != 0 ? kVertexChannelTangentMask : 0;
    channels |= c.m_Colors.m_NumItems != 0 ? kVertexChannelColorMask : 0;

    // Unpack into full floats, then lay out for the device (converting into compact formats).
    VertexData& data = mesh.m_VertexData;
    VertexData empty;
    data.Swap(empty);
    data.Resize(n, channels, skin.empty() ? kStreamMasksSingle : kStreamMasksSkinned, kChannelFormatsFloat);
    // The vertex channels unpack batch by batch of vertices straight into the interleaved buffer:
    // every channel writes a batch's part while it is in cache, one pass over the buffer in all.
    // Positions, then normals, then the rest: the three-float channels go first so that their wide
    // stores may spill into the channel after them, which is written later in the batch.
    bool ok = true;
    const bool positions = (channels & kVertexChannelPositionMask) != 0;
    const bool uv0 = (channels & kVertexChannelTexCoord0Mask) != 0;
    const bool uv1 = (channels & kVertexChannelTexCoord1Mask) != 0;
    const bool normals = (channels & kVertexChannelNormalMask) != 0;
    const bool colors = (channels & kVertexChannelColorMask) != 0;
    const bool paddedPositions = positions && FollowedInItsStream(data, kShaderChannelVertex);
    const bool paddedNormals = normals && FollowedInItsStream(data, kShaderChannelNormal);
    // Scratch the unpacks fill before anything reads it.
    dynamic_array<float> xy(kMemTempOverflow);
    dynamic_array<uint32_t> signs(kMemTempOverflow);
    dynamic_array<uint32_t> words(kMemTempOverflow);
    if (normals)
    {
        xy.resize_uninitialized(size_t(2) * std::min(n, kVertexBatch));
        signs.resize_uninitialized(std::min(n, kVertexBatch));
    }
    const uint8_t* colorWords = colors ? ColorWords(c.m_Colors, words, n) : nullptr;
    ok &= !colors || colorWords != nullptr;
    for (uint32_t first = 0; ok && first < n; first += kVertexBatch)
    {
        const uint32_t count = std::min(n - first, kVertexBatch);
        if (positions)
            ok &= c.m_Vertices.UnpackFloats(&data.GetVector3fChannel(kShaderChannelVertex)[first].x, 3,
                                            data.GetChannelStride(kShaderChannelVertex), int(3 * first), int(count), paddedPositions);
        if (normals && ok)
        {
            ok &= c.m_Normals.UnpackFloats(xy.data(), 2, 8, int(2 * first), int(count)) &&
                  c.m_NormalSigns.UnpackInts(signs.data(), first, count);
            if (ok)
                UnpackNormals(xy.data(), signs.data(), count, data.GetVector3fChannel(kShaderChannelNormal), first, paddedNormals);
        }
        if (uv0)
            ok &= c.m_UV.UnpackFloats(&data.GetVector2fChannel(kShaderChannelTexCoord0)[first].x, 2,
                                      data.GetChannelStride(kShaderChannelTexCoord0), int(2 * first), int(count));
        if (uv1)
            ok &= c.m_UV.UnpackFloats(&data.GetVector2fChannel(kShaderChannelTexCoord1)[first].x, 2,
                                      data.GetChannelStride(kShaderChannelTexCoord1), int(2 * n + 2 * first), int(count));
        if (colors)
            CopyColorWords(colorWords + size_t(4) * first, count, reinterpret_cast<uint8_t*>(&data.GetColor32Channel(kShaderChannelColor)[first]),
                           data.GetChannelStride(kShaderChannelColor));
    }
    if (channels & kVertexChannelTangentMask)
    {
        xy.resize_uninitialized(size_t(2) * n);
        signs.resize_uninitialized(size_t(2) * n);
        ok &= c.m_Tangents.UnpackFloats(xy.data(), 2, 8) && c.m_TangentSigns.UnpackInts(signs.data());
        StrideIterator<Vector4f> tangents = data.GetVector4fChannel(kShaderChannelTangent);
        for (uint32_t i = 0; ok && i < n; ++i)
        {
            const Vector3f d = UnpackDirection(xy[2 * i], xy[2 * i + 1], signs[2 * i] != 0);
            tangents[i] = Vector4f(d.x, d.y, d.z, signs[2 * i + 1] != 0 ? 1.0f : -1.0f);
        }
    }
    if (c.m_BindPoses.m_NumItems != 0)
    {
        dynamic_array<Matrix4x4f> poses(c.m_BindPoses.m_NumItems / 16, Matrix4x4f(), kMemGeometry);
        ok &= c.m_BindPoses.UnpackFloats(poses.data()->GetPtr(), 16, sizeof(Matrix4x4f));
        mesh.m_BindPose = poses;
    }
    if (!ok)
        return Refuse("a packed channel does not hold its items");

    mesh.m_Skin = skin;
    mesh.UpdateVertexFormat(n, channels);
    return true;
}
