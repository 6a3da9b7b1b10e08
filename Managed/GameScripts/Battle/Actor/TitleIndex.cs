// The title icons by title value: the rows of the title icon table in order of their thresholds; a
// value takes the icon of the last row whose threshold is not above it, a value below every
// threshold the first row's. Without the table or its rows there is no icon.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public static class TitleIndex
    {
        public const string Asset = "tables/battle_title_icon";
        public const string ThresholdColumn = "threshold";
        public const string IconColumn = "icon";

        static readonly NamedTables named = new NamedTables("Battle");
        public static ExlTable table;

        public static ExlTable Table { get { return named.Loaded(ref table, Asset); } }

        public static string GetIconByValue(int value)
        {
            ExlTable icons = Table;
            int threshold, icon;
            if (icons == null || icons.RowCount == 0 || !icons.TryGetColumnIndex(ThresholdColumn, out threshold)
                || !icons.TryGetColumnIndex(IconColumn, out icon))
                return "";
            int chosen = 0;
            for (int r = 0; r < icons.RowCount; r++)
                if (icons.GetRowAt(r).GetCell(threshold) is int && (int)icons.GetRowAt(r).GetCell(threshold) <= value)
                    chosen = r;
            return icons.GetRowAt(chosen).GetCell(icon) as string ?? "";
        }
    }
}
