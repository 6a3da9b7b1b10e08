#pragma once
// SSE helpers shared by the matrix and vertex kernels: a matrix held as four column registers, the affine and
// 3x3 products of one vertex, and exact three-float stores. Everything is unrolled by hand so the
// matrix stays in registers.

#include <xmmintrin.h>

#include "Runtime/Math/Matrix4x4.h"

struct MatrixColumns
{
    __m128 c0, c1, c2, c3;
};

inline MatrixColumns LoadMatrixColumns(const Matrix4x4f& m)
{
    const float* d = m.m_Data;
    return MatrixColumns{_mm_loadu_ps(d), _mm_loadu_ps(d + 4), _mm_loadu_ps(d + 8), _mm_loadu_ps(d + 12)};
}

// m times a weight given in every lane of w.
inline MatrixColumns WeightedMatrix(const Matrix4x4f& m, __m128 w)
{
    const float* d = m.m_Data;
    return MatrixColumns{_mm_mul_ps(_mm_loadu_ps(d), w), _mm_mul_ps(_mm_loadu_ps(d + 4), w),
                         _mm_mul_ps(_mm_loadu_ps(d + 8), w), _mm_mul_ps(_mm_loadu_ps(d + 12), w)};
}

inline MatrixColumns WeightedMatrix(const Matrix4x4f& m, float weight)
{
    return WeightedMatrix(m, _mm_set1_ps(weight));
}

// m times a weight given in every lane of w, added to the sum.
inline void AddWeightedMatrix(MatrixColumns& sum, const Matrix4x4f& m, __m128 w)
{
    const float* d = m.m_Data;
    sum.c0 = _mm_add_ps(sum.c0, _mm_mul_ps(_mm_loadu_ps(d), w));
    sum.c1 = _mm_add_ps(sum.c1, _mm_mul_ps(_mm_loadu_ps(d + 4), w));
    sum.c2 = _mm_add_ps(sum.c2, _mm_mul_ps(_mm_loadu_ps(d + 8), w));
    sum.c3 = _mm_add_ps(sum.c3, _mm_mul_ps(_mm_loadu_ps(d + 12), w));
}

// weight x m added to the sum.
inline void AddWeightedMatrix(MatrixColumns& sum, const Matrix4x4f& m, float weight)
{
    AddWeightedMatrix(sum, m, _mm_set1_ps(weight));
}

// Lane i of v in every lane.
template<int Lane> inline __m128 Splat(__m128 v)
{
    return _mm_shuffle_ps(v, v, _MM_SHUFFLE(Lane, Lane, Lane, Lane));
}

// 3x3 part times the first three lanes of v (the same operations in the same order as the
// pointer forms below); the fourth lane of the result is the 3x3 part's fourth row.
inline __m128 MultiplyDirectionLanes(const MatrixColumns& m, __m128 v)
{
    __m128 r = _mm_mul_ps(m.c0, Splat<0>(v));
    r = _mm_add_ps(r, _mm_mul_ps(m.c1, Splat<1>(v)));
    return _mm_add_ps(r, _mm_mul_ps(m.c2, Splat<2>(v)));
}

// Affine part times (v0, v1, v2, 1) for the first three lanes of v.
inline __m128 MultiplyPointLanes(const MatrixColumns& m, __m128 v)
{
    return _mm_add_ps(MultiplyDirectionLanes(m, v), m.c3);
}

// 3x3 part times (v[0], v[1], v[2]).
inline __m128 MultiplyDirection(const MatrixColumns& m, const float* v)
{
    __m128 r = _mm_mul_ps(m.c0, _mm_set1_ps(v[0]));
    r = _mm_add_ps(r, _mm_mul_ps(m.c1, _mm_set1_ps(v[1])));
    return _mm_add_ps(r, _mm_mul_ps(m.c2, _mm_set1_ps(v[2])));
}

// Affine part times (v[0], v[1], v[2], 1).
inline __m128 MultiplyPoint(const MatrixColumns& m, const float* v)
{
    return _mm_add_ps(MultiplyDirection(m, v), m.c3);
}

// Stores x, y, z of r and nothing past them.
inline void StoreFloat3(float* out, __m128 r)
{
    _mm_storel_pi(reinterpret_cast<__m64*>(out), r);
    _mm_store_ss(out + 2, _mm_movehl_ps(r, r));
}

inline void Prefetch(const void* address)
{
    _mm_prefetch(static_cast<const char*>(address), _MM_HINT_T0);
}
