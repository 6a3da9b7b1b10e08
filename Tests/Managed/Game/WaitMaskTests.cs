// The waiting mask on the bench: one instance under the interface root, its countdown over the
// frame steps, the shade of a mask that does not block, Hide against the running countdown, and the
// sample's mask counting down and spinning by its own script.
using GameScreenBench;
using GameScripts.Screens;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class WaitMaskTests
    {
        ScreenBench bench;
        WaitMask ticker;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            ticker = bench.Child("ticker").AddComponentOfType<WaitMask>();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        [Test]
        public void ShowForNoTimeHidesOnTheNextTick()
        {
            WaitMask.Show(0f, true);
            GameObject mask = WaitMask.maskObject;
            Assert.IsTrue(mask.activeSelf);
            Assert.AreSame(bench.root.transform, mask.transform.parent);
            Assert.AreEqual(-550f, ScreenBench.LocalPosition(mask).z);
            ticker.Tick(0.016f);
            Assert.IsFalse(mask.activeSelf);
            Assert.IsFalse(WaitMask.counting);
        }

        [Test]
        public void ASecondShowReusesTheMaskAndRestartsTheCountdown()
        {
            WaitMask.Show(1f, true);
            GameObject mask = WaitMask.maskObject;
            ticker.Tick(0.8f);
            WaitMask.Show(1f, true);
            Assert.AreSame(mask, WaitMask.maskObject);
            Assert.AreEqual(1, bench.root.transform.childCount - 1, "one mask beside the ticker");
            ticker.Tick(0.8f);
            Assert.IsTrue(mask.activeSelf, "restarted");
            ticker.Tick(0.3f);
            Assert.IsFalse(mask.activeSelf);
        }

        [Test]
        public void AMaskThatDoesNotBlockHasNoShadeAndItsMarkerSpins()
        {
            WaitMask.Show(5f, false);
            Assert.IsFalse(GameObjectNamed(ScreenNames.WaitMaskShade).activeSelf);
            Assert.AreEqual(ScreenNames.WaitMaskSpinner, WaitMask.spinner.name);
            ticker.Tick(0.1f);
            Assert.AreEqual(40f, WaitMask.spinner.transform.LocalEulerAnglesGetter().z, 0.01f);
            WaitMask.Show(5f, true);
            Assert.IsTrue(GameObjectNamed(ScreenNames.WaitMaskShade).activeSelf, "shown again by a blocking mask");
        }

        [Test]
        public void HideLeavesTheCountdownRunningAndTheFrameStepCountsDown()
        {
            WaitMask.Show(0.05f, true);
            WaitMask.Hide();
            Assert.IsFalse(WaitMask.maskObject.activeSelf);
            Assert.IsTrue(WaitMask.counting);
            ScriptedInput.Frames(6);
            Assert.IsFalse(WaitMask.counting, "the script's frame step counted the time down");
        }

        [Test]
        public void TheSampleMaskCountsItsOwnTimeDownAndSpinsItsMarker()
        {
            TarnuEngine.Object.DestroyImmediateDefault(ticker); // the mask's own script alone
            WaitMask.Show(0.05f, true);
            GameObject mask = WaitMask.maskObject;
            ScriptedInput.Frames(2);
            Assert.AreNotEqual(0f, WaitMask.spinner.transform.LocalEulerAnglesGetter().z, "the marker turned");
            ScriptedInput.Frames(6);
            Assert.IsFalse(mask.activeSelf);
            Assert.IsFalse(WaitMask.counting);
        }

        static GameObject GameObjectNamed(string name) { return WaitMask.maskObject.transform.Find(name).GameObjectGetter(); }
    }
}
