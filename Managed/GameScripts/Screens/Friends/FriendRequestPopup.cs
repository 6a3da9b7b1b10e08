// One incoming friend request: accepting or refusing answers 11008 with the requester's name and 1
// or 0, then closes. Closing dismisses the request from the pending list (the next one is announced),
// clears the popup flag and destroys the popup.
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Friends
{
    public class FriendRequestPopup : MonoBehaviour
    {
        // The name of the popup object, by which a request card finds it.
        public const string PopupName = "friend request popup";
        public const int Accepted = 1;
        public const int Refused = 0;

        public StructFriend request;
        public GameObject sceneRefA;
        public GameObject sceneRefB;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void SetRequest(StructFriend value) { request = value; }

        public string RequesterName { get { return request != null ? new FriendEntry(request).Name : ""; } }

        public void OnAccept() { Answer(Accepted); }

        public void OnRefuse() { Answer(Refused); }

        void Answer(int reply)
        {
            MsgSender.Send11008(RequesterName, reply);
            Close();
        }

        public void Close()
        {
            Hub.playerBook.DismissPending(request);
            Hub.friendPopupFlag.popupShowing = false;
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
