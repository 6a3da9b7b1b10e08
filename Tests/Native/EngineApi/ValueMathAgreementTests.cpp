// The managed value types and the engine's native math give the same results.
#include "Tests/Native/EngineApi/EngineApiTestSupport.h"

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

namespace
{
// The angles cover a single axis, a mix of all three, negative values, and turns past 90 and 180
// degrees, where sign or order mistakes show.
const Vector3f kEulerCases[] = { Vector3f(0, 90, 0), Vector3f(30, 45, 60), Vector3f(-80, 10, 170), Vector3f(200, -30, 5) };
// The script side takes degrees and the native functions radians, so only native inputs are
// scaled.
const float kDegreesToRadians = 0.017453292f;

// Compares component by component, so q and -q count as different although they describe the same
// rotation: both sides must also agree on the sign.
void ExpectNear(const Quaternionf& expected, const Quaternionf& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-6f);
    EXPECT_NEAR(expected.y, actual.y, 1e-6f);
    EXPECT_NEAR(expected.z, actual.z, 1e-6f);
    EXPECT_NEAR(expected.w, actual.w, 1e-6f);
}

// The tolerance is ten times wider than for quaternions, because components here can be well above
// 1 and float rounding grows with size.
void ExpectNear(const Vector3f& expected, const Vector3f& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

// All sixteen elements differ, so a transposed or misplaced element changes the result.
// Sequence(1) runs from 1 to 8.5 and Sequence(-3) from -3 to 4.5.
Matrix4x4f Sequence(float start)
{
    Matrix4x4f m;
    for (int i = 0; i < 16; ++i)
        m[i] = start + static_cast<float>(i) * 0.5f;
    return m;
}
}

TEST(ValueMathAgreement, QuaternionsFromEulerAnglesProductsAndRotations)
{
    for (Vector3f degrees : kEulerCases)
    {
        Quaternionf managed = Unboxed<Quaternionf>(CallStatic("ValueMath", "FromEuler", { &degrees }));
        ExpectNear(EulerToQuaternion(degrees * kDegreesToRadians), managed);

        // The same angles on other axes, (30, 45, 60) becoming (60, 30, 45), give a second
        // rotation whose product generally depends on the order of the factors.
        Quaternionf other = EulerToQuaternion(Vector3f(degrees.z, degrees.x, degrees.y) * kDegreesToRadians);
        Quaternionf product = Unboxed<Quaternionf>(CallStatic("ValueMath", "QuaternionProduct", { &managed, &other }));
        // Both sides multiply the same two inputs, so a difference can come only from the product
        // and not from the Euler conversion.
        ExpectNear(managed * other, product);

        Vector3f point(1.0f, -2.0f, 3.5f);
        Vector3f rotated = Unboxed<Vector3f>(CallStatic("ValueMath", "Rotate", { &managed, &point }));
        ExpectNear(RotateVectorByQuat(managed, point), rotated);
    }
}

TEST(ValueMathAgreement, AngleAxisMatchesTheNativeAxisAngleRotation)
{
    // This axis has length 5, so the managed call has to normalise it itself, while the native one
    // is given (0, 0.6, 0.8).
    Vector3f axis(0.0f, 3.0f, 4.0f);
    // The formula uses half the angle, so 720 degrees gives a half angle of 360 and w returns to
    // 1; a single full turn would give -1.
    for (float degrees : { 0.0f, 37.0f, 90.0f, -120.0f, 720.0f })
    {
        Quaternionf managed = Unboxed<Quaternionf>(CallStatic("ValueMath", "AngleAxis", { &degrees, &axis }));
        ExpectNear(AxisAngleToQuaternion(Normalize(axis), degrees * kDegreesToRadians), managed);
    }
}

TEST(ValueMathAgreement, MatrixProductsPointsTrsAndOrtho)
{
    Matrix4x4f a = Sequence(1.0f);
    Matrix4x4f b = Sequence(-3.0f);
    Matrix4x4f product = Unboxed<Matrix4x4f>(CallStatic("ValueMath", "MatrixProduct", { &a, &b }));
    // A copy, because MultiplyInPlace overwrites its left operand.
    Matrix4x4f expected = a;
    expected.MultiplyInPlace(b);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(expected[i], product[i]) << i;

    // The scale differs per axis, so applying scale and rotation in the wrong order would change
    // the matrix.
    Vector3f position(1.0f, 2.0f, 3.0f), scale(2.0f, 0.5f, 1.0f), point(0.25f, -4.0f, 9.0f);
    Quaternionf rotation = EulerToQuaternion(Vector3f(0.3f, 1.1f, -0.4f));
    Matrix4x4f trs = Unboxed<Matrix4x4f>(CallStatic("ValueMath", "TRS", { &position, &rotation, &scale }));
    Matrix4x4f native;
    native.MakeTranslationRotationScale(position, rotation, scale);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(native[i], trs[i]) << i;
    // The managed call uses the managed matrix and the native call its own; the loop above has
    // already matched them element by element.
    ExpectNear(native.MultiplyPoint3(point), Unboxed<Vector3f>(CallStatic("ValueMath", "TransformPoint", { &trs, &point })));

    // The bounds are off centre, with midpoints 2 and 1, so the offset terms are not zero and are
    // compared too.
    float l = -2.0f, r = 6.0f, bottom = -1.0f, t = 3.0f, n = 0.5f, f = 10.0f;
    Matrix4x4f ortho = Unboxed<Matrix4x4f>(CallStatic("ValueMath", "Ortho", { &l, &r, &bottom, &t, &n, &f }));
    Matrix4x4f nativeOrtho;
    nativeOrtho.MakeOrtho(l, r, bottom, t, n, f);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(nativeOrtho[i], ortho[i]) << i;
}
