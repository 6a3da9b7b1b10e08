// What an equipment display offers its presenter: the character model to dress, one item slot per
// equipment position, and per position a marker shown with its item link.
using GameScripts.GameData.Items;
using GameScripts.Screens.Items;
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public interface EquipmentView
    {
        void ShowOnModel(ClientItem item);
        void ClearOnModel(int position);
        ItemSlot[] GetEquipSlots();
        MonoBehaviour[] GetBagSlots();
    }
}
