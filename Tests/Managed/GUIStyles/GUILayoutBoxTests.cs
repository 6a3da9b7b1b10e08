// Measuring and placing of layout boxes on items of fixed sizes: stretch sums, the margins an
// unstyled box passes outwards, collapsing vertical margins, shares of spare room, rounding, and
// the scroll box's small minimum.
using System;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class GUILayoutBoxTests
    {
        // A style with the given margins (left, right, top, bottom) that does not stretch.
        static GUIStyle Margins(int left, int right, int top, int bottom)
        {
            GUIStyle style = new GUIStyle();
            RectOffset margin = style.MarginOffsets();
            margin.left = left;
            margin.right = right;
            margin.top = top;
            margin.bottom = bottom;
            style.stretchWidth = false;
            style.stretchHeight = false;
            return style;
        }

        static GUILayoutItem Item(float width, float height, GUIStyle style)
        {
            return new GUILayoutItem(width, width, height, height, style);
        }

        static void Solve(GUILayoutBox box, float x, float width, float y, float height)
        {
            box.MeasureWidth();
            box.PlaceHorizontally(x, width);
            box.MeasureHeight();
            box.PlaceVertically(y, height);
        }

        [Test]
        public void AnUnstyledBoxSumsStretchAndPassesItsItemsCommonMarginOutwards()
        {
            GUILayoutBox box = new GUILayoutBox();
            GUIStyle stretching = new GUIStyle();
            box.AddItem(Item(10, 5, stretching));
            box.AddItem(Item(10, 5, stretching));
            box.MeasureWidth();
            Assert.AreEqual(4, box.stretchX, "the empty style's 1, the items' 2 and the empty style's stretch flag");

            GUILayoutBox margins = new GUILayoutBox();
            margins.AddItem(Item(50, 5, Margins(4, 4, 0, 0)));
            margins.AddItem(Item(30, 5, Margins(2, 6, 0, 0)));
            margins.MeasureWidth();
            Assert.AreEqual(2, margins.edgeMargin.left);
            Assert.AreEqual(4, margins.edgeMargin.right);
            Assert.AreEqual(50 + 8 - 6, margins.childMinW);
            margins.PlaceHorizontally(100, 52);
            Assert.AreEqual(new Rect(102, 0, 50, 0), margins.items[0].rect, "the edges are where the common margin began");
            Assert.AreEqual(new Rect(100, 0, 30, 0), margins.items[1].rect);
        }

        [Test]
        public void VerticalMarginsCollapseAndTheFirstTopMarginStaysOutside()
        {
            GUILayoutBox box = new GUILayoutBox();
            box.AddItem(Item(10, 20, Margins(0, 0, 7, 4)));
            box.AddItem(Item(10, 20, Margins(0, 0, 10, 0)));
            Solve(box, 0, 10, 0, 50);
            Assert.AreEqual(50f, box.childMinH, "20 + 10 + 20, not 54");
            Assert.AreEqual(7, box.edgeMargin.top);
            Assert.AreEqual(0f, box.items[0].rect.YGetter());
            Assert.AreEqual(30f, box.items[1].rect.YGetter());
        }

        [Test]
        public void SpareRoomIsSharedByStretchWeight()
        {
            GUILayoutBox box = new GUILayoutBox();
            GUILayoutItem light = Item(10, 10, Margins(0, 0, 0, 0));
            GUILayoutItem heavy = Item(10, 10, Margins(0, 0, 0, 0));
            light.stretchY = 1;
            heavy.stretchY = 2;
            box.AddItem(light);
            box.AddItem(heavy);
            Solve(box, 0, 10, 0, 50);
            Assert.AreEqual(20f, light.rect.HeightGetter(), "30 extra units over weight 3: 10 more");
            Assert.AreEqual(30f, heavy.rect.HeightGetter(), "and 20 more");
            Assert.AreEqual(20f, heavy.rect.YGetter());

            GUILayoutBox still = new GUILayoutBox();
            still.AddItem(Item(10, 10, Margins(0, 0, 0, 0)));
            Solve(still, 0, 10, 0, 50);
            Assert.AreEqual(10f, still.items[0].rect.HeightGetter(), "without weights the room stays empty");
        }

        [Test]
        public void PlacedPositionsAndHeightsAreRoundedHalfToEvenWhileTheRunningPositionKeepsItsFraction()
        {
            GUILayoutBox box = new GUILayoutBox();
            box.AddItem(new GUILayoutItem(10, 10, 2.5f, 2.5f, Margins(0, 0, 0, 0)));
            box.AddItem(new GUILayoutItem(10, 10, 3.5f, 3.5f, Margins(0, 0, 0, 0)));
            box.AddItem(new GUILayoutItem(10, 10, 1, 1, Margins(0, 0, 0, 0)));
            Solve(box, 0, 10, 0, 7);
            Assert.AreEqual(new Rect(0, 0, 10, 2), box.items[0].rect);
            Assert.AreEqual(new Rect(0, 2, 10, 4), box.items[1].rect, "y 2.5 and height 3.5");
            Assert.AreEqual(new Rect(0, 6, 10, 1), box.items[2].rect);
        }

        [Test]
        public void AnEmptyBoxIsItsPaddingWhateverItsParameters()
        {
            GUIStyle padded = new GUIStyle();
            RectOffset padding = padded.PaddingOffsets();
            padding.left = 3;
            padding.right = 5;
            padding.top = 1;
            padding.bottom = 2;
            GUILayoutBox box = new GUILayoutBox();
            box.StyleSetter(padded);
            box.TakeParams(new GUILayoutParam[] { new GUILayoutParam(GUILayoutParam.Kind.ExactWidth, 100f) });
            box.MeasureWidth();
            box.MeasureHeight();
            Assert.AreEqual(8f, box.minW);
            Assert.AreEqual(8f, box.maxW);
            Assert.AreEqual(3f, box.minH);
            Assert.AreEqual(3f, box.maxH);
        }

        [Test]
        public void ParametersSetLimitsAndAWrongValueTypeFails()
        {
            GUILayoutItem item = new GUILayoutItem(10, 10, 10, 10, new GUIStyle(), new GUILayoutParam[] {
                new GUILayoutParam(GUILayoutParam.Kind.WidthAtMost, 5f),
                new GUILayoutParam(GUILayoutParam.Kind.HeightAtLeast, 20f),
                new GUILayoutParam(GUILayoutParam.Kind.StretchY, 3) });
            Assert.AreEqual(5f, item.minW);
            Assert.AreEqual(5f, item.maxW);
            Assert.AreEqual(0, item.stretchX);
            Assert.AreEqual(20f, item.minH);
            Assert.AreEqual(20f, item.maxH);
            Assert.AreEqual(3, item.stretchY);
            Assert.Throws<InvalidCastException>(() => item.TakeParams(new GUILayoutParam[] { new GUILayoutParam(GUILayoutParam.Kind.ExactWidth, 5) }));

            GUILayoutBox box = new GUILayoutBox();
            box.TakeParams(new GUILayoutParam[] { new GUILayoutParam(GUILayoutParam.Kind.ExactWidth, 50f),
                                                  new GUILayoutParam(GUILayoutParam.Kind.Gap, 4) });
            Assert.IsTrue(box.padVerticalEdges, "a width parameter pads the vertical edges");
            Assert.IsFalse(box.padHorizontalEdges);
            Assert.AreEqual(4f, box.gap);
        }

        [Test]
        public void AScrollBoxReportsASmallMinimumAndLaysItsContentOutAtFullSize()
        {
            GUILayoutScrollBox scroll = new GUILayoutScrollBox();
            GUIStyle bar = new GUIStyle();
            scroll.hScrollbarStyle = bar;
            scroll.vScrollbarStyle = bar;
            scroll.AddItem(Item(100, 500, Margins(0, 0, 0, 0)));
            scroll.MeasureWidth();
            scroll.PlaceHorizontally(0, 200);
            scroll.MeasureHeight();
            Assert.AreEqual(32f, scroll.minH);
            Assert.AreEqual(500f, scroll.measuredMinH);
            scroll.PlaceVertically(0, 200);
            Assert.AreEqual(500f, scroll.viewHeight);
            Assert.AreEqual(200f, scroll.rect.HeightGetter());
            Assert.AreEqual(500f, scroll.items[0].rect.HeightGetter());
            Assert.IsFalse(scroll.showHScrollbar);
        }

        [Test]
        public void HandingOutPastTheEndFailsNamingTheCursorAndTheCount()
        {
            GUILayoutBox box = new GUILayoutBox();
            for (int k = 0; k < 3; ++k)
                box.AddItem(Item(1, 1, null));
            for (int k = 0; k < 3; ++k)
                Assert.AreSame(box.items[k], box.NextItem());
            ArgumentException error = Assert.Throws<ArgumentException>(() => box.NextItem());
            StringAssert.Contains("control 3", error.Message);
            StringAssert.Contains("only 3", error.Message);
            box.RewindCursor();
            Assert.AreSame(box.items[0], box.NextItem());
        }
    }
}
