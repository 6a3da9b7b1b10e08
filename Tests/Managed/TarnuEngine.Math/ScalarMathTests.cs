using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    [TestFixture]
    public class ScalarMathTests
    {
        [TestCase(2.5f, 2f)]
        [TestCase(3.5f, 4f)]
        [TestCase(-2.5f, -2f)]
        public void RoundGoesToEven(float value, float expected) { Assert.AreEqual(expected, Mathf.Round(value)); }

        [Test]
        public void IntegerRoundings()
        {
            Assert.AreEqual(0, Mathf.RoundInt(-0.5f));
            Assert.AreEqual(-1, Mathf.FloorInt(-0.5f));
            Assert.AreEqual(0, Mathf.CeilingInt(-0.5f));
        }

        [TestCase(0f, 1f)]
        [TestCase(-0f, 1f)]
        [TestCase(float.NaN, -1f)]
        [TestCase(-3f, -1f)]
        public void Sign(float value, float expected) { Assert.AreEqual(expected, Mathf.Sign(value)); }

        [Test]
        public void MinAndMaxWithNaNAndArrays()
        {
            Assert.AreEqual(0f, Mathf.Min(new float[0]));
            Assert.AreEqual(1f, Mathf.Min(new float[] { 3f, 1f, 1f }));
            Assert.AreEqual(2f, Mathf.Max(float.NaN, 2f));
            Assert.IsNaN(Mathf.Max(2f, float.NaN));
            Assert.IsNaN(Mathf.Max(new float[] { float.NaN, 5f }));
            Assert.AreEqual(5f, Mathf.Max(new float[] { 1f, float.NaN, 5f }));
            Assert.Throws<System.NullReferenceException>(() => Mathf.Min((float[])null));
        }

        [Test]
        public void Clamps()
        {
            Assert.AreEqual(0f, Mathf.ClampToUnit(-0.5f));
            Assert.AreEqual(1f, Mathf.ClampToUnit(1.5f));
            Assert.IsNaN(Mathf.ClampToUnit(float.NaN));
            Assert.AreEqual(10f, Mathf.Clamp(5f, 10f, 0f));
            Assert.AreEqual(10, Mathf.Clamp(5, 10, 0));
            Assert.AreEqual(7f, Mathf.LerpClamped(5f, 7f, 3f));
        }

        [TestCase(1f, 1.0000005f, true)]
        [TestCase(1f, 1.00001f, false)]
        [TestCase(0f, 1e-38f, true)]
        [TestCase(0f, 1e-30f, false)]
        [TestCase(float.NaN, float.NaN, false)]
        public void NearlyEqual(float a, float b, bool expected) { Assert.AreEqual(expected, Mathf.NearlyEqual(a, b)); }
    }
}
