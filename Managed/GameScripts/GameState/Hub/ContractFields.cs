// The hub's names for the contract fields it reads and writes (the contracts are generated with
// numbered fields): the player record's counter and stat value, the server entry's number and mark,
// and the chat line's fields.
using socket_struct;

namespace GameScripts.GameState
{
    public static class ContractFields
    {
        public static long SelfCounter(SocketStruct102 self) { return self.Field12; }
        public static void SetSelfStatValue(SocketStruct102 self, int value) { self.Field6 = value; }
        public static int SelfStatValue(SocketStruct102 self) { return self.Field6; }

        public static int ServerNumber(StructServerInfo server) { return server.Field1; }
        public static int ServerMark(StructServerInfo server) { return server.Field7; }

        // A chat line made on the device: its text and channel (the display kind), the names empty,
        // every number 0.
        public static SocketStruct213 LocalChatLine(string text, int kind)
        {
            return new SocketStruct213 { Field1 = 0, Field2 = text, Field3 = "", Field4 = 0, Field5 = 0, Field6 = "", Field7 = kind };
        }

        public static string ChatText(SocketStruct213 line) { return line.Field2; }
        public static int ChatChannel(SocketStruct213 line) { return line.Field7; }
    }
}
