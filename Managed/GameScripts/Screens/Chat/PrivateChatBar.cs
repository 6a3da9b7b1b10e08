// The input bar of private chat: the target's name and the message.
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class PrivateChatBar : MonoBehaviour
    {
        public UITextWidget messageInput;
        public UITextWidget targetInput;

        public void OnAddFriend()
        {
            MsgSender.Send11006(GetTarget());
            GameObjectGetter().SetActive(false);
        }

        public string GetMessage() { return messageInput != null ? messageInput.GetText() ?? "" : ""; }

        public string GetTarget() { return targetInput != null ? targetInput.GetText() ?? "" : ""; }

        public void ClearMessage() { SetText(messageInput, ""); }

        public void AppendToMessage(string text) { SetText(messageInput, GetMessage() + text); }

        public void SetTarget(string name) { SetText(targetInput, name); }

        public void Close()
        {
            SetText(targetInput, "");
            GameObjectGetter().SetActive(false);
        }

        static void SetText(UITextWidget widget, string text)
        {
            if (widget != null)
                widget.SetText(text);
        }
    }
}
