// The growth board's tables, loaded by asset name on first use: the growth reward table (kind,
// level and five reward columns; read in row order) and the slot price table (rows by slot number,
// a price for each of the three levels). The privilege table is the refine screens' (RefineTables).
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Upgrades
{
    public class GrowthTables
    {
        public const string RewardAsset = "tables/growth_reward";
        public const string SlotPriceAsset = "tables/growth_slot_price";
        public const string KindColumn = "kind";
        public const string LevelColumn = "level";
        public static readonly string[] RewardColumns = { "reward1", "reward2", "reward3", "reward4", "reward5" };
        public static readonly string[] PriceColumns = { "price1", "price2", "price3" };
        public const string PurchaseLimitColumn = "purchaseLimit";
        public const string ExtraOfferColumn = "extraOffer";

        public ExlTable rewardTable;
        public ExlTable slotPriceTable;

        readonly NamedTables named = new NamedTables("Growth");

        public static GrowthTables Instance { get { return Singleton<GrowthTables>.instance; } }

        public ExlTable Rewards { get { return named.Loaded(ref rewardTable, RewardAsset); } }
        public ExlTable SlotPrices { get { return named.Loaded(ref slotPriceTable, SlotPriceAsset); } }

        // The first reward row of the kind for the level; null when none.
        public ExlRow_kx RewardRow(int kind, int level)
        {
            ExlTable table = Rewards;
            if (table == null)
                return null;
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (UpgradeTables.Int(table, row, KindColumn) == kind && UpgradeTables.Int(table, row, LevelColumn) == level)
                    return row;
            }
            return null;
        }

        public static int PrivilegeInt(int privilegeLevel, string column)
        {
            RefineTables tables = RefineTables.Instance;
            return UpgradeTables.Int(tables.Privileges, tables.PrivilegeRow(privilegeLevel), column);
        }
    }
}
