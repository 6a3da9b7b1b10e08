// The refine pages' hub record: the equipment browsed in the carousel, the slot the player picked,
// the current choice (kind, slot, item) and the equipment worked on; the socket and refine-slot
// operations on items by unique id, the stone suites, and the colouring of a line value by the
// band of its range.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using R = GameScripts.Tables.ExlColumnIndex023;

namespace GameScripts.GameData.Items
{
    public class RefineSlotContext
    {
        public long browsedEquipmentId = -1;
        public int pickedSlot;
        public long pickedEquipmentId;
        public int choiceKind;
        public int chosenSlot = -1;
        public long chosenItemId;
        public long equipmentId = -1;

        static ClientItemMap Map { get { return Singleton<GameEventHub>.instance.clientItemMap; } }

        public static ClientItem Find(long itemId)
        {
            ClientItem item;
            return Map != null && Map.TryGetItem(itemId, out item) ? item : null;
        }

        public ClientItem GetEquipment() { return Find(equipmentId); }

        // A copy of the map's item; for the worked equipment, the stone of the chosen slot as an item.
        public ClientItem GetStoneItem(long itemId)
        {
            if (itemId != equipmentId)
            {
                ClientItem found = Find(itemId);
                return found != null ? found.Clone() : null;
            }
            StructItemContent entry = GetContainedEntry(equipmentId, chosenSlot);
            if (entry == null)
                return null;
            var item = new ClientItem();
            item.Init(entry.Field2, 0, 0, "", true);
            return item;
        }

        // The record with that slot number in the item's refine-slot list; null when none.
        public RefineSlotRecord GetSlotRecord(long itemId, int slotNumber)
        {
            return RefineSlotRecord.From(GetContainedEntry(itemId, slotNumber));
        }

        // --- Sockets ---

        static SLOT_STR_INFO_OBJ[] Sockets(long itemId)
        {
            ClientItem item = Find(itemId);
            return item != null && item.enhance != null ? item.enhance.sockets : null;
        }

        public bool IsSocketOpen(long itemId, int kind)
        {
            SLOT_STR_INFO_OBJ[] sockets = Sockets(itemId);
            if (sockets != null)
                foreach (SLOT_STR_INFO_OBJ socket in sockets)
                    if (socket.socketKind == kind)
                        return socket.isOpen;
            return false;
        }

        public int CountOpenSockets(long itemId)
        {
            int open = 0;
            SLOT_STR_INFO_OBJ[] sockets = Sockets(itemId);
            if (sockets != null)
                foreach (SLOT_STR_INFO_OBJ socket in sockets)
                    if (socket.isOpen)
                        open++;
            return open;
        }

        public int GetSocketGem(long itemId, int kind)
        {
            SLOT_STR_INFO_OBJ[] sockets = Sockets(itemId);
            if (sockets != null)
                foreach (SLOT_STR_INFO_OBJ socket in sockets)
                    if (socket.socketKind == kind)
                        return socket.gemId;
            return 0;
        }

        // --- Refine-slot records (the item's contained entries) ---

        public StructItemContent GetContainedEntry(long itemId, int place)
        {
            ClientItem item = Find(itemId);
            if (item == null || item.contents == null)
                return null;
            return item.contents.Find(entry => entry.Field1 == place);
        }

        public void RemoveContainedEntry(long itemId, int place)
        {
            ClientItem item = Find(itemId);
            if (item != null && item.contents != null)
                item.contents.RemoveAll(entry => entry.Field1 == place);
        }

        // True when the entry replaced one in the same place; false when appended or the item is absent.
        public bool StoreContainedEntry(long itemId, StructItemContent entry)
        {
            ClientItem item = Find(itemId);
            if (item == null)
                return false;
            if (item.contents == null)
                item.contents = new List<StructItemContent>();
            int at = item.contents.FindIndex(existing => existing.Field1 == entry.Field1);
            if (at >= 0)
            {
                item.contents[at] = entry;
                return true;
            }
            item.contents.Add(entry);
            return false;
        }

