// The slot table's entries in their fixed places: row A (30), row B (10), a grid of 22 root and
// linked pairs and two open lists, placed for one variant and then valued by the server.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex074;

namespace GameScripts.GameData.Slots
{
    public class SlotLayout
    {
        public static int RowASize = 30;
        public static int RowBSize = 10;
        public static int GridRows = 22;
        public static int GridColumns = 2;

        public SlotEntry[] rowA = new SlotEntry[RowASize];
        public SlotEntry[] rowB = new SlotEntry[RowBSize];
        public SlotEntry[,] grid = new SlotEntry[GridRows, GridColumns];
        public List<SlotEntry> listC = new List<SlotEntry>();
        public List<SlotEntry> listD = new List<SlotEntry>();

        static int IndexOf(IList<SlotEntry> places, Func<SlotEntry, bool> test)
        {
            for (int i = 0; i < places.Count; i++)
                if (places[i] != null && test(places[i]))
                    return i;
            return -1;
        }

        static SlotEntry Find(IList<SlotEntry> places, Func<SlotEntry, bool> test)
        {
            int i = IndexOf(places, test);
            return i >= 0 ? places[i] : null;
        }

        static Func<SlotEntry, bool> WithId(int configId) { return e => e.GetConfigId() == configId; }

        public int IndexInRowA(int configId) { return IndexOf(rowA, WithId(configId)); }
        public SlotEntry FindInRowA(int configId) { return Find(rowA, WithId(configId)); }
        public int IndexInRowB(int configId) { return IndexOf(rowB, WithId(configId)); }
        public SlotEntry FindInRowB(int configId) { return Find(rowB, WithId(configId)); }
        public int IndexInListC(int configId) { return IndexOf(listC, WithId(configId)); }
        public SlotEntry FindInListC(int configId) { return Find(listC, WithId(configId)); }
        public int IndexInListD(int configId) { return IndexOf(listD, WithId(configId)); }
        public SlotEntry FindInListD(int configId) { return Find(listD, WithId(configId)); }
        public List<SlotEntry> GetListD() { return listD; }

        public int GridRowOf(int configId)
        {
            for (int r = 0; r < GridRows; r++)
                if (grid[r, 0] != null && grid[r, 0].GetConfigId() == configId)
                    return r;
            return -1;
        }

        public SlotEntry FindInGrid(int configId)
        {
            int r = GridRowOf(configId);
            return r >= 0 ? grid[r, 0] : null;
        }

        public SlotEntry FindInRowAOrB(int configId) { return FindInRowA(configId) ?? FindInRowB(configId); }

        public SlotEntry FindInRowAByAssignment(int value) { return Find(rowA, e => e.assignment == value); }

        public SlotEntry FindByNumber(int n) { return Find(rowA, e => e.number == n) ?? Find(rowB, e => e.number == n); }

        public SlotEntry FindInGridByNumber(int n) { return FindInGridPlaces(e => e.number == n); }

        SlotEntry FindInGridPlaces(Func<SlotEntry, bool> test)
        {
            for (int r = 0; r < GridRows; r++)
                for (int c = 0; c < GridColumns; c++)
                    if (grid[r, c] != null && test(grid[r, c]))
                        return grid[r, c];
            return null;
        }

        // Null when the row is absent, its kind places nothing (4, 5) or no entry has the id.
        public SlotEntry AssignFromServer(int configId, int value, int assignment)
        {
            ExlRow_kx row = SlotEntry.Table != null ? SlotEntry.Table.GetRow(configId) : null;
            if (row == null)
                return null;
            SlotEntry entry;
            switch ((int)row.GetCell(C.kind))
            {
            case 1: entry = FindInRowA(configId); break;
            case 2: entry = FindInRowB(configId); break;
            case 3: entry = FindInGridPlaces(WithId(configId)); break;
            case 6: entry = FindInListC(configId); break;
            case 7: entry = FindInListD(configId); break;
            default: entry = null; break;
            }
            if (entry == null)
                return null;
            entry.serverValue = value;
            entry.flag = false;
            entry.assignment = assignment;
            return entry;
        }

