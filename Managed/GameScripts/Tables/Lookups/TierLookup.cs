// The tier ladder (table No. 63): rows of rising thresholds; an amount reaches the last row whose
// threshold is not above it. The row's id is its tier.
using C = GameScripts.Tables.ExlColumnIndex063;

namespace GameScripts.Tables
{
    public static class TierLookup
    {
        public const int NoTier = -1;

        // -1 below the first threshold, for an empty or absent ladder, or for a row without numbers.
        public static int TierOfAmount(long amount)
        {
            int position = PositionOfAmount(amount);
            ExlTable table = ExlTableSet.ConfigTable063;
            object tier = position >= 0 ? table.GetCellAt(position, C.id) : null;
            return tier is int ? (int)tier : NoTier;
        }

        // The reached row's label; empty when no row is reached.
        public static string TierNameOfAmount(long amount)
        {
            int position = PositionOfAmount(amount);
            object label = position >= 0 ? ExlTableSet.ConfigTable063.GetCellAt(position, C.tierLabel) : null;
            return label != null ? ExlTableScan.TextForm(label) : "";
        }

        static int PositionOfAmount(long amount)
        {
            ExlTable table = ExlTableSet.ConfigTable063;
            if (table == null)
                return -1;
            int reached = -1;
            for (int i = 0; i < table.RowCount; i++)
            {
                object threshold = table.GetCellAt(i, C.tierThreshold);
                if (!(threshold is int) || (int)threshold > amount)
                    break;
                reached = i;
            }
            return reached;
        }
    }
}
