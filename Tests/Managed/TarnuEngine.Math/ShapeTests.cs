using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    [TestFixture]
    public class ShapeTests
    {
        [TestCase(0f, 0f, true)]
        [TestCase(9.99f, 9.99f, true)]
        [TestCase(10f, 5f, false)]
        [TestCase(5f, 10f, false)]
        [TestCase(float.NaN, 5f, false)]
        public void RectContainsMinimumEdgesOnly(float x, float y, bool expected)
        {
            Rect r = new Rect(0f, 0f, 10f, 10f);
            Assert.AreEqual(expected, r.ContainsPoint(new Vector2(x, y)));
            Assert.AreEqual(expected, r.ContainsPoint(new Vector3(x, y, 99f)));
        }

        [Test]
        public void RectEdgeSettersKeepTheOppositeEdge()
        {
            Rect r = new Rect(0f, 0f, 10f, 10f);
            r.MinXSetter(4f);
            Assert.AreEqual(new Rect(4f, 0f, 6f, 10f), r);
            r = new Rect(0f, 0f, 10f, 10f);
            r.MaxXSetter(4f);
            Assert.AreEqual(new Rect(0f, 0f, 4f, 10f), r);
            r = new Rect(0f, 0f, 10f, 10f);
            r.MinXSetter(12f);
            Assert.AreEqual(-2f, r.WidthGetter());
            Assert.IsFalse(r.ContainsPoint(new Vector2(11f, 5f)));
            r = new Rect(0f, 0f, 10f, 10f);
            r.MinYSetter(3f);
            r.MaxYSetter(5f);
            Assert.AreEqual(new Rect(0f, 3f, 10f, 2f), r);
            Assert.AreEqual(new Rect(10f, 20f, -5f, 10f), Rect.FromEdges(10f, 20f, 5f, 30f));
        }

        [Test]
        public void RectComparesExactlyAndHashesInItsOwnOrder()
        {
            Rect a = new Rect(float.NaN, 0f, 1f, 1f);
            Rect b = new Rect(float.NaN, 0f, 1f, 1f);
            Assert.IsFalse(a == b);
            Assert.IsTrue(a != b);
            Assert.IsTrue(a.Equals(b));
            Assert.IsFalse(new Rect(0f, 0f, 1f, 1f) == new Rect(0f, 0f, 1.000001f, 1f));
            Assert.AreEqual(0x3F800000, new Rect(1f, 0f, 0f, 0f).GetHashCode());
            Assert.AreEqual(0x3F800000 << 2, new Rect(0f, 0f, 1f, 0f).GetHashCode());
        }

        [Test]
        public void RayNormalisesItsDirection()
        {
            Ray ray = new Ray(new Vector3(1f, 2f, 3f), new Vector3(0f, 0f, 5f));
            Assert.IsTrue(ray.DirectionGetter().Equals(new Vector3(0f, 0f, 1f)));
            Assert.IsTrue(ray.PointAt(2f).Equals(new Vector3(1f, 2f, 5f)));
            Ray degenerate = new Ray(new Vector3(1f, 2f, 3f), Vector3.Zero);
            Assert.IsTrue(degenerate.PointAt(100f).Equals(new Vector3(1f, 2f, 3f)));
        }

        [Test]
        public void BoundsCornersAndGrowth()
        {
            Bounds box = new Bounds(new Vector3(1f, 2f, 3f), new Vector3(2f, 4f, 6f));
            Assert.IsTrue(box.ExtentsGetter().Equals(new Vector3(1f, 2f, 3f)));
            Assert.IsTrue(box.MinGetter().Equals(Vector3.Zero));
            Assert.IsTrue(box.MaxGetter().Equals(new Vector3(2f, 4f, 6f)));
            box.MinSetter(new Vector3(-2f, 0f, 0f));
            Assert.IsTrue(box.CentreGetter().Equals(new Vector3(0f, 2f, 3f)));
            Assert.IsTrue(box.ExtentsGetter().Equals(new Vector3(2f, 2f, 3f)));
            box.MaxSetter(new Vector3(-4f, 4f, 6f));
            Assert.AreEqual(-2f, box.SizeGetter().x);

            Bounds grown = new Bounds();
            grown.GrowToPoint(new Vector3(10f, 0f, 0f));
            Assert.IsTrue(grown.CentreGetter().Equals(new Vector3(5f, 0f, 0f)));
            Assert.IsTrue(grown.ExtentsGetter().Equals(new Vector3(5f, 0f, 0f)));

            Bounds inverted = new Bounds();
            inverted.ExtentsSetter(new Vector3(-1f, 0f, 0f));
            inverted.CentreSetter(new Vector3(20f, 0f, 0f));
            grown.GrowToBounds(inverted);
            Assert.IsTrue(grown.MaxGetter().Equals(new Vector3(21f, 0f, 0f)));
            Assert.IsTrue(grown.MinGetter().Equals(Vector3.Zero));
        }

        [Test]
        public void BoundsEqualityAndHash()
        {
            Assert.AreEqual(0, new Bounds().GetHashCode());
            Bounds a = new Bounds(new Vector3(0f, 0f, 0f), Vector3.One);
            Bounds b = new Bounds(new Vector3(0.000001f, 0f, 0f), Vector3.One);
            Assert.IsFalse(a.Equals(b));
            Assert.IsTrue(a.Equals(new Bounds(Vector3.Zero, Vector3.One)));
            Assert.IsFalse(a.Equals(Vector3.Zero));
            Assert.IsFalse(a.Equals(null));
        }

        [Test]
        public void KeyframeAndLayerMask()
        {
            Keyframe key = new Keyframe(1f, 2f);
            Assert.AreEqual(0f, key.InSlopeGetter());
            Assert.AreEqual(0f, key.OutSlopeGetter());
            key.TangentModeSetter(3);
            Assert.AreEqual(0, key.TangentModeGetter());
            key.OutSlopeSetter(5f);
            Assert.AreEqual(5f, key.OutSlopeGetter());
            LayerMask all = -1;
            Assert.AreEqual(-1, all.ValueGetter());
            int bits = all;
            Assert.AreEqual(-1, bits);
        }
    }
}
