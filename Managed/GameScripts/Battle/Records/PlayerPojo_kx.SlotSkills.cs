// The four skills a record places in the skill buttons' slots 0 to 3 by itself (the special stage's
// local actor uses only these), and the record's skill state as the skill set's slot entries.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        public const int SlotSkillCount = 4;

        // The skill id of the slot (0 to 3); 0 for any other slot.
        public int SlotSkillId(int slot)
        {
            switch (slot)
            {
                case 0: return tableValue10;
                case 1: return tableValue11;
                case 2: return tableValue12;
                case 3: return tableValue13;
                default: return 0;
            }
        }

        // One slot entry per entry of the skill state: its first number is the level, its second the
        // slot; null while the record has no skill state.
        public List<SkillSlotEntry> SkillStateSlots()
        {
            var state = skillState as SkillState;
            if (state == null)
                return null;
            var slots = new List<SkillSlotEntry>();
            foreach (SkillListEntry entry in state.entries)
                slots.Add(new SkillSlotEntry { skillId = entry.skillId, level = entry.valueA, slot = entry.valueB });
            return slots;
        }
    }
}
