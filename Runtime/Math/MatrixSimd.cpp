/*
 * Runs the 4x4 copy, transpose and product on SSE registers, one matrix column per register. The
 * single, array and skinning products share MultiplyColumns, which takes the left matrix already
 * loaded, so a fixed left factor can be loaded once for many products.
 */
#include "Runtime/Math/MatrixSimd.h"

#include <cstring>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/VectorUnit.h"

namespace
{
// Column j of left x right = sum over k of column k of left times right(k, j): the 3x3 product of
// the column plus the last term. Every column of the result is computed before any is stored.
inline void MultiplyColumns(const MatrixColumns& left, const float* right, float* out)
{
    // The fourth element of each right column weights the left translation column: for an affine
    // right matrix it is 0 in the first three columns and 1 in the last.
    const __m128 c0 = _mm_add_ps(MultiplyDirection(left, right), _mm_mul_ps(left.c3, _mm_set1_ps(right[3])));
    const __m128 c1 = _mm_add_ps(MultiplyDirection(left, right + 4), _mm_mul_ps(left.c3, _mm_set1_ps(right[7])));
    const __m128 c2 = _mm_add_ps(MultiplyDirection(left, right + 8), _mm_mul_ps(left.c3, _mm_set1_ps(right[11])));
    const __m128 c3 = _mm_add_ps(MultiplyDirection(left, right + 12), _mm_mul_ps(left.c3, _mm_set1_ps(right[15])));
    // Unaligned stores, so out needs no 16-byte alignment.
    _mm_storeu_ps(out, c0);
    _mm_storeu_ps(out + 4, c1);
    _mm_storeu_ps(out + 8, c2);
    _mm_storeu_ps(out + 12, c3);
}
}

void CopyMatrix4x4Simd(const Matrix4x4f* source, Matrix4x4f* destination)
{
    std::memmove(destination->m_Data, source->m_Data, sizeof(float) * 16);
}

void TransposeMatrix4x4Simd(const Matrix4x4f* source, Matrix4x4f* destination)
{
    MatrixColumns m = LoadMatrixColumns(*source);
    _MM_TRANSPOSE4_PS(m.c0, m.c1, m.c2, m.c3);
    _mm_storeu_ps(destination->m_Data, m.c0);
    _mm_storeu_ps(destination->m_Data + 4, m.c1);
    _mm_storeu_ps(destination->m_Data + 8, m.c2);
    _mm_storeu_ps(destination->m_Data + 12, m.c3);
}

void MultiplyMatrix4x4Simd(const Matrix4x4f* left, const Matrix4x4f* right, Matrix4x4f* out)
{
    MultiplyColumns(LoadMatrixColumns(*left), right->m_Data, out->m_Data);
}

void MultiplyMatrix4x4ArraySimd(const Matrix4x4f* left, const Matrix4x4f* right, Matrix4x4f* out, size_t count)
{
    // Each product is finished before the next is read, so out may equal left or right, but out =
    // left + 1 would overwrite left[1] before its use.
    for (size_t i = 0; i < count; ++i)
        MultiplyMatrix4x4Simd(left + i, right + i, out + i);
}

void BuildSkinMatricesSimd(const Matrix4x4f* m, const Matrix4x4f* bones, const Matrix4x4f* bindPoses, Matrix4x4f* out, size_t count)
{
    const MatrixColumns root = LoadMatrixColumns(*m);
    for (size_t i = 0; i < count; ++i)
    {
        // Holds bone x bind pose, so a vertex passes through the bind pose first, then the bone,
        // and root last.
        float t[16];
        MultiplyColumns(LoadMatrixColumns(bones[i]), bindPoses[i].m_Data, t);
        MultiplyColumns(root, t, out[i].m_Data);
    }
}
