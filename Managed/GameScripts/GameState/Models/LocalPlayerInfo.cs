// The signed-in player as the battle scene reads it: id, level, display name and class value, the
// info list and the two info values the player's battle record copies (valueB, valueC).
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class LocalPlayerInfo
    {
        public long id;
        public int level;
        public string displayName;
        public int classValue;
        public List<object> infoList;
        public int valueB;
        public int valueC;
        // The grade the local player's head bar shows (0: none).
        public int grade;

        public LocalPlayerInfo(long id, int level, string displayName, int classValue)
        {
            this.id = id;
            this.level = level;
            this.displayName = displayName;
            this.classValue = classValue;
        }
    }
}
