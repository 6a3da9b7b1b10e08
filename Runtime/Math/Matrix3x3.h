#pragma once
// 3x3 float matrix, column-major: row r, column c at index c * 3 + r. Vectors are columns.

#include "Runtime/Math/Vector3.h"

class Matrix4x4f;

class Matrix3x3f
{
public:
    float m_Data[9];

    Matrix3x3f() { MakeIdentity(); }
    explicit Matrix3x3f(const Matrix4x4f& m) { FromMatrix4x4f(m); }

    float& Get(int row, int column) { return m_Data[column * 3 + row]; }
    float Get(int row, int column) const { return m_Data[column * 3 + row]; }
    float& operator[](int index) { return m_Data[index]; }
    float operator[](int index) const { return m_Data[index]; }
    Vector3f GetColumn(int column) const { return Vector3f(m_Data + column * 3); }
    void SetColumn(int column, const Vector3f& v) { float* c = m_Data + column * 3; c[0] = v.x; c[1] = v.y; c[2] = v.z; }

    Matrix3x3f& FromMatrix4x4f(const Matrix4x4f& m);  // the upper-left 3x3
    Matrix3x3f& MakeIdentity()
    {
        for (int i = 0; i < 9; ++i)
            m_Data[i] = (i % 4 == 0) ? 1.0f : 0.0f;
        return *this;
    }
    Matrix3x3f& MakeScale(const Vector3f& scale);
    Matrix3x3f& MakeZero();
    void Transpose();
    // On failure the matrix becomes all zeros and the result is false.
    bool Invert();
    // The normal matrix: Invert, then Transpose.
    bool InvertTranspose();
    // this = this x other (other applies first).
    Matrix3x3f& MultiplyInPlace(const Matrix3x3f& other);
    // Rotation taking the unit vector from onto the unit vector to.
    Matrix3x3f& MakeFromToRotation(const Vector3f& from, const Vector3f& to);
    // Columns x, y, z with z along forward and x = up x z; false (identity, or unchanged when the
    // basis is not orthonormal) when forward or x is shorter than 1e-5.
    bool MakeLookRotation(const Vector3f& forward, const Vector3f& up);

    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(m_Data[0] * v.x + m_Data[3] * v.y + m_Data[6] * v.z,
                        m_Data[1] * v.x + m_Data[4] * v.y + m_Data[7] * v.z,
                        m_Data[2] * v.x + m_Data[5] * v.y + m_Data[8] * v.z);
    }
};

typedef Matrix3x3f Matrix3x3;

Matrix3x3f operator*(const Matrix3x3f& a, const Matrix3x3f& b);

// Euler angles (radians, Ry x Rx x Rz) of a rotation matrix; false at the poles (|m12| >= 0.999).
bool MatrixToEuler(const Matrix3x3f& m, Vector3f& euler);
