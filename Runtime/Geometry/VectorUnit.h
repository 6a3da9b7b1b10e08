#pragma once
// SSE helpers shared by the vertex kernels: a matrix held as four column registers, the affine and
// 3x3 products of one vertex, and exact three-float stores.

#include <cstring>

#include <xmmintrin.h>

#include "Runtime/Math/Matrix4x4.h"

struct MatrixColumns
{
    __m128 c[4];
};

inline MatrixColumns LoadMatrixColumns(const Matrix4x4f& m)
{
    MatrixColumns out;
    for (int k = 0; k < 4; ++k)
        out.c[k] = _mm_loadu_ps(m.m_Data + k * 4);
    return out;
}

// weight x m added to the sum.
inline void AddWeightedMatrix(MatrixColumns& sum, const Matrix4x4f& m, float weight)
{
    const __m128 w = _mm_set1_ps(weight);
    for (int k = 0; k < 4; ++k)
        sum.c[k] = _mm_add_ps(sum.c[k], _mm_mul_ps(_mm_loadu_ps(m.m_Data + k * 4), w));
}

inline MatrixColumns WeightedMatrix(const Matrix4x4f& m, float weight)
{
    MatrixColumns out;
    const __m128 w = _mm_set1_ps(weight);
    for (int k = 0; k < 4; ++k)
        out.c[k] = _mm_mul_ps(_mm_loadu_ps(m.m_Data + k * 4), w);
    return out;
}

// 3x3 part times (v[0], v[1], v[2]).
inline __m128 MultiplyDirection(const MatrixColumns& m, const float* v)
{
    __m128 r = _mm_mul_ps(m.c[0], _mm_set1_ps(v[0]));
    r = _mm_add_ps(r, _mm_mul_ps(m.c[1], _mm_set1_ps(v[1])));
    return _mm_add_ps(r, _mm_mul_ps(m.c[2], _mm_set1_ps(v[2])));
}

// Affine part times (v[0], v[1], v[2], 1).
inline __m128 MultiplyPoint(const MatrixColumns& m, const float* v)
{
    return _mm_add_ps(MultiplyDirection(m, v), m.c[3]);
}

// Stores x, y, z of r and nothing past them.
inline void StoreFloat3(float* out, __m128 r)
{
    float lanes[4];
    _mm_storeu_ps(lanes, r);
    std::memcpy(out, lanes, 12);
}

inline void Prefetch(const void* address)
{
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
}
