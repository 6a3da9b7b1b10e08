// The text input field on both input paths: typed characters with backspace, return and the length
// limit on a desktop platform, the on-screen keyboard on the handheld one, the single-line label's
// last line, the composition before the caret, the caret's blink, the empty field's default text
// and the saved field that keeps no password.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    [TestFixture]
    public class TextInputTests
    {
        const string SavedKey = "UIKit.Tests.SavedField";
        static readonly Color Active = new Color(0.0f, 1.0f, 0.0f, 1.0f);
        static readonly Color Resting = new Color(0.5f, 0.5f, 0.5f, 1.0f);
        InterfaceStage stage;
        UIDrawPanel panel;
        UIBitmapFont font;
        UITextWidget label;

        [SetUp]
        public void MakeStage()
        {
            stage = new InterfaceStage();
            panel = stage.scene.MakePanel("panel");
            panel.GameObjectGetter().layer = InterfaceStage.HighLayer;
            font = stage.scene.MakeFont();
            PlayerPrefs.DeleteKey(SavedKey);
        }

        [TearDown]
        public void DropStage()
        {
            ScriptedInput.SetPlatform(ScriptedInput.HandheldPlatform);
            PlayerPrefs.DeleteKey(SavedKey);
            foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            stage.Dispose();
        }

        // A field on the panel whose label was authored with the text, in the resting colour; started.
        T MakeField<T>(string authored, int platform) where T : UITextInput
        {
            ScriptedInput.SetPlatform(platform);
            GameObject field = stage.scene.Make("field", panel.TransformGetter());
            field.layer = InterfaceStage.HighLayer;
            field.transform.LocalScaleSetter(new Vector3(20.0f, 20.0f, 1.0f));
            label = field.AddComponentOfType<UITextWidget>();
            label.SetFont(font);
            label.SetAnchorPoint(AnchorPoint.TopLeft);
            label.SetText(authored);
            label.SetColor(Resting);
            ((BoxCollider)field.AddComponent("BoxCollider")).SizeSetter(new Vector3(5.0f, 1.0f, 1.0f));
            MessageRecorder.On(field);
            var input = field.AddComponentOfType<T>();
            input.activeColor = Active;
            ScriptedInput.Frame();
            return input;
        }

        List<string> Submits() { return stage.Log.FindAll(line => line.EndsWith(" Submit()")); }

        [Test]
        public void TypedCharactersEditTheTextAndReturnSubmits()
        {
            UITextInput input = MakeField<UITextInput>("", ScriptedInput.DesktopPlatform);
            Assert.AreSame(label, input.label, "found on the field's object");
            Assert.IsFalse(label.SupportEncoding, "colour symbols are typed as they are");
            var cases = new[]
            {
                new { start = "", typed = "\b", max = 0, text = "", submitted = false },
                new { start = "ab", typed = "\bc", max = 0, text = "ac", submitted = false },
                new { start = "", typed = "abcdefgh", max = 5, text = "abcde", submitted = false },
                new { start = "x", typed = "ab\rcd", max = 0, text = "xab", submitted = true },
                new { start = "x", typed = "a\nb", max = 0, text = "xa", submitted = true },
            };
            foreach (var c in cases)
            {
                string what = "\"" + c.start + "\" + \"" + c.typed.Replace("\b", "<bs>").Replace("\r", "<cr>").Replace("\n", "<lf>") + "\"";
                input.SetText(c.start);
                input.maxChars = c.max;
                stage.Log.Clear();
                input.selected = true;
                Assert.AreEqual(Active, label.GetColor(), what + ": active colour");
                ScriptedInput.Type(c.typed);
                Assert.AreEqual(c.text, input.text, what);
                Assert.AreEqual(c.submitted ? 1 : 0, Submits().Count, what + ": submitted");
                Assert.AreEqual(!c.submitted, input.selected, what + ": still selected");
                input.selected = false;
                Assert.AreEqual(c.text, label.GetText(), what + ": the resting label shows the text without caret");
                Assert.AreEqual(c.text, input.text, what + ": read back unselected");
            }

            stage.Log.Clear();
            input.selected = true;
            input.enabled = false;
            ScriptedInput.Type("zz");
            Assert.AreEqual("xa", input.text, "a disabled field ignores typing");
        }

        [Test]
        public void ASingleLineLabelShowsTheLastWrappedLine()
        {
            UITextInput input = MakeField<UITextInput>("", ScriptedInput.DesktopPlatform);
            input.caretText = "";
            label.LineWidth = 60;
            label.MultiLine = false;
            input.selected = true;
            ScriptedInput.Type("aaa bbb ccc ddd");
            string wrapped = font.WrapText("aaa bbb ccc ddd", 3.0f, true, false);
            Assume.That(wrapped.Contains("\n"), "the text wraps at 60 pixels");
            Assert.AreEqual(wrapped.Substring(wrapped.LastIndexOf('\n') + 1), label.GetText());
            Assert.AreEqual("aaa bbb ccc ddd", input.text, "the text itself is whole");

            label.MultiLine = true;
            input.UpdateLabel();
            Assert.AreEqual(wrapped, label.GetText(), "a multi-line label shows every line");
        }

        [Test]
        public void TheCompositionShowsBeforeTheCaret()
        {
            UITextInput input = MakeField<UITextInput>("", ScriptedInput.DesktopPlatform);
            input.selected = true;
            ScriptedInput.Type("ab");
            // The input method's state arrives through the window system's text editing events.
            TouchScreenKeyboard composer = TouchScreenKeyboard.OpenKeyboard("");
            ScriptedInput.ComposeOnKeyboard("ka");
            input.caretVisible = true;
            input.UpdateLabel();
            composer.active = false;
            Assert.AreEqual("abka|", label.GetText());
            Assert.AreEqual("ab", input.text, "the composition is not typed yet");
        }

        [Test]
        public void TheCaretBlinksEveryHalfSecondWhileSelected()
        {
            UITextInput input = MakeField<UITextInput>("", ScriptedInput.DesktopPlatform);
            input.selected = true;
            var changes = new List<int>();
            bool shown = label.GetText().EndsWith("|");
            for (int frame = 0; frame < 25; ++frame)
            {
                ScriptedInput.Frame(0.1);
                bool now = label.GetText().EndsWith("|");
                if (now != shown)
                    changes.Add(frame);
                shown = now;
            }
            Assert.GreaterOrEqual(changes.Count, 4, string.Join(",", changes.ConvertAll(f => f.ToString()).ToArray()));
            for (int i = 1; i < changes.Count; ++i)
                Assert.AreEqual(5, changes[i] - changes[i - 1], 1, "half a second between blinks");

            input.selected = false;
            string resting = label.GetText();
            ScriptedInput.Frames(40);
            Assert.AreEqual(resting, label.GetText(), "no blinking once left");
        }

        [Test]
        public void OnTheHandheldTheKeyboardSuppliesTheText()
        {
            UITextInput input = MakeField<UITextInput>("Name?", ScriptedInput.HandheldPlatform);
            input.SetText("");
            input.selected = true;
            Assert.IsNotNull(input.keyboard, "the on-screen keyboard opens");
            ScriptedInput.Type("typed");
            Assert.AreEqual("", input.text, "typed messages are ignored");
            ScriptedInput.TypeOnKeyboard("hello", false);
            Assert.AreEqual("", input.text, "taken only when the keyboard is done");
            ScriptedInput.TypeOnKeyboard("", true);
            Assert.AreEqual("hello", input.text);
            Assert.AreEqual(1, Submits().Count, "submitted");
            Assert.IsFalse(input.selected);
            Assert.IsNull(input.keyboard);
            Assert.AreEqual("hello", label.GetText());
        }

        [Test]
        public void AnEmptyFieldShowsItsDefaultTextButNeverReportsIt()
        {
            UITextInput input = MakeField<UITextInput>("Name?", ScriptedInput.HandheldPlatform);
            Assert.AreEqual("Name?", input.defaultText);
            input.SetText("");
            input.selected = true;
            input.selected = false;
            Assert.AreEqual("Name?", label.GetText(), "the default text shows");
            Assert.AreEqual(Resting, label.GetColor(), "in the resting colour");
            Assert.AreEqual("", input.text, "but the field is empty");
            ScriptedInput.Frames(2);
            Assert.AreEqual("Name?", label.GetText(), "the closed keyboard finishes with nothing typed");
            Assert.AreEqual("", input.text);

            input.selected = true;
            Assert.AreEqual("", input.text, "selected again, the default text is not taken as typed");
            ScriptedInput.TypeOnKeyboard("Ann", true);
            Assert.AreEqual("Ann", input.text);

            // A desktop field left empty rests empty.
            ScriptedInput.SetPlatform(ScriptedInput.DesktopPlatform);
            input.SetText("");
            input.selected = true;
            input.selected = false;
            Assert.AreEqual("", label.GetText());
            Assert.AreEqual("", input.text);
        }

        [Test]
        public void ASavedFieldKeepsItsTextButNeverAPassword()
        {
            PlayerPrefs.StoreString(SavedKey, "kept");
            UISavedTextInput field = MakeSavedField("", false);
            Assert.AreEqual("kept", field.text, "restored at start");
            field.selected = true;
            ScriptedInput.Type("!\r");
            Assert.AreEqual("kept!", PlayerPrefs.GetString(SavedKey), "stored on submit");

            UISavedTextInput password = MakeSavedField("", true);
            Assert.AreEqual("", password.text, "a stored password is not restored");
            Assert.IsFalse(PlayerPrefs.HasKey(SavedKey), "and its key is deleted");
            password.selected = true;
            ScriptedInput.Type("secret\r");
            Assert.AreEqual("secret", password.text);
            Assert.IsFalse(PlayerPrefs.HasKey(SavedKey), "a password is never stored");
        }

        UISavedTextInput MakeSavedField(string authored, bool isPassword)
        {
            ScriptedInput.SetPlatform(ScriptedInput.DesktopPlatform);
            GameObject field = stage.scene.Make("saved field", panel.TransformGetter());
            field.layer = InterfaceStage.HighLayer;
            label = field.AddComponentOfType<UITextWidget>();
            label.SetFont(font);
            label.SetText(authored);
            label.Password = isPassword;
            MessageRecorder.On(field);
            var input = field.AddComponentOfType<UISavedTextInput>();
            input.prefsKey = SavedKey;
            ScriptedInput.Frame();
            return input;
        }
    }
}
