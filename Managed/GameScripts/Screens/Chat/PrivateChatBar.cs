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

        public string GetMessage() { return TypedText.Get(messageInput); }

        public string GetTarget() { return TypedText.Get(targetInput); }

        public void ClearMessage() { SetText(messageInput, ""); }

        public void AppendToMessage(string text) { SetText(messageInput, GetMessage() + text); }

        public void SetTarget(string name) { SetText(targetInput, name); }

        public void Close()
        {
            SetText(targetInput, "");
            GameObjectGetter().SetActive(false);
        }

        static void SetText(UITextWidget widget, string text) { TypedText.Set(widget, text); }
    }
}
