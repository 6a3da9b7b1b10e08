// One option of the channel drop-down: it names its channel on the selector and switches the window's
// send channel, showing the private bar for private chat and the message input otherwise; neither
// input is cleared.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChannelOption : MonoBehaviour
    {
        public ChannelSelector selector;
        public UITextWidget label;
        public ChatWindow window;
        public int channel;

        void Awake() { label = SearchComponentInChildren<UITextWidget>(); }

        public void OnClick()
        {
            if (selector != null)
            {
                selector.SetLabel(label != null ? label.GetText() : "");
                selector.Collapse();
            }
            if (window == null)
                return;
            window.sendChannel = channel;
            if (window.privateBar != null)
                window.privateBar.GameObjectGetter().SetActive(channel == ChatWindow.PrivateChannel);
            if (window.inputText != null)
                window.inputText.GameObjectGetter().SetActive(channel != ChatWindow.PrivateChannel);
        }

        public void ShowOnSelector()
        {
            if (selector != null && label != null)
                selector.SetLabel(label.GetText());
        }
    }
}
