#pragma once
// 4x4 float matrix, column-major: row r, column c at index c * 4 + r; indices 12, 13, 14 hold the
// translation. Vectors are columns: a point p transforms as M p, and A x B applies B first.
// An affine matrix has the bottom row (0, 0, 0, 1).

#include <cstddef>

#include "Runtime/Math/MathSerializeTraits.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

class Matrix3x3f;

class Matrix4x4f
{
public:
    float m_Data[16];

    Matrix4x4f() { MakeIdentity(); }
    explicit Matrix4x4f(const float data[16]) { for (int i = 0; i < 16; ++i) m_Data[i] = data[i]; }
    explicit Matrix4x4f(const Matrix3x3f& m) { FromMatrix3x3(m); }

    float& Get(int row, int column) { return m_Data[column * 4 + row]; }
    float Get(int row, int column) const { return m_Data[column * 4 + row]; }
    float& operator[](int index) { return m_Data[index]; }
    float operator[](int index) const { return m_Data[index]; }
    float* GetPtr() { return m_Data; }
    const float* GetPtr() const { return m_Data; }

    Vector3f GetAxisX() const { return Vector3f(m_Data[0], m_Data[1], m_Data[2]); }
    Vector3f GetAxisY() const { return Vector3f(m_Data[4], m_Data[5], m_Data[6]); }
    Vector3f GetAxisZ() const { return Vector3f(m_Data[8], m_Data[9], m_Data[10]); }
    Vector3f GetPosition() const { return Vector3f(m_Data[12], m_Data[13], m_Data[14]); }
    void SetPosition(const Vector3f& v) { m_Data[12] = v.x; m_Data[13] = v.y; m_Data[14] = v.z; }
    Vector4f GetRow(int row) const { return Vector4f(m_Data[row], m_Data[4 + row], m_Data[8 + row], m_Data[12 + row]); }
    Vector4f GetColumn(int column) const { const float* c = m_Data + column * 4; return Vector4f(c[0], c[1], c[2], c[3]); }

    Matrix4x4f& Copy(const Matrix4x4f& other);
    Matrix4x4f& FromMatrix3x3(const Matrix3x3f& m);  // translation 0, bottom row (0, 0, 0, 1)
    Matrix4x4f& MakeIdentity()
    {
        for (int i = 0; i < 16; ++i)
            m_Data[i] = (i % 5 == 0) ? 1.0f : 0.0f;
        return *this;
    }
    Matrix4x4f& MakeZero();
    // Rows of the 3x3 part are a, b, c.
    Matrix4x4f& MakeFromAxes(const Vector3f& a, const Vector3f& b, const Vector3f& c);
    // Columns of the 3x3 part are x, y, z; translation = position.
    Matrix4x4f& MakeFromPositionAndAxes(const Vector3f& position, const Vector3f& x, const Vector3f& y, const Vector3f& z);
    Matrix4x4f& MakeScale(const Vector3f& scale);
    Matrix4x4f& MakeTranslation(const Vector3f& translation);
    Matrix4x4f& MakeTranslationRotation(const Vector3f& position, const Quaternionf& rotation);
    // T x R x S.
    Matrix4x4f& MakeTranslationRotationScale(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    Matrix4x4f& MakeInverseTranslationRotation(const Vector3f& position, const Quaternionf& rotation);
    // Vertical field of view in degrees; right-handed, looking down -z, clip z in -1..1.
    Matrix4x4f& MakePerspective(float fovDegrees, float aspect, float zNear, float zFar);
    Matrix4x4f& MakePerspectiveCotangent(float cotangent, float zNear, float zFar);
    Matrix4x4f& MakeOrtho(float left, float right, float bottom, float top, float zNear, float zFar);

    // this = this x scale(v).
    Matrix4x4f& Scale(const Vector3f& scale);
    // this = this x translation(v).
    Matrix4x4f& Translate(const Vector3f& translation);
    Matrix4x4f& Transpose();
    // this = this x other.
    Matrix4x4f& MultiplyInPlace(const Matrix4x4f& other);
    // Full expansion in double precision.
    double GetDeterminant() const;

    // M x (p, 1) without division by w.
    Vector3f MultiplyPoint3(const Vector3f& p) const
    {
        return Vector3f(m_Data[0] * p.x + m_Data[4] * p.y + m_Data[8] * p.z + m_Data[12],
                        m_Data[1] * p.x + m_Data[5] * p.y + m_Data[9] * p.z + m_Data[13],
                        m_Data[2] * p.x + m_Data[6] * p.y + m_Data[10] * p.z + m_Data[14]);
    }
    // The 3x3 part times v.
    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(m_Data[0] * v.x + m_Data[4] * v.y + m_Data[8] * v.z,
                        m_Data[1] * v.x + m_Data[5] * v.y + m_Data[9] * v.z,
                        m_Data[2] * v.x + m_Data[6] * v.y + m_Data[10] * v.z);
    }
    // M x (p, 1) divided by w; false (and out unset) when |w| <= 1e-7.
    bool PerspectiveMultiplyPoint3(const Vector3f& p, Vector3f& out) const;

    static const Matrix4x4f identity;

    // Serialized as "e00" .. "e33", row by row.
    static const char* GetTypeString() { return "Matrix4x4f"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        static const char* const names[16] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                                              "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                transfer.Transfer(Get(row, column), names[row * 4 + column]);
    }
};

// Stored row by row while held column by column: no reference inside, but its stream bytes are not
// its memory bytes, so arrays of it are walked matrix by matrix, as a single field is.
template<> struct SerializeTraits<Matrix4x4f> : SerializeTraitsForPlainStruct<Matrix4x4f>
{
    static constexpr bool kAllowBulkTransfer = false;
    static const char* GetTypeString() { return Matrix4x4f::GetTypeString(); }
    template<class TransferFunction> static void Transfer(Matrix4x4f& data, TransferFunction& transfer) { data.Transfer(transfer); }
};

inline const Matrix4x4f Matrix4x4f::identity;

Matrix4x4f operator*(const Matrix4x4f& a, const Matrix4x4f& b);

// out = a x b for affine a and b; their bottom rows are not read.
void MultiplyAffineMatrices(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out);
// Gauss-Jordan with partial pivoting; a singular matrix gives all zeros and false. in may be out.
bool InvertMatrixGeneral(const Matrix4x4f& in, Matrix4x4f& out);
// Inverse of an affine matrix; all zeros and false when det^2 of the 3x3 part is below 1e-25.
bool InvertAffineMatrix(const Matrix4x4f& in, Matrix4x4f& out);
// True when every element differs by less than tolerance.
bool MatricesNearlyEqual(const Matrix4x4f& a, const Matrix4x4f& b, float tolerance);

// Scale kind of the 3x3 part.
enum MatrixScaleKind
{
    kNoScale = 0,
    kUniformScale = 1,
    kNonUniformScale = 2
};
// Returns a MatrixScaleKind; scale is the uniform scale for kUniformScale, else 1.
int ClassifyMatrixScale(const Matrix4x4f& m, float& scale, float epsilon);

// out[i] = 3x3 part of m x in[i].
void TransformDirections(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, size_t count);
// As above, with byte strides between consecutive vectors.
void TransformDirectionsStrided(const Matrix4x4f& m, const void* in, size_t inStride, void* out, size_t outStride, size_t count);
// out[i] = 3x3 part x in[i] + translation, with byte strides.
void TransformPointsStrided(const Matrix4x4f& m, const void* in, size_t inStride, void* out, size_t outStride, size_t count);
