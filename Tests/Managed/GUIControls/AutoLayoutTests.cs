// Controls with automatic layout: labels at their solved rectangles, fixed screen areas whose
// controls start at the area's corner, scroll areas sized by a parameter, and a text input that
// measures itself with the composition appended.
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class AutoLayoutTests : GUIFixture
    {
        [DllImport("__Internal")] static extern void TarnuTestHost_ComposeOnKeyboard(string text);

        [Test]
        public void LabelsStackAtTheirSolvedRectangles()
        {
            GUIStyle plain = PlainStyle("plain", 0, 0, 0, 0);
            Rect layoutRect = new Rect(-1, -1, -1, -1);
            Vector2 size = new Vector2(0, 0);
            Run(() => {
                GUIContent content = new GUIContent("one");
                size = plain.MeasureContent(content);
                Rect rect = GUILayoutUtility.RequestRect(content, plain, null);
                if (Event.CurrentGetter().type == EventType.Layout)
                    layoutRect = rect;
                GUIAutoLayout.LabelCore(content, plain, null);
                GUIAutoLayout.LabelCore(content, plain, null);
                return null;
            });
            List<GUIDraw> draws = StyleDraws(EngineGUI.RecordFrame(), plain);
            AssertRect(0, 0, 1, 1, layoutRect, "the layout event's placeholder");
            Assert.AreEqual(2, draws.Count, "the labels draw in the repaint");
            Assert.Greater(size.y, 0);
            AssertRect(0, size.y, draws[0].rect.WidthGetter(), size.y, draws[0].rect, "first, below the probe");
            AssertRect(0, 2 * size.y, draws[1].rect.WidthGetter(), size.y, draws[1].rect, "second");
            Assert.GreaterOrEqual(draws[0].rect.WidthGetter(), size.x);
            CollectionAssert.IsEmpty(errors);
        }

        [Test]
        public void AnAreasControlsStartAtItsCorner()
        {
            GUIStyle plain = PlainStyle("plain", 0, 0, 0, 0);
            Run(() => {
                GUIAutoLayout.OpenArea(new Rect(10, 20, 300, 200), GUIStyle.NoneStyleGetter());
                GUIAutoLayout.LabelCore(new GUIContent("inside"), plain, null);
                GUIAutoLayout.CloseArea();
                return null;
            });
            List<GUIDraw> draws = StyleDraws(EngineGUI.RecordFrame(), plain);
            Assert.AreEqual(1, draws.Count);
            Assert.AreEqual(0, draws[0].rect.XGetter(), "in the area's group");
            Assert.AreEqual(0, draws[0].rect.YGetter());
            Assert.AreEqual(10, draws[0].screenRect.XGetter(), "on the screen");
            Assert.AreEqual(20, draws[0].screenRect.YGetter());
            CollectionAssert.IsEmpty(errors);
        }

        [Test]
        public void AnExactHeightWinsOverTheScrollAreasStretch()
        {
            GUIStyle background = PlainStyle("scroll background", 0, 0, 0, 0);
            GUISkin skin = BuiltInSkin;
            Run(() => {
                GUIAutoLayout.OpenScrollAreaStyled(new Vector2(0, 0), false, false, skin.HScrollbarStyleGetter(), skin.VScrollbarStyleGetter(),
                                                   background, GUIAutoLayout.ExactHeightParam(100));
                GUIAutoLayout.LabelText("content");
                GUIAutoLayout.CloseScrollArea();
                return null;
            });
            List<GUIDraw> draws = StyleDraws(EngineGUI.RecordFrame(), background);
            Assert.AreEqual(1, draws.Count);
            Assert.AreEqual(100, draws[0].rect.HeightGetter(), "solved 100 high");
            CollectionAssert.IsEmpty(errors);
        }

        [Test]
        public void AFocusedTextInputMeasuresWithTheCompositionButReturnsTheText()
        {
            GUIStyle field = PlainStyle("field", 0, 0, 0, 0);
            string result = null;
            Run(() => {
                GUIAutoLayout.OpenColumn();
                result = GUIAutoLayout.TextInputCore("ab", -1, false, field, null);
                GUIAutoLayout.CloseColumn();
                return result;
            });
            float plainWidth = StyleDraws(EngineGUI.RecordFrame(), field)[0].rect.WidthGetter();
            EngineGUI.Press(1, 1);
            EngineGUI.Release(1, 1);
            EngineGUI.Frame();
            TarnuTestHost_ComposeOnKeyboard("xyz");
            List<GUIDraw> draws = StyleDraws(EngineGUI.RecordFrame(), field);
            Assert.Greater(draws[draws.Count - 1].rect.WidthGetter(), plainWidth, "the field grows with the composition");
            Assert.AreEqual("ab", result);
            Assert.AreEqual("ab", draws[draws.Count - 1].text, "the field edits the text alone");
        }
    }
}
