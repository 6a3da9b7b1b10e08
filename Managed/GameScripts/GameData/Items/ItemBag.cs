// One bag of the inventory: a list of item slots (null: empty) and the number of occupied ones.
using System.Collections.Generic;

namespace GameScripts.GameData.Items
{
    public class ItemBag
    {
        // The packed position of an item that lies in no bag.
        public const int NoPosition = -1;
        public const int SlotBits = 12;
        public const int SlotMask = 4095;

        public readonly List<ClientItem> slots = new List<ClientItem>();
        public int occupied;

        public int GetSlotCount() { return slots.Count; }
        public int GetFreeSlotCount() { return slots.Count - occupied; }

        public ClientItem GetItemAt(int i) { return i >= 0 && i < slots.Count ? slots[i] : null; }

        public void SetItemAt(int i, ClientItem item)
        {
            if (i < 0 || i >= slots.Count)
                return;
            if (slots[i] == null && item != null)
                occupied++;
            else if (slots[i] != null && item == null)
                occupied--;
            slots[i] = item;
        }

        public void EnsureSlotCount(int n)
        {
            while (slots.Count < n)
                slots.Add(null);
        }

        public List<ClientItem> GetSlots() { return slots; }
        public int GetOccupied() { return occupied; }

        public static int Pack(int bag, int slot) { return (bag << SlotBits) + slot; }
    }
}
