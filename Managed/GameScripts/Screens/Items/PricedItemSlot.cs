// The item slot of the price-rule screens: an item slot whose data is read back as an item, and the
// price of a level: the configured base price times (level + 1).
using GameScripts.Config;
using GameScripts.GameData.Items;

namespace GameScripts.Screens.Items
{
    public class PricedItemSlot : ItemSlot
    {
        public const string PriceBaseKey = "levelPriceBase";

        public ClientItem GetItem() { return data as ClientItem; }

        // 32-bit arithmetic: a price beyond the range wraps as the server's does.
        public static int CostForLevel(int level) { return unchecked(ClientConfig.GetInt(PriceBaseKey) * (level + 1)); }
    }
}
