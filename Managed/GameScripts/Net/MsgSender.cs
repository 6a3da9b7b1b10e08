// The client's request senders used by the global controller and the clock: each builds its body,
// takes its id and sends it through the hub's network client; what becomes of it is not reported.
using GameScripts.GameState;
using GameScripts.Messages;
using socket_struct;
using UIKit;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        // The settings key of the sign-in request's field 6.
        public const string SignInVersionKey = "signInVersion";
        public const int Msg239 = 239;

        static NetClient Client { get { return Singleton<GameEventHub>.instance.netClient; } }

        // The time-sync request with the device's UTC ticks.
        public static void SendClientTime(long ticks) { Client.Send(ClientMsgIds.Req10110, new SocketStruct083 { Field1 = ticks }); }

        // The sign-in request: fields 1, 2 <- a1, a2; 3 <- a4; 4 <- a5; 5 <- a6; 6 <- a setting; 7 <- a3.
        public static void Send10102(string a1, string a2, int a3, string a4, string a5, string a6)
        {
            var body = new SocketStruct011
            {
                Field1 = a1, Field2 = a2, Field3 = a4, Field4 = a5, Field5 = a6,
                Field6 = ClientConfig.GetInt(SignInVersionKey), Field7 = a3, Field8 = null
            };
            Client.Send(ClientMsgIds.Req10102, body);
        }

        // Signs the account out.
        public static void Send10107() { Client.Send(ClientMsgIds.Req10107, new SocketStruct083 { Field1 = 0 }); }

        // The heartbeat.
        public static void Send10118() { Client.SendEmpty(ClientMsgIds.Req10118); }

        // The answer to the countdown of message 239.
        public static void Send239() { Client.SendEmpty(Msg239); }
    }
}
