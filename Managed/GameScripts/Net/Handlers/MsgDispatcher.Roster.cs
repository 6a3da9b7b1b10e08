// The server's assignments to the slot layout: a list of them (10203, announced with -1) or one
// (10204, announced with its configuration id).
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int AllEntries = -1;

        [MsgIds(10203)]
        void On10203(Message_kx message)
        {
            var entries = message.GetBody<SocketStruct255>();
            GameEventHub hub = Hub;
            foreach (StructItemCount entry in entries.Field1)
                if (entry != null)
                    hub.slotLayout.AssignFromServer(entry.Field1, entry.Field2, entry.Field3);
            GameEventHub.RaiseSignal130(AllEntries);
        }

        [MsgIds(10204)]
        void On10204(Message_kx message)
        {
            var entry = message.GetBody<StructItemCount>();
            Hub.slotLayout.AssignFromServer(entry.Field1, entry.Field2, entry.Field3);
            GameEventHub.RaiseSignal130(entry.Field1);
        }
    }
}
