/*
 * Draws inputs from a generator the caller owns and seeds, and compares results within a
 * tolerance.
 */
#pragma once
// Random inputs and comparisons shared by the math tests.

#include <random>

#include <gtest/gtest.h>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

// Four independent normal values scaled to unit length give evenly spread rotations, which uniform
// components would not.
inline Quaternionf RandomRotation(std::mt19937& random)
{
    std::normal_distribution<float> n(0.0f, 1.0f);
    return Normalize(Quaternionf(n(random), n(random), n(random), n(random)));
}

inline Vector3f RandomVector(std::mt19937& random, float low, float high)
{
    std::uniform_real_distribution<float> u(low, high);
    return Vector3f(u(random), u(random), u(random));
}

// Fills the last row and column too, so the result is generally not an affine transform.
inline void RandomMatrix(std::mt19937& random, Matrix4x4f& m)
{
    std::uniform_real_distribution<float> u(-2.0f, 2.0f);
    for (float& e : m.m_Data)
        e = u(random);
}

// q and -q are the same rotation.
inline bool SameRotation(const Quaternionf& a, const Quaternionf& b, float tolerance)
{
    return std::fabs(std::fabs(Dot(a, b)) - 1.0f) < tolerance;
}

// The tolerance applies to each component, not to the distance between the vectors.
inline void ExpectVectorNear(const Vector3f& expected, const Vector3f& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}
