// Groups and scroll views: where their contents land, when a scroll view shows its bars, the
// clamp of a scroll position without bars, the wheel, stable ids between passes, and revealing a
// rectangle. The built-in skin's bars are 14 pixels thick with a 1-pixel inner margin.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class ScrollViewTests : GUIFixture
    {
        static readonly Rect kView = new Rect(0, 0, 100, 100);

        [Test]
        public void AGroupPlacesItsContentsRelativeToItselfAndDrawsItsStyle()
        {
            Run(() => {
                GUI.OpenGroup(new Rect(20, 30, 50, 50), "group", GUI.SkinGetter().BoxStyleGetter());
                GUI.LabelControl(new Rect(5, 5, 10, 10), "inside");
                GUI.CloseGroup();
                return null;
            });
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            AssertRect(20, 30, 50, 50, StyleDraws(draws, BuiltInSkin.BoxStyleGetter())[0].screenRect, "the group's box");
            GUIDraw label = StyleDraws(draws, BuiltInSkin.LabelStyleGetter())[0];
            AssertRect(5, 5, 10, 10, label.rect, "local to the group");
            AssertRect(25, 35, 10, 10, label.screenRect, "on screen");
            CollectionAssert.IsEmpty(errors);
        }

        // needsH / needsV: which bars show for a view of that size in a 100 x 100 scroll view.
        [TestCase(80, 80, false, false, TestName = "a fitting view has no bars")]
        [TestCase(110, 80, true, false, TestName = "10 wider: a horizontal bar")]
        [TestCase(110, 95, true, true, TestName = "the horizontal bar leaves too little height: both")]
        [TestCase(95, 110, true, true, TestName = "the vertical bar leaves too little width: both")]
        [TestCase(80, 110, false, true, TestName = "taller only: a vertical bar")]
        public void BarsShowWhereTheViewDoesNotFit(float width, float height, bool horizontal, bool vertical)
        {
            Vector2 scroll = new Vector2(0, 0);
            Run(() => {
                scroll = GUI.OpenScrollView(kView, scroll, new Rect(0, 0, width, height));
                GUI.CloseScrollView();
                return null;
            });
            EngineGUI.Move(200, 200);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            GUISkin skin = BuiltInSkin;
            List<GUIDraw> hBar = StyleDraws(draws, skin.HScrollbarStyleGetter()), vBar = StyleDraws(draws, skin.VScrollbarStyleGetter());
            Assert.AreEqual(horizontal ? 1 : 0, hBar.Count, "horizontal bar");
            Assert.AreEqual(vertical ? 1 : 0, vBar.Count, "vertical bar");
            float innerWidth = vertical ? 85 : 100, innerHeight = horizontal ? 85 : 100;
            if (horizontal)
                AssertRect(0, 86, innerWidth, 14, hBar[0].screenRect, "under the view, as wide as what is left");
            if (vertical)
                AssertRect(innerWidth + 1, 0, 14, innerHeight, vBar[0].screenRect, "beside the view, after its margin");
            Assert.AreEqual(horizontal && vertical, StyleDraws(draws, skin.ScrollViewStyleGetter())[0].on, "the background is on with both bars");
        }

        // A 100-pixel wide scroll view, the vertical axis always fitting.
        [TestCase(false, 80, 30, 0, TestName = "a fitting axis with a bar style is set to 0")]
        [TestCase(true, 80, 30, 0, TestName = "a fitting axis with the empty style is clamped to 0")]
        [TestCase(true, 150, 30, 30, TestName = "the empty style keeps a position inside the view")]
        [TestCase(true, 150, 80, 50, TestName = "the empty style clamps to the view less the scroll view")]
        [TestCase(false, 150, 80, 50, TestName = "a shown bar clamps to the view less its size")]
        public void WithoutABarTheScrollPositionIsZeroedOrClamped(bool emptyStyles, float viewWidth, float scrollX, float expectedX)
        {
            Vector2 result = new Vector2(-1, -1);
            Run(() => {
                GUIStyle h = emptyStyles ? GUIStyle.NoneStyleGetter() : GUI.SkinGetter().HScrollbarStyleGetter();
                GUIStyle v = emptyStyles ? GUIStyle.NoneStyleGetter() : GUI.SkinGetter().VScrollbarStyleGetter();
                result = GUI.OpenScrollView(kView, new Vector2(scrollX, 40), new Rect(0, 0, viewWidth, 80), h, v);
                GUI.CloseScrollView();
                return null;
            });
            EngineGUI.Frame();
            Assert.AreEqual(expectedX, result.x);
            Assert.AreEqual(0, result.y);
        }

        [Test]
        public void TheWheelScrolls20PixelsPerStepClampedAndTheNextOpenReturnsIt()
        {
            Vector2 scroll = new Vector2(0, 0);
            Run(() => {
                scroll = GUI.OpenScrollView(kView, scroll, new Rect(0, 0, 80, 300));
                GUI.CloseScrollView();
                return scroll;
            });
            EngineGUI.Wheel(50, 50, 0, 1);
            EngineGUI.Frame();
            Assert.AreEqual(20, scroll.y);
            Assert.AreEqual(0, scroll.x);
            EngineGUI.Wheel(50, 50, 0, 100);
            EngineGUI.Frame();
            Assert.AreEqual(200, scroll.y, "clamped to the view height less the visible height");
            EngineGUI.Wheel(150, 50, 0, -1);
            EngineGUI.Frame();
            Assert.AreEqual(200, scroll.y, "a wheel outside the scroll view is not its own");
        }

        [TestCase(80, 80)]
        [TestCase(300, 300)]
        public void TheLayoutPassAsksTheBarIdsSoIdsAfterTheViewMatchEveryPass(float width, float height)
        {
            var ids = new Dictionary<EventType, int>();
            Run(() => {
                GUI.OpenScrollView(kView, new Vector2(0, 0), new Rect(0, 0, width, height));
                GUI.CloseScrollView();
                int id = GUIUtility.GetControlID(0, ControlFocusKind.Passive);
                ids[Event.CurrentGetter().type] = id;
                return id;
            });
            EngineGUI.Frame();
            Assert.AreEqual(ids[EventType.Layout], ids[EventType.Repaint]);
            CollectionAssert.IsEmpty(errors);
        }

        [Test]
        public void RevealingScrollsJustEnoughAndAlwaysMarksTheStateToApply()
        {
            GUIScrollViewRecord state = null;
            Rect reveal = new Rect(10, 10, 10, 10);
            Vector2 scroll = new Vector2(0, 0);
            Run(() => {
                scroll = GUI.OpenScrollView(kView, scroll, new Rect(0, 0, 80, 300));
                if (Event.CurrentGetter().type == EventType.Repaint)
                {
                    state = GUI.TopScrollViewRecord();
                    GUI.RevealInScrollView(reveal);
                }
                GUI.CloseScrollView();
                return null;
            });
            EngineGUI.Frame();
            Assert.IsTrue(state.apply, "a rectangle already visible still sets apply");
            Assert.AreEqual(0, state.scrollPosition.y);
            Assert.IsFalse(state.revealing);

            reveal = new Rect(10, 150, 10, 10);
            EngineGUI.Frame();
            Assert.AreEqual(60, state.scrollPosition.y, "its bottom edge brought to the visible bottom");
            EngineGUI.Frame();
            Assert.AreEqual(60, scroll.y, "the next open returns it");
        }

        [Test]
        public void ScrollViewCallsOutOfPlaceFailAsTheirStackDoes()
        {
            Type revealError = null, closeError = null;
            Run(() => {
                try { GUI.RevealInScrollView(new Rect(0, 0, 1, 1)); }
                catch (Exception e) { revealError = e.GetType(); }
                try { GUI.CloseScrollView(); }
                catch (Exception e) { closeError = e.GetType(); }
                return null;
            });
            EngineGUI.Frame();
            Assert.AreEqual(typeof(NullReferenceException), revealError);
            Assert.AreEqual(typeof(InvalidOperationException), closeError);
            Assert.Throws<ArgumentException>(() => GUI.OpenGroup(kView));
        }
    }
}
