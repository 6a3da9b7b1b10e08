// A member of the room the player fights in, as the battle's loading reads it: the class number,
// the learned skills, the pet record and the three appearance ids (first, second and the
// replacement of the first).
using System.Collections.Generic;
using GameScripts.Battle;
using socket_struct;

namespace GameScripts.GameState
{
    public class RoomMemberRecord
    {
        public int classNumber;
        public List<SkillListEntry> skillList;
        public SocketStruct150 pet;
        public int appearanceA;
        public int appearanceB;
        public int appearanceReplacement;
    }
}
