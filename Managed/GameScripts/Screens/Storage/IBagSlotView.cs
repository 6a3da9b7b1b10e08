// A view of one container that a BagSlotBinder keeps in step: an item shown, or a slot emptied.
using GameScripts.GameData.Items;

namespace GameScripts.Screens.Storage
{
    public interface IBagSlotView
    {
        void ShowItem(ClientItem item);
        void ClearSlot(int index);
    }
}
