// The quest reward table of the quality quests, loaded by asset name on first use: per player level
// the base reward, its multipliers for the qualities 1 to 3, the second reward and the icon numbers
// of the three qualities. Tests set the field directly.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Quests
{
    public class QuestRewardTable : AssetTable<QuestRewardTable>
    {
        public const string Asset = "tables/quest_reward";
        public const string BaseColumn = "base";
        public const string SecondColumn = "second";

        public QuestRewardTable() : base("Quest reward", Asset) { }

        public ExlRow_kx Row(int level) { return LevelRewardTables.Row(Table, level); }

        public int Base(ExlRow_kx row) { return LevelRewardTables.Int(Table, row, BaseColumn); }
        public int Second(ExlRow_kx row) { return LevelRewardTables.Int(Table, row, SecondColumn); }
        public int Multiplier(ExlRow_kx row, int quality) { return LevelRewardTables.Int(Table, row, "multiplier" + quality); }
        public int Icon(ExlRow_kx row, int quality) { return LevelRewardTables.Int(Table, row, "icon" + quality); }
    }
}
