// What the workbench's equipment lists share: which worn items they list (kind 8 never), filling
// and repositioning the grid, and an entry made under it, dragging it and pressed through a named
// method.
using System;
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

        // Hands each worn item to the list's own entry maker, then repositions the grid.
        public static void FillWithEquipment(Action<ClientItem> addEntry, ref UIGridLayout layout, GameObject grid)
        {
            ItemBag bag = EquipBag();
            if (bag != null)
                foreach (ClientItem item in bag.slots)
                    addEntry(item);
            Reposition(ref layout, grid);
        }

        // A copy of the entry template under the grid for a listed item; none for an item the lists
        // leave out, or without a template.
        public static GameObject NewEntry(GameObject template, GameObject grid, ClientItem item)
        {
            if (template == null || !IsListed(item))
                return null;
            return WorkbenchClones.Clone(template, grid != null ? grid.transform : null);
        }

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
