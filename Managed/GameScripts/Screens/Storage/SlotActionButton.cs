// Sends the slot action request for its storage cell when pressed.
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class SlotActionButton : MonoBehaviour
    {
        public ItemSlotCell cell;

        public void SetCell(ItemSlotCell value) { cell = value; }

        void OnClick()
        {
            if (cell != null)
                MsgSender.Send67(cell.GetSlotIndex(), cell.GetSlotId());
        }
    }
}
