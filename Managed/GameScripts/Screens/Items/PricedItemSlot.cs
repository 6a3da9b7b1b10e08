// The item slot of the price-rule screens: an item slot whose data is read back as an item.
using GameScripts.GameData.Items;

namespace GameScripts.Screens.Items
{
    public class PricedItemSlot : ItemSlot
    {
        public ClientItem GetItem() { return data as ClientItem; }
    }
}
