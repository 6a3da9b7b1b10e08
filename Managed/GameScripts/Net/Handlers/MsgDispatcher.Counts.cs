// The row key of the remaining counts (10228): announced through the hub's row-key event, then the
// message's second value is kept beside the counts.
using socket_struct;
using GameScripts.GameState;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10228)]
        void On10228(Message_kx message)
        {
            var values = message.GetBody<SocketStruct112>();
            GameEventHub.Raise10228(values.Field1);
            Hub.remainingCounts.value10228 = values.Field2;
        }
    }
}
