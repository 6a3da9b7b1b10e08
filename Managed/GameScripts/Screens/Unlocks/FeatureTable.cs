// The feature table that the feature lists read, loaded by asset name on first use: per feature its
// name, object name, required level, icon, list kind, badge kind, three descriptions, the text that
// tells when it is open, its button (kind and target), the target id it selects and its action text.
// Cells are read by column name; an integer column also takes a text holding an integer. Tests set
// the field directly.
using System;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureTable
    {
        public const string Asset = "tables/feature";
        public const string IdColumn = "id";
        public const string NameColumn = "name";
        public const string DisplayNameColumn = "display_name";
        public const string RequiredLevelColumn = "required_level";
        public const string IconColumn = "icon";
        public const string KindColumn = "kind";
        public const string BadgeKindColumn = "badge_kind";
        public const string Description1Column = "description1";
        public const string Description2Column = "description2";
        public const string Description3Column = "description3";
        public const string OpenWhenColumn = "open_when";
        public const string ActionKindColumn = "action_kind";
        public const string ActionParamColumn = "action_param";
        public const string TargetIdColumn = "target_id";
        public const string ActionColumn = "action";

        // Kind 1: a listed feature; kind 2: a candidate for the list's leading entry.
        public const int ListedKind = 1;
        public const int LeadingKind = 2;

        public ExlTable table;

        readonly NamedTables named = new NamedTables("Feature");

        public static FeatureTable Instance { get { return Singleton<FeatureTable>.instance; } }

        public static ExlTable Table { get { FeatureTable set = Instance; return set.named.Loaded(ref set.table, Asset); } }

        public static int RowCount { get { ExlTable loaded = Table; return loaded != null ? loaded.RowCount : 0; } }

        public static ExlRow_kx RowAt(int position) { ExlTable loaded = Table; return loaded != null ? loaded.GetRowAt(position) : null; }

        public static ExlRow_kx RowById(int id) { ExlTable loaded = Table; return loaded != null ? loaded.GetRow(id) : null; }

        // An integer cell, or a text cell holding one; 0 for anything else (logged).
        public static int Int(ExlRow_kx row, string column)
        {
            object cell = Cell(row, column);
            if (cell is int)
                return (int)cell;
            int parsed;
            string text = cell as string;
            if (text != null && int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out parsed))
                return parsed;
            if (cell != null)
                ExlTableLog.Warning("Feature table: column " + column + " holds no integer: " + cell);
            return 0;
        }

        // Any cell by its text form; empty without one.
        public static string Text(ExlRow_kx row, string column)
        {
            object cell = Cell(row, column);
            return cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : "";
        }

        static object Cell(ExlRow_kx row, string column)
        {
            ExlTable loaded = Table;
            return loaded != null ? PlayerTables.Cell(loaded, row, column) : null;
        }
    }
}
