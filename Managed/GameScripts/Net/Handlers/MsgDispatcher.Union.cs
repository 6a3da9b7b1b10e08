// The union messages: each hands its values to one update of the hub's union model, which stores
// them and raises its own event.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        static UnionModel Union { get { return Hub.unionModel; } }

        static long LongValue(Message_kx message) { return message.GetBody<SocketStruct084>().Field1; }

        [MsgIds(10416)]
        void On10416(Message_kx message) { Union.Apply10416(LongValue(message)); }

        [MsgIds(10417)]
        void On10417(Message_kx message) { Union.Apply10417((int)LongValue(message)); }

        [MsgIds(10418)]
        void On10418(Message_kx message) { Union.Apply10418(LongValue(message)); }

        [MsgIds(10419)]
        void On10419(Message_kx message) { Union.Apply10419(LongValue(message)); }

        [MsgIds(10420)]
        void On10420(Message_kx message) { Union.Apply10420(LongValue(message)); }

        [MsgIds(10422)]
        void On10422(Message_kx message) { Union.Apply10422(message.GetBody<SocketStruct082>().Field1); }

        [MsgIds(10424)]
        void On10424(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct054>();
            Union.Apply10424(pair.Field1, (int)pair.Field2);
        }

        // The model keeps its own copy of the numbers.
        [MsgIds(10427)]
        void On10427(Message_kx message) { Union.Apply10427(new List<int>(message.GetBody<SocketStruct082>().Field1)); }

        [MsgIds(10428)]
        void On10428(Message_kx message) { Union.Apply10428(message.GetBody<StructItemCount>()); }

        [MsgIds(11403)]
        void On11403(Message_kx message) { Union.Apply11403(message.GetBody<SocketStruct120>()); }

        // The player left: the own id.
        [MsgIds(11404)]
        void On11404(Message_kx message)
        {
            SocketStruct102 player = Hub.Player;
            Union.Apply11404(player != null ? player.Field1 : 0);
        }

        [MsgIds(11406)]
        void On11406(Message_kx message) { Union.Apply11404(LongValue(message)); }

        [MsgIds(11407)]
        void On11407(Message_kx message)
        {
            var invitation = message.GetBody<SocketStruct270>();
            Union.Apply11407(invitation.Field1, invitation.Field2, invitation.Field3);
        }

        [MsgIds(11408)]
        void On11408(Message_kx message) { Union.Apply11408(message.GetBody<SocketStruct273>().Field1); }

        [MsgIds(11409)]
        void On11409(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct054>();
            Union.Apply11409(pair.Field1, pair.Field2);
        }

        [MsgIds(11410)]
        void On11410(Message_kx message) { Union.Apply11410(message.GetBody<SocketStruct271>().Field1); }

        [MsgIds(11411)]
        void On11411(Message_kx message) { Union.Apply11411(message.GetBody<SocketStruct273>().Field1); }

        [MsgIds(11414)]
        void On11414(Message_kx message) { Union.Apply11414(LongValue(message)); }

        // Decoded and otherwise without effect.
        [MsgIds(11413)]
        void On11413(Message_kx message) { message.GetBody<SocketStruct085>(); }

        [MsgIds(11415)]
        void On11415(Message_kx message) { Union.Apply11415(message.GetBody<SocketStruct092>().Field1); }
    }
}
