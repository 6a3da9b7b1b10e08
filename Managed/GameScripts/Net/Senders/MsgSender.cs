// The client's request senders: each builds its request's body, takes the request's id and hands
// both to the hub's network client and answers whether the client took the request. The senders of
// one contract or an empty body are generated from MsgSenderTable.txt (MsgSender.Generated.cs);
// the partial files beside this one hold those that copy lists, read several game values, send
// two messages or check before sending.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        // The settings key of the sign-in requests' version integer (10102 field 6, 10104 field 6, 10119 field 1).
        public const string SignInVersionKey = "signInVersion";

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        // The hub drops its client on quitting, before the screens' last requests.
        static NetClient Client { get { return Hub.netClient ?? NetClient.Dropped; } }

        // The contract's protocol-buffer bytes.
        public static byte[] Serialize<T>(T contract) { return ProtoStreamHelper.SerializeToBytes(contract); }

        // The value of modelA's first record; 0 while it holds none.
        static int FirstCopyRecordValue()
        {
            ModelA model = Hub.modelA;
            return model != null && model.records.Count > 0 ? model.records[0].value : 0;
        }

        // The land number of the last message 20100, which the hub keeps; 0 before one arrived.
        static int NewLandNumber()
        {
            var land = Hub.refA as StructNewLand;
            return land != null ? land.Field1 : 0;
        }
    }
}
