/*
 * Overloads ToBt and ToNx by argument type, so that the pose versions are built from the vector
 * and matrix ones. Values are copied without any change of axes or units.
 */
#pragma once
// Conversions between the kit's value types and the library's; for the kit's own sources only.

#include <LinearMath/btTransform.h>

#include "Runtime/Dynamics/Kit/NxFoundation.h"

inline btVector3 ToBt(const Vector3f& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3f ToNx(const btVector3& v) { return Vector3f(v.x(), v.y(), v.z()); }

inline btMatrix3x3 ToBt(const Matrix3x3f& m)
{
    // Bullet's constructor takes the elements row by row; passing columns would transpose the
    // matrix and so reverse a rotation.
    return btMatrix3x3(m.Get(0, 0), m.Get(0, 1), m.Get(0, 2),
                       m.Get(1, 0), m.Get(1, 1), m.Get(1, 2),
                       m.Get(2, 0), m.Get(2, 1), m.Get(2, 2));
}

inline Matrix3x3f ToNx(const btMatrix3x3& m)
{
    Matrix3x3f out;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            out.Get(row, column) = m[row][column];
    // Indexing a btMatrix3x3 yields a row first, which matches Get(row, column).
    return out;
}

inline btTransform ToBt(const NxMat34& pose) { return btTransform(ToBt(pose.M), ToBt(pose.t)); }
inline NxMat34 ToNx(const btTransform& transform) { return NxMat34(ToNx(transform.getBasis()), ToNx(transform.getOrigin())); }
