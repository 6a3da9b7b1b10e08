// The timer and counter display on its three glyph renderers: the presentations, the anchor and
// the already-shown rule.
using GameScripts.Overlays;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class TimerCounterDisplayTests
    {
        KitScene scene;
        TimerCounterDisplay display;

        [SetUp]
        public void MakeDisplay()
        {
            scene = new KitScene();
            display = scene.Add<TimerCounterDisplay>("display");
            Transform own = display.TransformGetter();
            display.countRenderer = scene.Text("count", own);
            display.labelRenderer = scene.Text("label", own);
            display.timerRenderer = scene.Text("timer", own);
            display.GameObjectGetter().SetActiveRecursively(false);
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        [Test]
        public void TheCounterShowsItsCountOverTheTotalWithItsLabel()
        {
            display.ShowCountA(12);
            display.SetCountA(7);
            Assert.IsTrue(display.IsShown);
            Assert.AreEqual("07" + OverlayTexts.CountSeparator + "12", display.countRenderer.Text);
            Assert.AreEqual(OverlayTexts.LabelA, display.labelRenderer.Text);
            Assert.IsFalse(display.timerRenderer.Visible, "the counter alone");
            Assert.IsTrue(display.countRenderer.Visible && display.labelRenderer.Visible);

            display.ShowCountB(3);
            Assert.AreEqual("00" + OverlayTexts.CountSeparator + "03", display.countRenderer.Text);
            Assert.AreEqual(OverlayTexts.LabelB, display.labelRenderer.Text);
            display.SetCountA(1);
            Assert.AreEqual("01" + OverlayTexts.CountSeparator + "12", display.countRenderer.Text, "each mode keeps its total");
        }

        [Test]
        public void TheTimerShowsAloneAndAShownDisplayKeepsItsHiddenRenderers()
        {
            display.PlayWithHiddenSprites(75.5f);
            Assert.AreEqual("ab2bf3fa", display.timerRenderer.Text, "01 : 15 . 50 in the timer font");
            Assert.IsTrue(display.timerRenderer.Visible);
            Assert.IsFalse(display.countRenderer.Visible || display.labelRenderer.Visible);
            display.SetShown(true);
            Assert.IsFalse(display.countRenderer.Visible, "showing a shown display changes nothing");

            display.ShowTimerAndCountA(1.1f, 20);
            Assert.AreEqual("aa2ab3ba", display.timerRenderer.Text, "1.1 s: ten centiseconds in two digits");
            Assert.AreEqual("00" + OverlayTexts.CountSeparator + "20", display.countRenderer.Text);
            Assert.IsFalse(display.countRenderer.Visible, "the total is kept, the counter hidden");
            display.SetShown(false);
            Assert.IsFalse(display.IsShown);
            Assert.IsFalse(display.timerRenderer.Visible);
        }

        [Test]
        public void ShowingPlacesTheDisplayUnderItsAnchor()
        {
            Transform anchor = scene.Make(OverlayTexts.AnchorObjectName, null).transform;
            anchor.PositionSetter(new Vector3(10, 100, 0));
            anchor.LocalScaleSetter(new Vector3(200, 60, 1));
            display.TransformGetter().PositionSetter(new Vector3(3, 0, 7));
            display.ShowCountA(5);
            Assert.AreSame(anchor, display.anchor, "found by name on first use");
            Vector3 at = display.TransformGetter().PositionGetter();
            Assert.AreEqual(new[] { 3f, 90f, 7f }, new[] { at.x, at.y, at.z }, "100 + 60 / 2 - 40, x and z kept");
        }
    }
}
