// OnGUI behaviours run by the frame's GUI steps: input queued as the platform queues it, passes
// against the built-in skin, a layout column, a throwing behaviour among others, windows clicked to
// the front, the GUI matrix inside a pass.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    // The button and windows a behaviour draws, through the natively computed controls.
    static class Controls
    {
        const BindingFlags Internal = BindingFlags.NonPublic | BindingFlags.Static;
        static readonly MethodInfo s_DoButton = typeof(GUI).GetMethod("INTERNAL_CALL_DoButton", Internal);
        static readonly MethodInfo s_DoWindow = typeof(GUI).GetMethod("INTERNAL_CALL_DoWindow", Internal);
        static readonly FieldInfo s_StylePtr = typeof(GUIStyle).GetField("m_Ptr", BindingFlags.NonPublic | BindingFlags.Instance);

        public static bool Button(Rect position, string text)
        {
            GUIStyle style = GUI.SkinGetter().ButtonStyleGetter();
            return (bool)s_DoButton.Invoke(null, new object[] { position, new GUIContent(text), s_StylePtr.GetValue(style) });
        }

        public static Rect Window(int id, Rect position, GUIWindowCallback function)
        {
            GUISkin skin = GUI.SkinGetter();
            object[] arguments = { id, position, function, new GUIContent("w" + id), skin.WindowStyleGetter(), skin, false, null };
            s_DoWindow.Invoke(null, arguments);
            return (Rect)arguments[7];
        }
    }

    public class ClickCounter : MonoBehaviour
    {
        public int clicks;
        public int passesWithoutSkin;
        void OnGUI()
        {
            if (GUI.SkinGetter() == null)
                passesWithoutSkin++;
            else if (Controls.Button(new Rect(10, 10, 100, 30), "press"))
                clicks++;
        }
    }

    // Two buttons of the layout column one behaviour's pass fills.
    public class Column : MonoBehaviour
    {
        public Rect first, second;
        public int marginTop;
        void OnGUI()
        {
            GUIStyle button = GUI.SkinGetter().ButtonStyleGetter();
            marginTop = button.MarginOffsets().top;
            Rect a = GUILayoutUtility.RequestRect(new GUIContent("one"), button, null);
            Rect b = GUILayoutUtility.RequestRect(new GUIContent("two"), button, null);
            if (Event.CurrentGetter().type == EventType.Repaint)
            {
                first = a;
                second = b;
            }
        }
    }

    public class Thrower : MonoBehaviour
    {
        void OnGUI() { throw new InvalidOperationException("thrown from OnGUI"); }
    }

    public class PassCounter : MonoBehaviour
    {
        public int passes;
        void OnGUI() { passes++; }
    }

    public class TwoWindows : MonoBehaviour
    {
        public int lastPressedWindow = -1;
        void OnGUI()
        {
            Controls.Window(1, new Rect(0, 0, 100, 100), Body);
            Controls.Window(2, new Rect(50, 50, 100, 100), Body);
        }

        void Body(int id)
        {
            if (Event.CurrentGetter().type == EventType.MouseDown)
                lastPressedWindow = id;
        }
    }

    public class Rotator : MonoBehaviour
    {
        public Vector3 rotated;
        void OnGUI()
        {
            Matrix4x4 old = GUI.MatrixGetter();
            GUIUtility.RotateAroundPoint(90, new Vector2(100, 100));
            rotated = GUI.MatrixGetter().TransformPointAffine(new Vector3(200, 100, 0));
            GUI.MatrixSetter(old);
        }
    }

    [TestFixture]
    public class OnGUIFrameTests
    {
        List<string> m_Errors;
        GameObject m_Owner;

        [DllImport("__Internal")] static extern void TarnuTestHost_QueueGUIEvent(int type, float x, float y, int button);
        [DllImport("__Internal")] static extern void TarnuTestHost_RunGUIFrame();
        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, byte[] pixel);

        [SetUp]
        public void MakeOwner()
        {
            m_Errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error || type == LogType.Exception) m_Errors.Add(message); });
            m_Owner = new GameObject("gui");
        }

        [TearDown]
        public void DestroyOwner()
        {
            TarnuEngine.Object.DestroyImmediateDefault(m_Owner);
            Application.SetLogHandler(null);
        }

        static void Click(float x, float y)
        {
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseDown, x, y, 0);
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseUp, x, y, 0);
            TarnuTestHost_RunGUIFrame();
        }

        [Test]
        public void AClickedButtonAnswersTrueOnceWithTheBuiltInSkin()
        {
            ClickCounter counter = m_Owner.AddComponentOfType<ClickCounter>();
            Click(50, 25);
            Assert.AreEqual(1, counter.clicks);
            TarnuTestHost_RunGUIFrame();
            Click(200, 200);
            Assert.AreEqual(1, counter.clicks, "no further click on it");
            Assert.AreEqual(0, counter.passesWithoutSkin);
            CollectionAssert.IsEmpty(m_Errors);
        }

        // The screen's column starts at its corner, each button as wide as its text with the
        // padding (the screen pass gives the tree no more than its maximum), one line of text
        // high, the margin kept between them.
        // The surface is 256 high and read bottom-up; GUI rows run top-down.
        static byte[] PixelAt(int x, int guiY)
        {
            byte[] pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(x, 255 - guiY, pixel), "the host draws offscreen");
            return pixel;
        }

        // The skin's button (a grey panel with a lighter one-pixel edge) lands on its rectangle
        // over the black of the cleared frame, and nowhere else.
        [Test]
        public void TheSkinsButtonIsDrawnAtItsRectangle()
        {
            m_Owner.AddComponentOfType<ClickCounter>();
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseMove, 200, 200, 0);
            TarnuTestHost_RunGUIFrame();
            byte[] inside = PixelAt(30, 25);
            Assert.AreEqual(77, inside[0], 2, "red of the button's fill");
            Assert.AreEqual(77, inside[1], 2);
            Assert.AreEqual(82, inside[2], 2);
            byte[] edge = PixelAt(60, 10);
            Assert.AreEqual(140, edge[0], 2, "the top edge row");
            byte[] inner = PixelAt(60, 11);
            Assert.AreEqual(77, inner[0], 2, "the row under the edge");
            foreach (int[] outside in new[] { new[] { 9, 25 }, new[] { 110, 25 }, new[] { 60, 9 }, new[] { 60, 40 }, new[] { 200, 200 } })
            {
                byte[] pixel = PixelAt(outside[0], outside[1]);
                Assert.AreEqual(0, pixel[0] + pixel[1] + pixel[2], "black at " + outside[0] + ", " + outside[1]);
            }
            CollectionAssert.IsEmpty(m_Errors);
        }

        [Test]
        public void ALayoutColumnStacksItsButtons()
        {
            Column column = m_Owner.AddComponentOfType<Column>();
            TarnuTestHost_RunGUIFrame();
            Rect first = column.first, second = column.second;
            Assert.AreEqual(0, first.XGetter());
            Assert.AreEqual(0, first.YGetter());
            Assert.Greater(first.WidthGetter(), 12, "the text inside the padding");
            Assert.Greater(first.HeightGetter(), 6);
            Assert.AreEqual(0, second.XGetter());
            Assert.AreEqual(first.MaxYGetter() + column.marginTop, second.YGetter());
            Assert.AreEqual(first.HeightGetter(), second.HeightGetter());
            CollectionAssert.IsEmpty(m_Errors);
        }

        [Test]
        public void AThrowingOnGUIIsLoggedAndTheNextBehaviourStillRuns()
        {
            m_Owner.AddComponentOfType<Thrower>();
            PassCounter counter = m_Owner.AddComponentOfType<PassCounter>();
            TarnuTestHost_RunGUIFrame();
            Assert.Greater(counter.passes, 0);
            Assert.IsTrue(m_Errors.Exists(e => e.Contains("thrown from OnGUI")), string.Join("\n", m_Errors.ToArray()));
        }

        [Test]
        public void AClickBringsAWindowToTheFront()
        {
            TwoWindows windows = m_Owner.AddComponentOfType<TwoWindows>();
            TarnuTestHost_RunGUIFrame();
            Click(75, 75);
            int front = windows.lastPressedWindow;
            Assert.That(front, Is.EqualTo(1).Or.EqualTo(2), "the overlap belongs to one window");
            int back = 3 - front;
            Click(back == 1 ? 20 : 130, back == 1 ? 20 : 130);
            Assert.AreEqual(back, windows.lastPressedWindow);
            Click(75, 75);
            Assert.AreEqual(back, windows.lastPressedWindow, "the clicked window now owns the overlap");
        }

        [Test]
        public void RotatingAroundAPointInsideOnGUI()
        {
            Rotator rotator = m_Owner.AddComponentOfType<Rotator>();
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual(100, rotator.rotated.x, 1e-3);
            Assert.AreEqual(200, rotator.rotated.y, 1e-3);
        }
    }
}
