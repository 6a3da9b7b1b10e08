// What the hub keeps of the battle to come besides its info record: the room's members, the local
// player's learned skills and the gate key the stage's gate bundles are chosen by.
using System.Collections.Generic;
using GameScripts.Battle;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public List<RoomMemberRecord> roomMemberList;
        public List<SkillListEntry> localSkillList;
        public int gateKeyValue;
    }
}
