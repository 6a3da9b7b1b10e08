// The skinning kernels for processors with AVX2 and fused multiply-add: one vertex a step as in
// the baseline, but with the blended matrix in two registers of two columns each, so a bone costs
// two loads and two multiply-adds instead of four loads, four multiplies and four adds; and four-bone
// positions eight vertices a step where the eight share their bones.

#include <type_traits>

#include <immintrin.h>

#include "Runtime/Geometry/SkinningKernelSet.h"
#include "Runtime/Math/VectorUnit.h"
#include "Runtime/Utilities/ProcessorFeatures.h"

#define TARNU_AVX2_FMA __attribute__((target("avx2,fma")))

namespace
{
// Columns 0 and 1 in one register, columns 2 and 3 in the other.
struct ColumnPairs
{
    __m256 c01, c23;
};

TARNU_AVX2_FMA inline ColumnPairs WeightedPairs(const Matrix4x4f& m, __m256 w)
{
    return ColumnPairs{ _mm256_mul_ps(_mm256_loadu_ps(m.m_Data), w), _mm256_mul_ps(_mm256_loadu_ps(m.m_Data + 8), w) };
}

TARNU_AVX2_FMA inline void AddWeightedPairs(ColumnPairs& sum, const Matrix4x4f& m, __m256 w)
{
    sum.c01 = _mm256_fmadd_ps(_mm256_loadu_ps(m.m_Data), w, sum.c01);
    sum.c23 = _mm256_fmadd_ps(_mm256_loadu_ps(m.m_Data + 8), w, sum.c23);
}

TARNU_AVX2_FMA inline ColumnPairs BlendedPairs(const Matrix4x4f* matrices, const int32_t* boneIndex)
{
    const float* d = matrices[*boneIndex].m_Data;
    return ColumnPairs{ _mm256_loadu_ps(d), _mm256_loadu_ps(d + 8) };
}

TARNU_AVX2_FMA inline ColumnPairs BlendedPairs(const Matrix4x4f* matrices, const BoneInfluence2* influence)
{
    ColumnPairs m = WeightedPairs(matrices[influence->boneIndex[0]], _mm256_broadcast_ss(&influence->weight[0]));
    AddWeightedPairs(m, matrices[influence->boneIndex[1]], _mm256_broadcast_ss(&influence->weight[1]));
    return m;
}

TARNU_AVX2_FMA inline ColumnPairs BlendedPairs(const Matrix4x4f* matrices, const BoneInfluence* influence)
{
    Prefetch(reinterpret_cast<const char*>(influence) + 256);
    ColumnPairs m = WeightedPairs(matrices[influence->boneIndex[0]], _mm256_broadcast_ss(&influence->weight[0]));
    AddWeightedPairs(m, matrices[influence->boneIndex[1]], _mm256_broadcast_ss(&influence->weight[1]));
    AddWeightedPairs(m, matrices[influence->boneIndex[2]], _mm256_broadcast_ss(&influence->weight[2]));
    AddWeightedPairs(m, matrices[influence->boneIndex[3]], _mm256_broadcast_ss(&influence->weight[3]));
    return m;
}

// x in lanes 0-3 and y in lanes 4-7 of the first three lanes of v.
TARNU_AVX2_FMA inline __m256 SpreadXY(__m128 v)
{
    return _mm256_permutevar8x32_ps(_mm256_castps128_ps256(v), _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1));
}

// Affine part times (v0, v1, v2, 1): (c0 v0 + c2 v2) + (c1 v1 + c3), the fourth lane unused.
TARNU_AVX2_FMA inline __m128 MultiplyPointPairs(const ColumnPairs& m, __m128 v)
{
    const __m128 zw = _mm_blend_ps(v, _mm_set1_ps(1.0f), 0x8);
    const __m256 spreadZW =
        _mm256_permutevar8x32_ps(_mm256_castps128_ps256(zw), _mm256_setr_epi32(2, 2, 2, 2, 3, 3, 3, 3));
    const __m256 r = _mm256_fmadd_ps(m.c23, spreadZW, _mm256_mul_ps(m.c01, SpreadXY(v)));
    return _mm_add_ps(_mm256_castps256_ps128(r), _mm256_extractf128_ps(r, 1));
}

