// Shows the hub's item tip of one item id when its object is pressed, beside the object and sized
// by its widget. An id the item table lacks shows nothing.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemTipTrigger : MonoBehaviour
    {
        public int itemId;

        public void SetItemId(int id) { itemId = id; }

        // True when the tip was raised.
        public bool OnPress()
        {
            var item = new ClientItem();
            if (ItemTables.Items == null || !ItemTables.Items.HasRow(itemId) || !item.Load(itemId))
                return false;
            UIWidget widget = GetComponent<UIWidget>();
            float half = widget != null ? widget.TransformGetter().LocalScaleGetter().x / 2f : 0f;
            GameEventHub.RaiseItemTip(GameObjectGetter(), item, TransformGetter().PositionGetter(), half);
            return true;
        }
    }
}
