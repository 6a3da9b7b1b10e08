// Fixed-cell grids: both arrangements wrapping after maxPerLine, inactive children with and
// without hideInactive, one endless line, and names sorted by the culture-sensitive comparison.
using System.Globalization;
using System.Threading;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class GridLayoutTests
    {
        KitScene scene;
        UIGridLayout grid;
        CultureInfo culture;

        [SetUp]
        public void MakeScene()
        {
            // The culture-sensitive order must not follow the machine's language settings.
            culture = Thread.CurrentThread.CurrentCulture;
            Thread.CurrentThread.CurrentCulture = CultureInfo.InvariantCulture;
            scene = new KitScene();
            grid = scene.Make("grid", null).AddComponentOfType<UIGridLayout>();
            grid.maxPerLine = 2;
        }

        [TearDown]
        public void DropScene()
        {
            scene.Dispose();
            Thread.CurrentThread.CurrentCulture = culture;
        }

        Transform[] Children(params string[] names)
        {
            var made = new Transform[names.Length];
            for (int i = 0; i < names.Length; ++i)
            {
                made[i] = scene.Make(names[i], grid.TransformGetter()).transform;
                made[i].LocalPositionSetter(new Vector3(7.0f, 7.0f, 7.0f));
            }
            return made;
        }

        static void AssertPlaces(Transform[] children, params float[] xy)
        {
            for (int i = 0; i < children.Length; ++i)
                Assert.AreEqual(new Vector3(xy[2 * i], xy[2 * i + 1], 0.0f), children[i].LocalPositionGetter(), children[i].name);
        }

        [TestCase(UIGridArrangement.Horizontal, new float[] { 0, 0, 200, 0, 0, -200, 200, -200, 0, -400 })]
        [TestCase(UIGridArrangement.Vertical, new float[] { 0, 0, 0, -200, 200, 0, 200, -200, 400, 0 })]
        public void FiveChildrenWrapAfterTwoPerLine(UIGridArrangement arrangement, float[] places)
        {
            grid.arrangement = arrangement;
            Transform[] children = Children("a", "b", "c", "d", "e");
            grid.Reposition();
            AssertPlaces(children, places);
        }

        [Test]
        public void AnInactiveChildTakesACellOnlyWithoutHideInactive()
        {
            grid.maxPerLine = 0;
            grid.cellWidth = 10.0f;
            Transform[] children = Children("a", "hidden", "c");
            children[1].GameObjectGetter().SetActive(false);
            grid.Reposition();
            AssertPlaces(new[] { children[0], children[2] }, 0, 0, 10, 0);
            Assert.AreEqual(new Vector3(7.0f, 7.0f, 7.0f), children[1].LocalPositionGetter(), "skipped, not moved");

            grid.hideInactive = false;
            grid.Reposition();
            AssertPlaces(children, 0, 0, 10, 0, 20, 0);
        }

        [Test]
        public void WithoutALineLengthEveryChildIsOnOneLine()
        {
            grid.maxPerLine = 0;
            Transform[] children = Children("a", "b", "c", "d");
            grid.Reposition();
            AssertPlaces(children, 0, 0, 200, 0, 400, 0, 600, 0);
        }

        [Test]
        public void SortedChildrenFollowTheCultureSensitiveOrderOfTheirNames()
        {
            grid.maxPerLine = 0;
            grid.sorted = true;
            grid.cellWidth = 1.0f;
            // Ordinal order would put "B" (66) before "a2" (97).
            Transform[] children = Children("b", "B", "a2", "a10");
            grid.Reposition();
            Assert.AreEqual(0.0f, children[3].LocalPositionGetter().x, "a10 first");
            Assert.AreEqual(1.0f, children[2].LocalPositionGetter().x, "a2 after a10");
            Assert.Less(children[2].LocalPositionGetter().x, children[1].LocalPositionGetter().x, "a2 before B");
        }

        [Test]
        public void ARepositionAskedForRunsAtTheNextUpdate()
        {
            KitClock.Start();
            Transform[] children = Children("a", "b", "c");
            grid.repositionNow = true;
            KitClock.Frame(0.02);
            Assert.IsFalse(grid.repositionNow);
            AssertPlaces(children, 0, 0, 200, 0, 0, -200);
            KitClock.Stop();
        }
    }
}
