// The text of a chat field: what was typed into the label's text input (never the caret the label
// shows while the field is selected), or the label's own text when it takes no typing; setting it
// sets both, so that the next typing starts from it.
using UIKit;

namespace GameScripts.Screens.Chat
{
    public static class TypedText
    {
        public static string Get(UITextWidget label)
        {
            if (label == null)
                return "";
            UITextInput input = label.GetComponent<UITextInput>();
            return input != null ? input.text : label.GetText() ?? "";
        }

        public static void Set(UITextWidget label, string text)
        {
            if (label == null)
                return;
            UITextInput input = label.GetComponent<UITextInput>();
            if (input != null)
                input.SetText(text);
            else
                label.SetText(text);
        }
    }
}
