// The staged gift table, loaded by asset name on first use: per stage id the required level, the
// condition kind, the button caption, the action text and five reward groups (kind, item list,
// amount). Also the choice of a group's item for the player's class. Tests set the field directly.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using T = GameScripts.GameData.LevelRewardTables;

namespace GameScripts.Screens.Rewards
{
    public class StagedGiftTable : AssetTable<StagedGiftTable>
    {
        public const string Asset = "tables/staged_gift";
        public const string LevelColumn = "level";
        public const string ConditionColumn = "condition";
        public const string CaptionColumn = "caption";
        public const string ActionColumn = "action";
        public const int GroupCount = 5;
        public const int AnyClass = -1;

        public StagedGiftTable() : base("Staged gift", Asset) { }

        public ExlRow_kx Row(int stageId) { return T.Row(Table, stageId); }

        public int Int(ExlRow_kx row, string column) { return T.Int(Table, row, column); }
        public string Text(ExlRow_kx row, string column) { return T.Text(Table, row, column); }

        // Group g (0-4): kind1/items1/amount1 ... kind5/items5/amount5.
        public int Kind(ExlRow_kx row, int g) { return Int(row, "kind" + (g + 1)); }
        public int Amount(ExlRow_kx row, int g) { return Int(row, "amount" + (g + 1)); }
        public int ChosenItem(ExlRow_kx row, int g) { return ChooseItem(Text(row, "items" + (g + 1)), GameEventHub.GetPlayerClassIndex()); }

        // The first listed item for any class or for the class's bit; 0 when none qualifies.
        public static int ChooseItem(string list, int classNumber)
        {
            ExlTable items = ItemTables.Items;
            foreach (string part in (list ?? "").Split(','))
            {
                int id;
                if (items == null || !int.TryParse(part.Trim(), System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture, out id))
                    continue;
                ExlRow_kx row = items.GetRow(id);
                object mask = row != null ? row.GetCell(ExlColumnIndex007.classMask) : null;
                if (mask is int && ((int)mask == AnyClass || (int)mask == 1 << (classNumber & 31)))
                    return id;
            }
            return 0;
        }
    }
}
