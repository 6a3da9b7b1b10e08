// Builds a player's skill state from the class value and the skill list. Entries are added in list
// order; a later entry of the same skill id replaces the earlier one in place.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public class SkillCalculator
    {
        int classValue;
        readonly List<SkillListEntry> entries = new List<SkillListEntry>();

        public void SetUp(int value)
        {
            classValue = value;
            entries.Clear();
        }

        public void Add(int skillId, int valueA, int valueB)
        {
            var entry = new SkillListEntry(skillId, valueA, valueB);
            int index = entries.FindIndex(e => e.skillId == skillId);
            if (index < 0)
                entries.Add(entry);
            else
                entries[index] = entry;
        }

        public SkillState Result() { return new SkillState(classValue, entries); }
    }

    // The calculator's result: the class and one entry per skill id, in first-seen order.
    public class SkillState
    {
        public readonly int classValue;
        public readonly IList<SkillListEntry> entries;

        public SkillState(int classValue, List<SkillListEntry> source)
        {
            this.classValue = classValue;
            entries = new List<SkillListEntry>(source).AsReadOnly();
        }

        // The entry of that skill id, or null.
        public SkillListEntry Find(int skillId)
        {
            foreach (SkillListEntry entry in entries)
                if (entry.skillId == skillId)
                    return entry;
            return null;
        }
    }
}
