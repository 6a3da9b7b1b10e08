// A cell from which an item is picked: a press on an owned item moves the selection frame onto the
// cell and shows the item's tip (when tips are on); a locked cell says so (text 8016).
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class PickItemSlot : ItemSlot
    {
        public const int LockedTextId = 8016;

        public GameObject selectionFrame;
        public bool tipEnabled = true;

        public new void Show(ClientItemSeed value) { base.Show(value); }

        public bool ShowTipIfEnabled() { return tipEnabled && ShowTip(); }

        public void OnSlotPressed(object sender)
        {
            if (!(data is ClientItem) || selectionFrame == null)
                return;
            MoveSelectionFrame(selectionFrame, this);
            if (locked)
                GameEventHub.RaiseTextMessage(LockedTextId, new object[0]);
            else
                ShowTipIfEnabled();
        }

        // The frame shown with its children at the cell's local position.
        public static void MoveSelectionFrame(GameObject frame, ItemSlot slot)
        {
            frame.SetActiveRecursively(true);
            frame.transform.LocalPositionSetter(slot.TransformGetter().LocalPositionGetter());
        }
    }
}
