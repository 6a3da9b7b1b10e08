// The popup of a request from another player: accepting needs counter 2 at 1 or more and sends
// 11203 (the requester's id, answer mode 2), the popup staying open for the server's answer; without
// the counter it shows text 4042 and closes. Refusing sends 11207, clears the pending request and
// closes.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class PlayerRequestPopup : MonoBehaviour
    {
        public const int MessageTextId = 3700;
        public const int NoCounterTextId = 4042;
        public const int CounterKey = 2;
        public const int AnswerMode = 2;

        public UITextWidget messageLabel;
        public string requesterName = "";
        public long requesterId;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Setup(string name, long id)
        {
            requesterName = name ?? "";
            requesterId = id;
            if (messageLabel != null)
                messageLabel.SetText(GameEventHub.FormatOrRaw(ExlTableSet.GetText(MessageTextId), new object[] { TextMarkup.Escape(requesterName) }));
        }

        public void Accept()
        {
            if (Hub.GetPlayerCount(CounterKey) < 1)
            {
                GameEventHub.RaiseTextMessage(NoCounterTextId, null);
                Destroy(GameObjectGetter(), 0f);
                return;
            }
            MsgSender.Send11203(requesterId, AnswerMode);
        }

        public void Refuse()
        {
            MsgSender.Send11207();
            Hub.pendingPlayerRequest.Clear();
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
