// The server's timed event: its two values (22002, the later field first) and its end (22005),
// which closes both of its windows.
using GameScripts.GameData;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(22002)]
        void On22002(Message_kx message)
        {
            var values = message.GetBody<StructItemCount>();
            ServerTimedRecord record = Hub.serverTimedRecord;
            record.valueA = values.Field3;
            record.valueB = values.Field1;
            GameEventHub.RaiseSignal013();
        }

        [MsgIds(22005)]
        void On22005(Message_kx message) { Hub.serverTimedRecord.ResetFlags(); }
    }
}
