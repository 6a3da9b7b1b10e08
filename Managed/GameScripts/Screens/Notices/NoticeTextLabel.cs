// Writes the hub's notice text into a label when it starts and marks the notice as seen.
using GameScripts.GameData;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class NoticeTextLabel : MonoBehaviour
    {
        public UITextWidget label;

        void Start()
        {
            ServerNoticeText notice = Singleton<GameEventHub>.instance.serverNoticeText;
            SetNoticeText(notice.Text);
            notice.HasNew = false;
        }

        // The label is written only when its text differs.
        public void SetNoticeText(string text)
        {
            if (label.GetText() != text)
                label.SetText(text);
        }
    }
}
