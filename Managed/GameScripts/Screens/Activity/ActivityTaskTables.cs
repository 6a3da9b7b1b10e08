// The activity task panel's tables, loaded by asset name on first use: the task table (title, reward
// per unit of progress, required level, action, button text, go-to text per task id) and the point
// milestone table (the threshold and five reward triples per milestone number). Tests set the fields
// directly.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.Screens.Activity
{
    public class ActivityTaskTables
    {
        public const string TaskAsset = "tables/activity_task";
        public const string MilestoneAsset = "tables/activity_milestone";
        public const string TitleColumn = "title";
        public const string RewardPerProgressColumn = "reward";
        public const string LevelColumn = "level";
        public const string ActionColumn = "action";
        public const string ButtonColumn = "button";
        public const string GoToColumn = "goto";
        public const string ThresholdColumn = "threshold";
        public const int RewardCount = 5;

        public ExlTable taskTable;
        public ExlTable milestoneTable;

        readonly NamedTables named = new NamedTables("Activity task");

        public static ActivityTaskTables Instance { get { return Singleton<ActivityTaskTables>.instance; } }

        public ExlTable Tasks { get { return named.Loaded(ref taskTable, TaskAsset); } }
        public ExlTable Milestones { get { return named.Loaded(ref milestoneTable, MilestoneAsset); } }

        public ExlRow_kx Task(int id) { return T.Row(Tasks, id); }
        public ExlRow_kx Milestone(int number) { return T.Row(Milestones, number); }

        public int TaskInt(ExlRow_kx row, string column) { return T.Int(Tasks, row, column); }
        public string TaskText(ExlRow_kx row, string column) { return T.Text(Tasks, row, column); }

        // The threshold of a milestone number; 0 without its row.
        public int Threshold(int number) { return T.Int(Milestones, Milestone(number), ThresholdColumn); }

        // Reward triple k (0-4) of a milestone row: type1/id1/amount1 ... type5/id5/amount5.
        public int RewardType(ExlRow_kx row, int k) { return T.Int(Milestones, row, "type" + (k + 1)); }
        public int RewardId(ExlRow_kx row, int k) { return T.Int(Milestones, row, "id" + (k + 1)); }
        public int RewardAmount(ExlRow_kx row, int k) { return T.Int(Milestones, row, "amount" + (k + 1)); }
    }
}
