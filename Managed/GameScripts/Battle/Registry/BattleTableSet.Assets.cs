// The tables that the loading screen follows from ids to resource names: models with their
// animations and effects, class skills, action steps, the gate tables and the stages' content lists.
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string ModelAsset = "tables/battle_model";
        public const string ClassSkillAsset = "tables/battle_class_skill";
        public const string ActionStepAsset = "tables/battle_action_step";
        public const string GateConditionAsset = "tables/gate_condition";
        public const string GateBundleAsset = "tables/gate_bundle";
        public const string StageContentAsset = "tables/battle_stage_content";

        public ExlTable modelTable;
        public ExlTable classSkillTable;
        public ExlTable actionStepTable;
        public ExlTable gateConditionTable;
        public ExlTable gateBundleTable;
        public ExlTable stageContentTable;

        public ExlTable Models { get { return Loaded(ref modelTable, ModelAsset); } }
        public ExlTable ClassSkills { get { return Loaded(ref classSkillTable, ClassSkillAsset); } }
        public ExlTable ActionSteps { get { return Loaded(ref actionStepTable, ActionStepAsset); } }
        public ExlTable GateConditions { get { return Loaded(ref gateConditionTable, GateConditionAsset); } }
        public ExlTable GateBundles { get { return Loaded(ref gateBundleTable, GateBundleAsset); } }
        public ExlTable StageContents { get { return Loaded(ref stageContentTable, StageContentAsset); } }
    }
}
