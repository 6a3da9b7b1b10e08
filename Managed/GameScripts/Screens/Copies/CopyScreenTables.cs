// The copy screens' tables, loaded by asset name on first use: the chapter rewards (a tier of top
// grades per chapter and five reward slots of kind, value text and count), the copy stages (name,
// info, extra text, picture, required level, kind 1 to 4), the stage kinds (category, key, label)
// and the sweep rates by copy kind. Also the chapter's total of top grades (the chapter table's
// total column). Tests set the fields directly.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.Screens.Copies
{
    public class CopyScreenTables
    {
        public const string ChapterRewardAsset = "tables/copy_chapter_reward";
        public const string StageAsset = "tables/copy_stage";
        public const string StageKindAsset = "tables/copy_stage_kind";
        public const string RateAsset = "tables/copy_rate";
        public const string ChapterColumn = "chapter";
        public const string TierColumn = "tier";
        public const string TotalColumn = "total";
        public const string KindColumn = "kind";
        public const string RateColumn = "rate";
        public const int RewardSlots = 5;
        public const int NoTier = -1;

        public ExlTable chapterRewardTable;
        public ExlTable stageTable;
        public ExlTable stageKindTable;
        public ExlTable rateTable;

        NamedTables named = new NamedTables("Copy screen");

        // Every table is loaded again on its next use.
        public void Reset()
        {
            chapterRewardTable = stageTable = stageKindTable = rateTable = null;
            named = new NamedTables("Copy screen");
        }

        public static CopyScreenTables Instance { get { return Singleton<CopyScreenTables>.instance; } }

        public ExlTable ChapterRewards { get { return named.Loaded(ref chapterRewardTable, ChapterRewardAsset); } }
        public ExlTable Stages { get { return named.Loaded(ref stageTable, StageAsset); } }
        public ExlTable StageKinds { get { return named.Loaded(ref stageKindTable, StageKindAsset); } }
        public ExlTable Rates { get { return named.Loaded(ref rateTable, RateAsset); } }

        // The smallest tier of the chapter above the top grades reached; -1 when none is left.
        public int NextTier(int chapter, int topGrades)
        {
            ExlTable table = ChapterRewards;
            int best = NoTier;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                int tier = T.Int(table, row, TierColumn);
                if (T.Int(table, row, ChapterColumn) == chapter && tier > topGrades && (best == NoTier || tier < best))
                    best = tier;
            }
            return best;
        }

        // The row of the chapter's tier; none when the table has none.
        public ExlRow_kx ChapterRewardRow(int chapter, int tier)
        {
            ExlTable table = ChapterRewards;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (T.Int(table, row, ChapterColumn) == chapter && T.Int(table, row, TierColumn) == tier)
                    return row;
            }
            return null;
        }

        // Slot k (0-4): kind<k+1>, value<k+1> (a text), count<k+1>.
        public int RewardKind(ExlRow_kx row, int k) { return T.Int(ChapterRewards, row, "kind" + (k + 1)); }
        public string RewardValue(ExlRow_kx row, int k) { return T.Text(ChapterRewards, row, "value" + (k + 1)); }
        public int RewardCount(ExlRow_kx row, int k) { return T.Int(ChapterRewards, row, "count" + (k + 1)); }

        // The rate of the row of the copy kind; -1 when none.
        public int GetRate(int kind)
        {
            ExlTable table = Rates;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (T.Int(table, row, KindColumn) == kind)
                    return T.Int(table, row, RateColumn);
            }
            return -1;
        }

        public static int ChapterTotal(int chapter)
        {
            ExlTable table = ExlTableSet.ConfigTable048;
            object cell = table != null ? table.GetCellByColumnName(chapter, TotalColumn) : null;
            return cell is int ? (int)cell : 0;
        }

        public ExlRow_kx StageRow(int stageId) { return T.Row(Stages, stageId); }
        public int StageInt(ExlRow_kx row, string column) { return T.Int(Stages, row, column); }
        public string StageText(ExlRow_kx row, string column) { return T.Text(Stages, row, column); }

        // The label of the first stage-kind row of the category whose key ends in the character;
        // none without one.
        public string StageKindLabel(int category, char last)
        {
            ExlTable table = StageKinds;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                string key = T.Text(table, row, "key");
                if (T.Int(table, row, "category") == category && key.Length > 0 && key[key.Length - 1] == last)
                    return T.Text(table, row, "label");
            }
            return null;
        }

        public static bool TryParse(string text, out long value)
        {
            return long.TryParse((text ?? "").Trim(), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value);
        }
    }
}
