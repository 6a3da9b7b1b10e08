// A message dialog with a title, a text and a line of the whole seconds left. Reaching zero only
// stops the line; the two close buttons destroy the dialog.
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Dialogs
{
    public class CountdownDialog : MonoBehaviour
    {
        public const int CountdownText = 7003;

        public UITextWidget titleLabel;
        public UITextWidget bodyLabel;
        public UITextWidget countdownLabel;
        public float seconds;
        public bool running;

        public void Setup(string title, string body, float forSeconds)
        {
            titleLabel.SetText(title);
            bodyLabel.SetText(body);
            seconds = forSeconds;
            running = true;
        }

        void Start() { RefreshCountdown(); }

        public void RefreshCountdown()
        {
            string format = ExlTableSet.LookupText(CountdownText) ?? "";
            countdownLabel.SetText(string.Format(CultureInfo.InvariantCulture, format, (int)seconds));
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            if (!running)
                return;
            seconds -= frameTime;
            if (seconds > 0f)
                RefreshCountdown();
        }

        public void OnClose() { Object.DestroyNoDelay(GameObjectGetter()); }

        public void OnCloseButton() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
