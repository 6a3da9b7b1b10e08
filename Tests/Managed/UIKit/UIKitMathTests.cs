// The kit's pure functions, as tables of inputs and the results the kit's callers rely on.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class UIKitMathTests
    {
        [Test]
        public void SpringsStepInWholeMilliseconds()
        {
            Assert.AreEqual(0.0f, UIKitMath.SpringFactor(8.0f, 0.0004f));
            Assert.AreEqual(0.0f, UIKitMath.SpringFactor(8.0f, -1.0f));
            // 17 steps of f = f + (1 - f) * 0.008, done in single precision.
            float expected = 0.0f;
            for (int i = 0; i < 17; ++i)
                expected = expected + (1.0f - expected) * 0.008f;
            Assert.AreEqual(expected, UIKitMath.SpringFactor(8.0f, 0.0166f));
            Assert.AreEqual(1.0f - (float)System.Math.Pow(0.992, 17), UIKitMath.SpringFactor(8.0f, 0.0166f), 1e-6f);
            Assert.AreEqual(1.0f, UIKitMath.SpringFactor(2000.0f, 0.002f), "the step is clamped to 1");

            Assert.AreEqual(10.0f * expected, UIKitMath.SpringLerp(0.0f, 10.0f, 8.0f, 0.0166f), 1e-5f);
            Vector3 moved = UIKitMath.SpringLerp(Vector3.Zero, new Vector3(10.0f, 0.0f, -10.0f), 8.0f, 0.0166f);
            Assert.AreEqual(10.0f * expected, moved.x, 1e-5f);
            Assert.AreEqual(-10.0f * expected, moved.z, 1e-5f);

            Vector3 velocity = new Vector3(100.0f, 0.0f, 0.0f);
            Vector3 offset = UIKitMath.SpringDampen(ref velocity, 500.0f, 0.002f);
            Assert.AreEqual(100.0f * 0.06f + 50.0f * 0.06f, offset.x, 1e-4f);
            Assert.AreEqual(25.0f, velocity.x, 1e-4f);
        }

        [TestCase(540.0f, 180.0f)]
        [TestCase(-190.0f, 170.0f)]
        [TestCase(180.0f, 180.0f)]
        [TestCase(-180.0f, -180.0f)]
        [TestCase(725.0f, 5.0f)]
        public void WrapAngleLandsInTheHalfTurn(float angle, float wrapped)
        {
            Assert.AreEqual(wrapped, UIKitMath.WrapAngle(angle));
        }

        [TestCase(170.0f, -170.0f, 5.0f, 175.0f)]
        [TestCase(10.0f, 20.0f, 50.0f, 20.0f)]
        [TestCase(10.0f, 10.0f, 5.0f, 10.0f)]
        [TestCase(10.0f, 0.0f, 4.0f, 6.0f)]
        public void RotateTowardsTakesTheShorterWay(float from, float to, float step, float result)
        {
            Assert.AreEqual(result, UIKitMath.RotateTowards(from, to, step));
        }

        [Test]
        public void OverlapsAreTheMiddleEdgesOrNone()
        {
            Vector2[] corners = UIKitMath.GetOverlapCorners(new Vector3(0, 0, 5), new Vector3(10, 10, 5),
                                                           new Vector3(4, -2, 0), new Vector3(20, 6, 0));
            Assert.AreEqual(new Vector2(4, 0), corners[0]);
            Assert.AreEqual(new Vector2(10, 6), corners[1]);
            Assert.IsNull(UIKitMath.GetOverlapCorners(new Vector3(0, 0, 0), new Vector3(1, 1, 0),
                                                      new Vector3(2, 0, 0), new Vector3(3, 1, 0)));

            // (centre x, centre y, height, width)
            Vector4 area = UIKitMath.GetOverlapArea(new Vector4(0, 0, 4, 10), new Vector4(4, 1, 4, 4));
            Assert.AreEqual(new Vector4(3.5f, 0.5f, 3.0f, 3.0f), area);
            Assert.AreEqual(new Vector4(0, 0, 0, 0), UIKitMath.GetOverlapArea(new Vector4(0, 0, 1, 1), new Vector4(5, 5, 1, 1)));
        }

        [Test]
        public void ConstrainRectMovesTheSmallerAreaBackInside()
        {
            // (minX, minY, maxX, maxY)
            Vector4 inside = new Vector4(0, 0, 100, 100);
            Assert.AreEqual(new Vector2(0, 0), UIKitMath.ConstrainRect(new Vector4(10, 10, 20, 20), inside));
            Assert.AreEqual(new Vector2(5, 0), UIKitMath.ConstrainRect(new Vector4(-5, 10, 5, 20), inside));
            Assert.AreEqual(new Vector2(-10, -3), UIKitMath.ConstrainRect(new Vector4(80, 93, 110, 103), inside));
            // Wider than the area: the area widens by the difference on each side first.
            Assert.AreEqual(new Vector2(0, 0), UIKitMath.ConstrainRect(new Vector4(-20, 0, 140, 10), inside));
        }

        [Test]
        public void SpriteRectanglesRoundTripBetweenPixelsAndTextureCoordinates()
        {
            Rect pixels = Rect.FromEdges(32, 16, 96, 48);
            Rect uv = UIKitMath.ConvertToTexCoords(pixels, 256, 128);
            Assert.AreEqual(Rect.FromEdges(0.125f, 1.0f - 48.0f / 128.0f, 0.375f, 1.0f - 16.0f / 128.0f), uv);
            Assert.AreEqual(pixels, UIKitMath.ConvertToPixels(uv, 256, 128, true));
            Assert.AreEqual(pixels, UIKitMath.ConvertToTexCoords(pixels, 0, 128), "a texture without size changes nothing");

            Rect unrounded = UIKitMath.ConvertToPixels(new Rect(0.1f, 0.2f, 0.3f, 0.4f), 10, 10, false);
            Assert.AreEqual(1.0f, unrounded.MinXGetter(), 1e-5f);
            Assert.AreEqual(4.0f, unrounded.MinYGetter(), 1e-5f);
            Assert.AreEqual(Rect.FromEdges(2, 2, 4, 6), UIKitMath.SnapRect(Rect.FromEdges(2.5f, 1.6f, 3.5f, 6.4f)));
            Rect snapped = UIKitMath.SnapTexRect(new Rect(0.101f, 0.0f, 0.5f, 0.5f), 100, 100);
            Assert.AreEqual(0.1f, snapped.MinXGetter(), 1e-6f);
        }

        [Test]
        public void ColoursPackRedHighAndAlphaLow()
        {
            Assert.AreEqual(-1, UIKitMath.ColorToInt(new Color(1, 1, 1, 1)));
            Assert.AreEqual(0x00FF0080, UIKitMath.ColorToInt(new Color(0, 1, 0, 0.5f)));
            Assert.AreEqual(new Color(1, 1, 1, 1), UIKitMath.IntToColor(-1));
            Color back = UIKitMath.IntToColor(0x7F000000);
            Assert.AreEqual(127 * 0.003921569f, back.r);
            Assert.AreEqual(0.0f, back.a);
            Assert.AreEqual(UIKitMath.IntToColor(-1), UIKitMath.IntToColor(0xFFFFFFFFu));
        }

        [TestCase(5, 4, "0101")]
        [TestCase(0x1FF, 9, "1 11111111")]
        [TestCase(0x00FF00FF, 24, " 11111111 00000000 11111111")]
        public void BitStringsSeparateTheBytes(int value, int bits, string text)
        {
            Assert.AreEqual(text, UIKitMath.IntToBitString(value, bits));
        }

        [Test]
        public void HexDigitsReadBothCasesAndAnythingElseIs15()
        {
            string digits = "09AFafgZ-";
            int[] values = { 0, 9, 10, 15, 10, 15, 15, 15, 15 };
            for (int i = 0; i < digits.Length; ++i)
                Assert.AreEqual(values[i], UIKitMath.HexDigitValue(digits[i]), digits[i].ToString());
        }
    }
}
