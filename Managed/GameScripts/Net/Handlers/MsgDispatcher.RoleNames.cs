// The suggested role name (10123, the answer to 10117): raised to the role creation screen.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10123)]
        void On10123(Message_kx message) { GameEventHub.RaiseSignal020(message.GetBody<SocketStruct263>().Field1 ?? ""); }
    }
}
