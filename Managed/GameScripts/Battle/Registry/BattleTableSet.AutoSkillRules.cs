// The auto-skill rule table: one row per rule, its id the skill the rule uses, its columns the
// seven conditions of AutoSkillRule.
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string AutoSkillRuleAsset = "tables/battle_auto_skill_rule";

        public ExlTable autoSkillRuleTable;

        public ExlTable AutoSkillRules { get { return Loaded(ref autoSkillRuleTable, AutoSkillRuleAsset); } }
    }
}
