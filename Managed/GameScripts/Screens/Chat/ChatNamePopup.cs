// The popup over a chat line whose sender's name was touched: friend request, player details or
// private chat with that player; while it is open the sender's name in the touched label is shown in
// a highlight colour (only the sender's own span, never text inside markup or inside another word).
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChatNamePopup : MonoBehaviour
    {
        public const int HighlightChannelCode = 4;

        public Vector2 unusedA, unusedB, unusedC, unusedD;
        public string playerName;
        public GameObject window;
        public UITextWidget label;
        public string savedText = "";
        public long playerId;

        public void Setup(string name, int idLow, int idHigh)
        {
            playerName = name;
            playerId = ((long)idHigh << 32) | (uint)idLow;
            if (label == null)
                return;
            savedText = label.GetText() ?? "";
            label.SetText(Highlight(savedText, TextMarkup.Escape(name ?? "")));
        }

        // The first whole-word occurrence of the name outside markup, in the highlight colour.
        public static string Highlight(string text, string shownName)
        {
            int at = FindSenderSpan(text, shownName);
            if (at < 0)
                return text;
            string highlighted = ChatTextFormatter.OpenTag(ChatTextFormatter.channelCodesA[HighlightChannelCode]) + shownName + ChatTextFormatter.TagClose;
            return text.Substring(0, at) + highlighted + text.Substring(at + shownName.Length);
        }

        public static int FindSenderSpan(string text, string name)
        {
            if (string.IsNullOrEmpty(name) || string.IsNullOrEmpty(text))
                return -1;
            for (int at = text.IndexOf(name, System.StringComparison.Ordinal); at >= 0;
                 at = text.IndexOf(name, at + 1, System.StringComparison.Ordinal))
            {
                int end = at + name.Length;
                bool wordBefore = at > 0 && char.IsLetterOrDigit(text[at - 1]);
                bool wordAfter = end < text.Length && char.IsLetterOrDigit(text[end]);
                if (!wordBefore && !wordAfter && !InsideMarkup(text, at, end))
                    return at;
            }
            return -1;
        }

        static bool InsideMarkup(string text, int start, int end)
        {
            for (int i = 0; i < text.Length;)
            {
                int length = text[i] == '[' ? UIKitTools.ParseColorSymbol(text, i, null) : 0;
                if (length == 0)
                {
                    i++;
                    continue;
                }
                if (i < end && start < i + length)
                    return true;
                i += length;
            }
            return false;
        }

        public void OnFriendRequest()
        {
            GameObjectGetter().SetActive(false);
            MsgSender.Send11006(playerName);
        }

        public void OnPlayerDetails()
        {
            ChatWindow.RequestPlayerDetail((int)playerId, (int)(playerId >> 32));
            GameObjectGetter().SetActive(false);
        }

        public void OnPrivateChat()
        {
            if (window != null)
            {
                var chat = window.GetComponent<ChatWindow>();
                if (chat != null)
                    chat.StartPrivateChat(playerName, (int)playerId, (int)(playerId >> 32));
            }
            GameObjectGetter().SetActive(false);
        }

        public void SetWindow(GameObject value) { window = value; }

        void OnDisable()
        {
            WidgetSetters.TextOrKeep(label, savedText);
        }
    }
}
