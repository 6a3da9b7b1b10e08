// One entry of a player's skill list: the skill id and its two numbers.
namespace GameScripts.Battle
{
    public class SkillListEntry
    {
        public int skillId;
        public int valueA;
        public int valueB;

        public SkillListEntry(int skillId, int valueA, int valueB)
        {
            this.skillId = skillId;
            this.valueA = valueA;
            this.valueB = valueB;
        }
    }
}
