// The kit's arithmetic without the engine: the grid packer and the linear time curve.
using System.Collections.Generic;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace SpriteAnimUnitTests
{
    [TestFixture]
    public class ArithmeticTests
    {
        [Test]
        public void PackerPlacesAndGrows()
        {
            var packer = new RectPacker(new Rect(0, 0, 16, 16), 4);
            var rect = new Rect(0, 0, 5, 5);
            Assert.IsTrue(packer.Insert(ref rect));
            Assert.AreEqual(new Rect(0, 0, 8, 8), rect);
            var next = new Rect(0, 0, 8, 8);
            Assert.IsTrue(packer.Insert(ref next));
            Assert.AreEqual(new Rect(8, 0, 8, 8), next);
            var tooWide = new Rect(0, 0, 20, 4);
            Assert.IsFalse(packer.Insert(ref tooWide));

            Rect bounds;
            var rects = new List<Rect> { new Rect(0, 0, 20, 20), new Rect(0, 0, 20, 20), new Rect(0, 0, 20, 20) };
            List<Rect> placed = RectPacker.Pack(rects, 128, 0, out bounds, 0, 0, true, true, 4);
            Assert.IsNotNull(placed);
            Assert.AreEqual(new Rect(0, 0, 64, 64), bounds);
            Assert.IsNull(RectPacker.Pack(rects, 32, 0, out bounds, 0, 0, true, true, 4));
            Assert.IsNull(RectPacker.Pack(rects, 128, 0, out bounds, 32, 32, false, true, 4));
        }

        [Test]
        public void LinearCurveWrapModes()
        {
            var cases = new[] {
                new { mode = 1, length = 0.0f, time = 0.7f, expected = 3.0f },
                new { mode = 4, length = 1.0f, time = -0.25f, expected = 3.25f },
                new { mode = 4, length = 1.0f, time = 1.25f, expected = 3.75f },
                new { mode = 2, length = 1.0f, time = 2.25f, expected = 3.25f },
                new { mode = 2, length = 1.0f, time = -0.25f, expected = 3.75f },
                new { mode = 8, length = 1.0f, time = 7.0f, expected = 4.0f },
                new { mode = 1, length = 2.0f, time = 1.0f, expected = 3.5f },
                new { mode = 3, length = 1.0f, time = 0.5f, expected = 3.0f },
            };
            foreach (var c in cases)
            {
                var curve = new AnimationLinearCurve(0.0f, 3.0f, c.length, 4.0f) { wrapMode = c.mode };
                Assert.AreEqual(c.expected, curve.Evaluate(c.time), 1e-5f, "mode " + c.mode + " at " + c.time);
            }
        }
    }
}
