// The union messages that carry lists or records: the union created, the union list, an
// application's state, the applicants, and the union draw's rewards, history and the exchange list.
// Each hands its part to one update of the hub's union model.
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11401)]
        void On11401(Message_kx message) { Union.Apply11401(message.GetBody<S2CStructUnionCreated>().Field1 ?? new SocketStruct120()); }

        [MsgIds(11402)]
        void On11402(Message_kx message) { Union.Apply11402(message.GetBody<S2CStructUnionList>().Field1); }

        [MsgIds(11405)]
        void On11405(Message_kx message)
        {
            var state = message.GetBody<SocketStruct058>();
            Union.Apply11405(state.Field1, state.Field2);
        }

        [MsgIds(11412)]
        void On11412(Message_kx message) { Union.Apply11412(message.GetBody<SocketStruct273>().Field1); }

        [MsgIds(10421)]
        void On10421(Message_kx message) { Union.Apply10421(message.GetBody<StructRewardList>().Field1); }

        [MsgIds(10423)]
        void On10423(Message_kx message) { Union.Apply10423(message.GetBody<S2CStructUnionDrawHistory>().Field1); }

        [MsgIds(10425)]
        void On10425(Message_kx message) { Union.Apply10425(message.GetBody<SocketStruct255>().Field1); }
    }
}