// 3x3 part times the first three lanes of v: (c0 v0 + c2 v2) + c1 v1.
TARNU_AVX2_FMA inline __m128 MultiplyDirectionPairs(const ColumnPairs& m, __m128 v)
{
    const __m256 r = _mm256_mul_ps(m.c01, SpreadXY(v));
    const __m128 low = _mm_fmadd_ps(_mm256_castps256_ps128(m.c23), _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2)),
                                    _mm256_castps256_ps128(r));
    return _mm_add_ps(low, _mm256_extractf128_ps(r, 1));
}

TARNU_AVX2_FMA inline __m128 LoadFloat3(const float* v)
{
    return _mm_setr_ps(v[0], v[1], v[2], 0.0f);
}

// One vertex with whole-vector loads and stores, which reach a float past the three they need:
// within the vertex or the next one, written before the next vertex's own store.
template<int Layout, class Influence>
TARNU_AVX2_FMA inline void Avx2SkinVertexWide(const Matrix4x4f* matrices, const float* source, const Influence* influence,
                                              float* destination)
{
    const ColumnPairs m = BlendedPairs(matrices, influence);
    _mm_storeu_ps(destination, MultiplyPointPairs(m, _mm_loadu_ps(source)));
    if (Layout >= kSkinPositionsNormals)
        _mm_storeu_ps(destination + 3, MultiplyDirectionPairs(m, _mm_loadu_ps(source + 3)));
    if (Layout == kSkinPositionsNormalsTangents)
    {
        _mm_storeu_ps(destination + 6, MultiplyDirectionPairs(m, _mm_loadu_ps(source + 6)));
        destination[9] = source[9];
    }
}

// The same arithmetic touching only the vertex's own floats.
template<int Layout, class Influence>
TARNU_AVX2_FMA inline void Avx2SkinVertexExactly(const Matrix4x4f* matrices, const float* source, const Influence* influence,
                                                 float* destination)
{
    const ColumnPairs m = BlendedPairs(matrices, influence);
    StoreFloat3(destination, MultiplyPointPairs(m, LoadFloat3(source)));
    if (Layout >= kSkinPositionsNormals)
        StoreFloat3(destination + 3, MultiplyDirectionPairs(m, LoadFloat3(source + 3)));
    if (Layout == kSkinPositionsNormalsTangents)
    {
        StoreFloat3(destination + 6, MultiplyDirectionPairs(m, LoadFloat3(source + 6)));
        destination[9] = source[9];
    }
}

// Eight vertices a step, one a lane, when they share their four bone indices (neighbouring
// vertices mostly do): each blended matrix element is then the same weighted sum of four broadcast
// elements in every lane, and no vertex needs its own matrix loads. The operations and their order
// are those of one vertex above, so the results are the same bits.
TARNU_AVX2_FMA inline bool ShareBones(const BoneInfluence* influence)
{
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(influence[0].boneIndex));
    __m128i same = _mm_cmpeq_epi32(first, _mm_loadu_si128(reinterpret_cast<const __m128i*>(influence[1].boneIndex)));
    for (int k = 2; k < 8; ++k)
        same = _mm_and_si128(same, _mm_cmpeq_epi32(first, _mm_loadu_si128(reinterpret_cast<const __m128i*>(influence[k].boneIndex))));
    return _mm_movemask_epi8(same) == 0xFFFF;
}

TARNU_AVX2_FMA inline __m256 LoadHalves(const float* low, const float* high)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm_loadu_ps(low)), _mm_loadu_ps(high), 1);
}

