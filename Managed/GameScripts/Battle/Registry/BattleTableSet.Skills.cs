// The skill tables (the skill table and the two class tables that overlay its rows) and the
// hit-area table.
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string SkillAsset = "tables/battle_skill";
        public const string FirstClassSkillAsset = "tables/battle_class1_skill";
        public const string SecondClassSkillAsset = "tables/battle_class2_skill";
        public const string AreaAsset = "tables/battle_area";

        public ExlTable skillTable;
        public ExlTable firstClassSkillTable;
        public ExlTable secondClassSkillTable;
        public ExlTable areaTable;

        public ExlTable Skills { get { return Loaded(ref skillTable, SkillAsset); } }
        public ExlTable FirstClassSkills { get { return Loaded(ref firstClassSkillTable, FirstClassSkillAsset); } }
        public ExlTable SecondClassSkills { get { return Loaded(ref secondClassSkillTable, SecondClassSkillAsset); } }
        public ExlTable Areas { get { return Loaded(ref areaTable, AreaAsset); } }
    }
}