        public int GetAttachmentGroup(int attachmentId)
        {
            object group = ItemTables.Attachments.GetCell(attachmentId, ItemTables.AttachmentGroupColumn);
            return group != null ? (int)group : -1;
        }

        // The number of distinct stone kinds of the stone's suite among the stones set in the worked
        // equipment.
        public int CountSuitePieces(int stoneConfigId)
        {
            int group = GetAttachmentGroup(stoneConfigId);
            ClientItem item = GetEquipment();
            if (group == -1 || item == null || item.contents == null)
                return 0;
            var values = new List<int>();
            foreach (StructItemContent entry in item.contents)
            {
                ExlRow_kx row = ItemTables.Attachments.GetRow(entry.Field2);
                if (row == null || (int)row.GetCell(ItemTables.AttachmentGroupColumn) != group)
                    continue;
                int value = (int)row.GetCell(ItemTables.AttachmentValueColumn);
                if (!values.Contains(value))
                    values.Add(value);
            }
            return values.Count;
        }

        // The suite bonuses that a number of distinct pieces activates: the two-piece bonus with 2 or 3,
        // also the four-piece one with 4 or 5, all three with 6; none for any other count.
        public static int ActiveSuiteBonuses(int pieces)
        {
            switch (pieces)
            {
            case 2: case 3: return 1;
            case 4: case 5: return 2;
            case 6: return 3;
            default: return 0;
            }
        }

        // --- Attribute ranges ---

        public ExlRow_kx FindRangeRow(int attributeType)
        {
            ExlTable table = ItemTables.AttributeRanges;
            for (int i = 0; i < table.RowCount; i++)
                if ((int)table.GetCellAt(i, R.key) == attributeType)
                    return table.GetRowAt(i);
            return null;
        }

        // (upper, lower) of the quality's cells; both 0 for qualities other than 4, 5 and 6.
        static void Range(ExlRow_kx row, int quality, out int upper, out int lower)
        {
            upper = lower = 0;
            if (quality == 4) { upper = (int)row.GetCell(R.upper4); lower = (int)row.GetCell(R.lower4); }
            else if (quality == 5) { upper = (int)row.GetCell(R.upper5); lower = (int)row.GetCell(R.lower5); }
            else if (quality == 6) { upper = (int)row.GetCell(R.upper6); lower = (int)row.GetCell(R.lower6); }
        }

        public bool IsAtUpper(int quality, int attributeType, int value)
        {
            ExlRow_kx row = FindRangeRow(attributeType);
            if (row == null)
                return false;
            int upper, lower;
            Range(row, quality, out upper, out lower);
            return value == upper;
        }

        public bool IsLineAtMaximum(long itemId, int attributeType, int value)
        {
            ClientItem item = GetStoneItem(itemId);
            return item != null && IsAtUpper(item.GetQuality(), attributeType, value);
        }

        // Green in the lowest third of the range, then blue, purple below the top, yellow at or above it.
        public Color RangeColour(int quality, int attributeType, int value)
        {
            ExlRow_kx row = FindRangeRow(attributeType);
            if (row == null)
                return Color.White;
            int upper, lower;
            Range(row, quality, out upper, out lower);
            int step = (upper - lower) / 3;
            if (lower <= value && value <= lower + step)
                return Color.Green;
            if (lower + step < value && value <= lower + 2 * step)
                return ClientItemInfo.tipColorBlue;
            if (value > lower + 2 * step && value < upper)
                return ClientItemInfo.tipColorPurple;
            if (value >= upper)
                return ClientItemInfo.tipColorYellow;
            return Color.White;
        }

        public Color GetLineColour(long itemId, int attributeType, int value)
        {
            ClientItem item = GetStoneItem(itemId);
            return item != null ? RangeColour(item.GetQuality(), attributeType, value) : Color.White;
        }
    }
}
