// The socket page's list of worn equipment: one entry per worn item (kind 8 left out), filled once;
// the first entry made is the initially chosen one, and each entry's selection tells the target.
using GameScripts.GameData.Items;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class EquipmentPickList : MonoBehaviour
    {
        public const string DefaultMessage = "OnEquipmentPicked";

        public Component messageTarget;
        public string messageName = DefaultMessage;
        public GameObject entryPrefab;
        public GameObject grid;
        public Component targetArgument;
        public Object extraSetting;
        public UIGridLayout gridLayout;
        public int entryCount;
        public bool filled;

        public void Prepare()
        {
            if (filled)
                return;
            Fill();
            var selection = GetComponent<ListSelection>();
            if (selection != null)
                selection.Apply();
            filled = true;
        }

        public void Fill() { WorkbenchListEntries.FillWithEquipment(AddEntry, ref gridLayout, grid); }

        public void AddEntry(ClientItem item)
        {
            GameObject entry = WorkbenchListEntries.NewEntry(entryPrefab, grid, item);
            if (entry == null)
                return;
            entryCount++;
            var toggle = entry.GetComponent<UIMessageToggle>();
            if (entryCount == 1 && toggle != null)
                toggle.startChecked = true;
            WorkbenchListEntries.LinkGrid(entry, grid);
            WorkbenchListEntries.ShowItem(entry, item);
            var selection = entry.GetComponent<ListSelection>();
            if (selection == null)
                return;
            selection.marker = targetArgument;
            selection.extraSetting = extraSetting;
            selection.messageTarget = messageTarget;
            selection.messageName = messageName;
        }
    }
}
