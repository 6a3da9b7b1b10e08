// The timed tip and the item tip on the bench: one of each kind on screen, found by its prefab's
// tag; their depth and the argument orders their popups get.
using GameScreenBench;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Tips;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TipTests
    {
        ScreenBench bench;
        GameObject parent;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            parent = bench.Child("tips");
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static float[] Local(GameObject tip)
        {
            Vector3 local = ScreenBench.LocalPosition(tip);
            return new[] { local.x, local.y, local.z };
        }

        [Test]
        public void ASecondTipOfOneKindReplacesTheFirstAndLeavesTheOtherKind()
        {
            GameObject first = new TimedTip().Show("a", "b", parent, null);
            GameObject item = new ItemTip().ShowShort(1, 2, 3, 4, parent, 6);
            GameObject second = new TimedTip().ShowSimple("c", "d", parent);
            Assert.IsFalse(first.activeSelf, "the first left the screen at once");
            Assert.AreSame(second, GameObject.FindGameObjectWithTag(TipPrefabs.TimedTipTag));
            ScriptedInput.Frame();
            Assert.IsTrue(first == null, "the first destroyed");
            Assert.IsTrue(second != null && item != null);
            GameObject nextItem = new ItemTip().Show(1, 2, 3, 4, parent, null, 6);
            ScriptedInput.Frame();
            Assert.IsTrue(item == null);
            Assert.IsTrue(second != null && nextItem != null);
            Assert.AreEqual(2, parent.transform.childCount);
        }

        [Test]
        public void TipsStandAtTheirDepth()
        {
            Assert.AreEqual(new[] { 0f, 0f, -10f }, Local(new TimedTip().Show("a", "b", parent, null)));
            Assert.AreEqual(new[] { 0f, 0f, -25f }, Local(new TimedTip().ShowAt("a", "b", parent, null, -25)));
            Assert.AreEqual(new[] { 0f, 0f, -10f }, Local(new ItemTip().ShowShort(1, 2, 3, 4, parent, 6)));
            Assert.AreEqual(new[] { 0f, 0f, -30f }, Local(new ItemTip().ShowAt(1, 2, 3, 4, 5, parent, null, -30, 6)));
        }

        [Test]
        public void TheTimedTipGetsItsTextsSwappedAndStartsItsNotice()
        {
            GameObject tip = new TimedTip().ShowSimple("first", "second", parent);
            var popup = tip.GetComponent<TimedTipPopup>();
            Assert.AreEqual("second", popup.firstLabel.GetText());
            Assert.AreEqual("first", popup.secondLabel.GetText());
            Assert.AreEqual(2f, popup.duration, "the notice's hold");
            Assert.IsTrue(popup.shown);
            Assert.IsTrue(tip.GetComponent<StartOnce>().visible, "started");
        }

        [Test]
        public void TheItemTipGetsItsFirstTwoValuesSwapped()
        {
            GameObject extra = new ItemTip().ShowWithExtra("a1", "a2", "a3", "b1", "b2", parent, "spare", "b3");
            Assert.AreEqual(new object[] { "a2", "a1", "a3", "b1", "b2", "b3" }, extra.GetComponent<ItemTipPopup>().values);
            GameObject plain = new ItemTip().Show("a1", "a2", "a3", "b1", parent, "spare", "b3");
            Assert.AreEqual(new object[] { "a2", "a1", "a3", "b1", 0, "b3" }, plain.GetComponent<ItemTipPopup>().values);
        }
    }
}
