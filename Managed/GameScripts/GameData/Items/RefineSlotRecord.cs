// One refine slot of an equipment: the stone set in it and the stone's attribute lines, read from
// the item's contained entry (place = slot number, item id = stone, attributes in line order with
// their state: 0 closed, 1 open, 2 locked). The records are views: the entry stays the item's data.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameData.Items
{
    public class RefineLineRecord
    {
        public const int Closed = 0;
        public const int Open = 1;
        public const int Locked = 2;

        public int lineIndex;
        public int attributeId;
        public int value;
        public int state;
    }

    public class RefineSlotRecord
    {
        public List<RefineLineRecord> lines = new List<RefineLineRecord>();
        public int slotNumber;
        public int stoneId;
        // The item's entry this record was read from.
        public StructItemContent entry;

        public static RefineSlotRecord From(StructItemContent entry)
        {
            if (entry == null)
                return null;
            var record = new RefineSlotRecord { slotNumber = entry.Field1, stoneId = entry.Field2, entry = entry };
            if (entry.Field3 != null)
                for (int i = 0; i < entry.Field3.Count; i++)
                {
                    StructItemAttr line = entry.Field3[i];
                    record.lines.Add(new RefineLineRecord { lineIndex = i, attributeId = line.Field1, value = line.Field2, state = line.Field3 });
                }
            return record;
        }

        // The item's refine-slot list in list order; empty for no item or no list.
        public static List<RefineSlotRecord> Of(ClientItemInfo item)
        {
            var records = new List<RefineSlotRecord>();
            if (item != null && item.contents != null)
                foreach (StructItemContent entry in item.contents)
                    if (entry != null)
                        records.Add(From(entry));
            return records;
        }

        public static bool HasRecords(ClientItemInfo item) { return item != null && item.contents != null && item.contents.Count > 0; }

        // The first record of the item's list; null when the list is missing or empty.
        public static RefineSlotRecord First(ClientItemInfo item) { return HasRecords(item) ? From(item.contents[0]) : null; }

        public int CountShownLines()
        {
            int shown = 0;
            foreach (RefineLineRecord line in lines)
                if (line.state != RefineLineRecord.Closed)
                    shown++;
            return shown;
        }

        // The stone as an item to show in a slot: its own refine-slot list holds just this record,
        // and its display values (stack count and display flag) are the ones given.
        public ClientItem MakeStoneItem(int firstValue, int secondValue)
        {
            var stone = new ClientItem();
            stone.Init(stoneId, 0, 0, "", true);
            stone.contents = new List<StructItemContent> { entry };
            stone.valueA = firstValue;
            stone.displayFlag = secondValue;
            return stone;
        }
    }
}
