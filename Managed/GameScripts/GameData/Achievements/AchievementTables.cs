// The achievement book's tables: the category table (a slot of the table set) and the achievement
// table, loaded by asset name on first use. Tests set the fields directly.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Achievements
{
    public class AchievementTables
    {
        public const string AchievementAsset = "tables/achievement";
        public const string IdColumn = "id";
        public const string CategoryColumn = "category";
        public const string NameColumn = "name";
        public const string NumberColumn = "number";
        public const string TextAColumn = "description";
        public const string TextBColumn = "name";
        public const string TextCColumn = "note";
        public const string TextDColumn = "hint";
        public const string TargetColumn = "count";
        public const string PointsColumn = "points";
        public const string ConditionColumn = "condition";
        public const string RewardColumn = "rewardtext";
        public const string RewardKindColumn = "rewardkind";
        public const string RewardItemColumn = "rewarditem";

        public ExlTable achievementTable;
        // Null: the table set's category slot.
        public ExlTable categoryTable;

        readonly NamedTables named = new NamedTables("Achievement");

        public static AchievementTables Instance { get { return Singleton<AchievementTables>.instance; } }

        public ExlTable Achievements { get { return named.Loaded(ref achievementTable, AchievementAsset); } }
        public ExlTable Categories { get { return categoryTable ?? ExlTableSet.ConfigTable075; } }
    }
}
