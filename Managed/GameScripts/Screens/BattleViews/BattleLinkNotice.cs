// The battle's notices of a lost link, on its interface root: the reconnection starts as in the
// town and its progress shows on the battle's message line, over a fight that goes on; while it is
// at work, the hub's texts (a refused request's notice) show there too. Other texts of the hub are
// not the battle's to show. The server's signing out (another device entered the game) is told
// there too.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Host;
using TarnuEngine;

namespace GameScripts.Screens.BattleViews
{
    public class BattleLinkNotice : MonoBehaviour, ILinkNoticeHost
    {
        public GameObject messageParent;
        public TextMessagePopup messagePopup;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.ConnectionLost += OnConnectionLost;
            Hub.TextMessage += OnTextMessage;
            Hub.Signal023 += OnForcedLeaveNotice;
            // A battle entered while the link is being brought back tells so from the start.
            ReconnectNotice.OnHostEnabled(this, this);
        }

        void OnDisable()
        {
            Hub.ConnectionLost -= OnConnectionLost;
            Hub.TextMessage -= OnTextMessage;
            Hub.Signal023 -= OnForcedLeaveNotice;
        }

        public void OnConnectionLost()
        {
            ReconnectController.BeginAfterLoss();
            ReconnectNotice.Attach(this, this);
        }

        // Signed out by the server (another device entered the game): the fight cannot go on with the
        // server, and the notice leads back to the start.
        public void OnForcedLeaveNotice(int code) { ForcedLeaveNotice.ShowOnLine(code, messageParent); }

        public void OnTextMessage(int textId, string text, int style)
        {
            if (ReconnectController.Active != null)
                MainScreenPopupHost.ShowOnLine(ref messagePopup, messageParent, textId, text, style);
        }

        public void ShowLinkNotice(string text) { MainScreenPopupHost.ShowOnLine(ref messagePopup, messageParent, 0, text, 2); }

        public bool LinkNoticeShown { get { return MainScreenPopupHost.IsUp(messagePopup); } }
    }
}
