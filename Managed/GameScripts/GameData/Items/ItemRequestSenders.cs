// The item requests, each built as its contract and sent under its id through the hub's network
// client (no reply is awaited: the server answers with messages). They stand for the generated
// request senders of the network layer (MsgSender.Send<id>) until those exist.
using GameScripts.GameState;
using GameScripts.Messages;
using GameScripts.Net;
using socket_struct;
using UIKit;

namespace GameScripts.GameData.Items
{
    public static class ItemRequestSenders
    {
        static NetClient Client { get { return Singleton<GameEventHub>.instance.netClient; } }

        // The use request: unique id, a 64-bit value (the use requests send -1) and the option.
        public static bool Send10208(long uid, long value, int option)
        {
            return Client.Send(ClientMsgIds.Req10208, new SocketStruct014 { Field1 = uid, Field2 = value, Field3 = option });
        }

        public static bool Send10209(long uid, int value) { return Client.Send(ClientMsgIds.Req10209, new SocketStruct015 { Field1 = uid, Field2 = value }); }

        public static bool Send10210(int bag) { return Client.Send(ClientMsgIds.Req10210, new SocketStruct091 { Field1 = bag }); }

        public static bool Send10211(long uid) { return Client.Send(ClientMsgIds.Req10211, new SocketStruct083 { Field1 = uid }); }

        public static bool Send10306(int value) { return Client.Send(ClientMsgIds.Req10306, new SocketStruct024 { Field1 = value }); }

        public static bool Send10307(int value) { return Client.Send(ClientMsgIds.Req10307, new SocketStruct026 { Field1 = value }); }

        public static bool Send10804(long uid, int value) { return Client.Send(ClientMsgIds.Req10804, new SocketStruct048 { Field1 = uid, Field2 = value }); }

        // Fields in declaration order: a1, a3, a2.
        public static bool Send10901(long uid, long value, int option)
        {
            return Client.Send(ClientMsgIds.Req10901, new SocketStruct049 { Field1 = uid, Field2 = option, Field3 = value });
        }

        public static bool Send10902(long uid, int a2, int a3) { return Client.Send(ClientMsgIds.Req10902, new SocketStruct050 { Field1 = uid, Field2 = a2, Field3 = a3 }); }
    }
}
