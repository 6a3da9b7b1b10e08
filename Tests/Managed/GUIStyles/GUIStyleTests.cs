// GUI styles, their state and offset views and rectangle offsets from scripts.
using System;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class GUIStyleTests
    {
        static Font Load(string name) { return (Font)Resources.Load(name, typeof(Font)); }

        static IntPtr Record(object wrapper)
        {
            return (IntPtr)wrapper.GetType().GetField("m_Ptr", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(wrapper);
        }

        static object Call(object target, string method, params object[] arguments)
        {
            return target.GetType().GetMethod(method, BindingFlags.NonPublic | BindingFlags.Instance).Invoke(target, arguments);
        }

        [TearDown]
        public void RestoreDefaultFont() { GUIStyle.SetDefaultFont(null); }

        [Test]
        public void RectOffsetsGrowAndShrinkRectangles()
        {
            RectOffset offset = new RectOffset();
            Assert.AreEqual(0, offset.horizontal);
            Assert.AreEqual(0, offset.vertical);
            offset.left = 2;
            offset.right = 3;
            offset.top = 4;
            offset.bottom = 5;
            Assert.AreEqual(5, offset.horizontal);
            Assert.AreEqual(9, offset.vertical);
            Rect rect = new Rect(10, 10, 100, 50);
            Assert.AreEqual(new Rect(8, 6, 105, 59), offset.Add(rect));
            Assert.AreEqual(new Rect(12, 14, 95, 41), offset.Remove(rect));
            Assert.AreEqual(new Rect(10, 10, 100, 50), rect);
        }

        [Test]
        public void ViewsShareTheStyleRecord()
        {
            GUIStyle style = new GUIStyle();
            Assert.AreEqual("", style.name);
            GUIStyleState normal = style.NormalStateGetter();
            Assert.AreSame(normal, style.NormalStateGetter());
            Assert.AreEqual((IntPtr)Call(style, "GetStyleStatePtr", 0), Record(normal));
            normal.TextColorSetter(Color.Red);

            // The padding view is the record's padding: measuring sees it.
            GUIStyle.SetDefaultFont(Load("spacing 13.5"));
            RectOffset padding = style.PaddingOffsets();
            Assert.AreSame(padding, style.PaddingOffsets());
            padding.left = padding.right = padding.top = padding.bottom = 4;
            Vector2 size = style.MeasureContent(new GUIContent());
            Assert.AreEqual(8f, size.x);
            Assert.AreEqual(13.5f + 8f, size.y);
            Assert.AreNotEqual(Record(style.MarginOffsets()), Record(padding));
        }

        [Test]
        public void IndexesOutsideTheRecordGiveNoView()
        {
            GUIStyle style = new GUIStyle();
            Assert.AreEqual(IntPtr.Zero, (IntPtr)Call(style, "GetStyleStatePtr", 8));
            Assert.AreEqual(IntPtr.Zero, (IntPtr)Call(style, "GetRectOffsetPtr", -1));
        }

        [Test]
        public void LineHeightsAreWholeNumbers()
        {
            GUIStyle style = new GUIStyle();
            GUIStyle.SetDefaultFont(Load("spacing 13.5"));
            Assert.AreEqual(14f, style.LineHeightGetter());
            GUIStyle.SetDefaultFont(Load("spacing 12.5"));
            Assert.AreEqual(12f, style.LineHeightGetter());
        }

        [Test]
        public void HeightFollowsWidthOnlyForWrappedText()
        {
            GUIStyle style = new GUIStyle();
            Assert.IsFalse(style.wordWrap);
            Assert.IsFalse(style.HeightFollowsWidth());
            style.stretchHeight = true;
            Assert.IsTrue(style.stretchHeight);
            Assert.IsTrue(style.stretchWidth);
        }

        [Test]
        public void AReleasedStyleRaisesNullReference()
        {
            GUIStyle style = new GUIStyle();
            Call(style, "Cleanup");
            Assert.AreEqual(IntPtr.Zero, Record(style));
            Assert.Throws<NullReferenceException>(() => { string n = style.name; });
            Call(style, "Cleanup"); // a second release finds nothing
            GUIStyleState state = new GUIStyleState();
            Call(state, "Cleanup");
            Assert.Throws<NullReferenceException>(() => state.TextColorSetter(Color.White));
        }
    }
}
