// The refine page's list of worn equipment (kind 8 left out): filled once per lifetime on a cleared
// grid; every later Prepare presses the first entry again. A picked entry's item becomes the refine
// record's equipment.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefinePickList : MonoBehaviour
    {
        public const string DefaultMessage = "OnRefineEquipmentPicked";
        public const string PickMethod = "OnEntryPicked";
        public const string PressMessage = "OnClick";
        public const int RefineTargetKind = 2;
        public const float GridDepth = -1f;

        public GameObject entryPrefab;
        public string messageName = DefaultMessage;
        public Object selectionExtra;
        public GameObject grid;
        public Component selectionMarker;
        public Component selectionTarget;
        public UIGridLayout gridLayout;
        public GameObject firstEntry;
        public int entryCount;
        public bool filled;

        public void Prepare()
        {
            entryCount = 0;
            if (!filled)
            {
                Fill();
                var selection = GetComponent<ListSelection>();
                if (selection != null)
                    selection.Apply();
                filled = true;
            }
            if (firstEntry == null)
                return;
            var toggle = firstEntry.GetComponent<UIMessageToggle>();
            if (toggle != null)
                toggle.startChecked = true;
            firstEntry.SendMessage(PressMessage, null, UIMessages.DontRequireReceiver);
        }

        public void Fill()
        {
            if (grid != null)
                UIKitTools.DestroyChildrenImmediate(grid.transform);
            firstEntry = null;
            WorkbenchListEntries.FillWithEquipment(AddEntry, ref gridLayout, grid);
            if (grid != null)
            {
                Vector3 position = grid.transform.LocalPositionGetter();
                grid.transform.LocalPositionSetter(new Vector3(position.x, position.y, GridDepth));
            }
        }

        public void AddEntry(ClientItem item)
        {
            GameObject entry = WorkbenchListEntries.NewEntry(entryPrefab, grid, item);
            if (entry == null)
                return;
            entryCount++;
            if (firstEntry == null)
            {
                firstEntry = entry;
                var toggle = entry.GetComponent<UIMessageToggle>();
                if (toggle != null)
                    toggle.startChecked = true;
            }
            WorkbenchListEntries.LinkGrid(entry, grid);
            WorkbenchListEntries.ShowItem(entry, item);
            var selection = entry.GetComponent<ListSelection>();
            if (selection != null)
            {
                selection.marker = selectionMarker;
                selection.extraSetting = selectionExtra;
                selection.messageTarget = selectionTarget;
                selection.messageName = messageName;
            }
            WorkbenchListEntries.WireButton(entry, GameObjectGetter(), PickMethod);
        }

        public void OnEntryPicked(GameObject entry)
        {
            var holder = entry != null ? entry.GetComponent<ItemHolder>() : null;
            ClientItem item = holder != null ? holder.item : null;
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.refineSlotContext.equipmentId = item != null ? item.uniqueId : 0;
            hub.RaiseRefineSlotsChanged();
            hub.RaiseRefineTargetChosen(null, RefineTargetKind);
        }
    }
}
