// A row of item request slots, the slots found among its children once.
using System.Collections.Generic;
using GameScripts.GameData;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    // One entry of the list: an item id and its number.
    public struct ItemRequestEntry
    {
        public int itemId;
        public int number;

        public ItemRequestEntry(int itemId, int number)
        {
            this.itemId = itemId;
            this.number = number;
        }
    }

    public class ItemRequestSlotList : MonoBehaviour
    {
        ItemRequestSlot[] slots;

        public ItemRequestSlot[] GetSlots()
        {
            if (slots == null)
            {
                var found = new List<ItemRequestSlot>();
                Collect(TransformGetter(), found);
                slots = found.ToArray();
            }
            return slots;
        }

        // Depth first, in child order; the list's own object is not a slot.
        static void Collect(Transform parent, List<ItemRequestSlot> found)
        {
            for (int i = 0; i < parent.childCount; i++)
            {
                Transform child = parent.GetChild(i);
                var slot = child.GetComponent(typeof(ItemRequestSlot)) as ItemRequestSlot;
                if (slot != null)
                    found.Add(slot);
                Collect(child, found);
            }
        }

        // Entries beyond the slots are dropped; slots beyond the entries keep their content.
        public void Fill(IList<ItemRequestEntry> entries)
        {
            ItemRequestSlot[] all = GetSlots();
            for (int i = 0; i < entries.Count && i < all.Length; i++)
                all[i].SetData(entries[i].itemId, entries[i].number, RequestSlotModes.Request);
        }
    }
}
