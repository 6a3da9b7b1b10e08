// The evolve page's list of worn equipment (kind 8 left out): entries named by the configuration id,
// each pressed into the evolve page's pick and showing the marker target while chosen. Existing
// entries stay, so its owner fills it once.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.Widgets;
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

        public void Fill() { WorkbenchListEntries.FillWithEquipment(AddEntry, ref gridLayout, grid); }

        public void AddEntry(ClientItem item)
        {
            GameObject entry = WorkbenchListEntries.NewEntry(entryPrefab, grid, item);
            if (entry == null)
                return;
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
            WidgetSetters.ActiveTree(markerObject, false);
            WorkbenchListEntries.WireButton(entry, GameObjectGetter(), PickMethod);
        }
    }
}
