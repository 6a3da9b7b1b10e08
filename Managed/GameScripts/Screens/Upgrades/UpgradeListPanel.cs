// The list layout of the upgrade page: slots bound to entry keys 1 to n, a row of slots showing the
// four-place upgrade queue, and the detail panel of the selected entry. An entry update from the
// server selects that entry's slot.
using System;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    [Serializable]
    public class UpgradeListItem
    {
        public UpgradeSlot slot;
        public int key = -1;
    }

    public class UpgradeListPanel : UpgradeLayoutPanel
    {
        public UpgradeListItem[] items;
        public UpgradeSlot[] queueSlots;
        public UpgradeDetailPanel detailPanel;
        public UITextWidget countText;

        protected override UITextWidget CountLine { get { return countText; } }

        public override void Refresh()
        {
            UpgradeEntryManager manager = Hub.upgradeEntryManager;
            if (items != null)
                foreach (UpgradeListItem item in items)
                    if (item != null && item.key != -1 && item.slot != null)
                        Bind(item.slot, manager.FindByKey(item.key));
            if (queueSlots != null)
                for (int i = 0; i < queueSlots.Length; i++)
                    if (queueSlots[i] != null)
                        Bind(queueSlots[i], manager.GetQueued(i));
            if (detailPanel != null)
                detailPanel.Refresh();
        }

        static void Bind(UpgradeSlot slot, UpgradeEntry e)
        {
            if (e != null)
                slot.SetEntry(e);
            else
                slot.ShowLocked();
        }

        // The item index (key - 1) of the first slot showing the entry; -1 when none does.
        public int IndexOf(int id)
        {
            if (items == null)
                return -1;
            foreach (UpgradeListItem item in items)
            {
                UpgradeEntry e = item != null && item.slot != null ? item.slot.GetEntry() : null;
                if (e != null && e.GetId() == id)
                    return item.key - 1;
            }
            return -1;
        }

        public void OnEntryApplied(int id)
        {
            Select(IndexOf(id));
            Refresh();
        }

        public override void RefreshAndSelect()
        {
            Refresh();
            Select(0);
        }

        // Only an index that names an item with a slot is selected.
        void Select(int index)
        {
            if (items == null || index < 0 || index >= items.Length || items[index] == null || items[index].slot == null)
                return;
            Click(items[index].slot);
        }

        protected override void FollowOwn(GameEventHub hub, bool on)
        {
            if (on)
                hub.UpgradeEntryApplied += OnEntryApplied;
            else
                hub.UpgradeEntryApplied -= OnEntryApplied;
        }
    }
}
