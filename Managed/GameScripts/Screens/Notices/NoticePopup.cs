// The popup that shows the hub's pending notice: its text line and the notice's two numbers. Closing
// it empties the pending notice and destroys the popup.
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class NoticePopup : MonoBehaviour
    {
        public UITextWidget label;
        public int firstValue;
        public int secondValue;

        public void Show(string text, int first, int second)
        {
            firstValue = first;
            secondValue = second;
            WidgetSetters.TextOrKeep(label, text);
        }

        public void Close()
        {
            Singleton<GameEventHub>.instance.pendingNotice.Clear();
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
