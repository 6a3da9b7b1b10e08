// What the item code reads of the local player's record (the hub's selfInfo, the player record
// of the enter-game message): level, class number and money (the primary currency that 10206
// stores); an absent record (before sign-in) reads as level 0, class 0 and no money.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.GameData.Items
{
    public static class ItemPlayer
    {
        static SocketStruct102 Record { get { return Singleton<GameEventHub>.instance.selfInfo as SocketStruct102; } }

        public static int Level { get { return Record != null ? PlayerFields.Level(Record) : 0; } }
        public static int ClassNumber { get { return Record != null ? PlayerFields.CharacterKind(Record) : 0; } }
        public static long Money { get { return Record != null ? PlayerFields.PrimaryCurrency(Record) : 0; } }
    }
}
