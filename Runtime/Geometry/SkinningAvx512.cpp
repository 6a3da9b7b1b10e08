// Four-bone position skinning for processors with AVX-512: sixteen vertices a step, one a lane,
// where the sixteen share their bones; each blended matrix element is then four multiply-adds whose
// bone element is broadcast from memory within the instruction. The operations and their order are
// those of the AVX2 kernels, which take every other vertex, so the results are the same bits.

#include <immintrin.h>

#include "Runtime/Geometry/SkinningKernelSet.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Utilities/ProcessorFeatures.h"

#define TARNU_AVX512 __attribute__((target("avx512f,avx2,fma")))

namespace
{
// Lane permutations of two registers (indices 0-15 the first, 16-31 the second), built once.
struct SixteenLaneIndices
{
    int weightsOfFourRecords[16];   // records a step of eight floats: their four weights
    int weightPair[2][16];          // weights k and k + 1 of eight records from two such registers
    int halves[2][16];              // lanes 0-7 of two registers, or lanes 8-15
    int gatherFirst[3][16];         // component c of vertices 0-10 from the first 32 floats
    int gatherSecond[3][16];        // ... and of vertices 11-15 from the last 16
    int scatterFirst[3][16];        // floats 16m to 16m + 15 of the packed output: x and y lanes
    int scatterSecond[3][16];       // ... then the z lanes

    SixteenLaneIndices()
    {
        for (int l = 0; l < 16; ++l)
        {
            weightsOfFourRecords[l] = (l / 4) * 8 + l % 4;
            for (int k = 0; k < 2; ++k)
            {
                weightPair[k][l] = (l < 8 ? 0 : 1) + 2 * k + (l % 8 < 4 ? 0 : 16) + 4 * (l % 4);
                halves[k][l] = (l < 8 ? 0 : 16) + 8 * k + l % 8;
            }
            for (int c = 0; c < 3; ++c)
            {
                const int e = 3 * l + c;
                gatherFirst[c][l] = e < 32 ? e : 0;
                gatherSecond[c][l] = e < 32 ? l : 16 + e - 32;
            }
            for (int m = 0; m < 3; ++m)
            {
                const int e = 16 * m + l, vertex = e / 3, component = e % 3;
                scatterFirst[m][l] = component == 0 ? vertex : component == 1 ? 16 + vertex : 0;
                scatterSecond[m][l] = component == 2 ? 16 + vertex : l;
            }
        }
    }
};

const SixteenLaneIndices kLanes;

TARNU_AVX512 inline __m512 Permute(__m512 a, const int* index, __m512 b)
{
    return _mm512_permutex2var_ps(a, _mm512_loadu_si512(index), b);
}

// The sixteen records, two to a register; true when all share the first one's bone indices.
TARNU_AVX512 inline bool LoadSharingRecords(const BoneInfluence* influence, __m512 records[8])
{
    for (int k = 0; k < 8; ++k)
        records[k] = _mm512_loadu_ps(influence[2 * k].weight);
    // The first record's indices (the second quarter of the first register) in every quarter.
    const __m512i first = _mm512_maskz_shuffle_i32x4(0xFFFF, _mm512_castps_si512(records[0]),
                                                     _mm512_castps_si512(records[0]), _MM_SHUFFLE(1, 1, 1, 1));
    __mmask16 same = 0xF0F0;
    for (int k = 0; k < 8; ++k)
        same = _mm512_mask_cmpeq_epi32_mask(same, _mm512_castps_si512(records[k]), first);
    return same == 0xF0F0;
}

// Weight k of record j in lane j of w[k].
TARNU_AVX512 inline void TransposeSixteenWeights(const __m512 records[8], __m512 w[4])
{
    __m512 four[4];
    for (int q = 0; q < 4; ++q)
        four[q] = Permute(records[2 * q], kLanes.weightsOfFourRecords, records[2 * q + 1]);
    for (int k = 0; k < 2; ++k)
    {
        const __m512 low = Permute(four[0], kLanes.weightPair[k], four[1]);
        const __m512 high = Permute(four[2], kLanes.weightPair[k], four[3]);
        w[2 * k] = Permute(low, kLanes.halves[0], high);
        w[2 * k + 1] = Permute(low, kLanes.halves[1], high);
    }
}

TARNU_AVX512 inline __m512 BlendedElement16(const float* const bone[4], const __m512 w[4], int c, int r)
{
    const int e = c * 4 + r;
    __m512 sum = _mm512_mul_ps(_mm512_set1_ps(bone[0][e]), w[0]);
    sum = _mm512_fmadd_ps(_mm512_set1_ps(bone[1][e]), w[1], sum);
    sum = _mm512_fmadd_ps(_mm512_set1_ps(bone[2][e]), w[2], sum);
    return _mm512_fmadd_ps(_mm512_set1_ps(bone[3][e]), w[3], sum);
}

TARNU_AVX512 inline void SkinSixteenPositionsSharingBones(const Matrix4x4f* matrices, const float* source,
                                                       const __m512 records[8], const BoneInfluence* influence,
                                                       float* destination)
{
    __m512 w[4];
    TransposeSixteenWeights(records, w);
    const float* bone[4];
    for (int k = 0; k < 4; ++k)
        bone[k] = matrices[influence->boneIndex[k]].m_Data;
    const __m512 packed[3] = { _mm512_loadu_ps(source), _mm512_loadu_ps(source + 16), _mm512_loadu_ps(source + 32) };
    __m512 p[3];
    for (int c = 0; c < 3; ++c)
        p[c] = Permute(Permute(packed[0], kLanes.gatherFirst[c], packed[1]), kLanes.gatherSecond[c], packed[2]);
    __m512 out[3];
    for (int r = 0; r < 3; ++r)
    {
        const __m512 low = _mm512_fmadd_ps(BlendedElement16(bone, w, 2, r), p[2], _mm512_mul_ps(BlendedElement16(bone, w, 0, r), p[0]));
        const __m512 high = _mm512_add_ps(_mm512_mul_ps(BlendedElement16(bone, w, 1, r), p[1]), BlendedElement16(bone, w, 3, r));
        out[r] = _mm512_add_ps(low, high);
    }
    for (int m = 0; m < 3; ++m)
        _mm512_storeu_ps(destination + 16 * m, Permute(Permute(out[0], kLanes.scatterFirst[m], out[1]), kLanes.scatterSecond[m], out[2]));
}

TARNU_AVX512 void Avx512SkinPositions4Bones(const Matrix4x4f* matrices, const float* source, const float* sourceEnd,
                                            const BoneInfluence* influence, float* destination)
{
    const SkinningKernel<BoneInfluence> byEight = Avx2FmaSkinningKernels()->fourBones[0];
    const int groupFloats = 16 * kSkinPositions;
    for (; sourceEnd - source >= groupFloats; source += groupFloats, destination += groupFloats, influence += 16)
    {
        __m512 records[8];
        if (LoadSharingRecords(influence, records))
            SkinSixteenPositionsSharingBones(matrices, source, records, influence, destination);
        else
            byEight(matrices, source, source + groupFloats, influence, destination);
    }
    if (source < sourceEnd)
        byEight(matrices, source, sourceEnd, influence, destination);
}
}

const SkinningKernelSet* Avx512SkinningKernels()
{
    if (!ProcessorHasAvx512())
        return nullptr;
    static const SkinningKernelSet set = [] {
        SkinningKernelSet wider = *Avx2FmaSkinningKernels();
        wider.name = "AVX-512";
        wider.fourBones[0] = Avx512SkinPositions4Bones;
        return wider;
    }();
    return &set;
}

#undef TARNU_AVX512
