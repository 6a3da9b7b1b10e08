#pragma once
// The nine skinning kernels of one instruction set as one table, so that the public kernels of
// SkinningSimd.h can run the widest set the processor has and tests and benchmarks can run each
// set alike. Every set has the contract of SkinningSimd.h.

#include <cstdint>

#include "Runtime/Geometry/BoneInfluence.h"

class Matrix4x4f;

// Floats per vertex of each layout; also the table's column: 0 positions, 1 with normals, 2 with
// normals and tangents.
enum SkinVertexLayout
{
    kSkinPositions = 3,
    kSkinPositionsNormals = 6,
    kSkinPositionsNormalsTangents = 10
};

template<class Influence>
using SkinningKernel = void (*)(const Matrix4x4f* skinMatrices, const float* sourceBegin, const float* sourceEnd,
                                const Influence* influences, float* destination);

struct SkinningKernelSet
{
    const char* name;
    SkinningKernel<int32_t> oneBone[3];
    SkinningKernel<BoneInfluence2> twoBones[3];
    SkinningKernel<BoneInfluence> fourBones[3];
};

// SSE2, which every x86-64 processor has.
const SkinningKernelSet& BaselineSkinningKernels();
// AVX2 with fused multiply-add; null when the processor lacks either.
const SkinningKernelSet* Avx2FmaSkinningKernels();
// AVX-512 for four-bone positions, the AVX2 kernels for the rest; null without AVX-512.
const SkinningKernelSet* Avx512SkinningKernels();
// The widest set this processor runs.
const SkinningKernelSet& ActiveSkinningKernels();
