// The group-room messages, handed to the hub's subscribers whole.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11301)]
        void On11301(Message_kx message) { GameEventHub.RaisePveRoomListReceived(message.GetBody<S2CStructPveRoomList>()); }

        [MsgIds(11302)]
        void On11302(Message_kx message) { GameEventHub.RaisePveRoomEnterReceived(message.GetBody<S2CStructPveRoomEnter>()); }

        [MsgIds(11303)]
        void On11303(Message_kx message) { GameEventHub.RaisePveEnterRoomPlaceReceived(message.GetBody<S2CStructPveEnterRoomPlace>()); }

        [MsgIds(11304)]
        void On11304(Message_kx message) { GameEventHub.RaisePveRoomStartReceived(message.GetBody<S2CStructPveRoomStart>()); }

        [MsgIds(11306)]
        void On11306(Message_kx message) { GameEventHub.RaisePveRoomCreateReceived(message.GetBody<S2CStructPveRoomCreate>()); }

        [MsgIds(11309)]
        void On11309(Message_kx message) { GameEventHub.RaisePveOperateRoomPlaceReceived(message.GetBody<S2CStructPveOperateRoomPlace>()); }
    }
}
