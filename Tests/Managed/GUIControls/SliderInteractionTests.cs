// The slider handler under real events: thumb drags, paging presses and held paging on a scroll
// bar's track, a plain slider's jump to the pointer, reversed controls, the minimum thumb hit area
// and the clamp of every result. The track has no padding and the thumb a 5-pixel padding each
// side, so a 110-pixel control over 0..100 with size 10 maps one value unit to one pixel and its
// thumb covers [value, value + 20).
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class SliderInteractionTests : GUIFixture
    {
        static readonly Rect kBar = new Rect(0, 0, 110, 20);
        GUIStyle m_Track, m_Thumb;
        float m_Value;

        [SetUp]
        public void MakeStyles()
        {
            m_Track = PlainStyle("track", 0, 0, 0, 0);
            m_Thumb = PlainStyle("thumb", 5, 5, 0, 0);
        }

        // A slider or scroll bar whose value follows its results.
        void RunSlider(float value, float size, float start, float end)
        {
            m_Value = value;
            Run(() => {
                int id = GUIUtility.ControlIdForHintRect(7, ControlFocusKind.Pointer, kBar);
                m_Value = GUI.SliderCore(kBar, m_Value, size, start, end, m_Track, m_Thumb, true, id);
                return m_Value;
            });
        }

        [Test]
        public void APressOnTheThumbStartsADragThatFollowsThePointerWithinTheRange()
        {
            RunSlider(50, 10, 0, 100);
            EngineGUI.Press(60, 10);
            EngineGUI.Frame();
            Assert.AreEqual(50, LastValue<float>(EventType.MouseDown));
            Assert.IsFalse(Last(EventType.MouseDown).changed, "grabbing the thumb changes nothing");
            Assert.AreNotEqual(0, Last(EventType.MouseDown).hotControl);

            EngineGUI.Drag(75, 10);
            EngineGUI.Frame();
            Assert.AreEqual(65, m_Value);
            Assert.IsTrue(Last(EventType.MouseDrag).changed);
            EngineGUI.Drag(300, 10);
            EngineGUI.Frame();
            Assert.AreEqual(90, m_Value, "clamped to the end less the size");

            EngineGUI.Release(300, 10);
            EngineGUI.Frame();
            Assert.AreEqual(0, Last(EventType.MouseUp).hotControl);
            EngineGUI.Drag(10, 10);
            EngineGUI.Frame();
            Assert.AreEqual(90, m_Value, "no drag after the release");
        }

        [TestCase(100, 59, TestName = "after the thumb pages up")]
        [TestCase(10, 41, TestName = "before the thumb pages down")]
        public void APressOnTheTrackPagesByNineTenthsOfTheSize(float x, float expected)
        {
            RunSlider(50, 10, 0, 100);
            EngineGUI.Press(x, 10);
            EngineGUI.Frame();
            Assert.AreEqual(expected, LastValue<float>(EventType.MouseDown), 1e-4);
            Assert.IsTrue(Last(EventType.MouseDown).changed);
        }

        [Test]
        public void APlainSliderJumpsItsThumbCentreToThePointerAndKeepsDragging()
        {
            // Thumb length 10 over 0..100: one unit per pixel, the thumb at [value, value + 10).
            RunSlider(20, 0, 0, 100);
            EngineGUI.Press(80, 10);
            EngineGUI.Frame();
            Assert.AreEqual(75, LastValue<float>(EventType.MouseDown), 1e-4);
            Assert.IsTrue(Last(EventType.MouseDown).changed);
            EngineGUI.Drag(90, 10);
            EngineGUI.Frame();
            Assert.AreEqual(85, m_Value, 1e-4);
            EngineGUI.Drag(500, 10);
            EngineGUI.Frame();
            Assert.AreEqual(100, m_Value, "a plain slider reaches the end");
            EngineGUI.Release(500, 10);
            EngineGUI.Frame();
        }

        [Test]
        public void HeldPagingRepeatsAfter250MillisecondsThenEvery30AndStopsAtThePointer()
        {
            RunSlider(0, 10, 0, 100);
            EngineGUI.Press(100, 10);
            EngineGUI.Frame();
            Assert.AreEqual(9, m_Value, 1e-4, "the press pages once");
            Advance(249);
            EngineGUI.Frame();
            Assert.AreEqual(9, m_Value, 1e-4, "not before 250 ms");
            Advance(1);
            EngineGUI.Frame();
            Assert.AreEqual(18, m_Value, 1e-4);
            Assert.IsTrue(Last(EventType.Repaint).changed);
            Advance(29);
            EngineGUI.Frame();
            Assert.AreEqual(18, m_Value, 1e-4, "not before 30 ms more");
            Advance(1);
            EngineGUI.Frame();
            Assert.AreEqual(27, m_Value, 1e-4);
            for (int k = 0; k < 20; ++k)
            {
                Advance(30);
                EngineGUI.Frame();
            }
            Assert.AreEqual(81, m_Value, 1e-3, "the thumb [81, 101) reached the pointer at 100");
            Assert.AreEqual(0, Last(EventType.Repaint).hotControl, "the hold ended there");
        }

        [Test]
        public void AReversedControlPagesAndDragsTheOtherWay()
        {
            // From 100 at the left to 0 at the right: value 50 puts the thumb at [40, 60).
            RunSlider(50, 10, 100, 0);
            EngineGUI.Press(100, 10);
            EngineGUI.Frame();
            Assert.AreEqual(41, m_Value, 1e-4, "paging to the right moves toward the end");
            EngineGUI.Release(100, 10);
            EngineGUI.Frame();

            RunSlider(50, 10, 100, 0);
            EngineGUI.Press(50, 10);
            EngineGUI.Drag(60, 10);
            EngineGUI.Frame();
            Assert.AreEqual(40, m_Value, 1e-4, "dragging right lowers the value");
            EngineGUI.Drag(-100, 10);
            EngineGUI.Frame();
            Assert.AreEqual(90, m_Value, 1e-4, "clamped to max(start, end) - size");
            EngineGUI.Release(-100, 10);
            EngineGUI.Frame();
        }

        [TestCase(50, false, TestName = "two pixels left of a 4-pixel thumb still grabs it")]
        [TestCase(47, true, TestName = "further left is the track")]
        public void AThinThumbIsHitWithinTwelvePixels(float x, bool jumps)
        {
            // Thumb length 4 over 0..100 on 106 free pixels: value 50 puts the thumb at [53, 57).
            m_Thumb = PlainStyle("thumb", 2, 2, 0, 0);
            RunSlider(50, 0, 0, 100);
            EngineGUI.Press(x, 10);
            EngineGUI.Frame();
            Assert.AreEqual(jumps, Last(EventType.MouseDown).changed);
            Assert.AreEqual(jumps, LastValue<float>(EventType.MouseDown) != 50);
            EngineGUI.Release(x, 10);
            EngineGUI.Frame();
        }

        [TestCase(0, 100, 10, 95, 90)]
        [TestCase(0, 100, 10, -5, 0)]
        [TestCase(100, 0, 10, 95, 90)]
        [TestCase(100, 0, 10, -3, 0)]
        [TestCase(0, 100, 0, 100, 100)]
        public void ValuesAreClampedBetweenTheLowerEndAndTheUpperEndLessTheSize(float start, float end, float size, float value, float expected)
        {
            SliderHandler handler = new SliderHandler(kBar, value, size, start, end, m_Track, m_Thumb, true, 1);
            Assert.AreEqual(expected, handler.ClampValue(value));
            Assert.AreEqual(expected, handler.ClampedCurrentValue());
        }

        [Test]
        public void AHandlerWithoutItsStylesOrWithAnEmptyRangeTakesNoInput()
        {
            m_Value = 5;
            Run(() => {
                int id = GUIUtility.ControlIdForHintRect(7, ControlFocusKind.Pointer, kBar);
                float a = new SliderHandler(kBar, 5, 0, 0, 100, null, m_Thumb, true, id).HandleEvent();
                float b = GUI.SliderCore(kBar, 5, 0, 3, 3, m_Track, m_Thumb, true, id);
                return a + b;
            });
            EngineGUI.Press(50, 10);
            EngineGUI.Frame();
            Assert.AreEqual(10, LastValue<float>(EventType.MouseDown));
            Assert.AreEqual(0, Last(EventType.MouseDown).hotControl);
            Assert.IsFalse(Last(EventType.MouseDown).changed);
            EngineGUI.Release(50, 10);
            EngineGUI.Frame();
        }
    }
}
