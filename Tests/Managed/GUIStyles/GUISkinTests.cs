// GUI skins: style lookup by name in any letter case, custom styles over slots and each other, the
// one red error style, and the cursor settings' engine default.
using System.Collections.Generic;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class GUISkinTests
    {
        List<string> m_Warnings;

        [TestFixtureSetUp]
        public void LoadTheSkinScript() { Assert.IsNotNull(Resources.Load("gui skin script", typeof(Object))); }

        [SetUp]
        public void Listen()
        {
            m_Warnings = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Warning) m_Warnings.Add(message); });
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        static void SetField(object target, string name, object value)
        {
            target.GetType().GetField(name, BindingFlags.NonPublic | BindingFlags.Instance).SetValue(target, value);
        }

        static GUIStyle Named(string name)
        {
            GUIStyle style = new GUIStyle();
            style.name = name;
            return style;
        }

        [Test]
        public void SlotsAndCustomStylesAreFoundIgnoringCaseAndTheLaterOneWins()
        {
            GUISkin skin = ScriptableObject.CreateInstanceOfType<GUISkin>();
            GUIStyle button = Named("from the asset");
            SetField(skin, "m_button", button);
            GUIStyle first = Named("Fancy"), second = Named("FANCY"), overLabel = Named("Label");
            SetField(skin, "m_CustomStyles", new GUIStyle[] { first, null, second, overLabel });

            Assert.IsNull(skin.LabelStyleGetter(), "slots stay as the asset left them until the first lookup");
            Assert.AreSame(button, skin.FindStyleOrNull("BUTTON"));
            Assert.AreEqual("button", button.name, "a slot's style takes the slot's name");
            Assert.AreSame(second, skin.FindStyleOrNull("fancy"));
            Assert.AreSame(overLabel, skin.FindStyleOrNull("label"), "a custom style named like a slot replaces it");
            GUIStyle label = skin.LabelStyleGetter();
            Assert.IsNotNull(label, "the empty slot was filled");
            Assert.AreEqual("label", label.name);
            skin.FindStyleOrNull("box");
            Assert.AreSame(label, skin.LabelStyleGetter(), "a second lookup keeps it");
            Assert.IsNull(skin.FindStyleOrNull("missing"));
            Assert.AreEqual(0, m_Warnings.Count, "finding nothing is silent");
            Assert.Throws<System.ArgumentNullException>(() => skin.FindStyleOrNull(null));
        }

        [Test]
        public void AnUnknownNameGivesTheOneRedErrorStyleWithAWarning()
        {
            GUISkin skin = ScriptableObject.CreateInstanceOfType<GUISkin>();
            skin.name = "test skin";
            GUIStyle error = skin.StyleOrError("nowhere");
            Assert.AreSame(error, skin.StyleOrError("NOWHERE"));
            Assert.AreSame(GUISkin.ErrorStyleGetter(), error);
            Assert.IsTrue(error.stretchHeight);
            Assert.AreEqual(2, m_Warnings.Count);
            StringAssert.Contains("nowhere", m_Warnings[0]);
            StringAssert.Contains("test skin", m_Warnings[0]);
            GUIStyle textField = skin.StyleOrError("textfield");
            Assert.AreSame(skin.TextFieldStyleGetter(), textField);
            Assert.AreEqual(2, m_Warnings.Count);
        }

        [Test]
        public void ADestroyedSkinFindsNothing()
        {
            GUISkin skin = ScriptableObject.CreateInstanceOfType<GUISkin>();
            Object.DestroyImmediateDefault(skin);
            List<string> errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error) errors.Add(message); });
            Assert.IsNull(skin.FindStyleOrNull("button"));
            Assert.AreEqual(1, errors.Count);
        }

        [Test]
        public void TheCursorBlinksAtTheEngineDefaultUnlessTheSkinSetsAPeriod()
        {
            GUISettings settings = ScriptableObject.CreateInstanceOfType<GUISkin>().SettingsGetter();
            Assert.AreEqual(2.0f, settings.CursorFlashSpeedGetter());
            SetField(settings, "m_CursorFlashSpeed", 0f);
            Assert.AreEqual(0f, settings.CursorFlashSpeedGetter(), "0 keeps the cursor on");
            SetField(settings, "m_CursorFlashSpeed", float.NaN);
            Assert.AreEqual(2.0f, settings.CursorFlashSpeedGetter());
            Assert.AreEqual(new Color(1, 1, 1, 1), settings.CursorColorGetter());
            Assert.AreEqual(new Color(0.5f, 0.5f, 1, 1), settings.SelectionColorGetter());
        }
    }
}
