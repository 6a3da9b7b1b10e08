// Text fields in real GUI frames: presses open the on-screen keyboard (typed on as the window
// system delivers text), repaints copy its text back, length limits, password masks and results.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    public class Fields : MonoBehaviour
    {
        public string first = "first", second = "second", password = "hunter", limited = "";
        public string area = "one";
        public string shownMask, emptyMask;
        public bool changedAfterPassword, setChangedBefore;

        void OnGUI()
        {
            first = GUI.TextFieldControl(new Rect(10, 10, 100, 20), first);
            second = GUI.TextFieldControl(new Rect(10, 40, 100, 20), second);
            limited = GUI.TextFieldControl(new Rect(10, 100, 100, 20), "abcdef", 3);
            area = GUI.TextAreaControl(new Rect(10, 130, 100, 40), area, 10, GUI.SkinGetter().TextAreaStyleGetter());
            if (setChangedBefore)
                GUI.changed = true;
            password = GUI.PasswordFieldControl(new Rect(10, 70, 100, 20), password, '*');
            changedAfterPassword = GUI.changed;
            if (Event.CurrentGetter().type == EventType.Repaint)
            {
                shownMask = GUI.MaskedText("abcde", '*');
                emptyMask = GUI.MaskedText("", '*');
            }
        }
    }

    [TestFixture]
    public class TextFieldTests
    {
        GameObject m_Owner;
        Fields m_Fields;

        [DllImport("__Internal")] static extern void TarnuTestHost_QueueGUIEvent(int type, float x, float y, int button);
        [DllImport("__Internal")] static extern void TarnuTestHost_RunGUIFrame();
        [DllImport("__Internal")] static extern void TarnuTestHost_TypeOnKeyboard(string text, int finish);

        [SetUp]
        public void MakeFields()
        {
            m_Owner = new GameObject("fields");
            m_Fields = m_Owner.AddComponentOfType<Fields>();
        }

        [TearDown]
        public void DestroyFields() { TarnuEngine.Object.DestroyImmediateDefault(m_Owner); }

        static void Press(float x, float y)
        {
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseDown, x, y, 0);
            TarnuTestHost_QueueGUIEvent((int)EventType.MouseUp, x, y, 0);
            TarnuTestHost_RunGUIFrame();
        }

        static IEnumerable<TextEditor> Editors()
        {
            FieldInfo states = typeof(GUIControlStates).GetField("s_States", BindingFlags.NonPublic | BindingFlags.Static);
            foreach (object state in ((IDictionary)states.GetValue(null)).Values)
            {
                TextEditor editor = state as TextEditor;
                if (editor != null)
                    yield return editor;
            }
        }

        [Test]
        public void LengthLimitsCutAndMasksHaveThePasswordsLength()
        {
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual("abc", m_Fields.limited, "cut even when no event is handled");
            Assert.AreEqual("first", m_Fields.first, "no limit never cuts");
            Assert.AreEqual("*****", m_Fields.shownMask);
            Assert.AreEqual("", m_Fields.emptyMask);
            var multiline = new Dictionary<string, bool>();
            foreach (TextEditor editor in Editors())
                multiline[editor.content.TextGetter()] = editor.multiline;
            Assert.IsFalse(multiline["first"]);
            Assert.IsTrue(multiline["one"], "the four-argument area is multi-line");
        }

        [Test]
        public void APressOutsideOpensNoKeyboard()
        {
            TarnuTestHost_RunGUIFrame();
            Press(300, 300);
            TarnuTestHost_TypeOnKeyboard("x", 1);
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual("first", m_Fields.first);
            Assert.AreEqual("second", m_Fields.second);
        }

        [Test]
        public void TypedTextReachesThePressedFieldAndPressingAnotherDropsItsKeyboard()
        {
            TarnuTestHost_RunGUIFrame();
            Press(50, 20);
            TarnuTestHost_TypeOnKeyboard("X", 0);
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual("firstX", m_Fields.first);

            Press(50, 50);
            TarnuTestHost_TypeOnKeyboard("Y", 1);
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual("secondY", m_Fields.second);
            Assert.AreEqual("firstX", m_Fields.first, "the first field keeps its last text");
        }

        [Test]
        public void APasswordFieldReturnsThePasswordUntilTheKeyboardIsDone()
        {
            TarnuTestHost_RunGUIFrame();
            Press(50, 80);
            TarnuTestHost_TypeOnKeyboard("2", 0);
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual("hunter", m_Fields.password);
            Assert.IsFalse(m_Fields.changedAfterPassword);
            foreach (TextEditor editor in Editors())
            {
                StringAssert.DoesNotContain("hunter", editor.content.TextGetter() ?? "");
                StringAssert.DoesNotContain("hunter", editor.undoText ?? "");
            }

            m_Fields.setChangedBefore = true;
            TarnuTestHost_RunGUIFrame();
            Assert.IsTrue(m_Fields.changedAfterPassword, "a changed flag set before the call stays set");
            m_Fields.setChangedBefore = false;
            Assert.AreEqual("hunter", m_Fields.password);

            TarnuTestHost_TypeOnKeyboard("", 1);
            TarnuTestHost_RunGUIFrame();
            Assert.AreEqual("hunter2", m_Fields.password);
        }
    }
}
