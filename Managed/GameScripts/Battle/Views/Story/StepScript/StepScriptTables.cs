// The step script's tables, each loaded from its table asset on first use and kept for the session:
// the step table (one row per step, chained by the next-step column), the sprite animation table
// (a resource name per animation id) and, as its actor table, the battle's player table. Setting a
// table (tests do) resolves its column positions again.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public class StepScriptTables
    {
        public const string StepAsset = "tables/step_script";
        public const string AnimationAsset = "tables/step_animation";

        ExlTable stepTable;
        ExlTable animationTable;

        readonly NamedTables named = new NamedTables("Step script");

        public static StepScriptTables Instance { get { return Singleton<StepScriptTables>.instance; } }

        public ExlTable Steps
        {
            get
            {
                if (stepTable == null && named.Loaded(ref stepTable, StepAsset) != null)
                    StepColumnIndex.Resolve(stepTable);
                return stepTable;
            }
            set
            {
                stepTable = value;
                StepColumnIndex.Resolve(value);
            }
        }

        public ExlTable Animations
        {
            get
            {
                if (animationTable == null && named.Loaded(ref animationTable, AnimationAsset) != null)
                    AnimationColumnIndex.Resolve(animationTable);
                return animationTable;
            }
            set
            {
                animationTable = value;
                AnimationColumnIndex.Resolve(value);
            }
        }

        public ExlTable Actors { get { return BattleTableSet.Instance.Players; } }
    }
}
