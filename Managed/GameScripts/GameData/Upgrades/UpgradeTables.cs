// The upgrade screens' tables, loaded by asset name on first use: the upgrade table (name,
// description, kind, type and the rules of the levels of each entry by id), the two effect tables (three attribute, amount
// and mode triples per row), the attribute name table and the rank gate table (two gate columns,
// rows by rank + 1). Tests set the fields directly.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Upgrades
{
    public class UpgradeTables
    {
        public const string UpgradeAsset = "tables/upgrade";
        public const string EffectAsset1 = "tables/upgrade_effect1";
        public const string EffectAsset2 = "tables/upgrade_effect2";
        public const string AttributeNameAsset = "tables/attribute_name";
        public const string RankGateAsset = "tables/rank_gate";
        public const string NameColumn = "name";
        public const string DescriptionColumn = "description";
        public const string KindColumn = "kind";
        public const string TypeColumn = "type";
        // What an entry's levels ask, as the server charges them: its icon, top level, the entry
        // raised first, the player's level before its first level and per level after, the gold.
        public const string IconColumn = "icon";
        public const string MaxLevelColumn = "maxLevel";
        public const string PrerequisiteColumn = "prerequisite";
        public const string RequiredLevelColumn = "requiredLevel";
        public const string LevelStepColumn = "levelStep";
        public const string CostColumn = "cost";
        public const string GateColumnA = "gateA";
        public const string GateColumnB = "gateB";
        public static readonly string[] EffectColumns =
        {
            "attribute1", "amount1", "mode1", "attribute2", "amount2", "mode2", "attribute3", "amount3", "mode3"
        };

        public ExlTable upgradeTable;
        public ExlTable effectTable1;
        public ExlTable effectTable2;
        public ExlTable attributeNameTable;
        public ExlTable rankGateTable;

        readonly NamedTables named = new NamedTables("Upgrade");

        public static UpgradeTables Instance { get { return Singleton<UpgradeTables>.instance; } }

        public ExlTable Upgrades { get { return named.Loaded(ref upgradeTable, UpgradeAsset); } }
        public ExlTable Effects1 { get { return named.Loaded(ref effectTable1, EffectAsset1); } }
        public ExlTable Effects2 { get { return named.Loaded(ref effectTable2, EffectAsset2); } }
        public ExlTable AttributeNames { get { return named.Loaded(ref attributeNameTable, AttributeNameAsset); } }
        public ExlTable RankGates { get { return named.Loaded(ref rankGateTable, RankGateAsset); } }

        public object UpgradeCell(int id, string column) { return Cell(Upgrades, id, column); }

        // The row of the table by id; null without the table or the row.
        public static ExlRow_kx Row(ExlTable table, int id) { return table != null ? table.GetRow(id) : null; }

        public static object Cell(ExlTable table, int id, string column)
        {
            return table != null ? PlayerTables.Cell(table, table.GetRow(id), column) : null;
        }

        public static object Cell(ExlTable table, ExlRow_kx row, string column)
        {
            return table != null ? PlayerTables.Cell(table, row, column) : null;
        }

        // The text form of a cell; empty for an absent cell.
        public static string Text(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = Cell(table, row, column);
            return cell != null ? ExlTableScan.TextForm(cell) : "";
        }

        // An int cell; 0 for an absent or non-int cell.
        public static int Int(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = Cell(table, row, column);
            return cell is int ? (int)cell : 0;
        }
    }
}
