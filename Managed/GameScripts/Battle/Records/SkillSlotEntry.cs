// One skill of the player's skill list as the skill set places it: the skill's id, its learned
// level (0 = not learned), its button slot, one further value, and the entries of its sub-skills.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public class SkillSlotEntry
    {
        public int skillId;
        public int level;
        public int slot;
        public int value;
        public List<SkillSlotEntry> subEntries;
    }
}
