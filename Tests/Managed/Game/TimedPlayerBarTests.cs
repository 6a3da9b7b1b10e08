// The layered bar of the sample prefab on the bench: a start, a drop within the top layer and one
// across layers stepping down while the bar's loss animation reports its end, the empty bar's blink,
// the icons and layer count, and the bar that hides itself after each step.
using GameScreenBench;
using GameScripts.Battle;
using NUnit.Framework;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TimedPlayerBarTests
    {
        ScreenBench bench;
        TimedPlayerBar bar;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            bar = OverheadBarTests.Spawn<TimedPlayerBar>(bench, "battle/ui/layered bar");
        }

        [TearDown] public void Close() { bench.Dispose(); }

        // Frames until each step's loss animation (0.5 s) has ended.
        static void Settle()
        {
            for (int i = 0; i < 8; ++i)
                ScriptedInput.Frame(0.2);
        }

        float Shown { get { return bar.dualBar.slider.Value; } }

        [Test]
        public void StartShowsTheFullTopLayerWithItsIconsAndCount()
        {
            bar.StartLayers(300, 3);
            Assert.AreEqual(100f, bar.layerSize);
            Assert.AreEqual(3, bar.total);
            Assert.AreEqual(300, bar.current);
            Assert.AreEqual(new[] { "green", "blue", "3" }, new[] { bar.frontIcon.GetSpriteName(), bar.backIcon.GetSpriteName(), bar.layerCountLabel.GetText() });
            Assert.AreEqual(2, bar.stepsLeft);
            Assert.AreEqual(1f, Shown, 1e-6f);
        }

        [Test]
        public void ADropOfTheWholeValueEmptiesTheBarAndBlinks()
        {
            bar.StartLayers(300, 3);
            bar.Drain(300);
            Assert.AreEqual(0f, bar.valueAsFloat);
            Assert.AreEqual(1, bar.stepsLeft);
            Assert.IsTrue(bar.blinking);
            bar.Drain(50);
            Assert.AreEqual(0f, bar.valueAsFloat, "a drop below zero stops at zero");
        }

        [Test]
        public void ADropWithinTheTopLayerLowersItInOneStep()
        {
            bar.StartLayers(300, 3);
            bar.Drain(40);
            Assert.AreEqual(260f, bar.remaining);
            Assert.AreEqual(0.6f, bar.lastSecondValue, 1e-6f);
            Settle();
            Assert.AreEqual(260f, bar.remaining);
            Assert.AreEqual(0.6f, Shown, 1e-6f, "the closing step shows the layer as it stands");
        }

        [Test]
        public void ADropLargerThanTheTopLayerGoesOnIntoTheLayersBelow()
        {
            bar.StartLayers(300, 3);
            bar.Drain(150);
            Assert.AreEqual(200f, bar.remaining, "the first step empties the top layer");
            Assert.AreEqual(0f, bar.lastSecondValue);
            Settle();
            Assert.AreEqual(150f, bar.remaining);
            Assert.AreEqual(150f, bar.valueAsFloat);
            Assert.AreEqual(0.5f, Shown, 1e-6f);
            Assert.AreEqual(0, bar.stepsLeft);
        }

        [Test]
        public void TheIconsFollowTheLayersLeftAndTheLastLayerShowsItsOwnSprite()
        {
            bar.StartLayers(200, 2);
            Assert.AreEqual(new[] { "blue", "green" }, new[] { bar.frontIcon.GetSpriteName(), bar.backIcon.GetSpriteName() });
            bar.Drain(120);
            Settle();
            Assert.AreEqual(new[] { "green", "framed", "1" }, new[] { bar.frontIcon.GetSpriteName(), bar.backIcon.GetSpriteName(), bar.layerCountLabel.GetText() });
            Assert.AreEqual(80f, bar.remaining);
        }

        [Test]
        public void InHidingModeTheBarHidesItselfShortlyAfterEachStep()
        {
            bar.mode = TimedPlayerBar.HideAfterStep;
            bar.StartLayers(300, 3);
            Assert.IsFalse(bar.IsVisible());
            bar.Drain(20);
            Assert.IsTrue(bar.IsVisible());
            bar.Step(0.15f);
            Assert.IsTrue(bar.IsVisible());
            bar.Step(0.1f);
            Assert.IsFalse(bar.IsVisible());
        }

        [TestCase(300, 0)]
        [TestCase(-5, 2)]
        public void AStartWithoutLayersOrWithANegativeValueIsRefused(int amount, int steps)
        {
            bar.StartLayers(amount, steps);
            Assert.AreEqual(1, bar.total);
            Assert.AreEqual(0f, bar.layerSize);
        }
    }
}
