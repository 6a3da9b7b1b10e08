// The try-on button of a mall goods cell: a job-bound look that fits the player's job goes on the
// mall's avatar (the equipped binder on the cell's panel object); another job's raises text 9125.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using TarnuEngine;

namespace GameScripts.Screens.Shop
{
    public class MallTryOnButton : MonoBehaviour
    {
        public MallGoodsCell cell;

        public void OnClick()
        {
            if (cell == null)
                return;
            var item = new ClientItemSeed();
            if (!item.Load(cell.itemId) || !MallJobRule.Fits(item.GetClassMask(), ItemPlayer.ClassNumber))
            {
                GameEventHub.RaiseTextMessage(MallJobRule.JobMismatchText, new object[0]);
                return;
            }
            EquippedAvatarBinder binder = cell.panelObject != null ? cell.panelObject.GetComponent<EquippedAvatarBinder>() : null;
            if (binder != null)
                binder.ApplySlot1Look(ItemLooks.GetLookName(cell.itemId));
        }
    }
}