// Weights k of the eight records in lanes 0-7.
TARNU_AVX2_FMA inline void TransposeWeights(const BoneInfluence* influence, __m256 w[4])
{
    __m256 rows[4];
    for (int k = 0; k < 4; ++k)
        rows[k] = LoadHalves(influence[k].weight, influence[k + 4].weight);
    const __m256 t0 = _mm256_unpacklo_ps(rows[0], rows[1]), t1 = _mm256_unpackhi_ps(rows[0], rows[1]);
    const __m256 t2 = _mm256_unpacklo_ps(rows[2], rows[3]), t3 = _mm256_unpackhi_ps(rows[2], rows[3]);
    w[0] = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(1, 0, 1, 0));
    w[1] = _mm256_shuffle_ps(t0, t2, _MM_SHUFFLE(3, 2, 3, 2));
    w[2] = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(1, 0, 1, 0));
    w[3] = _mm256_shuffle_ps(t1, t3, _MM_SHUFFLE(3, 2, 3, 2));
}

// Eight packed positions as x, y and z of one vertex a lane, and back.
TARNU_AVX2_FMA inline void LoadEightPositions(const float* p, __m256& x, __m256& y, __m256& z)
{
    const __m256 m03 = LoadHalves(p, p + 12), m14 = LoadHalves(p + 4, p + 16), m25 = LoadHalves(p + 8, p + 20);
    const __m256 xy = _mm256_shuffle_ps(m14, m25, _MM_SHUFFLE(2, 1, 3, 2));
    const __m256 yz = _mm256_shuffle_ps(m03, m14, _MM_SHUFFLE(1, 0, 2, 1));
    x = _mm256_shuffle_ps(m03, xy, _MM_SHUFFLE(2, 0, 3, 0));
    y = _mm256_shuffle_ps(yz, xy, _MM_SHUFFLE(3, 1, 2, 0));
    z = _mm256_shuffle_ps(yz, m25, _MM_SHUFFLE(3, 0, 3, 1));
}

TARNU_AVX2_FMA inline void StoreEightPositions(float* p, __m256 x, __m256 y, __m256 z)
{
    const __m256 xy = _mm256_shuffle_ps(x, y, _MM_SHUFFLE(2, 0, 2, 0));
    const __m256 yz = _mm256_shuffle_ps(y, z, _MM_SHUFFLE(3, 1, 3, 1));
    const __m256 zx = _mm256_shuffle_ps(z, x, _MM_SHUFFLE(3, 1, 2, 0));
    const __m256 m03 = _mm256_shuffle_ps(xy, zx, _MM_SHUFFLE(2, 0, 2, 0));
    const __m256 m14 = _mm256_shuffle_ps(yz, xy, _MM_SHUFFLE(3, 1, 2, 0));
    const __m256 m25 = _mm256_shuffle_ps(zx, yz, _MM_SHUFFLE(3, 1, 3, 1));
    _mm_storeu_ps(p, _mm256_castps256_ps128(m03));
    _mm_storeu_ps(p + 4, _mm256_castps256_ps128(m14));
    _mm_storeu_ps(p + 8, _mm256_castps256_ps128(m25));
    _mm_storeu_ps(p + 12, _mm256_extractf128_ps(m03, 1));
    _mm_storeu_ps(p + 16, _mm256_extractf128_ps(m14, 1));
    _mm_storeu_ps(p + 20, _mm256_extractf128_ps(m25, 1));
}

// The blended element at column c, row r, in every lane.
TARNU_AVX2_FMA inline __m256 BlendedElement(const float* const bone[4], const __m256 w[4], int c, int r)
{
    const int e = c * 4 + r;
    __m256 sum = _mm256_mul_ps(_mm256_broadcast_ss(bone[0] + e), w[0]);
    sum = _mm256_fmadd_ps(_mm256_broadcast_ss(bone[1] + e), w[1], sum);
    sum = _mm256_fmadd_ps(_mm256_broadcast_ss(bone[2] + e), w[2], sum);
    return _mm256_fmadd_ps(_mm256_broadcast_ss(bone[3] + e), w[3], sum);
}

