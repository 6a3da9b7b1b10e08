/*
 * Checks the matrix, rectangle and vector helpers by hand-worked values and by identities such as
 * m x inverse = identity. Random inputs come from generators with fixed seeds, so each run repeats
 * the same sequence. Where a function reports failure or fills an out parameter, the target
 * usually starts with a value that differs from the expected one, so a call that writes nothing is
 * noticed. Exact comparisons are kept for values that need no rounding, and tolerances grow with
 * the amount of arithmetic.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Math/MathUtility.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"
#include "Tests/Native/Math/MathTestSupport.h"

namespace
{
// Scales stay within 0.2 to 3, so the determinant of the 3x3 part is at least about 0.008 and the
// result can be inverted. The order in which the arguments draw from random is unspecified in C++,
// so callers can rely only on properties that hold for any such matrix.
Matrix4x4f RandomTRS(std::mt19937& random)
{
    Matrix4x4f m;
    std::uniform_real_distribution<float> scale(0.2f, 3.0f);
    m.MakeTranslationRotationScale(RandomVector(random, -10, 10), RandomRotation(random),
                                   Vector3f(scale(random), scale(random), scale(random)));
    return m;
}
}

TEST(Matrix4x4, LayoutAndBuilders)
{
    Matrix4x4f m;
    m.MakeTranslation(Vector3f(1, 2, 3));
    // Storage is column by column: element (r, c) lies at r + 4c, so the translation in column 3
    // fills elements 12 to 14 and Get(1, 3) is m[13].
    EXPECT_EQ(1.0f, m[12]);
    EXPECT_EQ(2.0f, m[13]);
    EXPECT_EQ(3.0f, m[14]);
    EXPECT_EQ(m.Get(1, 3), m[13]);

    // The two builders place the axes differently. MakeFromAxes writes them as rows, so the 2 of
    // the first axis lands at (0, 1), while MakeFromPositionAndAxes writes them as columns, so the
    // same 2 lands at (1, 0).
    m.MakeFromAxes(Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9));
    EXPECT_EQ(2.0f, m.Get(0, 1));
    EXPECT_EQ(4.0f, m.Get(1, 0));
    m.MakeFromPositionAndAxes(Vector3f(7, 8, 9), Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(0, 0, 1));
    EXPECT_EQ(2.0f, m.Get(1, 0));
    EXPECT_EQ(8.0f, m.Get(1, 3));
    EXPECT_EQ(1.0f, m.Get(3, 3));

    // T x R x S applied to a point: scale, rotate, translate.
    const Quaternionf q = AxisAngleToQuaternion(Vector3f::zAxis, kPI / 2);
    m.MakeTranslationRotationScale(Vector3f(10, 0, 0), q, Vector3f(2, 3, 4));
    // (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and moves to (10, 2, 0). (0, 1, 0) scales
    // to (0, 3, 0), turns to (-3, 0, 0) and moves to (7, 0, 0).
    ExpectVectorNear(Vector3f(10, 2, 0), m.MultiplyPoint3(Vector3f(1, 0, 0)), 1e-5f);
    ExpectVectorNear(Vector3f(7, 0, 0), m.MultiplyPoint3(Vector3f(0, 1, 0)), 1e-5f);
}

TEST(Matrix4x4, ScaleAndTranslateMultiplyOnTheRight)
{
    std::mt19937 random(5);
    for (int i = 0; i < 20; ++i)
    {
        Matrix4x4f m;
        RandomMatrix(random, m);
        const Vector3f v = RandomVector(random, -3, 3);
        Matrix4x4f s, t, scaled = m, translated = m;
        scaled.Scale(v);
        translated.Translate(v);
        // Both methods act as m x S and m x T, so the scale or translation reaches a point before
        // m does. Multiplying on the left would give a different matrix for a general m.
        EXPECT_TRUE(MatricesNearlyEqual(m * s.MakeScale(v), scaled, 1e-5f));
        EXPECT_TRUE(MatricesNearlyEqual(m * t.MakeTranslation(v), translated, 1e-4f));
    }
}

TEST(Matrix4x4, ProductOrderAndAliasing)
{
    Matrix4x4f translate, scale;
    translate.MakeTranslation(Vector3f(1, 0, 0));
    scale.MakeScale(Vector3f(2, 2, 2));
    // translate x scale scales first.
    ExpectVectorNear(Vector3f(3, 0, 0), (translate * scale).MultiplyPoint3(Vector3f(1, 0, 0)), 0);

    std::mt19937 random(9);
    Matrix4x4f a, b;
    RandomMatrix(random, a);
    RandomMatrix(random, b);
    const Matrix4x4f expected = a * b;
    Matrix4x4f inPlace = a;
    inPlace.MultiplyInPlace(b);
    EXPECT_TRUE(MatricesNearlyEqual(expected, inPlace, 1e-6f));

    // Affine product equals the general product on affine input, ignoring their bottom rows.
    Matrix4x4f ta = RandomTRS(random), tb = RandomTRS(random), affine;
    const Matrix4x4f general = ta * tb;
    // The bottom rows are spoiled only after the general product has been taken. The affine
    // product must still come out as if both rows were (0, 0, 0, 1).
    ta.Get(3, 0) = 5.0f;
    tb.Get(3, 2) = -7.0f;
    MultiplyAffineMatrices(ta, tb, affine);
    EXPECT_TRUE(MatricesNearlyEqual(general, affine, 1e-4f));
}

TEST(Matrix4x4, InversesOfTRSGiveIdentity)
{
    std::mt19937 random(1);
    for (int i = 0; i < 200; ++i)
    {
        const Matrix4x4f m = RandomTRS(random);
        Matrix4x4f general, affine;
        ASSERT_TRUE(InvertMatrixGeneral(m, general));
        ASSERT_TRUE(InvertAffineMatrix(m, affine));
        EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, m * general, 1e-4f));
        EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, m * affine, 1e-4f));
        // Source and destination are the same object, so the inversion must not overwrite elements
        // it still has to read.
        Matrix4x4f same = m;
        ASSERT_TRUE(InvertMatrixGeneral(same, same));
        EXPECT_TRUE(MatricesNearlyEqual(general, same, 1e-6f));
    }
    // A projection (not affine) inverts through the general path.
    Matrix4x4f p, inverse;
    p.MakePerspective(60, 1.5f, 0.3f, 1000);
    ASSERT_TRUE(InvertMatrixGeneral(p, inverse));
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, p * inverse, 1e-4f));

    const Vector3f position(1, -2, 3);
    const Quaternionf q = Normalize(Quaternionf(0.2f, -0.4f, 0.1f, 0.9f));
    Matrix4x4f rigid, inverseRigid;
    rigid.MakeTranslationRotation(position, q);
    // The inverse is built from the same position and rotation as the forward matrix, without a
    // general inversion, and their product has to cancel.
    inverseRigid.MakeInverseTranslationRotation(position, q);
    EXPECT_TRUE(MatricesNearlyEqual(Matrix4x4f::identity, rigid * inverseRigid, 1e-5f));
}

TEST(Matrix4x4, SingularInputsGiveZeros)
{
    Matrix4x4f zeroColumn;
    // The stray 3 keeps the matrix from being diagonal. The zero in all of column 2 is what makes
    // the determinant 0.
    zeroColumn.Get(0, 1) = 3.0f;
    for (int r = 0; r < 4; ++r)
        zeroColumn.Get(r, 2) = 0.0f;
    Matrix4x4f out;
    EXPECT_FALSE(InvertMatrixGeneral(zeroColumn, out));
    for (float e : out.m_Data)
        EXPECT_EQ(0.0f, e);

    Matrix4x4f tiny;
    // The determinant is about 1e-15, which is not zero but still counts as singular for the
    // affine path. out starts as identity, so the zeros must come from the failed call.
    tiny.MakeScale(Vector3f(1e-5f, 1e-5f, 1e-5f));
    out.MakeIdentity();
    EXPECT_FALSE(InvertAffineMatrix(tiny, out));
    for (float e : out.m_Data)
        EXPECT_EQ(0.0f, e);

    Matrix3x3f flat;
    flat.MakeScale(Vector3f(1, 0, 1));
    // The in-place version follows the same rule: on failure the matrix loses its old content and
    // becomes all zeros.
    EXPECT_FALSE(flat.Invert());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(0.0f, flat[i]);
}

TEST(Matrix3x3, InvertTransposeIsTheNormalMatrix)
{
    Matrix3x3f m;
    m.MakeScale(Vector3f(2, 4, 8));
    Matrix3x3f rotation;
    QuaternionToMatrix3x3(Normalize(Quaternionf(0.3f, 0.1f, -0.2f, 0.9f)), rotation);
    m = rotation * m;
    Matrix3x3f normal = m;
    ASSERT_TRUE(normal.InvertTranspose());
    // A normal of a plane stays perpendicular to the transformed tangent.
    const Vector3f tangent(1, 1, 0), planeNormal(1, -1, 0);
    // Without the rotation, the tangent becomes (2, 4, 0) and the normal (0.5, -0.25, 0), whose
    // dot product is 1 - 1 = 0. The rotation turns both alike and keeps that. Transforming the
    // normal by m itself would give (2, -4, 0) and a dot product of -12.
    EXPECT_NEAR(0.0f, Dot(m.MultiplyVector3(tangent), normal.MultiplyVector3(planeNormal)), 1e-5f);
    Matrix3x3f product = m;
    Matrix3x3f inverse = m;
    ASSERT_TRUE(inverse.Invert());
    product.MultiplyInPlace(inverse);
    // A default-constructed Matrix3x3f is the identity, which serves as the expected value.
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(Matrix3x3f()[i], product[i], 1e-5f);
}

TEST(Matrix4x4, Determinant)
{
    Matrix4x4f m;
    m.MakeScale(Vector3f(2, 3, 4));
    m.SetPosition(Vector3f(5, 6, 7));
    EXPECT_DOUBLE_EQ(24.0, m.GetDeterminant());
    // Columns 0 and 1 are zero below their second row, so swapping these two pairs swaps the whole
    // columns. That flips the sign of 2 x 3 x 4 = 24, and the position has no effect on either
    // value.
    std::swap(m.m_Data[0], m.m_Data[4]);
    std::swap(m.m_Data[1], m.m_Data[5]);
    EXPECT_DOUBLE_EQ(-24.0, m.GetDeterminant());
}

TEST(Matrix4x4, Projections)
{
    Matrix4x4f p;
    p.MakePerspective(90, 2.0f, 1.0f, 11.0f);
    // With a 90 degree field of view the vertical factor is 1 / tan(45 degrees) = 1, and the
    // horizontal one is that divided by the aspect of 2.
    EXPECT_NEAR(0.5f, p.Get(0, 0), 1e-6f);
    EXPECT_NEAR(1.0f, p.Get(1, 1), 1e-6f);
    EXPECT_EQ(-1.0f, p.Get(3, 2));
    EXPECT_EQ(0.0f, p.Get(3, 3));
    Vector3f clip;
    // The view looks along -z, so the near plane is at z = -1 and the far plane at z = -11. After
    // the divide by w they map to -1 and +1.
    ASSERT_TRUE(p.PerspectiveMultiplyPoint3(Vector3f(0, 0, -1), clip));
    EXPECT_NEAR(-1.0f, clip.z, 1e-6f);
    ASSERT_TRUE(p.PerspectiveMultiplyPoint3(Vector3f(0, 0, -11), clip));
    EXPECT_NEAR(1.0f, clip.z, 1e-6f);

    Matrix4x4f o;
    // The arguments run left, right, bottom, top, near, far. The two opposite corners of the box
    // must land on opposite corners of the -1 to 1 cube, again with the view along -z.
    o.MakeOrtho(-2, 6, -1, 3, 1, 5);
    ExpectVectorNear(Vector3f(-1, -1, -1), o.MultiplyPoint3(Vector3f(-2, -1, -1)), 1e-6f);
    ExpectVectorNear(Vector3f(1, 1, 1), o.MultiplyPoint3(Vector3f(6, 3, -5)), 1e-6f);
}

TEST(ClassifyMatrixScale, Kinds)
{
    struct Case { Vector3f lengths; int kind; float scale; };
    // A length off by 1e-5 still counts as no scale under the 1e-4 tolerance. Equal lengths of
    // zero are not reported as uniform, and every non-uniform case gives back a scale of 1.
    const Case cases[] = {
        {Vector3f(1, 1, 1.00001f), kNoScale, 1.0f},
        {Vector3f(2, 2, 2), kUniformScale, 2.0f},
        {Vector3f(1, 2, 1), kNonUniformScale, 1.0f},
        {Vector3f(0, 0, 0), kNonUniformScale, 1.0f},
    };
    for (const Case& c : cases)
    {
        Matrix4x4f m;
        m.MakeTranslationRotationScale(Vector3f(4, 5, 6), Normalize(Quaternionf(0.5f, 0.2f, 0.1f, 0.7f)), c.lengths);
        float scale = -1.0f;
        EXPECT_EQ(c.kind, ClassifyMatrixScale(m, scale, 1e-4f));
        EXPECT_NEAR(c.scale, scale, 1e-5f);
    }
}

TEST(NormalizeRobust, StatedCases)
{
    struct Case { Vector3f in; Vector3f out; float factor; float largest; };
    // The input is first divided by its largest absolute component, and factor is the inverse
    // length of the result. For (3, 4, 0) that gives (0.75, 1, 0) with length 1.25, so factor is
    // 0.8 and the output (0.6, 0.8, 0). Dividing first keeps 1e30 usable, since its square would
    // overflow a float. A zero vector yields the up axis with factor 0 and largest 1.
    const Case cases[] = {
        {Vector3f(0, 0, 0), Vector3f(0, 1, 0), 0.0f, 1.0f},
        {Vector3f(3, 4, 0), Vector3f(0.6f, 0.8f, 0), 0.8f, 4.0f},
        {Vector3f(0.000001f, 5, 0), Vector3f(0, 1, 0), 1.0f, 5.0f},
        {Vector3f(0, 0, -2), Vector3f(0, 0, -1), 1.0f, 2.0f},
        {Vector3f(1e30f, 1e30f, 0), Vector3f(0.70710677f, 0.70710677f, 0), 0.70710677f, 1e30f},
    };
    for (const Case& c : cases)
    {
        float factor = -1, largest = -1;
        ExpectVectorNear(c.out, NormalizeRobust(c.in, factor, largest), 1e-6f);
        EXPECT_NEAR(c.factor, factor, 1e-6f);
        EXPECT_FLOAT_EQ(c.largest, largest);
    }
    float inverseLength = 0;
    NormalizeWithLength(Vector3f(3, 4, 0), inverseLength);
    EXPECT_FLOAT_EQ(0.2f, inverseLength);
}

TEST(Rectf, Intersect)
{
    struct Case { Rectf a, b, expected; };
    // Rectangles are x, y, width, height. In the first case the larger minimum corner is (20, 20)
    // while the smaller maximum is (10, 10), so the negative extent is clamped to an empty size.
    // In the second, x overlaps from 5 to 10 and y from 0 to 5.
    const Case cases[] = {
        {Rectf(0, 0, 10, 10), Rectf(20, 20, 5, 5), Rectf(20, 20, 0, 0)},
        {Rectf(0, 0, 10, 10), Rectf(5, -5, 10, 10), Rectf(5, 0, 5, 5)},
        {Rectf(0, 0, 10, 10), Rectf(2, 2, 3, 3), Rectf(2, 2, 3, 3)},
    };
    for (const Case& c : cases)
    {
        Rectf r = c.a;
        r.Intersect(c.b);
        EXPECT_EQ(c.expected, r);
    }
}

TEST(TransformPoints, StridedMatchesPerPoint)
{
    struct Vertex { Vector3f position; float pad[2]; };
    std::mt19937 random(2);
    const Matrix4x4f m = RandomTRS(random);
    Vertex in[7], out[7];
    for (Vertex& v : in)
    {
        v.position = RandomVector(random, -5, 5);
        // The padding differs between input and output, so a transform that copied whole vertices,
        // or wrote past the 12 bytes of the position, would change the -1.
        v.pad[0] = v.pad[1] = 42.0f;
    }
    for (Vertex& v : out)
        v.pad[0] = v.pad[1] = -1.0f;
    TransformPointsStrided(m, in, sizeof(Vertex), out, sizeof(Vertex), 7);
    for (int i = 0; i < 7; ++i)
    {
        ExpectVectorNear(m.MultiplyPoint3(in[i].position), out[i].position, 1e-5f);
        EXPECT_EQ(-1.0f, out[i].pad[0]);
    }
    TransformDirectionsStrided(m, in, sizeof(Vertex), out, sizeof(Vertex), 7);
    Vector3f directions[7], plain[7];
    for (int i = 0; i < 7; ++i)
        directions[i] = in[i].position;
    TransformDirections(m, directions, plain, 7);
    for (int i = 0; i < 7; ++i)
    {
        ExpectVectorNear(m.MultiplyVector3(in[i].position), out[i].position, 1e-5f);
        // The strided and packed versions must agree exactly, hence the tolerance of 0. The
        // position of m does not enter, as the comparison with MultiplyVector3 shows.
        ExpectVectorNear(out[i].position, plain[i], 0);
    }
}
