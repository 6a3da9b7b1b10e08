// The item requests whose bodies differ from the generated senders of the same ids (MsgSender):
// each built as its contract and sent under its id through the hub's network client (no reply is
// awaited: the server answers with messages). The answer says whether the request went out.
using GameScripts.GameState;
using GameScripts.Messages;
using GameScripts.Net;
using socket_struct;

namespace GameScripts.GameData.Items
{
    public static class ItemRequestSenders
    {
        static NetClient Client { get { return Singleton<GameEventHub>.instance.netClient; } }

        public static bool Send10306(int value) { return Client.Send(ClientMsgIds.Req10306, new SocketStruct024 { Field1 = value }); }

        public static bool Send10307(int value) { return Client.Send(ClientMsgIds.Req10307, new SocketStruct026 { Field1 = value }); }

        // Fields in declaration order: a1, a3, a2.
        public static bool Send10901(long uid, long value, int option)
        {
            return Client.Send(ClientMsgIds.Req10901, new SocketStruct049 { Field1 = uid, Field2 = option, Field3 = value });
        }
    }
}
