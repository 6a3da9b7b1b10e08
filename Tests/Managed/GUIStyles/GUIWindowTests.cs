// Windows declared by scripts in real GUI frames: the whole window as a drag handle, the skin
// around a callback, the modal rules and the layout groups kept across the window pass.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    public class DraggedWindow : MonoBehaviour
    {
        public Rect rect = new Rect(20, 20, 100, 100);
        void OnGUI() { rect = GUI.WindowControl(1, rect, Body, "drag me"); }
        void Body(int id) { GUI.DragWindow(); }
    }

    public class TwoModalWindows : MonoBehaviour
    {
        public Rect second = new Rect(120, 0, 50, 50);
        void OnGUI()
        {
            GUI.ModalWindowControl(5, new Rect(0, 0, 100, 100), Body, "first");
            second = GUI.ModalWindowControl(6, second, Body, "second");
        }
        void Body(int id) { }
    }

    public class SkinAroundCallback : MonoBehaviour
    {
        public bool restored, sawWindowSkin;
        public bool groupsKept;
        void OnGUI()
        {
            if (Event.CurrentGetter().type != EventType.Repaint)
                return;
            GUISkin before = GUI.SkinGetter();
            GUISkin windowSkin = ScriptableObject.CreateInstanceOfType<GUISkin>();
            GUISkin other = ScriptableObject.CreateInstanceOfType<GUISkin>();
            GUIWindowCallback body = id => { sawWindowSkin = GUI.SkinGetter() == windowSkin; GUI.SkinSetter(other); };
            typeof(GUI).GetMethod("CallWindowDelegate", BindingFlags.NonPublic | BindingFlags.Static)
                .Invoke(null, new object[] { body, 9, windowSkin, 0, 0f, 0f, GUIStyle.NoneStyleGetter() });
            restored = GUI.SkinGetter() == before;

            // The window's callback selects the window's own layout cache inside the pass.
            object top = ActiveTop();
            GUI.OpenWindowsPass(0, 0);
            GUI.WindowControl(3, new Rect(0, 0, 50, 50), id => { }, "inner");
            GUI.CloseWindowsPass();
            groupsKept = ReferenceEquals(top, ActiveTop());
        }

        static object ActiveTop()
        {
            object active = typeof(GUILayoutUtility).GetProperty("Active", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null, null);
            return active.GetType().GetField("top", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(active);
        }
    }

    [TestFixture]
    public class GUIWindowTests
    {
        GameObject m_Owner;
        List<string> m_Errors;

        [DllImport("__Internal")] static extern void TarnuTestHost_QueueGUIEvent(int type, float x, float y, int button);
        [DllImport("__Internal")] static extern void TarnuTestHost_RunGUIFrame();

        [SetUp]
        public void MakeOwner()
        {
            m_Owner = new GameObject("windows");
            m_Errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error) m_Errors.Add(message); });
        }

        [TearDown]
        public void DestroyOwner()
        {
            Application.SetLogHandler(null);
            TarnuEngine.Object.DestroyImmediateDefault(m_Owner);
        }

        [Test]
        public void AnyPressInsideDragsAWindowWhoseWholeAreaIsTheHandle()
        {
            DraggedWindow window = m_Owner.AddComponentOfType<DraggedWindow>();
            TarnuTestHost_RunGUIFrame();
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseDown, 110, 110, 0);
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseDrag, 130, 140, 0);
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseUp, 130, 140, 0);
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual(new Rect(40, 50, 100, 100), window.rect, "a press near the far corner still drags");
            CollectionAssert.IsEmpty(m_Errors);
        }

        [Test]
        public void ASecondModalWindowIsRefusedWithItsRectangleUnchanged()
        {
            TwoModalWindows windows = m_Owner.AddComponentOfType<TwoModalWindows>();
            TarnuTestHost_RunGUIFrame();
            CollectionAssert.Contains(m_Errors, "You cannot show two modal windows at once");
            Assert.AreEqual(new Rect(120, 0, 50, 50), windows.second);
        }

        [Test]
        public void ACallbacksSkinChangeDoesNotLeakAndTheWindowPassKeepsTheLayoutGroups()
        {
            SkinAroundCallback script = m_Owner.AddComponentOfType<SkinAroundCallback>();
            TarnuTestHost_RunGUIFrame();
            Assert.IsTrue(script.sawWindowSkin, "the callback runs with the window's skin");
            Assert.IsTrue(script.restored, "the skin before the callback is current again");
            Assert.IsTrue(script.groupsKept);
        }
    }
}
