// Asks whether to send a friend request to the named player: confirming sends 11006 with the name;
// either answer clears the popup flag and closes the popup.
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Friends
{
    public class FriendAddConfirm : MonoBehaviour
    {
        public GameObject sceneRefA;
        public GameObject sceneRefB;
        public string playerName = "";

        public void OnConfirm()
        {
            MsgSender.Send11006(playerName);
            Close();
        }

        public void OnCancel() { Close(); }

        void Close()
        {
            Singleton<GameEventHub>.instance.friendPopupFlag.popupShowing = false;
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
