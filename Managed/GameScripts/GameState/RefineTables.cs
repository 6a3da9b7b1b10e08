// The refine screens' tables, loaded by asset name on first use: the refine option table (a label
// and a price per option, read in row order) and the privilege table (rows by privilege level + 1:
// which refine options are offered). Tests set the fields directly.

using GameScripts.Tables;

namespace GameScripts.GameState
{
    public class RefineTables
    {
        public const string OptionAsset = "tables/refine_option";
        public const string PrivilegeAsset = "tables/privilege";
        public const string LabelColumn = "label";
        public const string PriceColumn = "price";
        public const string OptionsAColumn = "optionsA";
        public const string OptionsBColumn = "optionsB";

        public ExlTable optionTable;
        public ExlTable privilegeTable;

        readonly NamedTables named = new NamedTables("Refine");

        public static RefineTables Instance { get { return Singleton<RefineTables>.instance; } }

        public ExlTable Options { get { return named.Loaded(ref optionTable, OptionAsset); } }
        public ExlTable Privileges { get { return named.Loaded(ref privilegeTable, PrivilegeAsset); } }

        public int OptionCount { get { return Options != null ? Options.RowCount : 0; } }

        public string OptionLabel(int position) { return Cell(Options, position, LabelColumn) as string ?? ""; }

        // A price cell that is no integer is logged and reads as 0.
        public int OptionPrice(int position)
        {
            object cell = Cell(Options, position, PriceColumn);
            if (cell is int)
                return (int)cell;
            ExlTableLog.Warning("Refine option table: row " + position + " has no integer price");
            return 0;
        }

        public ExlRow_kx PrivilegeRow(int privilegeLevel) { return Privileges != null ? Privileges.GetRow(privilegeLevel + 1) : null; }

        static object Cell(ExlTable table, int position, string column)
        {
            return table != null ? PlayerTables.Cell(table, table.GetRowAt(position), column) : null;
        }
    }
}
