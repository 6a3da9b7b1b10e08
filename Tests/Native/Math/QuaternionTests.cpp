/*
 * Checks conversions between quaternions, Euler angles and matrices, together with interpolation
 * and the look and from-to rotations. A quaternion and its negative describe one rotation, so most
 * round trips are compared through SameRotation or by rotating a vector, and components are
 * compared only where the sign itself matters. Degenerate inputs such as poles, parallel axes and
 * tiny vectors have their own cases, since their return value and what they leave in the output
 * differ between functions.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Math/MathUtility.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Tests/Native/Math/MathTestSupport.h"

TEST(EulerQuaternion, StatedValues)
{
    struct Case { Vector3f euler; Quaternionf expected; };
    // h is the sine and cosine of 45 degrees, half of the quarter turn each case describes.
    // Components are in x, y, z, w order.
    const float h = 0.7071068f;
    const Case cases[] = {
        {Vector3f(0, kPI / 2, 0), Quaternionf(0, h, 0, h)},
        {Vector3f(kPI / 2, 0, 0), Quaternionf(h, 0, 0, h)},
        {Vector3f(0, 0, kPI / 2), Quaternionf(0, 0, h, h)},
        {Vector3f(0, 0, 0), Quaternionf(0, 0, 0, 1)},
    };
    for (const Case& c : cases)
    {
        const Quaternionf q = EulerToQuaternion(c.euler);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(c.expected[i], q[i], 1e-6f);
    }
}

TEST(EulerQuaternion, ComposesZThenXThenY)
{
    // Rz(90) takes X to Y, Rx(90) then takes Y to Z, Ry(90) takes Z to X.
    const Quaternionf q = EulerToQuaternion(Vector3f(kPI / 2, kPI / 2, kPI / 2));
    ExpectVectorNear(Vector3f(1, 0, 0), RotateVectorByQuat(q, Vector3f(1, 0, 0)), 1e-5f);
    const Quaternionf y = EulerToQuaternion(Vector3f(0, kPI / 2, 0));
    ExpectVectorNear(Vector3f(1, 0, 0), RotateVectorByQuat(y, Vector3f(0, 0, 1)), 1e-5f);
}

TEST(EulerQuaternion, IdentityAndPoles)
{
    // The start value of 5 on every axis proves that the call writes all three angles.
    Vector3f euler(5, 5, 5);
    EXPECT_TRUE(QuaternionToEuler(euler, Quaternionf::identity()));
    ExpectVectorNear(Vector3f(0, 0, 0), euler, 1e-6f);

    // -pi/2 about X: m12 = 1, the upper pole.
    EXPECT_FALSE(QuaternionToEuler(euler, AxisAngleToQuaternion(Vector3f::xAxis, -kPI / 2)));
    // The angle -pi/2 comes back wrapped as 3 pi / 2. At a pole the X and Z angles cannot be
    // separated, so Z is fixed at 0 and false tells the caller that the split is not unique.
    EXPECT_FLOAT_EQ(4.712389f, euler.x);
    EXPECT_EQ(0.0f, euler.z);

    EXPECT_FALSE(QuaternionToEuler(euler, AxisAngleToQuaternion(Vector3f::xAxis, kPI / 2)));
    EXPECT_FLOAT_EQ(kPI / 2, euler.x);
    EXPECT_EQ(0.0f, euler.z);
}

TEST(EulerQuaternion, AnglesWrapIntoRange)
{
    // Angles of z read back through atan2: -0.00005 stays, -0.0002 wraps by 2 pi.
    struct Case { float angle; float expected; };
    // The second expected value is 2 pi - 0.0002 = 6.2829857. Small negatives are let through so
    // that rounding noise around 0 does not jump to almost a full turn.
    const Case cases[] = {{-0.00005f, -0.00005f}, {-0.0002f, 6.2829857f}, {-kPI / 2, 3 * kPI / 2}, {1.0f, 1.0f}};
    for (const Case& c : cases)
    {
        Vector3f euler;
        EXPECT_TRUE(QuaternionToEuler(euler, EulerToQuaternion(Vector3f(0, 0, c.angle))));
        EXPECT_NEAR(c.expected, euler.z, 2e-5f) << c.angle;
    }
}

TEST(EulerQuaternion, RoundTripAwayFromPoles)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(0.0f, kTwoPI - 0.001f);
    // Staying within 1.2 radians keeps the pitch clear of the poles at pi/2, about 1.571, where
    // the conversion returns false.
    std::uniform_real_distribution<float> pitch(-1.2f, 1.2f);
    for (int i = 0; i < 500; ++i)
    {
        const Vector3f euler(pitch(random), angle(random), angle(random));
        const Quaternionf q = EulerToQuaternion(euler);
        Vector3f back;
        ASSERT_TRUE(QuaternionToEuler(back, q));
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_GE(back[k], -0.0001f);
            // The allowed range is a full turn shifted down by 0.0001, so its top is 2 pi -
            // 0.0001.
            EXPECT_LE(back[k], 6.2830853f);
        }
        EXPECT_TRUE(SameRotation(q, EulerToQuaternion(back), 1e-5f));
        // A pitch of -1 comes back as about 5.283. The remainder modulo 2 pi removes that full
        // turn before the angles are compared.
        EXPECT_NEAR(std::remainder(euler.x - back.x, kTwoPI), 0.0f, 1e-4f);
    }
}

TEST(QuaternionMatrix, RoundTripThroughEveryBranch)
{
    // Random rotations reach the positive-trace branch and all three largest-diagonal branches;
    // half turns about each axis force the latter explicitly.
    std::mt19937 random(3);
    // With w = 0 the trace of the matrix is -1, and the axis of the half turn holds the largest
    // diagonal element.
    std::vector<Quaternionf> rotations = {Quaternionf(1, 0, 0, 0), Quaternionf(0, 1, 0, 0), Quaternionf(0, 0, 1, 0)};
    for (int i = 0; i < 300; ++i)
        rotations.push_back(RandomRotation(random));
    for (const Quaternionf& q : rotations)
    {
        Matrix3x3f m;
        QuaternionToMatrix3x3(q, m);
        Quaternionf back;
        Matrix3x3ToQuaternion(m, back);
        EXPECT_NEAR(1.0f, Magnitude(back), 1e-6f);
        EXPECT_TRUE(SameRotation(q, back, 1e-5f));
    }
}

TEST(QuaternionSlerp, OppositeSignIsSameRotation)
{
    const Quaternionf q = Normalize(Quaternionf(0.1f, 0.5f, -0.3f, 0.8f));
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f})
    {
        // The dot product of q and -q is -1, so one end has to be negated first. The result
        // follows the sign of the first argument, even at t = 1, which is why components are
        // compared directly.
        const Quaternionf r = QuaternionSlerp(q, -q, t);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(q[i], r[i], 1e-6f) << t;
    }
}

TEST(QuaternionSlerp, EndpointsAndHalfway)
{
    const Quaternionf a = Quaternionf::identity();
    // The dot product is cos(1), about 0.54. The second pair below has cos(0.05), about 0.9988.
    const Quaternionf b = AxisAngleToQuaternion(Vector3f::yAxis, 2.0f);  // dot well below 0.95
    const Quaternionf mid = QuaternionSlerp(a, b, 0.5f);
    EXPECT_TRUE(SameRotation(AxisAngleToQuaternion(Vector3f::yAxis, 1.0f), mid, 1e-6f));
    EXPECT_TRUE(SameRotation(b, QuaternionSlerp(a, b, 1.0f), 1e-6f));
    // Nearly equal inputs take the normalised linear path.
    const Quaternionf c = AxisAngleToQuaternion(Vector3f::yAxis, 0.1f);
    EXPECT_NEAR(1.0f, Magnitude(QuaternionSlerp(a, c, 0.5f)), 1e-6f);
    EXPECT_TRUE(SameRotation(AxisAngleToQuaternion(Vector3f::yAxis, 0.05f), QuaternionSlerp(a, c, 0.5f), 1e-5f));
}

TEST(LookRotation, StatedCasesAndAxes)
{
    Matrix3x3f m;
    m.MakeScale(Vector3f(3, 3, 3));
    EXPECT_TRUE(m.MakeLookRotation(Vector3f(0, 0, 1), Vector3f(0, 1, 0)));
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(Matrix3x3f()[i], m[i]);

    m.MakeScale(Vector3f(3, 3, 3));
    // Forward and up are parallel, so their cross product gives no right axis. The matrix form
    // reports this with false and still overwrites its target, here a scale by 3, with the
    // identity.
    EXPECT_FALSE(m.MakeLookRotation(Vector3f(0, 1, 0), Vector3f(0, 1, 0)));
    for (int i = 0; i < 9; ++i)
        EXPECT_FLOAT_EQ(Matrix3x3f()[i], m[i]);
    EXPECT_FALSE(m.MakeLookRotation(Vector3f(0, 0, 0), Vector3f(0, 1, 0)));

    // Right axis is up x forward.
    ASSERT_TRUE(m.MakeLookRotation(Vector3f(1, 0, 0), Vector3f(0, 1, 0)));
    // (0, 1, 0) x (1, 0, 0) = (0, 0, -1), and it goes into column 0.
    ExpectVectorNear(Vector3f(0, 0, -1), m.GetColumn(0), 1e-6f);
    ExpectVectorNear(Vector3f(0, 1, 0), m.GetColumn(1), 1e-6f);

    // Unlike the matrix form, the quaternion form leaves its output alone on failure, so the 9s
    // must survive.
    Quaternionf q(9, 9, 9, 9);
    EXPECT_FALSE(LookRotationToQuaternion(Vector3f(0, 2, 0), Vector3f(0, 1, 0), q));
    EXPECT_EQ(Quaternionf(9, 9, 9, 9), q);
    EXPECT_TRUE(LookRotationToQuaternion(Vector3f(0, 0, 5), Vector3f(0, 1, 0), q));
    EXPECT_TRUE(SameRotation(Quaternionf::identity(), q, 1e-6f));
}

TEST(FromToRotation, TakesFromOntoTo)
{
    Matrix3x3f m;
    // Opposite vectors leave the rotation axis open. The one chosen for this input is Y, so X and
    // Z are negated and Y stays.
    m.MakeFromToRotation(Vector3f(1, 0, 0), Vector3f(-1, 0, 0));
    ExpectVectorNear(Vector3f(-1, 0, 0), m.MultiplyVector3(Vector3f(1, 0, 0)), 1e-6f);
    ExpectVectorNear(Vector3f(0, 0, -1), m.MultiplyVector3(Vector3f(0, 0, 1)), 1e-6f);
    ExpectVectorNear(Vector3f(0, 1, 0), m.MultiplyVector3(Vector3f(0, 1, 0)), 1e-6f);

    std::mt19937 random(11);
    for (int i = 0; i < 200; ++i)
    {
        const Vector3f from = RandomVector(random, -3, 3), to = RandomVector(random, -3, 3);
        Quaternionf q;
        FromToRotationQuaternion(q, from, to);
        ExpectVectorNear(Normalize(to), RotateVectorByQuat(q, Normalize(from)), 1e-4f);
    }
    Quaternionf q;
    // A from vector this short has no usable direction, and the result is the identity rather than
    // a division by almost zero.
    FromToRotationQuaternion(q, Vector3f(0, 0, 1e-6f), Vector3f(1, 0, 0));
    EXPECT_EQ(Quaternionf::identity(), q);
    FromToRotationQuaternion(q, Vector3f(0, 2, 0), Vector3f(0, -3, 0));
    ExpectVectorNear(Vector3f(0, -1, 0), RotateVectorByQuat(q, Vector3f(0, 1, 0)), 1e-5f);
}
