// The dialog in which the player edits the one-line signature: a counter of the typed characters
// against 9 (the caret and the blank marker the input shows are not counted; nothing cuts the text),
// and the confirmation sends the full text as 11009 and closes.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class SignatureDialog : MonoBehaviour
    {
        public const int TitleTextId = 4;
        public const int CounterTextId = 3216;
        public const string CounterFormat = "{0}{1}/{2}";
        public const string CaretMarker = "|";
        public const string BlankMarker = "_";

        public static int MaxLength;

        public UITextWidget textWidget;
        public UITextWidget counterText;
        public UITextSetter title;

        static SignatureDialog() { MaxLength = 9; }

        public void Start()
        {
            if (title != null)
                title.SetText(GameEventHub.GetTextOrEmpty(TitleTextId));
            ShowCount(0);
        }

        public void UpdateCounter()
        {
            string shown = textWidget != null ? textWidget.GetText() ?? "" : "";
            ShowCount(shown.Replace(CaretMarker, "").Replace(BlankMarker, "").Length);
        }

        void Update() { UpdateCounter(); }

        void ShowCount(int length)
        {
            if (counterText != null)
                counterText.SetText(string.Format(CultureInfo.InvariantCulture, CounterFormat, GameEventHub.GetTextOrEmpty(CounterTextId), length, MaxLength));
        }

        public void SetText(string text)
        {
            if (!string.IsNullOrEmpty(text) && textWidget != null)
                textWidget.SetText(text);
        }

        public void OnConfirm()
        {
            MsgSender.Send11009(textWidget != null ? textWidget.GetText() ?? "" : "");
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
