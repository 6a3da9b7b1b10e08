using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    [TestFixture]
    public class ColorTests
    {
        [Test]
        public void ArithmeticDoesNotClamp()
        {
            Assert.AreEqual(1f, new Color(0.2f, 0.4f, 0.6f).a);
            Color two = Color.White + Color.White;
            Assert.IsTrue(two.Equals(new Color(2f, 2f, 2f, 2f)));
            Color32 bytes = two;
            Assert.AreEqual(new Color32(255, 255, 255, 255), bytes);
            Assert.IsTrue((Color.Gray * 2f).Equals(new Color(1f, 1f, 1f, 2f)));
            Color mid = Color.LerpClamped(Color.Black, Color.Transparent, 0.5f);
            Assert.AreEqual(0.5f, mid.a);
            Assert.IsTrue(Color.LerpClamped(Color.Red, Color.Blue, 2f).Equals(Color.Blue));
        }

        [Test]
        public void InequalityUsesVectorToleranceEqualsIsExact()
        {
            Color a = new Color(0.5f, 0.5f, 0.5f, 1f);
            Color close = new Color(0.500001f, 0.5f, 0.5f, 1f);
            Color far = new Color(0.501f, 0.5f, 0.5f, 1f);
            Assert.IsFalse(a != close);
            Assert.IsFalse(a.Equals(close));
            Assert.IsTrue(a != far);
            Color nan = new Color(float.NaN, 0f, 0f, 1f);
            Assert.IsFalse(nan != nan);
            Assert.IsTrue(nan.Equals(nan));
            Assert.IsFalse(Color.Red.Equals(new Color32(255, 0, 0, 255)));
            Assert.IsFalse(Color.Red.Equals(new Vector4(1f, 0f, 0f, 1f)));
            Assert.AreEqual(0, Color.Transparent.GetHashCode());
            Assert.AreEqual(0x3F800000, new Color(1f, 0f, 0f, 0f).GetHashCode());
        }

        [Test]
        public void ByteConversionTruncatesAndRoundTrips()
        {
            Color32 c = new Color(-0.2f, 0.5f, 1.7f, float.NaN);
            Assert.AreEqual(new Color32(0, 127, 255, 0), c);
            Color32 almost = new Color(0.999f, 1f, 0f, 0f);
            Assert.AreEqual(254, almost.r);
            Color back = new Color32(255, 128, 0, 7);
            Assert.AreEqual(1f, back.r);
            Assert.AreEqual(0.5019608f, back.g);
            for (int b = 0; b < 256; ++b)
            {
                Color32 original = new Color32((byte)b, (byte)(255 - b), 0, (byte)b);
                Color32 roundTrip = (Color)original;
                Assert.AreEqual(original, roundTrip);
            }
            Assert.AreEqual(0.92156863f, Color.Yellow.g);
        }
    }
}
