// One dungeon of the dungeon table, filled by column name: its id and name (the base record), the
// icon texture, the required level, and the two numbers of its info line, kept as text.
using GameScripts.Battle;

namespace GameScripts.Screens.Rooms
{
    public class PveDungeonRecord : PojoBase
    {
        public string icon;
        public int level;
        public string firstValue;
        public string secondValue;
    }
}