TARNU_AVX2_FMA inline void SkinEightPositionsSharingBones(const Matrix4x4f* matrices, const float* source,
                                                         const BoneInfluence* influence, float* destination)
{
    __m256 w[4];
    TransposeWeights(influence, w);
    const float* bone[4];
    for (int k = 0; k < 4; ++k)
        bone[k] = matrices[influence->boneIndex[k]].m_Data;
    __m256 x, y, z;
    LoadEightPositions(source, x, y, z);
    __m256 out[3];
    for (int r = 0; r < 3; ++r)
    {
        const __m256 low = _mm256_fmadd_ps(BlendedElement(bone, w, 2, r), z, _mm256_mul_ps(BlendedElement(bone, w, 0, r), x));
        const __m256 high = _mm256_add_ps(_mm256_mul_ps(BlendedElement(bone, w, 1, r), y), BlendedElement(bone, w, 3, r));
        out[r] = _mm256_add_ps(low, high);
    }
    StoreEightPositions(destination, out[0], out[1], out[2]);
}

template<int Layout, class Influence>
TARNU_AVX2_FMA void Avx2SkinVertices(const Matrix4x4f* matrices, const float* source, const float* sourceEnd,
                                     const Influence* influence, float* destination)
{
    // The tangent layout's wide loads and stores stay within each vertex; the others take the
    // last vertex exactly.
    if constexpr (Layout == kSkinPositions && std::is_same_v<Influence, BoneInfluence>)
    {
        // While vertices follow the eight, so the wide stores of a group that does not share its
        // bones stay within the destination.
        for (; sourceEnd - source > 8 * Layout; source += 8 * Layout, destination += 8 * Layout, influence += 8)
        {
            Prefetch(reinterpret_cast<const char*>(source) + 256);
            if (ShareBones(influence))
            {
                SkinEightPositionsSharingBones(matrices, source, influence, destination);
                continue;
            }
            for (int k = 0; k < 8; ++k)
                Avx2SkinVertexWide<Layout>(matrices, source + k * Layout, influence + k, destination + k * Layout);
        }
    }
    const float* wideEnd =
        Layout == kSkinPositionsNormalsTangents || sourceEnd - source < Layout ? sourceEnd : sourceEnd - Layout;
    for (; source < wideEnd; source += Layout, destination += Layout, ++influence)
    {
        Prefetch(reinterpret_cast<const char*>(source) + 256);
        Avx2SkinVertexWide<Layout>(matrices, source, influence, destination);
    }
    if (source < sourceEnd)
        Avx2SkinVertexExactly<Layout>(matrices, source, influence, destination);
}

}

const SkinningKernelSet* Avx2FmaSkinningKernels()
{
    static const SkinningKernelSet set = {
        "AVX2+FMA",
        { Avx2SkinVertices<kSkinPositions, int32_t>, Avx2SkinVertices<kSkinPositionsNormals, int32_t>,
          Avx2SkinVertices<kSkinPositionsNormalsTangents, int32_t> },
        { Avx2SkinVertices<kSkinPositions, BoneInfluence2>, Avx2SkinVertices<kSkinPositionsNormals, BoneInfluence2>,
          Avx2SkinVertices<kSkinPositionsNormalsTangents, BoneInfluence2> },
        { Avx2SkinVertices<kSkinPositions, BoneInfluence>, Avx2SkinVertices<kSkinPositionsNormals, BoneInfluence>,
          Avx2SkinVertices<kSkinPositionsNormalsTangents, BoneInfluence> },
    };
    return ProcessorHasAvx2Fma() ? &set : nullptr;
}

#undef TARNU_AVX2_FMA
