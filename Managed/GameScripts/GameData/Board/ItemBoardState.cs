// What the interface draws of one item board: a palette of eight colours, the item groups the
// server sends, the item views of a list of item ids, one record per row of the board table with
// the number the server sets for it, a 64-bit total and a state number. Handlers fill it; it
// decides nothing by itself.
using System;
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.GameData
{
    public class ItemBoardState
    {
        public const float PaletteAlpha = 0.8f;

        public static readonly Color White = Rgb(255, 255, 255);

        // Palette indexes 0 to 7.
        public static readonly Color[] PaletteColours =
        {
            White, Rgb(207, 43, 5), Rgb(22, 122, 246), Rgb(0, 185, 207),
            Rgb(121, 229, 57), Rgb(255, 151, 54), Rgb(240, 218, 20), Rgb(200, 34, 224),
        };

        public readonly ArrayList palette = new ArrayList();
        public readonly ArrayList groups = new ArrayList();
        public readonly ArrayList items = new ArrayList();
        public readonly ArrayList records = new ArrayList();
        public long total;
        public int state;

        public ItemBoardState()
        {
            foreach (Color colour in PaletteColours)
                palette.Add(colour);
        }

        static Color Rgb(int r, int g, int b) { return new Color(r / 255f, g / 255f, b / 255f, PaletteAlpha); }

        public long Total { get { return total; } }
        public int State { get { return state; } set { state = value; } }

        public Color GetPaletteColour(int index)
        {
            if (index < 0 || index >= palette.Count)
                return White;
            return (Color)palette[index];
        }

        static int BoardRowCount()
        {
            ExlTable table = ExlTableSet.ConfigTable037;
            return table != null ? table.RowCount : 0;
        }

        // One record per board row, ids 1 to the row count; a missing id leaves its record unbound.
        public void Initialise(IList<int> values, IList<int> itemIds)
        {
            int rows = BoardRowCount();
            for (int id = 1; id <= rows; id++)
            {
                var record = new ItemBoardRecord();
                record.Load(id);
                records.Add(record);
            }
            ApplyValues(values, itemIds);
        }

        // Record i gets value i; values beyond the records are dropped.
        public void ApplyValues(IList<int> values, IList<int> itemIds)
        {
            int count = Math.Min(values != null ? values.Count : 0, records.Count);
            for (int i = 0; i < count; i++)
            {
                var record = records[i] as ItemBoardRecord;
                if (record != null)
                    record.serverValue = values[i];
            }
            items.Clear();
            if (itemIds == null)
                return;
            foreach (int id in itemIds)
            {
                var info = new ClientItemInfo();
                info.Init(id, 1, 0, string.Empty, true);
                items.Add(info);
            }
        }

        public ClientItemInfo GetItemAt(int i)
        {
            return i >= 0 && i < items.Count ? items[i] as ClientItemInfo : null;
        }

        public ItemBoardRecord GetRecordAt(int i)
        {
            return i >= 0 && i < BoardRowCount() && i < records.Count ? records[i] as ItemBoardRecord : null;
        }

        // Appends the server's groups after those already kept.
        public void LoadGroups(IEnumerable<ItemBoardServerGroup> serverGroups)
        {
            foreach (ItemBoardServerGroup serverGroup in serverGroups)
            {
                var group = new ItemBoardGroup { value = serverGroup.value, key = serverGroup.key };
                foreach (ItemBoardEntry entry in serverGroup.entries)
                    group.members.Add(GrownItem(entry));
                groups.Add(group);
            }
        }

        static ClientItem GrownItem(ItemBoardEntry entry)
        {
            var item = new ClientItem();
            item.Init(entry.itemId, 0, 0, string.Empty, true);
            // The amount needed is the growth record's base at the entry's level.
            if (item.growthState != null && item.growthRecord != null && item.growthRecord.row != null)
            {
                item.growthState.level = entry.level;
                long needed = item.growthState.NeededFor(item.growthRecord.GetGrowthBase());
                item.growthState.Fill(entry.firstValue, entry.current, needed, entry.level, entry.valueC, entry.valueD, true);
                item.growthRecord.ApplyLevel(entry.level);
            }
            return item;
        }

        // Every group of the entry's key takes the entry's value.
        public void UpdateGroupValues(IEnumerable<KeyValuePair<int, int>> entries)
        {
            foreach (KeyValuePair<int, int> entry in entries)
                foreach (ItemBoardGroup group in groups)
                    if (group.key == entry.Key)
                        group.value = entry.Value;
        }

        public ArrayList GetGroups() { return groups; }

        public int IsStateSet() { return state != 0 ? -1 : 0; }
    }
}
