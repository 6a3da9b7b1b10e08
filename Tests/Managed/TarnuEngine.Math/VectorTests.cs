using System;
using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    [TestFixture]
    public class VectorTests
    {
        [TestCase(0f, 0f, 0f, 0f)]
        [TestCase(0.000001f, 0f, 0f, 0f)]
        [TestCase(0.00001f, 0f, 0f, 0f)]
        [TestCase(0.0001f, 0f, 0f, 1f)]
        [TestCase(3f, 4f, 0f, 1f)]
        [TestCase(float.NaN, 1f, 0f, 0f)]
        public void NormalisationZeroesTinyAndNaNVectors(float x, float y, float z, float expectedLength)
        {
            Vector3 v = new Vector3(x, y, z);
            Assert.AreEqual(expectedLength, Vector3.NormalizeValue(v).LengthGetter(), 1e-6f);
            v.Normalize();
            Assert.AreEqual(expectedLength, v.LengthGetter(), 1e-6f);
            Vector2 w = new Vector2(x, y);
            w.Normalize();
            if (expectedLength == 0f)
                Assert.IsTrue(w.Equals(Vector2.Zero));
        }

        [Test]
        public void OperatorsUseToleranceAndEqualsIsExact()
        {
            Assert.IsTrue(new Vector2(1f, 2f) == new Vector2(1.000001f, 2f));
            Assert.IsFalse(new Vector2(1f, 2f) == new Vector2(1.001f, 2f));
            Assert.IsFalse(new Vector2(1f, 2f).Equals(new Vector2(1.000001f, 2f)));
            Vector2 nan2 = new Vector2(float.NaN, 0f);
            Assert.IsFalse(nan2 == nan2);
            Assert.IsFalse(nan2 != nan2);
            Vector3 nan3 = new Vector3(0f, float.NaN, 0f);
            Assert.IsFalse(nan3 != nan3);
            Assert.IsTrue(nan3.Equals(nan3));
            Vector4 nan4 = new Vector4(0f, 0f, 0f, float.NaN);
            Assert.IsFalse(nan4 != nan4);
            Assert.IsTrue(new Vector3(0f, 0f, 0f).Equals(new Vector3(-0f, 0f, 0f)));
        }

        [Test]
        public void EqualsRefusesOtherTypesAndNull()
        {
            Assert.IsFalse(new Vector3(1f, 2f, 0f).Equals(new Vector2(1f, 2f)));
            Assert.IsFalse(new Vector2(1f, 2f).Equals(null));
            Assert.IsFalse(new Vector4(1f, 2f, 0f, 0f).Equals(new Quaternion(1f, 2f, 0f, 0f)));
        }

        [Test]
        public void HashesCombineRawBitPatterns()
        {
            Assert.AreEqual(0, new Vector3(0f, 0f, 0f).GetHashCode());
            Assert.AreEqual(0x3F800000, new Vector3(1f, 0f, 0f).GetHashCode());
            Assert.AreEqual(0x3F800000 << 2, new Vector2(0f, 1f).GetHashCode());
            Assert.AreEqual(0x3F800000 >> 2, new Vector3(0f, 0f, 1f).GetHashCode());
            Assert.AreEqual(0x3F800000 >> 1, new Vector4(0f, 0f, 0f, 1f).GetHashCode());
            Assert.AreEqual(unchecked((int)0x80000000), new Vector2(-0f, 0f).GetHashCode());
        }

        [TestCase(-1f, 1f, 10f)]
        [TestCase(2f, 3f, 20f)]
        [TestCase(0.5f, 2f, 15f)]
        public void LerpClampsTheFactor(float t, float expectedX, float expectedY)
        {
            Vector2 v = Vector2.LerpClamped(new Vector2(1f, 10f), new Vector2(3f, 20f), t);
            Assert.AreEqual(expectedX, v.x);
            Assert.AreEqual(expectedY, v.y);
            Vector3 w = Vector3.LerpClamped(new Vector3(1f, 10f, 0f), new Vector3(3f, 20f, 0f), t);
            Assert.AreEqual(expectedY, w.y);
        }

        [Test]
        public void MinAndMaxTakeTheSecondComponentWithNaN()
        {
            Vector3 a = new Vector3(float.NaN, 1f, 5f);
            Vector3 b = new Vector3(2f, float.NaN, 3f);
            Vector3 min = Vector3.Min(a, b);
            Vector3 max = Vector3.Max(a, b);
            Assert.AreEqual(2f, min.x);
            Assert.IsNaN(min.y);
            Assert.AreEqual(3f, min.z);
            Assert.AreEqual(2f, max.x);
            Assert.AreEqual(5f, max.z);
        }

        [Test]
        public void ArithmeticAndConversions()
        {
            Vector3 v = new Vector3(1f, 2f, 3f);
            Assert.IsTrue((v + Vector3.One).Equals(new Vector3(2f, 3f, 4f)));
            Assert.IsTrue((2f * v).Equals(v * 2f));
            Assert.IsTrue(Vector3.ComponentProduct(v, v).Equals(new Vector3(1f, 4f, 9f)));
            v.ScaleInPlace(new Vector3(2f, 0f, 1f));
            Assert.IsTrue(v.Equals(new Vector3(2f, 0f, 3f)));
            Vector3 divided = new Vector3(1f, 0f, -1f) / 0f;
            Assert.IsTrue(float.IsPositiveInfinity(divided.x));
            Assert.IsNaN(divided.y);
            Vector3 fromXY = new Vector2(4f, 5f);
            Assert.IsTrue(fromXY.Equals(new Vector3(4f, 5f, 0f)));
            Vector4 fromV2 = new Vector2(4f, 5f);
            Assert.IsTrue(fromV2.Equals(new Vector4(4f, 5f, 0f, 0f)));
            Assert.AreEqual(5f, Vector2.Distance(new Vector2(0f, 0f), new Vector2(3f, 4f)));
            Assert.AreEqual(30f, Vector4.SquaredLength(new Vector4(1f, 2f, 3f, 4f)));
        }
    }
}