        public bool RowAHasFourAssigned()
        {
            int assigned = 0;
            foreach (SlotEntry e in rowA)
                if (e != null && e.assignment != SlotEntry.Unassigned)
                    assigned++;
            return assigned == 4;
        }

        // A part that is no number matches nothing.
        public static bool LinkTextContains(string text, int id)
        {
            if (text == null)
                return false;
            foreach (string part in text.Split(','))
            {
                int value;
                if (int.TryParse(part, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value) && value == id)
                    return true;
            }
            return false;
        }

        public List<SlotLink> BuildLinks()
        {
            var links = new List<SlotLink>();
            foreach (SlotEntry e in rowA)
            {
                if (e == null || e.assignment == SlotEntry.Unassigned)
                    continue;
                var link = new SlotLink(e);
                foreach (SlotEntry o in rowB)
                    if (o != null && o.serverValue > 0 && LinkTextContains((string)o.GetCell(C.link), e.GetConfigId()) && !link.linked.Contains(o))
                        link.linked.Add(o);
                links.Add(link);
            }
            return links;
        }

        public void Clear()
        {
            Array.Clear(rowA, 0, rowA.Length);
            Array.Clear(rowB, 0, rowB.Length);
            Array.Clear(grid, 0, grid.Length);
            for (int i = 0; i < listC.Count; i++)
                listC[i] = null;
            for (int i = 0; i < listD.Count; i++)
                listD[i] = null;
        }

        static SlotEntry NewEntry(ExlRow_kx row, SlotEntry root)
        {
            return new SlotEntry(row) { number = ParseNumber(row), flag = false, root = root };
        }

        static int ParseNumber(ExlRow_kx row)
        {
            return int.Parse((string)row.GetCell(C.number), NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
        }

        // The rows whose mask has the variant's bit, by kind: rows A and B, grid roots (the link text
        // holds 0) and their linked entries (a link to a root not in the grid is dropped), lists C
        // and D. More rows of a kind than its places is a fault of the table.
        public void Load(int variant)
        {
            Clear();
            var lists = new List<ExlRow_kx>[6];
            for (int k = 0; k < lists.Length; k++)
                lists[k] = new List<ExlRow_kx>();
            ExlTable table = SlotEntry.Table;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (((int)row.GetCell(C.mask) & (1 << (variant & 31))) == 0)
                    continue;
                switch ((int)row.GetCell(C.kind))
                {
                case 1: lists[0].Add(row); break;
                case 2: lists[1].Add(row); break;
                case 3: lists[LinkTextContains((string)row.GetCell(C.link), 0) ? 2 : 3].Add(row); break;
                case 6: lists[4].Add(row); break;
                case 7: lists[5].Add(row); break;
                }
            }
            for (int i = 0; i < lists[0].Count; i++)
                rowA[i] = new SlotEntry(lists[0][i]) { number = ParseNumber(lists[0][i]) };
            for (int i = 0; i < lists[1].Count; i++)
                rowB[i] = new SlotEntry(lists[1][i]) { number = ParseNumber(lists[1][i]) };
            for (int i = 0; i < lists[2].Count; i++)
                grid[i, 0] = NewEntry(lists[2][i], null);
            foreach (ExlRow_kx row in lists[3])
            {
                string link = (string)row.GetCell(C.link);
                int rootId;
                if (link == null || !int.TryParse(link.Split(';')[0], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out rootId))
                    continue;
                int r = GridRowOf(rootId);
                if (r != -1 && grid[r, 1] == null)
                    grid[r, 1] = NewEntry(row, grid[r, 0]);
            }
            foreach (ExlRow_kx row in lists[4])
                listC.Add(new SlotEntry(row));
            foreach (ExlRow_kx row in lists[5])
                listD.Add(new SlotEntry(row));
        }
    }
}
