// The hub's names for the player record's fields that the character screens show (the record is a
// contract with numbered fields): each field is the one its server message stores (experience by
// 10207, the primary currency by 10206, amounts A and B by 10209 and 10210, the energy by the
// hub's SetSelfStat); an absent record reads as 0 and the empty name.
using socket_struct;

namespace GameScripts.GameState
{
    public static class PlayerFields
    {
        public static string Name(SocketStruct102 player) { return player.Field2 ?? ""; }
        public static int Level(SocketStruct102 player) { return player.Field3; }
        public static long Experience(SocketStruct102 player) { return player.Field4; }
        public static int CharacterKind(SocketStruct102 player) { return player.Field5; }
        public static int Energy(SocketStruct102 player) { return ContractFields.SelfStatValue(player); }
        public static int PlayerNumber(SocketStruct102 player) { return player.Field7; }
        public static long PrimaryCurrency(SocketStruct102 player) { return player.Field12; }
        public static long AmountA(SocketStruct102 player) { return player.Field30; }
        public static long AmountB(SocketStruct102 player) { return player.Field14; }

        // The title holder is the record's attachment record; no holder means no title.
        public static int TitleId(SocketStruct102 player) { return player.Field34 != null ? player.Field34.Field2 : 0; }
    }
}
