// The reply to a level reward claim (11005): the claimed level joins the hub's claimed set and is
// announced to the level reward screens.
using socket_struct;
using GameScripts.GameState;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11005)]
        void On11005(Message_kx message) { GameEventHub.MarkLevelRewardClaimed(message.GetBody<SocketStruct091>().Field1); }
    }
}
