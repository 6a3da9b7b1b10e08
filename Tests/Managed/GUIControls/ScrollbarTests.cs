// Sliders and scroll bars of the GUI: the clamp of a scroll bar's value, the step buttons of a
// reversed bar with their held-repeat timing, the built-in skin's zero-width step buttons, and the
// styled overload's lookup of its parts by name.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class ScrollbarTests : GUIFixture
    {
        float m_Value;

        [TestCase(95, 90)]
        [TestCase(200, 90)]
        [TestCase(-5, 0)]
        [TestCase(40, 40)]
        public void AScrollBarOverAHundredWithSizeTenNeverPassesNinety(float value, float expected)
        {
            Run(() => GUI.HorizontalScrollbarControl(new Rect(0, 0, 110, 14), value, 10, 0, 100));
            EngineGUI.Move(200, 200);
            EngineGUI.Frame();
            Assert.IsTrue(probe.passes.TrueForAll(p => (float)p.value == expected), "every pass");
        }

        // Step buttons 10 wide (the skin's slider thumb has that fixed width) around a 110-pixel slider.
        void RunReversedBarWithButtons(float value)
        {
            m_Value = value;
            GUIStyle track = PlainStyle("track", 0, 0, 0, 0), thumb = PlainStyle("thumb", 5, 5, 0, 0);
            GUIStyle button = BuiltInSkin.HSliderThumbStyleGetter();
            Run(() => m_Value = GUI.ScrollbarCore(new Rect(0, 0, 130, 20), m_Value, 10, 100, 0, track, thumb, button, button, true));
        }

        [Test]
        public void AHeldStepButtonStepsAtThePressThenAfter250MillisecondsThenEvery30()
        {
            RunReversedBarWithButtons(50);
            EngineGUI.Press(5, 10);
            EngineGUI.Frame();
            Assert.AreEqual(60, m_Value, "the left button of a reversed bar adds the step at once");
            EngineGUI.Frame();
            Assert.AreEqual(60, m_Value);
            Advance(250);
            EngineGUI.Frame();
            Assert.AreEqual(60, m_Value, "not at 250 ms yet");
            Advance(1);
            EngineGUI.Frame();
            Assert.AreEqual(70, m_Value);
            Advance(30);
            EngineGUI.Frame();
            Assert.AreEqual(70, m_Value, "30 ms are not yet more than 30");
            Advance(1);
            EngineGUI.Frame();
            Assert.AreEqual(80, m_Value);
            Advance(100);
            EngineGUI.Frame();
            Assert.AreEqual(90, m_Value);
            Advance(100);
            EngineGUI.Frame();
            Assert.AreEqual(90, m_Value, "clamped into [0, 90]");

            EngineGUI.Release(5, 10);
            EngineGUI.Frame();
            Assert.AreEqual(0, Last(EventType.MouseUp).hotControl);
            EngineGUI.Press(125, 10);
            EngineGUI.Frame();
            Assert.AreEqual(80, m_Value, "after a used release the next press steps at once");
            EngineGUI.Release(125, 10);
            EngineGUI.Frame();
        }

        [Test]
        public void ZeroWidthStepButtonsAreEmptyAndTheSliderTakesTheWholeBar()
        {
            // The built-in skin's step buttons have no fixed width.
            m_Value = 0;
            Run(() => m_Value = GUI.HorizontalScrollbarControl(new Rect(0, 0, 110, 14), m_Value, 10, 0, 100));
            EngineGUI.Press(0, 5);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            GUISkin skin = BuiltInSkin;
            AssertRect(0, 0, 110, 14, StyleDraws(draws, skin.HScrollbarStyleGetter())[0].rect, "the track");
            AssertRect(0, 0, 0, 14, StyleDraws(draws, skin.HScrollbarLeftStyleGetter())[0].rect, "the left button");
            AssertRect(110, 0, 0, 14, StyleDraws(draws, skin.HScrollbarRightStyleGetter())[0].rect, "the right button");
            Assert.AreEqual(0, m_Value, "the press at the left edge grabbed the thumb, no button stepped");
            EngineGUI.Release(0, 5);
            EngineGUI.Frame();
        }

        [Test]
        public void AStyledScrollBarFindsItsPartsByNameAndReportsMissingOnes()
        {
            Run(() => {
                GUISkin skin = GUI.SkinGetter();
                GUI.VerticalScrollbarControl(new Rect(0, 0, 14, 100), 0, 10, 0, 100, skin.VScrollbarStyleGetter());
                GUI.HorizontalScrollbarControl(new Rect(20, 0, 100, 14), 0, 10, 0, 100, skin.BoxStyleGetter());
                return null;
            });
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            GUISkin builtIn = BuiltInSkin;
            foreach (GUIStyle part in new[] { builtIn.VScrollbarStyleGetter(), builtIn.VScrollbarThumbStyleGetter(), builtIn.VScrollbarUpStyleGetter(),
                                              builtIn.VScrollbarDownStyleGetter() })
                Assert.AreEqual(1, StyleDraws(draws, part).Count, part.name);
            string all = string.Join("; ", warnings.ToArray());
            Assert.IsTrue(warnings.Exists(w => w.Contains("boxThumb")), all);
            Assert.IsTrue(warnings.Exists(w => w.Contains("boxLeftButton")), all);
            Assert.IsTrue(warnings.TrueForAll(w => w.Contains("'box")), "the skin's own parts are found from the first pass on: " + all);
        }

        [Test]
        public void AVerticalSliderAndItsDefaultsReachBothEnds()
        {
            m_Value = 50;
            Run(() => m_Value = GUI.VerticalSliderControl(new Rect(0, 0, 12, 110), m_Value, 0, 100));
            EngineGUI.Press(6, 0);
            EngineGUI.Drag(6, -50);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.AreEqual(0, m_Value, "dragged past the top");
            Assert.AreEqual(1, StyleDraws(draws, BuiltInSkin.VSliderStyleGetter()).Count);
            Assert.AreEqual(1, StyleDraws(draws, BuiltInSkin.VSliderThumbStyleGetter()).Count);
            EngineGUI.Drag(6, 500);
            EngineGUI.Release(6, 500);
            EngineGUI.Frame();
            Assert.AreEqual(100, m_Value, "a slider has no thumb size to leave out");
        }
    }
}
