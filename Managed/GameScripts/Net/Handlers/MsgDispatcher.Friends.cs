// The friend list (11003) replaces the hub's list and marks it held; the server's answer to a
// removal (11002, the removed friend's id) takes the friend off the list. 11011 shares the handler
// and its value is read and not used here.
using GameScripts.GameState;
using GameScripts.Messages;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11003)]
        void On11003(Message_kx message)
        {
            GameEventHub.FriendListHeld = true;
            GameEventHub hub = UIKit.Singleton<GameEventHub>.instance;
            hub.contactRoster.SetRosterHolder(message.GetBody<SocketStruct261>());
        }

        [MsgIds(11002, 11011)]
        void On11002(Message_kx message)
        {
            long value = message.GetBody<SocketStruct084>().Field1;
            if (message.GetMessageId() == ServerMsgIds.Msg11002)
                UIKit.Singleton<GameEventHub>.instance.contactRoster.RemoveContact(value);
        }
    }
}
