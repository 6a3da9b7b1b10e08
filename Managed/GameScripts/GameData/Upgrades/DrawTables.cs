// The draw kinds' table, which the server reads too, loaded by asset name on first use: per kind
// its single and all-cards prices, whether they are paid in diamonds (else in gold), the icon name of
// its currency and up to six pool items.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Upgrades
{
    public class DrawTables
    {
        public const string KindAsset = "tables/draw_kind";
        public const string SingleColumn = "single";
        public const string AllColumn = "all";
        public const string DiamondsColumn = "diamonds";
        public const string IconColumn = "icon";
        public static readonly string[] PoolColumns = { "item1", "item2", "item3", "item4", "item5", "item6" };

        public ExlTable kindTable;

        readonly NamedTables named = new NamedTables("Draw");

        public static DrawTables Instance { get { return Singleton<DrawTables>.instance; } }

        public ExlTable Kinds { get { return named.Loaded(ref kindTable, KindAsset); } }

        // The kind's draw information; null when the table has no row of the kind.
        public DrawKindInfo Info(int kind, out string icon)
        {
            ExlTable table = Kinds;
            ExlRow_kx row = UpgradeTables.Row(table, kind);
            icon = UpgradeTables.Text(table, row, IconColumn);
            if (row == null)
                return null;
            var info = new DrawKindInfo
            {
                singlePrice = UpgradeTables.Int(table, row, SingleColumn), allPrice = UpgradeTables.Int(table, row, AllColumn),
                paidInDiamonds = UpgradeTables.Int(table, row, DiamondsColumn) == 1,
            };
            foreach (string column in PoolColumns)
            {
                int item = UpgradeTables.Int(table, row, column);
                if (item > 0)
                    info.poolItems.Add(item);
            }
            return info;
        }
    }
}
