// Toolbars and selection grids: selecting by release (the nearest cell when released off the
// grid), rows of a grid, the place styles a toolbar finds in its skin, the gaps between cells, and
// a grid of no columns. The built-in button style has margins of 4 on every side.
using System;
using System.Collections.Generic;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class ButtonGridTests : GUIFixture
    {
        static readonly string[] kThree = { "a", "b", "c" };

        [TestFixtureSetUp]
        public void LoadTheSkinScript() { Assert.IsNotNull(Resources.Load("gui skin script", typeof(TarnuEngine.Object))); }

        [Test]
        public void AnEmptyGridReturnsTheSelectionInEveryEventAndDrawsNothing()
        {
            Run(() => GUI.SelectionGridControl(new Rect(0, 0, 100, 20), 3, new string[0], 2));
            EngineGUI.Press(10, 10);
            EngineGUI.Release(10, 10);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.IsTrue(probe.passes.TrueForAll(p => (int)p.value == 3));
            CollectionAssert.IsEmpty(draws);
        }

        [Test]
        public void AReleaseOffTheGridAfterAPressOnItSelectsTheNearestCell()
        {
            // Three cells of 27.33 with gaps of 4: [0, 27), [31, 59), [63, 90).
            int selected = 0;
            Run(() => selected = GUI.ToolbarControl(new Rect(0, 0, 90, 20), selected, kThree));
            EngineGUI.Press(200, 10);
            EngineGUI.Release(200, 10);
            EngineGUI.Frame();
            Assert.AreEqual(0, selected, "a release without a press on the grid selects nothing");

            EngineGUI.Press(40, 10);
            EngineGUI.Frame();
            Assert.AreEqual(0, selected, "the press alone selects nothing");
            Assert.AreNotEqual(0, Last(EventType.MouseDown).hotControl);
            EngineGUI.Release(200, 10);
            EngineGUI.Frame();
            Assert.AreEqual(2, selected);
            Assert.IsTrue(Last(EventType.MouseUp).changed);
            Assert.AreEqual(0, Last(EventType.MouseUp).hotControl);

            EngineGUI.Press(70, 10);
            EngineGUI.Release(70, 10);
            EngineGUI.Frame();
            Assert.IsTrue(Last(EventType.MouseUp).changed, "choosing the same cell again is a change too");
        }

        [Test]
        public void FiveCellsInRowsOfTwoMakeThreeRowsAndTheSelectedOneIsDrawnLast()
        {
            string[] five = { "0", "1", "2", "3", "4" };
            Run(() => GUI.SelectionGridControl(new Rect(10, 10, 100, 68), 1, five, 2));
            EngineGUI.Move(200, 200);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.AreEqual(5, draws.Count);
            GUIDraw selected = draws[4];
            Assert.AreEqual("1", selected.text);
            Assert.IsTrue(selected.on);
            Assert.IsTrue(draws.GetRange(0, 4).TrueForAll(d => !d.on));
            // Height (68 - 2 x 4) / 3 = 20 per row, width (100 - 4) / 2 = 48, in the grid's own space.
            var cells = new Dictionary<string, Rect>();
            foreach (GUIDraw d in draws)
                cells[d.text] = d.rect;
            AssertRect(0, 0, 48, 20, cells["0"], "first row, left");
            AssertRect(52, 0, 48, 20, cells["1"], "first row, right");
            AssertRect(0, 24, 48, 20, cells["2"], "second row");
            AssertRect(0, 48, 48, 20, cells["4"], "the last row holds one cell");
            AssertRect(62, 10, 48, 20, selected.screenRect, "on screen");
        }

        [Test]
        public void AToolbarUsesItsSkinsPlaceStylesWhereTheSkinHasThem()
        {
            GUISkin skin = ScriptableObject.CreateInstanceOfType<GUISkin>();
            GUIStyle left = PlainStyle("buttonleft", 0, 0, 0, 0), right = PlainStyle("buttonright", 0, 0, 0, 0);
            typeof(GUISkin).GetField("m_CustomStyles", BindingFlags.NonPublic | BindingFlags.Instance).SetValue(skin, new[] { left, right });
            GUIStyle custom = null, builtInButton = null;
            Run(() => {
                builtInButton = GUI.SkinGetter().ButtonStyleGetter();
                GUI.ToolbarControl(new Rect(0, 0, 90, 20), -1, kThree);
                GUI.ToolbarControl(new Rect(0, 30, 30, 20), -1, new[] { "one" });
                GUISkin old = GUI.SkinGetter();
                GUI.SkinSetter(skin);
                GUI.ToolbarControl(new Rect(0, 60, 90, 20), -1, kThree);
                custom = skin.ButtonStyleGetter();
                GUI.SkinSetter(old);
                return null;
            });
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.AreEqual(7, draws.Count);
            for (int k = 0; k < 4; ++k)
                Assert.AreEqual(RecordOf(builtInButton), draws[k].styleRecord, "the built-in skin has no place styles: " + draws[k]);
            Assert.AreEqual(RecordOf(left), draws[4].styleRecord);
            Assert.AreEqual(RecordOf(custom), draws[5].styleRecord, "no middle style: the base style");
            Assert.AreEqual(RecordOf(right), draws[6].styleRecord);
            TarnuEngine.Object.DestroyImmediateDefault(skin);
        }

        [Test]
        public void EveryGapOfARowUsesTheFirstStylesRightMarginWhileTheSpacingUsesEachGapsOwn()
        {
            GUIStyle first = PlainStyle("first", 0, 0, 0, 0), mid = PlainStyle("mid", 0, 0, 0, 0);
            first.MarginOffsets().right = 10;
            mid.MarginOffsets().left = 2;
            mid.MarginOffsets().right = 2;
            Rect[] cells = GUI.GridCellRects(new Rect(0, 0, 200, 20), 4, 4, 10, 20, mid, first, mid, mid, false);
            CollectionAssert.AreEqual(new float[] { 0, 20, 40, 60 }, Array.ConvertAll(cells, c => c.XGetter()));
            Assert.AreEqual(10 + 2 + 2, GUI.GridHorizontalSpacing(4, mid, first, mid, mid));
            Assert.AreEqual(10, GUI.GridHorizontalSpacing(2, mid, first, mid, mid));
            Assert.AreEqual(0, GUI.GridHorizontalSpacing(1, mid, first, mid, mid));
        }

        [Test]
        public void CellsAreFoundByPointOrByNearness()
        {
            Rect[] cells = { new Rect(0, 0, 10, 10), new Rect(20, 0, 10, 10) };
            Assert.AreEqual(1, GUI.GridCellAtPoint(cells, new Vector2(20, 0), false), "minimum edges inclusive");
            Assert.AreEqual(-1, GUI.GridCellAtPoint(cells, new Vector2(10, 5), false), "maximum edges exclusive");
            Assert.AreEqual(0, GUI.GridCellAtPoint(cells, new Vector2(15, 5), true), "a tie keeps the earlier cell");
            Assert.AreEqual(1, GUI.GridCellAtPoint(cells, new Vector2(100, -50), true));
            Assert.AreEqual(-1, GUI.GridCellAtPoint(new Rect[0], new Vector2(0, 0), true));
        }

        [Test]
        public void AGridOfNoColumnsStacksItsCellsInOne()
        {
            Run(() => GUI.SelectionGridControl(new Rect(0, 0, 50, 68), 0, kThree, 0));
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            CollectionAssert.IsEmpty(errors);
            Assert.AreEqual(3, draws.Count);
            Assert.IsTrue(draws.TrueForAll(d => d.rect.XGetter() == 0 && d.rect.WidthGetter() == 50));
        }
    }
}
