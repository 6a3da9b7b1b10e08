// What every GUI control test stands on: input queued as the platform queues it, GUI frames run by
// the engine's frame steps, the engine's recording of style and texture draws, a wall clock that
// moves only when a test moves it, and one behaviour whose OnGUI runs the test's control code and
// keeps what each pass returned.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    // One style or texture draw of the engine's recording.
    public class GUIDraw
    {
        public bool isTexture;
        public IntPtr styleRecord;
        public string style, text;
        public Rect rect, screenRect, sourceRect;
        public int imageID, materialID;
        public Color32 color;
        public bool hover, active, on, keyboardFocus;

        public override string ToString() { return (isTexture ? "texture " : style + " ") + rect + (on ? " on" : "") + (hover ? " hover" : "") + (active ? " active" : ""); }
    }

    static class EngineGUI
    {
        [StructLayout(LayoutKind.Sequential)]
        struct RecordedDraw
        {
            public int kind;
            public IntPtr style;
            public Rect rect, screenRect, sourceRect;
            public int imageID, materialID;
            public Color32 color;
            public int hover, active, on, keyboardFocus;
        }

        [DllImport("__Internal")] static extern void TarnuTestHost_QueueGUIEvent(int type, float x, float y, int button);
        [DllImport("__Internal")] static extern void TarnuTestHost_QueueGUIWheelEvent(float x, float y, float dx, float dy);
        [DllImport("__Internal")] static extern void TarnuTestHost_RunGUIFrame();
        [DllImport("__Internal")] static extern void TarnuTestHost_RecordGUIDraws(int on);
        [DllImport("__Internal")] static extern int TarnuTestHost_GUIDrawCount();
        [DllImport("__Internal")] static extern int TarnuTestHost_GUIDrawAt(int index, out RecordedDraw draw);
        [DllImport("__Internal")] static extern IntPtr TarnuTestHost_GUIDrawText(int index, int what);
        [DllImport("__Internal")] public static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        public static void Move(float x, float y) { TarnuTestHost_QueueGUIEvent((int)EventType.MouseMove, x, y, 0); }
        public static void Press(float x, float y) { TarnuTestHost_QueueGUIEvent((int)EventType.MouseDown, x, y, 0); }
        public static void Drag(float x, float y) { TarnuTestHost_QueueGUIEvent((int)EventType.MouseDrag, x, y, 0); }
        public static void Release(float x, float y) { TarnuTestHost_QueueGUIEvent((int)EventType.MouseUp, x, y, 0); }
        public static void Wheel(float x, float y, float dx, float dy) { TarnuTestHost_QueueGUIWheelEvent(x, y, dx, dy); }

        // The queued events, each after a layout pass, then the layout and the repaint.
        public static void Frame() { TarnuTestHost_RunGUIFrame(); }

        // One frame with the draws it made.
        public static List<GUIDraw> RecordFrame()
        {
            TarnuTestHost_RecordGUIDraws(1);
            try
            {
                Frame();
            }
            finally
            {
                TarnuTestHost_RecordGUIDraws(0);
            }
            List<GUIDraw> draws = new List<GUIDraw>();
            for (int k = 0; k < TarnuTestHost_GUIDrawCount(); ++k)
            {
                RecordedDraw d;
                Assert.AreEqual(1, TarnuTestHost_GUIDrawAt(k, out d));
                draws.Add(new GUIDraw {
                    isTexture = d.kind == 1, styleRecord = d.style, rect = d.rect, screenRect = d.screenRect, sourceRect = d.sourceRect, imageID = d.imageID,
                    materialID = d.materialID, color = d.color, hover = d.hover != 0, active = d.active != 0, on = d.on != 0,
                    keyboardFocus = d.keyboardFocus != 0,
                    style = Marshal.PtrToStringAnsi(TarnuTestHost_GUIDrawText(k, 0)), text = Marshal.PtrToStringAnsi(TarnuTestHost_GUIDrawText(k, 1)) });
            }
            return draws;
        }
    }

    // What one pass of the probe saw: the event type before the control ran, its result, and the
    // GUI's changed flag and hot control after it.
    public struct Pass
    {
        public EventType type;
        public object value;
        public bool changed;
        public int hotControl;
    }

    public class GUIProbe : MonoBehaviour
    {
        public Func<object> body;
        public readonly List<Pass> passes = new List<Pass>();

        void OnGUI()
        {
            if (body == null)
                return;
            EventType type = Event.CurrentGetter().type;
            object value = body();
            passes.Add(new Pass { type = type, value = value, changed = GUI.changed, hotControl = GUIUtility.HotControlGetter() });
        }
    }

    // Every fixture starts with no hot control, no control states, no pending repeat, the clock at
    // a fixed time, and listens to warnings and errors.
    public abstract class GUIFixture
    {
        const BindingFlags Hidden = BindingFlags.NonPublic | BindingFlags.Static;
        protected GUIProbe probe;
        protected List<string> warnings, errors;
        GameObject m_Owner;
        DateTime m_Now;

        [SetUp]
        public void StartClean()
        {
            warnings = new List<string>();
            errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => {
                if (type == LogType.Warning)
                    warnings.Add(message);
                else if (type == LogType.Error || type == LogType.Exception)
                    errors.Add(message);
            });
            m_Now = new DateTime(2026, 1, 1, 12, 0, 0);
            typeof(WallClock).GetMethod("SetSource", Hidden).Invoke(null, new object[] { (Func<DateTime>)(() => m_Now) });
            typeof(GUIControlStates).GetMethod("Clear", Hidden).Invoke(null, null);
            ((Stack)typeof(GUI).GetField("s_ScrollViews", Hidden).GetValue(null)).Clear();
            typeof(GUI).GetField("s_ScrollbarButtonOwner", Hidden).SetValue(null, 0);
            GUI.RepeatTimeSetter(m_Now);
            GUI.PressSideSetter(0);
            GUIUtility.HotControlSetter(0);
            m_Owner = new GameObject("gui controls");
            probe = m_Owner.AddComponentOfType<GUIProbe>();
        }

        [TearDown]
        public void StopListening()
        {
            TarnuEngine.Object.DestroyImmediateDefault(m_Owner);
            EngineGUI.Frame(); // the destroyed probe leaves the GUI
            GUIUtility.HotControlSetter(0);
            typeof(WallClock).GetMethod("SetSource", Hidden).Invoke(null, new object[] { null });
            Application.SetLogHandler(null);
        }

        protected void Advance(int milliseconds) { m_Now = m_Now.AddMilliseconds(milliseconds); }

        protected void Run(Func<object> control)
        {
            probe.passes.Clear();
            probe.body = control;
        }

        // The last pass of that event type.
        protected Pass Last(EventType type)
        {
            int k = probe.passes.FindLastIndex(p => p.type == type);
            Assert.GreaterOrEqual(k, 0, "no " + type + " pass");
            return probe.passes[k];
        }

        protected T LastValue<T>(EventType type) { return (T)Last(type).value; }

        protected static GUISkin BuiltInSkin { get { return GUIUtility.DefaultSkin(); } }

        // A style's native record, by which the recording tells styles apart (a skin's styles have
        // no names before its first lookup by name).
        protected static IntPtr RecordOf(GUIStyle style)
        {
            return (IntPtr)typeof(GUIStyle).GetField("m_Ptr", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(style);
        }

        protected static List<GUIDraw> StyleDraws(List<GUIDraw> draws, GUIStyle style)
        {
            IntPtr record = RecordOf(style);
            return draws.FindAll(d => !d.isTexture && d.styleRecord == record);
        }

        // A style of known geometry: no margins, the given padding, no fixed size.
        protected static GUIStyle PlainStyle(string name, int padLeft, int padRight, int padTop, int padBottom)
        {
            GUIStyle style = new GUIStyle();
            style.name = name;
            RectOffset padding = style.PaddingOffsets();
            padding.left = padLeft;
            padding.right = padRight;
            padding.top = padTop;
            padding.bottom = padBottom;
            return style;
        }

        protected static void AssertRect(float x, float y, float width, float height, Rect actual, string what)
        {
            Assert.That(new[] { actual.XGetter(), actual.YGetter(), actual.WidthGetter(), actual.HeightGetter() },
                        Is.EqualTo(new[] { x, y, width, height }).Within(1e-4f), what + ": " + actual);
        }
    }
}
