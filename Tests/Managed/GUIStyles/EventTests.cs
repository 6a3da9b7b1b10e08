// GUI events from scripts: the native record's fields, the key-string parser, equality and
// hashing, and the type filters of a disabled GUI.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class EventTests
    {
        List<string> m_Errors;

        [SetUp]
        public void Listen()
        {
            m_Errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error) m_Errors.Add(message); });
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        [Test]
        public void ANewEventIsIgnoredAndEmpty()
        {
            Event evt = new Event();
            Assert.AreEqual(EventType.Ignore, evt.rawType);
            Assert.AreEqual(EventType.Ignore, evt.type);
            Assert.AreEqual(new Vector2(0, 0), evt.MousePositionGetter());
            Assert.AreEqual("", evt.commandName);
            evt.Use();
            Assert.AreEqual(EventType.Used, evt.type);
        }

        [Test]
        public void FieldsRoundTripAndKeyCodeKeepsSixteenBits()
        {
            Event evt = new Event();
            evt.MousePositionSetter(new Vector2(3, 4));
            evt.MouseDeltaSetter(new Vector2(-1, 2));
            evt.button = 2;
            evt.clickCount = 3;
            evt.pressure = 0.5f;
            evt.character = 'x';
            evt.keyCode = (KeyCode)(65536 + 97);
            Assert.AreEqual(new Vector2(3, 4), evt.MousePositionGetter());
            Assert.AreEqual(new Vector2(-1, 2), evt.MouseDeltaGetter());
            Assert.AreEqual(2, evt.button);
            Assert.AreEqual(3, evt.clickCount);
            Assert.AreEqual(0.5f, evt.pressure);
            Assert.AreEqual('x', evt.character);
            Assert.AreEqual(KeyCode.A, evt.keyCode);

            evt.Modifier16Setter(true);
            evt.Modifier1Setter(true);
            evt.Modifier16Setter(false);
            Assert.AreEqual(EventModifierBits.Shift, evt.modifiers);
            Assert.AreEqual(new Vector3(0, 1, 0), evt.PointerRayGetter().OriginGetter());
        }

        [Test]
        public void CommandNamesAreOwnedApart()
        {
            Event evt = new Event();
            evt.commandName = "Copy";
            Event copy = new Event(evt);
            evt.commandName = "Paste";
            Assert.AreEqual("Copy", copy.commandName);
            Assert.AreEqual("Paste", evt.commandName);
            evt.commandName = null;
            Assert.AreEqual("", evt.commandName);
            Assert.Throws<ArgumentException>(() => new Event((Event)null));
        }

        [Test]
        public void KeyStringsParse()
        {
            var cases = new[]
            {
                // key, key code, character, modifiers
                new object[] { "", KeyCode.None, '\0', EventModifierBits.None },
                new object[] { null, KeyCode.None, '\0', EventModifierBits.None },
                new object[] { "^a", KeyCode.A, '\0', EventModifierBits.Control },
                new object[] { "a", KeyCode.A, 'a', EventModifierBits.None },
                new object[] { "A", KeyCode.A, 'a', EventModifierBits.None },
                new object[] { "#[5]", KeyCode.Keypad5, '5', EventModifierBits.Shift },
                new object[] { "[enter]", KeyCode.KeypadEnter, '\n', EventModifierBits.None },
                new object[] { "%left", KeyCode.LeftArrow, '\0', EventModifierBits.Command | EventModifierBits.FunctionKey },
                new object[] { "F12", KeyCode.F12, '\0', EventModifierBits.FunctionKey },
                new object[] { "return", KeyCode.Return, '\n', EventModifierBits.None },
                new object[] { "&space", KeyCode.Space, ' ', EventModifierBits.Alt },
                new object[] { "keypadMultiply", KeyCode.KeypadMultiply, '\0', EventModifierBits.None },
            };
            foreach (object[] c in cases)
            {
                Event evt = Event.ParseKeyboardEvent((string)c[0]);
                Assert.AreEqual(EventType.KeyDown, evt.type, "" + c[0]);
                Assert.AreEqual(c[1], evt.keyCode, "" + c[0]);
                Assert.AreEqual(c[2], evt.character, "" + c[0]);
                Assert.AreEqual(c[3], evt.modifiers, "" + c[0]);
            }
            Assert.IsEmpty(m_Errors);

            Event unknown = Event.ParseKeyboardEvent("#$x");
            Assert.AreEqual(EventModifierBits.Shift, unknown.modifiers);
            Assert.AreEqual(KeyCode.None, unknown.keyCode);
            Assert.AreEqual(1, m_Errors.Count);
            StringAssert.Contains("$x", m_Errors[0]);
        }

        [Test]
        public void KeyEventsCompareByKeyCodeAndRepaintsNeverEqual()
        {
            Event a = Event.ParseKeyboardEvent("a");
            Event b = Event.ParseKeyboardEvent("^a");
            b.modifiers = 0;
            b.character = 'q';
            Assert.AreEqual(a, b);
            Assert.AreEqual(a.GetHashCode(), b.GetHashCode());
            Assert.AreNotEqual(a, Event.ParseKeyboardEvent("^a"));
            var bindings = new Dictionary<Event, string> { { Event.ParseKeyboardEvent("^c"), "copy" } };
            Assert.AreEqual("copy", bindings[Event.ParseKeyboardEvent("^C")]);

            Event repaint = new Event();
            repaint.type = EventType.Repaint;
            Event other = new Event(repaint);
            Assert.AreNotEqual(repaint, other);
            Assert.AreEqual("Repaint", repaint.ToString());
        }

        [Test]
        public void TheCurrentEventFallsBackToTheMasterEvent()
        {
            Event mine = new Event();
            Event.CurrentSetter(mine);
            Assert.AreSame(mine, Event.CurrentGetter());
            Event.CurrentSetter(null);
            Assert.AreNotSame(mine, Event.CurrentGetter());
        }
    }
}
