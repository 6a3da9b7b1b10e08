/*
 * Compares the SIMD matrix kernels with a scalar product summed in double, using random matrices
 * from fixed seeds so that a failure repeats. Results that pass through different arithmetic are
 * compared with a tolerance, while copies, transposes and in-place calls must match exactly. The
 * array kernels also run with a guard matrix just past their output, which shows whether they
 * write beyond the count they are given.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/MatrixSimd.h"
#include "Tests/Native/Math/MathTestSupport.h"

namespace
{
// Scalar reference in double precision: out(r, c) = sum over k of a(r, k) b(k, c).
Matrix4x4f ReferenceProduct(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += double(a.Get(r, k)) * b.Get(k, c);
            out.Get(r, c) = float(sum);
        }
    return out;
}

const float kGuard = -12345.0f;
}

TEST(MatrixSimd, MultiplyMatchesReferenceAndAllowsAliasing)
{
    std::mt19937 random(4);
    for (int i = 0; i < 50; ++i)
    {
        Matrix4x4f a, b, out;
        RandomMatrix(random, a);
        RandomMatrix(random, b);
        const Matrix4x4f expected = ReferenceProduct(a, b);
        MultiplyMatrix4x4Simd(&a, &b, &out);
        EXPECT_TRUE(MatricesNearlyEqual(expected, out, 1e-5f));

        // out already holds the result for separate operands, so each in-place call can be held to
        // it bit for bit. 64 is the size of the 16 floats. A kernel that stored a result column
        // before it had read all its inputs would differ here.
        Matrix4x4f left = a;
        MultiplyMatrix4x4Simd(&left, &b, &left);
        EXPECT_EQ(0, std::memcmp(out.m_Data, left.m_Data, 64));
        Matrix4x4f right = b;
        MultiplyMatrix4x4Simd(&a, &right, &right);
        EXPECT_EQ(0, std::memcmp(out.m_Data, right.m_Data, 64));
        Matrix4x4f both = a, square;
        MultiplyMatrix4x4Simd(&a, &a, &square);
        MultiplyMatrix4x4Simd(&both, &both, &both);
        EXPECT_EQ(0, std::memcmp(square.m_Data, both.m_Data, 64));
    }
}

TEST(MatrixSimd, CopyAndTranspose)
{
    std::mt19937 random(8);
    Matrix4x4f m, copy, transposed;
    RandomMatrix(random, m);
    CopyMatrix4x4Simd(&m, &copy);
    EXPECT_EQ(0, std::memcmp(m.m_Data, copy.m_Data, 64));
    TransposeMatrix4x4Simd(&m, &transposed);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(m.Get(c, r), transposed.Get(r, c));
    // The in-place transpose has to load the whole matrix before it stores anything. copy still
    // equals m at this point, so transposed is the expected result.
    TransposeMatrix4x4Simd(&copy, &copy);
    EXPECT_EQ(0, std::memcmp(transposed.m_Data, copy.m_Data, 64));
}

TEST(MatrixSimd, ArrayAndSkinMatricesMatchReferenceAndStopAtCount)
{
    std::mt19937 random(6);
    for (size_t count : {size_t(0), size_t(1), size_t(5)})
    {
        // The extra element is the guard slot, and it also keeps out[0] valid when count is 0.
        std::vector<Matrix4x4f> a(count), b(count), out(count + 1);
        for (size_t i = 0; i < count; ++i)
        {
            RandomMatrix(random, a[i]);
            RandomMatrix(random, b[i]);
        }
        for (float& e : out[count].m_Data)
            e = kGuard;
        MultiplyMatrix4x4ArraySimd(a.data(), b.data(), out.data(), count);
        for (size_t i = 0; i < count; ++i)
            EXPECT_TRUE(MatricesNearlyEqual(ReferenceProduct(a[i], b[i]), out[i], 1e-5f));

        // Clearing out[0] keeps a product left over from the array call from passing as a skin
        // matrix. With count 0 this is the guard itself, which must then stay untouched.
        Matrix4x4f root;
        RandomMatrix(random, root);
        for (float& e : out[0].m_Data)
            e = kGuard;
        BuildSkinMatricesSimd(&root, a.data(), b.data(), out.data(), count);
        // The expected order is root x (a x b). Two chained products gather more rounding error,
        // hence the looser 1e-4.
        for (size_t i = 0; i < count; ++i)
            EXPECT_TRUE(MatricesNearlyEqual(ReferenceProduct(root, ReferenceProduct(a[i], b[i])), out[i], 1e-4f));
        for (float e : out[count].m_Data)
            EXPECT_EQ(kGuard, e);
    }
}
