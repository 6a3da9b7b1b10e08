using GameScripts.Battle;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The battle's plane geometry: hit areas from an area table, box overlap, the fan and the box in
    // front of an attacker, points in front and in rectangles.
    [TestFixture]
    public class HitAreaTesterTests
    {
        static Vector3 V(float x, float y) { return new Vector3(x, y, 0f); }

        // Area 0 (never found), 1 a box in front 5 wide, 2 a fan of 90 degrees reaching 100, 3 a box
        // around of half size 10 by 20, 4 an unknown kind.
        static HitAreaTester Loaded()
        {
            var tester = new HitAreaTester();
            Assert.AreEqual(5, tester.LoadAreas(TableFixtures.Indexed(new[] { "id", "angle", "radius", "width", "height", "kind" },
                new object[] { 0, 0f, 0, 50, 50, 3 },
                new object[] { 1, 0f, 0, 5, 10, 1 },
                new object[] { 2, 90f, 100, 0, 0, 2 },
                new object[] { 3, 0f, 0, 10, 20, 3 },
                new object[] { 4, 0f, 0, 100, 100, 7 })));
            return tester;
        }

        [Test]
        public void AreasAreFoundByAPositiveIdAndTheLastOneIsKept()
        {
            HitAreaTester tester = Loaded();
            Assert.IsNull(tester.GetArea(0), "id 0 is loaded but never found");
            Assert.IsNull(tester.GetArea(9));
            AreaPojo_kx fan = tester.GetArea(2);
            Assert.AreEqual(new object[] { 2, 90f, 100 }, new object[] { fan.kind, fan.angle, fan.radius });
            Assert.AreSame(fan, tester.lastArea);
            tester.areas.Remove(2);
            Assert.AreSame(fan, tester.GetArea(2), "a repeated id is answered from the last area");
            var empty = new HitAreaTester();
            Assert.AreEqual(0, empty.LoadAreas(null));
            Assert.IsNull(empty.areas);
            Assert.IsNull(empty.GetArea(1));
        }

        // Kind 1, 5 wide by 10 high, from the attacker at x 100: its centre moves by 2 (the integer
        // half), so its far edge is at 104.5 facing +x and 95.5 facing -x. The target box is 1 wide
        // and stands at y 0, its centre raised by half its height.
        [TestCase(1, 105f, true)]
        [TestCase(1, 105.01f, false)]
        [TestCase(-1, 95f, true)]
        [TestCase(-1, 94.99f, false)]
        public void ABoxInFrontMovesByTheIntegerHalfOfItsWidth(int dir, float targetX, bool hit)
        {
            Assert.AreEqual(hit, Loaded().TestHit(1, dir, V(100f, 0f), V(targetX, -1f), 1f, 2f, 1f));
        }

        [Test]
        public void TheOtherKindsAndTheScale()
        {
            HitAreaTester tester = Loaded();
            Assert.IsTrue(tester.TestHit(3, 1, V(0f, 0f), V(-10.5f, 0f), 1f, 2f, 1f), "a box around reaches behind");
            Assert.IsFalse(tester.TestHit(3, 1, V(0f, 0f), V(-10.6f, 0f), 1f, 2f, 1f));
            Assert.IsFalse(tester.TestHit(4, 1, V(0f, 0f), V(0f, 0f), 1f, 1f, 1f), "an unknown kind never hits");
            Assert.IsFalse(tester.TestHit(9, 1, V(0f, 0f), V(0f, 0f), 1f, 1f, 1f), "no area");
            Assert.IsFalse(tester.TestHit(3, 1, V(0f, 0f), V(0f, 0f), -1f, 2f, 1f), "a negative target width");
            Assert.IsTrue(tester.TestHit(2, 1, V(0f, 0f), V(40f, -2f), 2f, 4f, 1f), "the fan in front");
            Assert.IsFalse(tester.TestHit(2, 1, V(0f, 0f), V(-40f, -2f), 2f, 4f, 1f), "nor behind");
            Assert.IsTrue(tester.TestHit(2, -1, V(0f, 0f), V(-40f, -2f), 2f, 4f, 1f));
            // Scaled by 2 the angle stays 90: at the box's near edge (78 ahead) the fan spreads 78
            // each way, plus half the box, 80; a fan of 180 would take any height.
            Assert.IsTrue(tester.TestHit(2, 1, V(0f, 0f), V(40f, 38.9f), 2f, 2f, 2f));
            Assert.IsFalse(tester.TestHit(2, 1, V(0f, 0f), V(40f, 40f), 2f, 2f, 2f));
        }

        [Test]
        public void BoxesThatTouchOverlapAndANegativeSizeNever()
        {
            var tester = new HitAreaTester();
            Assert.IsTrue(tester.BoxesOverlap(V(0f, 0f), 10f, 10f, V(10f, 10f), 10f, 10f));
            Assert.IsFalse(tester.BoxesOverlap(V(0f, 0f), 10f, 10f, V(10.01f, 0f), 10f, 10f));
            Assert.IsFalse(tester.BoxesOverlap(V(0f, 0f), 10f, 10f, V(0f, 10.01f), 10f, 10f));
            Assert.IsFalse(tester.BoxesOverlap(V(0f, 0f), 10f, 10f, V(0f, 0f), -1f, 10f));
            Assert.IsFalse(tester.BoxesOverlap(V(0f, 0f), 10f, -1f, V(0f, 0f), 10f, 10f));
        }

        // A fan of 90 degrees from the origin reaching 100, and a box 2 wide and 2 high.
        [TestCase(1, 1f, 0f, false, TestName = "facing +x, the edge at o.x: false")]
        [TestCase(1, 1.01f, 0f, true, TestName = "facing +x, the box on that side")]
        [TestCase(1, -20f, 0f, false, TestName = "facing +x, the box behind")]
        [TestCase(-1, -1f, 0f, false, TestName = "facing -x, the edge at o.x: false")]
        [TestCase(-1, -20f, 0f, true, TestName = "facing -x, the box on that side")]
        [TestCase(1, 20f, 19.99f, true, TestName = "within the spread at the near edge 19, plus half the box")]
        [TestCase(1, 20f, 20.01f, false, TestName = "just above the spread")]
        [TestCase(1, 51f, 0f, true, TestName = "half the reach plus half the box")]
        [TestCase(1, 51.01f, 0f, false, TestName = "beyond")]
        public void TheFanOpensOnTheFacingSide(int dir, float x, float y, bool hit)
        {
            Assert.AreEqual(hit, new HitAreaTester().FanHitsBox(dir, V(0f, 0f), 100f, 90f, V(x, y), 2f, 2f));
        }

        [Test]
        public void ANegativeFanValueNeverHits()
        {
            var tester = new HitAreaTester();
            Assert.IsFalse(tester.FanHitsBox(1, V(0f, 0f), -1f, 90f, V(10f, 0f), 2f, 2f));
            Assert.IsFalse(tester.FanHitsBox(1, V(0f, 0f), 100f, -1f, V(10f, 0f), 2f, 2f));
            Assert.IsFalse(tester.FanHitsBox(1, V(0f, 0f), 100f, 90f, V(10f, 0f), 2f, -2f));
        }

        [TestCase(1, 10f, 0f, true, TestName = "at o.x")]
        [TestCase(1, 60f, 0f, true, TestName = "at o.x plus the reach")]
        [TestCase(1, 60.01f, 0f, false, TestName = "beyond the reach")]
        [TestCase(1, 9.99f, 0f, false, TestName = "behind")]
        [TestCase(-1, -40f, 0f, true, TestName = "facing -x, at o.x minus the reach")]
        [TestCase(-1, 10f, 0f, true, TestName = "facing -x, at o.x")]
        [TestCase(-1, 10.01f, 0f, false, TestName = "facing -x, behind")]
        [TestCase(0, 30f, 10f, true, TestName = "facing 0 is +x; the top of the height")]
        [TestCase(1, 30f, -10.01f, false, TestName = "below the height")]
        public void InFrontIsInclusiveAtBothEnds(int dir, float x, float y, bool inFront)
        {
            Assert.AreEqual(inFront, new HitAreaTester().InFront(50f, 20f, dir, V(10f, 0f), V(x, y)));
        }

        [Test]
        public void RectanglesAndDistances()
        {
            var tester = new HitAreaTester();
            Assert.IsTrue(tester.InRect(5f, 3f, V(10f, 10f), V(15f, 7f)));
            Assert.IsFalse(tester.InRect(5f, 3f, V(10f, 10f), V(15.01f, 10f)));
            Assert.IsFalse(tester.InRect(5f, 3f, V(10f, 10f), V(10f, 13.01f)));
            Assert.AreEqual(5f, HitAreaTester.Distance2D(1f, 1f, 4f, 5f));
        }
    }
}
