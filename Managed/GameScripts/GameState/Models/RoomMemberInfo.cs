// A room member's info as the battle scene reads it: level, name, info list, class value and the
// three info values the member's battle record copies.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class RoomMemberInfo
    {
        public int level;
        public string name;
        public List<object> infoList;
        public int classValue;
        public int valueA;
        public int valueB;
        public int valueC;
    }
}
