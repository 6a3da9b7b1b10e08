// The player's 24 bags: bag 0 the main bag, bag 2 the gems, bag 8 the equipped items and bags 16 to 23 eight more
// equipment sets (9 slots each from the start); placing items, and the queries of the screens.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public class Inventory
    {
        public const int BagCount = 24;
        public const int EquippedBag = 8;
        public const int GemBag = 2;
        // The bags of the items held (not worn): the main bag and the gems'.
        static readonly int[] HeldBags = { 0, GemBag };
        public const int FirstEquipmentSet = 16;
        public const int LastEquipmentSet = 23;
        public const string DescribeEntryFormat = "{0}:{1} ";
        public const string DescribeTotalFormat = "({0}/{1})";

        public readonly List<ItemBag> bags = new List<ItemBag>(BagCount);

        public Inventory()
        {
            for (int i = 0; i < BagCount; i++)
                bags.Add(new ItemBag());
            bags[EquippedBag].EnsureSlotCount(ExlConstantsD.value9);
            for (int i = FirstEquipmentSet; i <= LastEquipmentSet; i++)
                bags[i].EnsureSlotCount(ExlConstantsD.value9);
        }

        public ItemBag GetBag(int bag) { return bag >= 0 && bag < BagCount ? bags[bag] : null; }

        public ItemBag GetBagOfPosition(int position) { return position < 0 ? null : GetBag(position >> ItemBag.SlotBits); }

        public ItemBag GetBag0() { return bags[0]; }
        public ItemBag GetBag1() { return bags[1]; }
        public ItemBag GetBag2() { return bags[2]; }
        public ItemBag GetBag3() { return bags[3]; }
        public ItemBag GetBag4() { return bags[4]; }
        public ItemBag GetEquippedBag() { return bags[EquippedBag]; }
        public void SetBag0Size(int size) { bags[0].EnsureSlotCount(size); }
        public void SetBag1Size(int size) { bags[1].EnsureSlotCount(size); }
        public void SetBag2Size(int size) { bags[2].EnsureSlotCount(size); }
        public void SetBag3Size(int size) { bags[3].EnsureSlotCount(size); }
        public void SetBag4Size(int size) { bags[4].EnsureSlotCount(size); }

        public ClientItem GetItemAtPosition(int position)
        {
            ItemBag bag = GetBagOfPosition(position);
            return bag != null ? bag.GetItemAt(position & ItemBag.SlotMask) : null;
        }

        // Places the item (null clears the slot). A slot past the bag's end grows the bag to it; an
        // item already in the slot is displaced to no position (and leaves the expiry watch); the
        // item leaves its old slot.
        public bool PutItem(int position, ClientItem item)
        {
            ItemBag bag = GetBagOfPosition(position);
            if (bag == null)
                return false;
            int slot = position & ItemBag.SlotMask;
            bag.EnsureSlotCount(slot + 1);
            ClientItem displaced = bag.GetItemAt(slot);
            GameEventHub hub = Singleton<GameEventHub>.instance;
            if (displaced != null && displaced != item)
            {
                displaced.position = ItemBag.NoPosition;
                hub.expiringItemWatch.RemoveItem(displaced);
            }
            if (item != null)
            {
                if (item.position != ItemBag.NoPosition)
                {
                    ItemBag oldBag = GetBagOfPosition(item.position);
                    if (oldBag != null)
                        oldBag.SetItemAt(item.position & ItemBag.SlotMask, null);
                }
                item.position = position;
            }
            bag.SetItemAt(slot, item);
            if (item != null && item.expiryTime != 0)
                hub.expiringItemWatch.AddItem(item);
            int bagNumber = position >> ItemBag.SlotBits;
            if (bagNumber == 2 || bagNumber == 3)
                MsgSender.Send10210(bagNumber);
            return true;
        }

        public int GetFreeSlotCount(int bag) { ItemBag found = GetBag(bag); return found != null ? found.GetFreeSlotCount() : 0; }
        public int GetOccupiedCount(int bag) { ItemBag found = GetBag(bag); return found != null ? found.occupied : 0; }
        public bool IsBagFull(int bag) { return GetFreeSlotCount(bag) == 0; }
        public bool IsBagEmpty(int bag) { return GetOccupiedCount(bag) == 0; }

        public void GetBagCounts(int bag, out int occupied, out int slots)
        {
            ItemBag found = GetBag(bag);
            occupied = found != null ? found.occupied : 0;
            slots = found != null ? found.GetSlotCount() : 0;
        }

        // The bag's items, in slot order, whose item-table cell at the column equals the value.
        public List<ClientItem> FindItems(int bag, int column, int value)
        {
            var found = new List<ClientItem>();
            ItemBag searched = GetBag(bag);
            if (searched == null)
                return found;
            foreach (ClientItem item in searched.slots)
                if (item != null && (int)item.GetCell(column) == value)
                    found.Add(item);
            return found;
        }

        public List<ClientItem> FindItemsByType(int bag, int type) { return FindItems(bag, ExlColumnIndex007.type, type); }
        public List<ClientItem> FindItemsById(int bag, int id) { return FindItems(bag, ExlColumnIndex007.id, id); }
        public List<ClientItem> FindItemsByType(int type) { return FindItemsByType(0, type); }
        public List<ClientItem> FindItemsById(int id) { return FindItemsById(0, id); }

        // The stack counts of the held items of that id: the main bag's and the gem bag's.
        public int CountItemsById(int id)
        {
            int count = 0;
            foreach (int bag in HeldBags)
                foreach (ClientItem item in FindItemsById(bag, id))
                    count += item.valueA;
            return count;
        }

        // Equipped first, then the equipment sets in order, then the main bag's first (types 20 and 21 only).
        public ClientItem FindEquippedById(int id)
        {
            List<ClientItem> found = FindItemsById(EquippedBag, id);
            if (found.Count > 0)
                return found[0];
            for (int bag = FirstEquipmentSet; bag <= LastEquipmentSet; bag++)
            {
                found = FindItemsById(bag, id);
                if (found.Count > 0)
                    return found[0];
            }
            found = FindItemsById(0, id);
            if (found.Count == 0)
                return null;
            int type = found[0].GetItemType();
            return type == 20 || type == 21 ? found[0] : null;
        }

        // True when the item ids fall somewhere or an empty slot lies before the last item.
        public bool NeedsSort(int bag)
        {
            ItemBag searched = GetBag(bag);
            if (searched == null)
                return false;
            int previous = int.MinValue;
            for (int i = 0; i < searched.slots.Count; i++)
            {
                ClientItem item = searched.slots[i];
                if (item == null)
                {
                    if (i < searched.occupied)
                        return true;
                    continue;
                }
                int id = item.GetId();
                if (id < previous)
                    return true;
                previous = id;
            }
            return false;
        }

        public string DescribeBag(int bag)
        {
            ItemBag described = GetBag(bag);
            if (described == null)
                return "";
            var text = new StringBuilder();
            for (int i = 0; i < described.slots.Count; i++)
                if (described.slots[i] != null)
                    text.AppendFormat(CultureInfo.InvariantCulture, DescribeEntryFormat, described.slots[i].position, described.slots[i].valueA);
            text.AppendFormat(CultureInfo.InvariantCulture, DescribeTotalFormat, described.occupied, described.GetSlotCount());
            return text.ToString();
        }
    }
}
