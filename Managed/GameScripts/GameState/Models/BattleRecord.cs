// What the end of a battle leaves for its result panels: the reward entries still to show (their
// kind and value, the value an amount or, for kind 3, the item id; none when nothing is pending),
// the battle's type (1 to 4 have texts), the reward multiplier, the mode (1 returns with scene
// number 5), the id value that a record request repeats, and the return route.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class BattleRecord
    {
        public const int RoomReturnMode = 1;

        public List<RewardEntry> entries;
        public int typeValue;
        public float multiplier;
        public int mode;
        public int idValue;
        public int returnRoute;
    }
}
