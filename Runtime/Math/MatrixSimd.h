#pragma once
// The 4x4 matrix kernels of the hot paths (world matrices, skin matrices). Matrices are
// column-major Matrix4x4f values passed by address; each routine reads all of its inputs before
// writing, unless said otherwise.

#include <cstddef>

class Matrix4x4f;

void CopyMatrix4x4Simd(const Matrix4x4f* source, Matrix4x4f* destination);
// destination(r, c) = source(c, r); source may be destination.
void TransposeMatrix4x4Simd(const Matrix4x4f* source, Matrix4x4f* destination);
// out = left x right; out may be either input.
void MultiplyMatrix4x4Simd(const Matrix4x4f* left, const Matrix4x4f* right, Matrix4x4f* out);
// out[i] = left[i] x right[i] for i in 0..count-1.
void MultiplyMatrix4x4ArraySimd(const Matrix4x4f* left, const Matrix4x4f* right, Matrix4x4f* out, size_t count);
// out[i] = m x (bone[i] x bindPose[i]); out must not overlap the inputs.
void BuildSkinMatricesSimd(const Matrix4x4f* m, const Matrix4x4f* bones, const Matrix4x4f* bindPoses, Matrix4x4f* out, size_t count);
