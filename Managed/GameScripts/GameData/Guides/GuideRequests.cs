// What the guide manager hands to the interface layer: the item tip of an item guide step.
using GameScripts.GameData.Items;

namespace GameScripts.GameData.Guides
{
    public class ItemTipRequest
    {
        public const string RequestName = "ItemTip";

        public int value;
        public ClientItem item;

        public ItemTipRequest(int value, ClientItem item)
        {
            this.value = value;
            this.item = item;
        }
    }
}
