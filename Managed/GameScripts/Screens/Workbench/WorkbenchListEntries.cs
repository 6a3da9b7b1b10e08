// What the workbench's equipment lists share: which worn items they list (kind 8 never), an entry
// dragging the grid and pressed through a named method, and repositioning the grid.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public static class WorkbenchListEntries
    {
        public const int UnlistedKind = 8;

        // The worn equipment (container 8), in slot order; none without the bag.
        public static ItemBag EquipBag()
        {
            Inventory inventory = Singleton<GameEventHub>.instance.inventory;
            return inventory != null ? inventory.GetEquippedBag() : null;
        }

        public static bool IsListed(ClientItem item) { return item != null && item.IsBound && item.GetKind() != UnlistedKind; }

        // Dragging the entry drags the grid.
        public static void LinkGrid(GameObject entry, GameObject grid)
        {
            var drag = entry.GetComponent<UIDragObject>();
            if (drag != null && grid != null)
                drag.target = grid.transform;
        }

        // A press of the entry calls the method on the target.
        public static void WireButton(GameObject entry, GameObject target, string method)
        {
            var sender = entry.GetComponent<UINotifySender>();
            if (sender == null)
                return;
            sender.target = target;
            sender.functionName = method;
        }

        public static void ShowItem(GameObject entry, ClientItem item)
        {
            var shown = entry.GetComponent<EquipmentEntry>();
            if (shown != null)
                shown.SetItem(item);
        }

        public static void Reposition(ref UIGridLayout layout, GameObject grid)
        {
            if (layout == null && grid != null)
                layout = grid.GetComponent<UIGridLayout>();
            if (layout != null)
                layout.Reposition();
        }
    }
}
