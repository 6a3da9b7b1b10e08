// The player record's values the storage window shows: level, the two currencies (money and the
// second 64-bit amount), the counter, and the class that is the model's base appearance.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Screens.Storage
{
    public static class StoragePlayer
    {
        static SocketStruct102 Record { get { return Singleton<GameEventHub>.instance.selfInfo as SocketStruct102; } }

        public static bool Exists { get { return Record != null; } }
        public static int Level { get { return Record != null ? Record.Field3 : 0; } }
        public static long FirstCurrency { get { return Record != null ? Record.Field4 : 0; } }
        public static long SecondCurrency { get { return Record != null ? Record.Field14 : 0; } }
        public static long Counter { get { return Record != null ? Record.Field12 : 0; } }
        public static int BaseAppearance { get { return Record != null ? Record.Field5 : 0; } }
    }
}
