// The evolve page's list of worn equipment (kind 8 left out): entries named by the configuration id,
// each pressed into the evolve page's pick and showing the marker target while chosen. Existing
// entries stay, so its owner fills it once.
using System.Globalization;
using GameScripts.GameData.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class EquipmentList : MonoBehaviour
    {
        public const string EntryNamePrefix = "equipment ";
        public const string PickMethod = "PickEntry";

        public GameObject grid;
        public GameObject markerTarget;
        public GameObject entryPrefab;
        public GameObject markerObject;
        // Hidden with the marker object when the evolve page has nothing picked.
        public Component secondMarker;
        public UIGridLayout gridLayout;
        public int entryCount;

        public void Fill()
        {
            ItemBag bag = WorkbenchListEntries.EquipBag();
            if (bag != null)
                foreach (ClientItem item in bag.slots)
                    AddEntry(item);
            WorkbenchListEntries.Reposition(ref gridLayout, grid);
        }

        public void AddEntry(ClientItem item)
        {
            if (item == null || entryPrefab == null || !WorkbenchListEntries.IsListed(item))
                return;
            GameObject entry = WorkbenchClones.Clone(entryPrefab, grid != null ? grid.transform : null);
            entryCount++;
            entry.name = EntryNamePrefix + item.GetId().ToString(CultureInfo.InvariantCulture);
            WorkbenchListEntries.LinkGrid(entry, grid);
            WorkbenchListEntries.ShowItem(entry, item);
            var marker = entry.GetComponent<UIToggleActivator>();
            if (marker != null && markerTarget != null)
                marker.target = markerTarget;
            var page = GetComponent<EquipEvolvePanel>();
            if (page != null)
                page.requiredItemView = markerObject;
            if (markerObject != null)
                markerObject.SetActiveRecursively(false);
            WorkbenchListEntries.WireButton(entry, GameObjectGetter(), PickMethod);
        }
    }
}
