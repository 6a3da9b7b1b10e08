// One skill of an actor's skill list, a row of the skill-entry table; the list owners sort by
// selectWeight and load the move record moveId in advance.
namespace GameScripts.Battle
{
    public class SkillEntryConfig : PojoBase
    {
        public int entryValue1;
        public int entryValue2;
        public float entryFloat1;
        public int entryValue3;
        public int selectWeight;
        public int entryValue4;
        public float entryFloat2;
        public float entryFloat3;
        public int autoSkillRuleId;
        public int ruleValue;
        // The loader copies ruleValue here for an entry with an auto-skill rule.
        public int ruleValueCopy;
        public int moveId;
    }
}
