using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace EngineApiTests
{
    [TestFixture]
    public class NativeMathTests
    {
        static void AssertNear(Vector3 expected, Vector3 actual)
        {
            Assert.Less(Vector3.Distance(expected, actual), 1e-4f, "expected " + expected + " got " + actual);
        }

        // The managed rotation of a vector agrees with the native Euler, angle-axis and
        // look-rotation results.
        [TestCase(0f, 90f, 0f)]
        [TestCase(30f, 45f, 60f)]
        [TestCase(-80f, 10f, 170f)]
        public void EulerRoundTripAndRotation(float x, float y, float z)
        {
            Quaternion q = Quaternion.FromEulerDegrees(x, y, z);
            Quaternion back = Quaternion.FromEulerDegrees(q.EulerAnglesGetter());
            Assert.IsTrue(q == back || q == new Quaternion(-back.x, -back.y, -back.z, -back.w));
            Vector3 forward = q * Vector3.AxisZ;
            Quaternion look = Quaternion.LookRotation(forward);
            AssertNear(forward, look * Vector3.AxisZ);
            Quaternion product = Quaternion.FromEulerDegrees(0f, y, 0f) * Quaternion.FromEulerDegrees(x, 0f, 0f);
            AssertNear(product * Vector3.AxisZ, Quaternion.FromEulerDegrees(x, y, 0f) * Vector3.AxisZ);
        }

        [Test]
        public void AngleAxisFromToInverseAndSlerp()
        {
            AssertNear(new Vector3(0f, 0f, -1f), Quaternion.AngleAxis(90f, Vector3.AxisY) * Vector3.AxisX);
            AssertNear(new Vector3(0f, 0f, -1f), Quaternion.AngleAxis(90f, new Vector3(0f, 7f, 0f)) * Vector3.AxisX);
            Assert.IsTrue(Quaternion.AngleAxis(90f, Vector3.Zero).Equals(Quaternion.IdentityGetter()));
            AssertNear(Vector3.AxisY, Quaternion.FromToRotation(Vector3.AxisX, Vector3.AxisY) * Vector3.AxisX);
            Quaternion nonUnit = new Quaternion(1f, 2f, 3f, 4f);
            Assert.IsTrue(Quaternion.Inverse(nonUnit).Equals(new Quaternion(-1f, -2f, -3f, 4f)));
            Quaternion a = Quaternion.IdentityGetter();
            Quaternion b = Quaternion.AngleAxis(90f, Vector3.AxisY);
            Assert.IsTrue(Quaternion.Slerp(a, b, -5f).Equals(Quaternion.Slerp(a, b, 0f)));
            Assert.IsTrue(Quaternion.Slerp(a, b, 5f).Equals(Quaternion.Slerp(a, b, 1f)));
            AssertNear(Quaternion.AngleAxis(45f, Vector3.AxisY) * Vector3.AxisX, Quaternion.Slerp(a, b, 0.5f) * Vector3.AxisX);
            AssertNear(new Vector3(0f, 1f, 0f), Quaternion.LookRotation(new Vector3(0f, 1f, 0f)) * Vector3.AxisZ);
        }

        [Test]
        public void LookRotationOfZeroLogsAndGivesIdentity()
        {
            var messages = new List<string>();
            Application.SetLogHandler((message, trace, type) => messages.Add(message));
            try
            {
                Assert.IsTrue(Quaternion.LookRotation(Vector3.Zero).Equals(Quaternion.IdentityGetter()));
            }
            finally
            {
                Application.SetLogHandler(null);
            }
            CollectionAssert.Contains(messages, "Look rotation viewing vector is zero");
        }

        [Test]
        public void TrsAndOrthoMatrices()
        {
            Matrix4x4 trs = Matrix4x4.TRS(new Vector3(1f, 2f, 3f), Quaternion.IdentityGetter(), Vector3.One);
            Assert.IsTrue(trs.TransformPointAffine(Vector3.Zero).Equals(new Vector3(1f, 2f, 3f)));
            Assert.IsTrue(trs.TransformVector3x3(new Vector3(4f, 5f, 6f)).Equals(new Vector3(4f, 5f, 6f)));
            Assert.AreEqual(1f, trs[12]);
            Assert.AreEqual(3f, trs[14]);
            Matrix4x4 rotated = Matrix4x4.TRS(Vector3.Zero, Quaternion.AngleAxis(90f, Vector3.AxisY), new Vector3(2f, 2f, 2f));
            AssertNear(new Vector3(0f, 0f, -2f), rotated.TransformPointAffine(Vector3.AxisX));
            Matrix4x4 ortho = Matrix4x4.Ortho(-1f, 1f, -1f, 1f, -1f, 1f);
            Assert.AreEqual(1f, ortho[0, 0]);
            Assert.AreEqual(1f, ortho[1, 1]);
            Assert.AreEqual(-1f, ortho[2, 2]);
            Assert.AreEqual(0f, ortho[0, 3]);
            Assert.AreEqual(1f, ortho[3, 3]);
            Matrix4x4 box = Matrix4x4.Ortho(0f, 4f, 0f, 2f, 1f, 3f);
            AssertNear(new Vector3(-1f, -1f, -1f), box.TransformPointAffine(new Vector3(0f, 0f, -1f)));
        }

        [TestCase(0, 0)]
        [TestCase(1, 1)]
        [TestCase(5, 8)]
        [TestCase(64, 64)]
        [TestCase((1 << 30) + 1, int.MinValue)]
        [TestCase(int.MaxValue, int.MinValue)]
        [TestCase(-5, 0)]
        [TestCase(int.MinValue, int.MinValue)]
        public void NextPowerOfTwo(int value, int expected) { Assert.AreEqual(expected, Mathf.NextPowerOfTwo(value)); }

        [Test]
        public void RandomSequencesRepeatAfterSeeding()
        {
            Random.seed = 1234;
            var first = new List<float>();
            for (int i = 0; i < 50; ++i)
                first.Add(Random.Range(0f, 1f));
            Vector2 point = Random.PointInUnitCircleGetter();
            Random.seed = 1234;
            for (int i = 0; i < 50; ++i)
                Assert.AreEqual(first[i], Random.Range(0f, 1f));
            Assert.IsTrue(point.Equals(Random.PointInUnitCircleGetter()));
            Assert.LessOrEqual(point.LengthGetter(), 1f);
            foreach (float f in first)
                Assert.IsTrue(f >= 0f && f <= 1f);
            Assert.AreEqual(1f, Random.Range(1f, 1f));
            for (int i = 0; i < 200; ++i)
            {
                int up = Random.RangeInt(0, 10);
                int down = Random.RangeInt(10, 0);
                Assert.IsTrue(up >= 0 && up < 10);
                Assert.IsTrue(down >= 1 && down <= 10);
            }
            // An equal range takes no step: the sequence after it is unchanged.
            Random.seed = 99;
            float expected = Random.Range(0f, 1f);
            Random.seed = 99;
            Assert.AreEqual(5, Random.RangeInt(5, 5));
            Assert.AreEqual(expected, Random.Range(0f, 1f));
        }
    }
}
