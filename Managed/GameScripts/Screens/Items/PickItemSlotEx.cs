// A cell from which an item is picked for an action: a press moves the selection frame onto the cell
// and raises the hub's item action (mode 2) for the owned item; a locked cell says so (text 8017).
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class PickItemSlotEx : ItemSlot
    {
        public const int LockedTextId = 8017;
        public const int PickActionMode = 2;

        public GameObject selectionFrame;
        public bool tipEnabled = true;

        public new void Show(ClientItemSeed value) { base.Show(value); }

        public bool ShowTipIfEnabled() { return tipEnabled && ShowTip(); }

        public static int GetUnlockCost(int expansionsDone) { return CellUnlockOffer.GetUnlockCost(expansionsDone); }

        public void OnSlotPressed(object sender)
        {
            var item = data as ClientItem;
            if (selectionFrame == null || item == null)
                return;
            PickItemSlot.MoveSelectionFrame(selectionFrame, this);
            if (locked)
                GameEventHub.RaiseTextMessage(LockedTextId, new object[0]);
            else
                GameEventHub.RaiseItemAction(item, PickActionMode);
        }
    }
}
