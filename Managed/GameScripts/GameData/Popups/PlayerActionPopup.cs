// The pop-up opened on another player: it keeps the player's name and id and offers three
// requests; each action hides the pop-up before its request is sent.
using System;
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;

namespace GameScripts.GameData
{
    public class PlayerActionPopup : MonoBehaviour
    {
        public string targetName = string.Empty;
        public int extraValue;
        public long targetId;
        public int valueA;
        public int valueB;

        // The name request, and the first and second id requests.
        public static Action<string> sendByName = value => MsgSender.Send11002Text(value);
        public static Action<long> sendById = value => MsgSender.Send11001(value);
        public static Action<long> sendIfOther = value => MsgSender.Send11002(value);

        public void Init(string name, long id)
        {
            targetName = name;
            targetId = id;
        }

        public void SetExtraValue(int value) { extraValue = value; }

        public void SendByName()
        {
            Hide();
            sendByName(targetName);
        }

        public void SendById()
        {
            Hide();
            sendById(targetId);
        }

        // Nothing is sent for the signed-in player's own id; the pop-up hides either way.
        public void SendIfOther()
        {
            var player = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            if (player == null || player.Field1 != targetId)
                sendIfOther(targetId);
            Hide();
        }

        void Hide() { GameObjectGetter().SetActive(false); }
    }
}
