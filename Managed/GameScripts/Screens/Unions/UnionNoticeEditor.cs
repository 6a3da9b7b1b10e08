// The pop-up in which an officer edits the union notice: it shows the characters used against the
// maximum and hands a notice within the maximum to the union main panel it was opened over.
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionNoticeEditor : MonoBehaviour
    {
        public const int ConfirmText = 4;
        public const int CounterText = 3216;
        public const string CounterFormat = "{0}{1}/{2}";
        // Neither the line separator nor the carriage return counts as a character.
        public const string LineSeparator = "\n";
        public const string SecondUncounted = "\r";

        public static int maxLength;

        public UITextWidget noticeLabel;
        public UITextWidget counterLabel;
        public UITextSetter confirmCaption;

        static UnionNoticeEditor() { maxLength = 128; }

        void Start() { SetCaptions(); }

        public void SetCaptions()
        {
            UnionScreens.Show(confirmCaption, ExlTableSet.GetText(ConfirmText));
            ShowCount(0);
        }

        public void RefreshCounter() { ShowCount(Count(Notice)); }

        public void SetNotice(string text)
        {
            if (!string.IsNullOrEmpty(text) && noticeLabel != null)
                noticeLabel.SetText(text);
        }

        // An empty notice sends nothing; one over the maximum is refused and the editor stays open
        // with the count shown; otherwise the panel sends it and the editor closes.
        public void Submit()
        {
            string text = Notice;
            if (!string.IsNullOrEmpty(text))
            {
                int count = Count(text);
                if (count > maxLength)
                {
                    ShowCount(count);
                    Debug.LogWarningMessage("union notice of " + count + " characters refused (at most " + maxLength + ")");
                    return;
                }
                UnionMainPanel panel = TransformGetter().parent != null ? TransformGetter().parent.GetComponent<UnionMainPanel>() : null;
                if (panel != null)
                    panel.SubmitNotice(text);
            }
            UIKitTools.Destroy(GameObjectGetter());
        }

        string Notice { get { return noticeLabel != null ? noticeLabel.GetText() ?? "" : ""; } }

        public static int Count(string text)
        {
            return (text ?? "").Replace(LineSeparator, "").Replace(SecondUncounted, "").Length;
        }

        void ShowCount(int count)
        {
            UnionScreens.Show(counterLabel, string.Format(System.Globalization.CultureInfo.InvariantCulture, CounterFormat,
                ExlTableSet.GetText(CounterText) ?? "", count, maxLength));
        }
    }
}
