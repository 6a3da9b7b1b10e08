// The senders that assemble their body from lists, hub values and settings, send two messages, or
// wrap one serialised contract inside another.
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.Messages;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        // The settings key of the client version text that the game sign-in (10104 field 5) carries.
        public const string ClientVersionKey = "clientVersion";
        // The settings key of the channel number, which the login carries.
        public const string SignInChannelKey = "signInChannel";
        const string NoCommandWordsText = "Not sent: request 10000 without its list of words";

        public static void Send11705(int a1, int a2, int a3, int a4, int a5, int a6, List<StructMonsterCount> a7, int a8, int a9)
        {
            Client.Send(ClientMsgIds.Req11705, CopyResult(a1, a2, a3, a4, a5, a6, a7, a8, a9, 0));
        }

        public static bool Send10602(int a1, int a2, int a3, int a4, int a5, int a6, List<StructMonsterCount> a7, int a8, int a9, int a10)
        {
            return Client.Send(ClientMsgIds.Req10602, CopyResult(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10));
        }

        static SocketStruct009 CopyResult(int a1, int a2, int a3, int a4, int a5, int a6, List<StructMonsterCount> a7, int a8, int a9, int a10)
        {
            var body = new SocketStruct009
            {
                Field1 = a9, Field2 = a1, Field3 = a4, Field4 = a6, Field5 = a5, Field7 = a3, Field8 = a8, Field9 = a2, Field10 = a10
            };
            if (a7 != null)
                body.Field6.AddRange(a7);
            return body;
        }

        // A typed command: its first word and the words after it.
        public static void Send10000(string a1, string[] a2)
        {
            if (a2 == null)
            {
                Debug.LogWarningMessage(NoCommandWordsText);
                return;
            }
            var body = new SocketStruct006 { Field1 = a1 };
            body.Field2.AddRange(a2);
            Client.Send(ClientMsgIds.Req10000, body);
        }

        // The account sign-in: fields 1, 2 <- a1, a2; 3 <- a4; 4 <- a5; 5 <- a6; 6 <- a setting; 7 <- a3.
        public static void Send10102(string a1, string a2, int a3, string a4, string a5, string a6) { SendSignIn(a1, a2, a3, a4, a5, a6, null); }

        // The sign-in panel's login: account, password, the device value (field 8), values A, B and C
        // (fields 3 to 5), with the configured channel number (field 7).
        public static void SendLogin(string account, string password, string deviceValue, string valueA, string valueB, string valueC)
        {
            SendSignIn(account, password, ClientConfig.GetInt(SignInChannelKey), valueA, valueB, valueC, deviceValue);
        }

        static void SendSignIn(string account, string password, int channel, string valueA, string valueB, string valueC, string deviceValue)
        {
            var body = new SocketStruct011
            {
                Field1 = account, Field2 = password, Field3 = valueA, Field4 = valueB, Field5 = valueC,
                Field6 = ClientConfig.GetInt(SignInVersionKey), Field7 = channel, Field8 = deviceValue
            };
            Client.Send(ClientMsgIds.Req10102, body);
        }

        // The game sign-in, carrying back what the account reply gave, then the device model.
        public static void Send10104()
        {
            var hub = Hub;
            var body = new SocketStruct013
            {
                Field1 = hub.serverListId64, Field2 = hub.serverListTextB, Field3 = hub.selectedServerId, Field4 = hub.serverListTextA,
                Field5 = ClientConfig.GetString(ClientVersionKey, ""), Field6 = ClientConfig.GetInt(SignInVersionKey)
            };
            Client.Send(ClientMsgIds.Req10104, body);
            SendDeviceModel();
        }

        public static void SendDeviceModel()
        {
            Client.Send(ClientMsgIds.Req30000, new SocketStruct091 { Field1 = PluginMgr.Instance.GetDeviceModel() });
        }

        public static void Send10105(int a1, string a2)
        {
            Client.Send(ClientMsgIds.Req10105, new SocketStruct021 { Field1 = a2, Field2 = a1, Field3 = Hub.serverListId64 });
        }

        public static void Send10114(string a1)
        {
            Client.Send(ClientMsgIds.Req10114, new SocketStruct045 { Field1 = a1, Field2 = Hub.messageModelA.value });
        }

        // The relayed moves of the two rosters: only the actor id and the target travel.
        public static void Send10116Kind166(long a1, Vector3 a2, Vector3 a3, float a4, Vector3 a5) { SendRelayedMove(5, ServerMsgIds.Msg10406, a1, a5); }
        public static void Send10116Kind170(long a1, Vector3 a2, Vector3 a3, float a4, Vector3 a5) { SendRelayedMove(6, ServerMsgIds.Msg10410, a1, a5); }

        static void SendRelayedMove(int kind, int carriedId, long actorId, Vector3 target)
        {
            var carried = new SocketStruct245
            {
                Field1 = actorId, Field2 = new SocketStruct087 { Field1 = target.z, Field2 = target.y, Field3 = target.x }
            };
            Client.Send(ClientMsgIds.Req10116, new SocketStruct010 { Field1 = kind, Field2 = carriedId, Field3 = Serialize(carried) });
        }

        // Request 213 travels as 12501, the client id of its contract (see the sender table).
        public static void Send213(List<long> a1)
        {
            var body = new SocketStruct074 { Field1 = Hub.keyedListModel.currentKey };
            if (a1 != null)
                body.Field2.AddRange(a1);
            Client.Send(ClientMsgIds.Req12501, body);
        }
    }
}
