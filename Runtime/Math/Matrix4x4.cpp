/*
 * Builds affine and projection matrices, combines and inverts them, and applies them to arrays of
 * vectors. Full products, transposes and copies go to the kernels of MatrixSimd, while the rest is
 * scalar code. There are two inverses: InvertMatrixGeneral handles projections too, and
 * InvertAffineMatrix is a shorter path that assumes the bottom row (0, 0, 0, 1). Both clear the
 * output and return false when they find no inverse, so callers need to check the result.
 */
#include "Runtime/Math/Matrix4x4.h"

#include <cmath>
#include <utility>

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/MatrixSimd.h"

Matrix4x4f& Matrix4x4f::Copy(const Matrix4x4f& other)
{
    CopyMatrix4x4Simd(&other, this);
    return *this;
}

Matrix4x4f& Matrix4x4f::FromMatrix3x3(const Matrix3x3f& m)
{
    for (int c = 0; c < 3; ++c)
    {
        for (int r = 0; r < 3; ++r)
            Get(r, c) = m.Get(r, c);
        Get(3, c) = 0.0f;
        Get(c, 3) = 0.0f;
    }
    m_Data[15] = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeZero()
{
    for (float& e : m_Data)
        e = 0.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeFromAxes(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    // With a, b, c as rows, a vector v maps to its dot products with the three axes.
    const Vector3f* rows[3] = {&a, &b, &c};
    MakeIdentity();
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            Get(r, col) = (*rows[r])[col];
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeFromPositionAndAxes(const Vector3f& position, const Vector3f& x, const Vector3f& y, const Vector3f& z)
{
    const Vector3f* columns[4] = {&x, &y, &z, &position};
    for (int c = 0; c < 4; ++c)
    {
        for (int r = 0; r < 3; ++r)
            Get(r, c) = (*columns[c])[r];
        Get(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeScale(const Vector3f& scale)
{
    MakeIdentity();
    m_Data[0] = scale.x;
    m_Data[5] = scale.y;
    m_Data[10] = scale.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeTranslation(const Vector3f& translation)
{
    MakeIdentity();
    SetPosition(translation);
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeTranslationRotation(const Vector3f& position, const Quaternionf& rotation)
{
    QuaternionToMatrix4x4(rotation, *this);
    SetPosition(position);
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeTranslationRotationScale(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale)
{
    QuaternionToMatrix4x4(rotation, *this);
    // Scaling column c by scale[c] gives R x S without a matrix product. The position is set
    // afterwards and so stays unscaled.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) *= scale[c];
    SetPosition(position);
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeInverseTranslationRotation(const Vector3f& position, const Quaternionf& rotation)
{
    QuaternionToMatrix4x4(rotation, *this);
    // For a unit quaternion the transposed 3x3 part is the inverse rotation. The swaps must come
    // before MultiplyVector3, which has to use the transposed part. With a quarter turn about z (x
    // to y) and position (1, 0, 0), the translation becomes (0, 1, 0), which takes the position to
    // the origin.
    std::swap(m_Data[1], m_Data[4]);
    std::swap(m_Data[2], m_Data[8]);
    std::swap(m_Data[6], m_Data[9]);
    SetPosition(-MultiplyVector3(position));
    return *this;
}

Matrix4x4f& Matrix4x4f::MakePerspective(float fovDegrees, float aspect, float zNear, float zFar)
{
    const float halfAngle = fovDegrees * 0.5f / 360.0f * 2.0f * 3.1415927f;
    const float cotangent = std::cos(halfAngle) / std::sin(halfAngle);
    MakePerspectiveCotangent(cotangent, zNear, zFar);
    // Has to follow the call above, which resets every element; the aspect narrows x only.
    m_Data[0] = cotangent / aspect;
    return *this;
}

Matrix4x4f& Matrix4x4f::MakePerspectiveCotangent(float cotangent, float zNear, float zFar)
{
    // The -1 in the bottom row makes w = -z. With zNear 1 and zFar 3, row 2 is (0, 0, -2, -3): z =
    // -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. The two distances must differ.
    const float depth = zNear - zFar;
    MakeZero();
    Get(0, 0) = cotangent;
    Get(1, 1) = cotangent;
    Get(2, 2) = (zNear + zFar) / depth;
    Get(2, 3) = 2.0f * zNear * zFar / depth;
    Get(3, 2) = -1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::MakeOrtho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    // Each range maps linearly onto -1..1 and w stays 1: left 0 and right 10 give x * 0.2 - 1. An
    // empty range would divide by zero.
    MakeZero();
    Get(0, 0) = 2.0f / (right - left);
    Get(1, 1) = 2.0f / (top - bottom);
    Get(2, 2) = -2.0f / (zFar - zNear);
    Get(0, 3) = -(right + left) / (right - left);
    Get(1, 3) = -(top + bottom) / (top - bottom);
    Get(2, 3) = -(zFar + zNear) / (zFar - zNear);
    Get(3, 3) = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::Scale(const Vector3f& scale)
{
    // The translation column is left out because the scale applies before this matrix. The bottom
    // row is included, so projections work as well.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            Get(r, c) *= scale[c];
    return *this;
}

Matrix4x4f& Matrix4x4f::Translate(const Vector3f& translation)
{
    // Adds M x (translation, 0) to the last column, so the offset is measured before the matrix
    // applies: under a scale of 2, moving by 1 shifts the result by 2.
    for (int r = 0; r < 4; ++r)
        Get(r, 3) += Get(r, 0) * translation.x + Get(r, 1) * translation.y + Get(r, 2) * translation.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::Transpose()
{
    TransposeMatrix4x4Simd(this, this);
    return *this;
}

Matrix4x4f& Matrix4x4f::MultiplyInPlace(const Matrix4x4f& other)
{
    Matrix4x4f product;
    MultiplyMatrix4x4Simd(this, &other, &product);
    return Copy(product);
}

namespace
{
double Det3(double a, double b, double c, double d, double e, double f, double g, double h, double i)
{
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}
}

double Matrix4x4f::GetDeterminant() const
{
    // Laplace expansion along row 0.
    double m[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = Get(r, c);
    double det = 0.0;
    for (int c = 0; c < 4; ++c)
    {
        // k lists the columns other than c; for c = 1 they are 0, 2, 3 and the term is subtracted.
        int k[3], n = 0;
        for (int j = 0; j < 4; ++j)
            if (j != c)
                k[n++] = j;
        const double minor = Det3(m[1][k[0]], m[1][k[1]], m[1][k[2]], m[2][k[0]], m[2][k[1]], m[2][k[2]],
                                  m[3][k[0]], m[3][k[1]], m[3][k[2]]);
        det += (c % 2 == 0 ? 1.0 : -1.0) * m[0][c] * minor;
    }
    return det;
}

bool Matrix4x4f::PerspectiveMultiplyPoint3(const Vector3f& p, Vector3f& out) const
{
    const float w = m_Data[3] * p.x + m_Data[7] * p.y + m_Data[11] * p.z + m_Data[15];
    if (std::fabs(w) <= 1e-7f)
        return false;
    out = MultiplyPoint3(p) / w;
    return true;
}

Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f out;
    MultiplyMatrix4x4Simd(&a, &b, &out);
    return out;
}

void MultiplyAffineMatrices(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out)
{
    // Gathering the product in a local array lets out be a or b. The translation of a enters
    // column 3 only, because the bottom row of b is taken as (0, 0, 0, 1).
    float result[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r)
            result[c * 4 + r] = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c) +
                                (c == 3 ? a.Get(r, 3) : 0.0f);
    result[3] = result[7] = result[11] = 0.0f;
    result[15] = 1.0f;
    for (int i = 0; i < 16; ++i)
        out.m_Data[i] = result[i];
}

bool InvertMatrixGeneral(const Matrix4x4f& in, Matrix4x4f& out)
{
    // Rows of the 4x8 block [M | I].
    float block[4][8];
    // Rows change places by swapping pointers, not data. The block takes all of in before out is
    // written, so both may be the same matrix.
    float* rows[4];
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            block[r][c] = in.Get(r, c);
            block[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
        rows[r] = block[r];
    }

    for (int pivot = 0; pivot < 4; ++pivot)
    {
        // Bring the remaining row with the largest magnitude in the pivot column first.
        for (int r = pivot + 1; r < 4; ++r)
            if (std::fabs(rows[r][pivot]) > std::fabs(rows[pivot][pivot]))
                std::swap(rows[r], rows[pivot]);
        // After the swaps p is zero only if the column is zero from this row down, so no inverse
        // exists. A zero on the diagonal alone is no failure: the matrix exchanging x and y has 0
        // at (0, 0) and still inverts.
        const float p = rows[pivot][pivot];
        if (p == 0.0f)
        {
            out.MakeZero();
            return false;
        }
        for (int r = 0; r < 4; ++r)
        {
            if (r == pivot)
                continue;
            const float factor = rows[r][pivot] / p;
            if (factor == 0.0f)
                continue;
            // Columns left of the pivot are already zero in the pivot row. Rows above are cleared
            // too, so the left half ends up diagonal.
            for (int c = pivot; c < 8; ++c)
                if (rows[pivot][c] != 0.0f)
                    rows[r][c] -= factor * rows[pivot][c];
        }
    }

    for (int r = 0; r < 4; ++r)
    {
        // The divisor was a nonzero pivot, and later steps leave it unchanged.
        const float scale = 1.0f / rows[r][r];
        for (int c = 0; c < 4; ++c)
            out.Get(r, c) = rows[r][c + 4] * scale;
    }
    return true;
}

bool InvertAffineMatrix(const Matrix4x4f& in, Matrix4x4f& out)
{
    const float m00 = in.Get(0, 0), m01 = in.Get(0, 1), m02 = in.Get(0, 2);
    const float m10 = in.Get(1, 0), m11 = in.Get(1, 1), m12 = in.Get(1, 2);
    const float m20 = in.Get(2, 0), m21 = in.Get(2, 1), m22 = in.Get(2, 2);

    const float positive = m00 * m11 * m22 + m01 * m12 * m20 + m02 * m10 * m21;
    const float negative = -m02 * m11 * m20 - m01 * m10 * m22 - m00 * m12 * m21;
    const float det = positive + negative;
    const float detSquared = det * det;
    // The limit corresponds to |det| of about 3.2e-13. A uniform scale of 1e-4 has det 1e-12 and
    // passes; 1e-5 has det 1e-15 and fails.
    if (static_cast<double>(detSquared) < 1e-25)
    {
        out.MakeZero();
        return false;
    }
    const float inv = 1.0f / det;

    // The transposed cofactors over the determinant, stored row by row, unlike m_Data.
    float r[9];
    r[0] = (m11 * m22 - m12 * m21) * inv;  // row 0
    r[1] = (m02 * m21 - m01 * m22) * inv;
    r[2] = (m01 * m12 - m02 * m11) * inv;
    r[3] = (m12 * m20 - m10 * m22) * inv;  // row 1
    r[4] = (m00 * m22 - m02 * m20) * inv;
    r[5] = (m02 * m10 - m00 * m12) * inv;
    r[6] = (m10 * m21 - m11 * m20) * inv;  // row 2
    r[7] = (m01 * m20 - m00 * m21) * inv;
    r[8] = (m00 * m11 - m01 * m10) * inv;

    // Copied before out is written, since in may be out. The inverse of A p + t has the
    // translation -(inverse of A) x t.
    const Vector3f t = in.GetPosition();
    for (int row = 0; row < 3; ++row)
    {
        for (int c = 0; c < 3; ++c)
            out.Get(row, c) = r[row * 3 + c];
        out.Get(row, 3) = -(r[row * 3] * t.x + r[row * 3 + 1] * t.y + r[row * 3 + 2] * t.z);
        out.Get(3, row) = 0.0f;
    }
    out.Get(3, 3) = 1.0f;
    return true;
}

bool MatricesNearlyEqual(const Matrix4x4f& a, const Matrix4x4f& b, float tolerance)
{
    // The negated comparison makes a NaN count as a difference. The test is strict, so a tolerance
    // of 0 rejects even equal matrices.
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a.m_Data[i] - b.m_Data[i]) < tolerance))
            return false;
    return true;
}

int ClassifyMatrixScale(const Matrix4x4f& m, float& scale, float epsilon)
{
    // Only column lengths are compared, so the sign of an axis has no effect on the result.
    const float lengths[3] = {Magnitude(m.GetAxisX()), Magnitude(m.GetAxisY()), Magnitude(m.GetAxisZ())};
    float smallest = lengths[0], largest = lengths[0];
    for (float l : lengths)
    {
        smallest = l < smallest ? l : smallest;
        largest = l > largest ? l : largest;
    }
    scale = 1.0f;
    if (static_cast<double>(smallest) >= 1.0 - epsilon && static_cast<double>(largest) <= 1.0 + epsilon)
        return kNoScale;
    // Lengths 2, 2.002, 2 with epsilon 0.01 have the ratio 1.001, so the scale is uniform and
    // reported as 2. A zero length skips the division and ends as kNonUniformScale.
    if (smallest != 0.0f && largest / smallest < 1.0f + epsilon)
    {
        scale = smallest;
        return kUniformScale;
    }
    return kNonUniformScale;
}

void TransformDirections(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, size_t count)
{
    TransformDirectionsStrided(m, in, sizeof(Vector3f), out, sizeof(Vector3f), count);
}

void TransformDirectionsStrided(const Matrix4x4f& m, const void* in, size_t inStride, void* out, size_t outStride, size_t count)
{
    const char* source = static_cast<const char*>(in);
    char* destination = static_cast<char*>(out);
    // Only three floats are written per step, so other data between the output vectors survives.
    // Each result is complete before it is stored, so a buffer can be transformed in place with
    // equal strides.
    for (size_t i = 0; i < count; ++i, source += inStride, destination += outStride)
    {
        const Vector3f v(reinterpret_cast<const float*>(source));
        const Vector3f r = m.MultiplyVector3(v);
        float* o = reinterpret_cast<float*>(destination);
        o[0] = r.x; o[1] = r.y; o[2] = r.z;
    }
}

void TransformPointsStrided(const Matrix4x4f& m, const void* in, size_t inStride, void* out, size_t outStride, size_t count)
{
    const char* source = static_cast<const char*>(in);
    char* destination = static_cast<char*>(out);
    for (size_t i = 0; i < count; ++i, source += inStride, destination += outStride)
    {
        // MultiplyPoint3 does not divide by w, so a projection matrix would give undivided clip
        // coordinates here.
        const Vector3f v(reinterpret_cast<const float*>(source));
        const Vector3f r = m.MultiplyPoint3(v);
        float* o = reinterpret_cast<float*>(destination);
        o[0] = r.x; o[1] = r.y; o[2] = r.z;
    }
}
