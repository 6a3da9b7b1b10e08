#include "Runtime/Math/MatrixSimd.h"

#include <cstring>

#include <xmmintrin.h>

#include "Runtime/Math/Matrix4x4.h"

namespace
{
// Column j of the product = sum over k of column k of left times right(k, j): one multiply-add per
// left column with the left matrix held in registers.
inline void MultiplyColumns(const __m128 left[4], const float* right, float* out)
{
    __m128 columns[4];
    for (int j = 0; j < 4; ++j)
    {
        const float* r = right + j * 4;
        __m128 c = _mm_mul_ps(left[0], _mm_set1_ps(r[0]));
        c = _mm_add_ps(c, _mm_mul_ps(left[1], _mm_set1_ps(r[1])));
        c = _mm_add_ps(c, _mm_mul_ps(left[2], _mm_set1_ps(r[2])));
        c = _mm_add_ps(c, _mm_mul_ps(left[3], _mm_set1_ps(r[3])));
        columns[j] = c;
    }
    for (int j = 0; j < 4; ++j)
        _mm_storeu_ps(out + j * 4, columns[j]);
}

inline void LoadColumns(const float* m, __m128 columns[4])
{
    for (int k = 0; k < 4; ++k)
        columns[k] = _mm_loadu_ps(m + k * 4);
}
}

void CopyMatrix4x4Simd(const Matrix4x4f* source, Matrix4x4f* destination)
{
    std::memmove(destination->m_Data, source->m_Data, sizeof(float) * 16);
}

void TransposeMatrix4x4Simd(const Matrix4x4f* source, Matrix4x4f* destination)
{
    __m128 c0 = _mm_loadu_ps(source->m_Data), c1 = _mm_loadu_ps(source->m_Data + 4);
    __m128 c2 = _mm_loadu_ps(source->m_Data + 8), c3 = _mm_loadu_ps(source->m_Data + 12);
    _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
    _mm_storeu_ps(destination->m_Data, c0);
    _mm_storeu_ps(destination->m_Data + 4, c1);
    _mm_storeu_ps(destination->m_Data + 8, c2);
    _mm_storeu_ps(destination->m_Data + 12, c3);
}

void MultiplyMatrix4x4Simd(const Matrix4x4f* left, const Matrix4x4f* right, Matrix4x4f* out)
{
    __m128 l[4];
    LoadColumns(left->m_Data, l);
    MultiplyColumns(l, right->m_Data, out->m_Data);
}

void MultiplyMatrix4x4ArraySimd(const Matrix4x4f* left, const Matrix4x4f* right, Matrix4x4f* out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        MultiplyMatrix4x4Simd(left + i, right + i, out + i);
}

void BuildSkinMatricesSimd(const Matrix4x4f* m, const Matrix4x4f* bones, const Matrix4x4f* bindPoses, Matrix4x4f* out, size_t count)
{
    __m128 root[4];
    LoadColumns(m->m_Data, root);
    for (size_t i = 0; i < count; ++i)
    {
        __m128 bone[4];
        LoadColumns(bones[i].m_Data, bone);
        float t[16];
        MultiplyColumns(bone, bindPoses[i].m_Data, t);
        MultiplyColumns(root, t, out[i].m_Data);
    }
}
