// Text fields, text areas and password fields. A press on a field opens the on-screen keyboard
// with the field's text; each later repaint copies the keyboard's text back into the field until
// the keyboard is done. Key events are not handled here. Each field keeps a TextEditor in the
// control state store under its id; password fields keep neither their text nor an undo copy
// there, since that store is never cleared.
using System;

namespace TarnuEngine
{
    public partial class GUI
    {
        /// <summary>Draws a one-line text field and returns its text as edited (GUI.TextField).</summary>
        public static string TextFieldControl(Rect position, string text)
        {
            return TextFieldFor(position, text, false, -1, SkinGetter().TextFieldStyleGetter());
        }

        /// <summary>Draws a one-line text field and returns its text as edited (GUI.TextField).</summary>
        public static string TextFieldControl(Rect position, string text, int maxLength)
        {
            return TextFieldFor(position, text, false, maxLength, SkinGetter().TextFieldStyleGetter());
        }

        /// <summary>Draws a one-line text field and returns its text as edited (GUI.TextField).</summary>
        public static string TextFieldControl(Rect position, string text, GUIStyle style)
        {
            return TextFieldFor(position, text, false, -1, style);
        }

        // A field is single-line in every form, this one included.
        /// <summary>Draws a one-line text field and returns its text as edited (GUI.TextField).</summary>
        public static string TextFieldControl(Rect position, string text, int maxLength, GUIStyle style)
        {
            return TextFieldFor(position, text, false, maxLength, style);
        }

        /// <summary>Draws a text area of several lines and returns its text as edited.</summary>
        public static string TextAreaControl(Rect position, string text)
        {
            return TextFieldFor(position, text, true, -1, SkinGetter().TextAreaStyleGetter());
        }

        /// <summary>Draws a text area of several lines and returns its text as edited.</summary>
        public static string TextAreaControl(Rect position, string text, int maxLength)
        {
            return TextFieldFor(position, text, true, maxLength, SkinGetter().TextAreaStyleGetter());
        }

        /// <summary>Draws a text area of several lines and returns its text as edited.</summary>
        public static string TextAreaControl(Rect position, string text, GUIStyle style)
        {
            return TextFieldFor(position, text, true, -1, style);
        }

        // An area is multi-line in every form, this one included.
        /// <summary>Draws a text area of several lines and returns its text as edited.</summary>
        public static string TextAreaControl(Rect position, string text, int maxLength, GUIStyle style)
        {
            return TextFieldFor(position, text, true, maxLength, style);
        }

        /// <summary>Draws a one-line text field of the content's text and image, cut to maxLength; returns the text as edited.</summary>
        public static string ContentTextField(Rect position, GUIContent content, int maxLength, GUIStyle style)
        {
            GUIContent shown = GUIContent.TempTextImage(content.TextGetter(), content.ImageGetter());
            int id = GUIUtility.ControlIdForRect(ControlFocusKind.Keyboard, position);
            TextFieldCore(position, id, shown, false, maxLength, style, null);
            return shown.TextGetter();
        }

        static string TextFieldFor(Rect position, string text, bool multiline, int maxLength, GUIStyle style)
        {
            GUIContent content = GUIContent.TempText(text);
            int id = GUIUtility.ControlIdForRect(ControlFocusKind.Keyboard, position);
            TextFieldCore(position, id, content, multiline, maxLength, style, null);
            return content.TextGetter();
        }

        /// <summary>Draws a text field that shows the mask character for each character, and returns the password as edited.</summary>
        public static string PasswordFieldControl(Rect position, string password, char maskChar)
        {
            return PasswordFieldControl(position, password, maskChar, -1, SkinGetter().TextFieldStyleGetter());
        }

        /// <summary>Draws a text field that shows the mask character for each character, and returns the password as edited.</summary>
        public static string PasswordFieldControl(Rect position, string password, char maskChar, int maxLength)
        {
            return PasswordFieldControl(position, password, maskChar, maxLength, SkinGetter().TextFieldStyleGetter());
        }

        /// <summary>Draws a text field that shows the mask character for each character, and returns the password as edited.</summary>
        public static string PasswordFieldControl(Rect position, string password, char maskChar, GUIStyle style)
        {
            return PasswordFieldControl(position, password, maskChar, -1, style);
        }

        // Draws the mask, opens the keyboard with the real password in secure mode and returns the
        // keyboard's text once the user is done, the password before that.
        /// <summary>Draws a text field that shows the mask character for each character, and returns the password as edited.</summary>
        public static string PasswordFieldControl(Rect position, string password, char maskChar, int maxLength, GUIStyle style)
        {
            GUIContent content = GUIContent.TempText(MaskedText(password, maskChar));
            bool wasChanged = changed;
            changed = false;
            int id = GUIUtility.ControlIdForFocus(ControlFocusKind.Keyboard);
            TextFieldCore(position, id, content, false, maxLength, style, password);
            string result = changed ? content.TextGetter() : password;
            changed = changed || wasChanged;
            return result;
        }

        /// <summary>The password as mask characters in the passes that draw or hit-test the field.</summary>
        public static string MaskedText(string password, char maskChar)
        {
            EventType type = Event.CurrentGetter().type;
            if (type == EventType.Repaint || type == EventType.MouseDown)
                return string.Empty.PadRight(password.Length, maskChar);
            return password;
        }

        /// <summary>Draws and handles the text field with the id: editing, selection, focus and cursor; secureText, when not null, is drawn masked instead of the text.</summary>
        public static void TextFieldCore(Rect position, int id, GUIContent content, bool multiline, int maxLength, GUIStyle style, string secureText)
        {
            CutToLength(content, maxLength);
            GUIUtility.RequireGUIPass();
            TextEditor editor = (TextEditor)GUIUtility.StateObjectFor(typeof(TextEditor), id);
            bool secure = secureText != null;
            editor.isPasswordField = secure;
            if (secure)
            {
                editor.content.TextSetter(string.Empty);
                editor.undoText = null;
            }
            else
            {
                editor.content.TextSetter(content.TextGetter());
                editor.SaveUndoState();
            }
            editor.position = position;
            editor.style = style;
            editor.multiline = multiline;
            editor.controlID = id;
            editor.SyncFocusAndClamp();

            Event current = Event.CurrentGetter();
            switch (current.type)
            {
            case EventType.MouseDown:
                if (!position.ContainsPoint(current.MousePositionGetter()))
                    break;
                GUIUtility.HotControlSetter(id);
                if (HotTextField != -1 && HotTextField != id)
                {
                    TextEditor previous = (TextEditor)GUIUtility.StateObjectFor(typeof(TextEditor), HotTextField);
                    previous.keyboardOnScreen = null;
                }
                HotTextField = id;
                if (GUIUtility.keyboardControl != id)
                    GUIUtility.keyboardControl = id;
                editor.keyboardOnScreen = TouchScreenKeyboard.OpenKeyboard(secure ? secureText : content.TextGetter(), 0, true, multiline, secure);
                current.Use();
                break;
            case EventType.Repaint:
                if (editor.keyboardOnScreen != null)
                {
                    content.TextSetter(editor.keyboardOnScreen.text);
                    CutToLength(content, maxLength);
                    if (editor.keyboardOnScreen.done)
                    {
                        editor.keyboardOnScreen = null;
                        changed = true;
                    }
                }
                style.DrawForControlOn(position, content, id, false);
                break;
            }
        }

        static void CutToLength(GUIContent content, int maxLength)
        {
            string text = content.TextGetter();
            if (maxLength >= 0 && text.Length > maxLength)
                content.TextSetter(text.Substring(0, maxLength));
        }
    }
}
