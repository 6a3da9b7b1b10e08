// The storage window's model: the storage records whose items the equipment screen's grid shows,
// the reward list (the progress book's item entries) and the option rows of the reward screen, the stored amount (the number of items
// the storage holds) and the storage mode that drag moves carry.
using System.Collections.Generic;
using GameScripts.GameData.Items;

namespace GameScripts.GameState
{
    public class StorageModel
    {
        public readonly List<StorageRecord> records = new List<StorageRecord>();
        public readonly List<ClientItemInfo> rewardItems = new List<ClientItemInfo>();
        public readonly List<RewardOption> options = new List<RewardOption>();
        public long amount;
        public int mode;

        // None outside the list.
        public ClientItemInfo GetRewardItem(int i) { return i >= 0 && i < rewardItems.Count ? rewardItems[i] : null; }

        public RewardOption GetOptionRow(int i) { return i >= 0 && i < options.Count ? options[i] : null; }

        // The storage bag as the one record of the grid: its slots and items; the amount counts them.
        public void TakeBag(ItemBag bag)
        {
            records.Clear();
            var record = new StorageRecord { slotCount = bag.GetSlotCount() };
            for (int i = 0; i < bag.GetSlotCount(); i++)
                if (bag.GetItemAt(i) != null)
                    record.items.Add(bag.GetItemAt(i));
            records.Add(record);
            amount = record.items.Count;
        }

        // The reward list becomes one record of a single item per id, in order; an id without an
        // item row keeps its place as no record (logged), so that a cell's index stays the server's.
        public void TakeRewards(List<int> itemIds)
        {
            rewardItems.Clear();
            foreach (int id in itemIds)
            {
                var item = new ClientItemInfo();
                if (item.Init(id, 1, 0, "", true))
                    rewardItems.Add(item);
                else
                {
                    HubLog.Warning("Storage rewards: no item " + id.ToString(System.Globalization.CultureInfo.InvariantCulture));
                    rewardItems.Add(null);
                }
            }
        }

        // The mode value of a move request: 0 while the mode is 0, else -1.
        public int GetMoveMode() { return mode == 0 ? 0 : -1; }
    }

    // One storage record: its items (their storage position in the low bits of the position), its
    // slot count and its kind (0: the records of the storage grid).
    public class StorageRecord
    {
        public readonly List<object> items = new List<object>();
        public int slotCount;
        public int kind;
    }

    // One row of the option table with its state (1: selected).
    public class RewardOption
    {
        public string name = "";
        public string selectedSprite = "";
        public string normalSprite = "";
        public int amount;
        public int state;

        public string GetName() { return name; }
        public string GetSelectedSprite() { return selectedSprite; }
        public string GetNormalSprite() { return normalSprite; }
        public int GetAmount() { return amount; }
    }
}
