// The configuration tables the sprite clip nodes read: the actor animation table (a row per actor,
// a clip path per node key column and an effect id per effect column) and the effect table.
using GameScripts.Tables;

namespace GameScripts.Sprites
{
    public static class SpriteNodeTables
    {
        public static ExlTable ActorAnimation { get { return ExlTableSet.ConfigTable012; } }
        public static ExlTable Effects { get { return ExlTableSet.ConfigTable021; } }

        // The cell at the row and column name; null for a missing table, column or row.
        public static object ActorCell(int rowId, string column)
        {
            ExlTable table = ActorAnimation;
            return table != null && column != null ? table.GetCellByColumnName(rowId, column) : null;
        }
    }
}
