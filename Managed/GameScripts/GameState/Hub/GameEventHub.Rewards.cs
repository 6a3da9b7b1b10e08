// The rewards of a copy, read from its map description document: entries whose picks are dealt
// over several item ids (counted), entries given once (single), listed ids, and boxes whose
// contents are a further document expanded into the same lists. A chain of boxes that leads back
// to a box being expanded, or nests deeper than MaxRewardDepth, stops with a log line.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Config;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The documents' asset folder, and their keys and kinds.
        public const string CopyMapPrefix = "copymaps/";
        public const string GroupsKey = "groups";
        public const string EntriesKey = "entries";
        public const string KindKey = "kind";
        public const string ItemKey = "item";
        public const string PicksKey = "picks";
        public const string CountKey = "count";
        public const string IdListKey = "ids";
        public const string NestedKey = "nested";
        public const string SingleKind = "single";
        public const string ListedKind = "listed";
        public const char IdSeparator = '#';
        public const int BoxItemKind = 5;
        public const int MaxRewardDepth = 8;
        public const int DefaultPickValue = 1001;
        public const int PickableCopyKind = 3;

        // The boxes being expanded, outermost first.
        static readonly List<int> openBoxes = new List<int>();

        public static bool ExpandCopyReward(int sourceId, int copyId, out List<RewardEntry> counted, out List<RewardEntry> single, List<int> listedIds)
        {
            counted = new List<RewardEntry>();
            single = new List<RewardEntry>();
            ExlTable table = ExlTableSet.ConfigTable031;
            ExlRow_kx row = table != null ? table.GetRow(copyId) : null;
            string name = row != null ? CellText(row, ExlColumnIndex031.copyMapName) : null;
            if (name == null)
                return false;
            openBoxes.Clear();
            return WalkRewardDocument(name, sourceId, counted, single, listedIds ?? new List<int>());
        }

        public static bool ExpandNestedReward(int sourceId, int nestedId, List<RewardEntry> counted, List<RewardEntry> single, List<int> listedIds)
        {
            if (openBoxes.Contains(nestedId) || openBoxes.Count >= MaxRewardDepth)
            {
                HubLog.Warning(string.Format(CultureInfo.InvariantCulture, "The reward box {0} is not expanded: it is already open or nested too deep ({1})",
                                             nestedId, string.Join(" > ", openBoxes.ConvertAll(id => id.ToString(CultureInfo.InvariantCulture)).ToArray())));
                return false;
            }
            ExlTable table = ExlTableSet.ConfigTable057;
            ExlRow_kx row = table != null ? table.GetRow(nestedId) : null;
            string name = row != null ? CellText(row, ExlColumnIndex057.nestedRewardDocument) : null;
            if (name == null)
                return false;
            openBoxes.Add(nestedId);
            try
            {
                return WalkRewardDocument(name, sourceId, counted ?? new List<RewardEntry>(), single ?? new List<RewardEntry>(), listedIds ?? new List<int>());
            }
            finally
            {
                openBoxes.Remove(nestedId);
            }
        }

        // The text of the document at the prefix and name; null when there is none.
        public static string LoadCopyDocument(string name)
        {
            var asset = Singleton<AssetSource>.instance.Load(CopyMapPrefix + name) as TextAsset;
            return asset != null ? asset.text : null;
        }

        static bool WalkRewardDocument(string name, int sourceId, List<RewardEntry> counted, List<RewardEntry> single, List<int> listedIds)
        {
            string text = LoadCopyDocument(name);
            ParamMap root = text != null ? ParamText.ParseMap(text) : null;
            if (root == null)
                return false;
            foreach (ParamMap group in Maps(ParamText.ParseList(ValueText(root, GroupsKey))))
            {
                foreach (ParamMap entry in Maps(ParamText.ParseList(ValueText(group, EntriesKey))))
                {
                    string kind = ValueText(entry, KindKey);
                    if (kind == SingleKind)
                    {
                        AddSingleEntry(single, entry, sourceId);
                        int nested = GetNestedRewardId(entry);
                        if (nested > 0)
                            ExpandNestedReward(sourceId, nested, counted, single, listedIds);
                        continue;
                    }
                    if (kind == ListedKind)
                        CollectListedIds(listedIds, entry, sourceId);
                    AddCountedEntries(counted, entry, sourceId);
                }
            }
            return true;
        }

        // The maps of a list whose elements are maps or map texts; nothing for no list.
        static IEnumerable<ParamMap> Maps(ParamList list)
        {
            if (list == null)
                yield break;
            for (int i = 0; i < list.Count; i++)
            {
                object value = list.GetAt(i);
                ParamMap map = value as ParamMap ?? (value != null ? ParamText.ParseMap(value.ToString()) : null);
                if (map != null)
                    yield return map;
            }
        }

        static string ValueText(ParamMap map, string key)
        {
            object value = map.GetValue(key);
            return value != null ? value.ToString() : null;
        }

        // The cell's text; null for a missing cell.
        static string CellText(ExlRow_kx row, int column)
        {
            object cell = row.GetCell(column);
            return cell != null ? ExlTableScan.TextForm(cell) : null;
        }

        static bool TryNumber(string text, out int value)
        {
            return int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value);
        }

        static string[] IdPieces(string text) { return text.Split(new[] { IdSeparator }, System.StringSplitOptions.RemoveEmptyEntries); }

        // The picks are dealt over the entry's item ids in turn; an entry with a bad id adds the
        // picks dealt before it and is logged.
        public static void AddCountedEntries(List<RewardEntry> counted, ParamMap entry, int sourceId)
        {
            if (entry == null)
                return;
            counted = counted ?? new List<RewardEntry>();
            string items = ValueText(entry, ItemKey);
            string picksText = entry.ContainsKey(PicksKey) ? ValueText(entry, PicksKey) : entry.ContainsKey(CountKey) ? ValueText(entry, CountKey) : "0";
            int picks;
            if (!TryNumber(picksText, out picks))
            {
                HubLog.Warning("A reward entry of source " + sourceId + " has a bad pick count \"" + picksText + "\"");
                return;
            }
            if (picks < 1)
                return;
            string[] ids = items != null ? IdPieces(items) : new string[0];
            for (int i = 0; picks > 0; picks--, i++)
            {
                if (i >= ids.Length)
                    i = 0;
                int id;
                if (ids.Length == 0 || !TryNumber(ids[i], out id) || id < 1)
                {
                    HubLog.Warning("A reward entry of source " + sourceId + " has a bad item id in \"" + items + "\"");
                    return;
                }
                RewardEntry found = FindRewardEntry(counted, id);
                if (found == null)
                {
                    found = new RewardEntry { name = GetItemName(id), sourceId = sourceId, itemId = id, count = 0 };
                    counted.Add(found);
                }
                found.count += 1;
            }
        }

        public static void AddSingleEntry(List<RewardEntry> single, ParamMap entry, int sourceId)
        {
            if (entry == null)
                return;
            single = single ?? new List<RewardEntry>();
            int id;
            if (!TryNumber(ValueText(entry, ItemKey), out id))
            {
                HubLog.Warning("A single reward of source " + sourceId + " has a bad item id \"" + ValueText(entry, ItemKey) + "\"");
                return;
            }
            if (id < 1 || FindRewardEntry(single, id) != null)
                return;
            single.Add(new RewardEntry { name = "", sourceId = sourceId, itemId = id, count = 1 });
        }

        // Each id once, in the order of its first appearance; bad pieces are skipped and logged.
        public static void CollectListedIds(List<int> listedIds, ParamMap entry, int unused)
        {
            if (entry == null || !entry.ContainsKey(IdListKey))
                return;
            listedIds = listedIds ?? new List<int>();
            foreach (string piece in IdPieces(ValueText(entry, IdListKey) ?? ""))
            {
                int id;
                if (!TryNumber(piece, out id))
                    HubLog.Warning("A listed reward id \"" + piece + "\" is not a number");
                else if (!listedIds.Contains(id))
                    listedIds.Add(id);
            }
        }

        // The box's nested reward id for a single entry of a box item (kind 5); 0 otherwise.
        public static int GetNestedRewardId(ParamMap entry)
        {
            if (entry == null || ValueText(entry, KindKey) != SingleKind)
                return 0;
            int id, nested;
            if (!TryNumber(ValueText(entry, ItemKey), out id) || id <= 0 || GetItemKind(id) != BoxItemKind)
                return 0;
            return TryNumber(ValueText(entry, NestedKey), out nested) ? nested : 0;
        }

        public static int GetItemKind(int itemId)
        {
            ExlTable table = ExlTableSet.ConfigTable045;
            ExlRow_kx row = itemId > 0 && table != null ? table.GetRow(itemId) : null;
            int kind;
            return row != null && TryNumber(CellText(row, ExlColumnIndex045.itemKind), out kind) ? kind : 0;
        }

        public static string GetItemName(int itemId)
        {
            ExlTable table = ExlTableSet.ConfigTable020;
            ExlRow_kx row = table != null ? table.GetRow(itemId) : null;
            return (row != null ? CellText(row, ExlColumnIndex020.itemName) : null) ?? "";
        }

        public static RewardEntry FindRewardEntry(List<RewardEntry> entries, int itemId)
        {
            if (entries == null)
                return null;
            foreach (RewardEntry entry in entries)
                if (entry.itemId == itemId)
                    return entry;
            return null;
        }

        public static bool AddRewardCount(List<RewardEntry> entries, int itemId, int delta)
        {
            RewardEntry entry = FindRewardEntry(entries, itemId);
            if (entry == null)
                return false;
            entry.count += delta;
            return true;
        }

        // One (item id, count) record per entry, in order.
        public static void ToItemCountList(List<RewardEntry> entries, out List<SocketStruct113> records)
        {
            records = new List<SocketStruct113>();
            foreach (RewardEntry entry in entries)
                records.Add(new SocketStruct113 { Field1 = entry.itemId, Field2 = entry.count });
        }

        // A random pick value of the copies of kind 3; 1001 when there is none.
        public static int PickRandomCopyValue()
        {
            ExlTable table = ExlTableSet.ConfigTable031;
            var kept = new List<int>();
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                int kind, value;
                if (TryNumber(CellText(row, ExlColumnIndex031.copyKind), out kind) && kind == PickableCopyKind
                    && TryNumber(CellText(row, ExlColumnIndex031.copyPickValue), out value) && value > 0)
                    kept.Add(value);
            }
            int r = Random.RandomRangeInt(0, kept.Count);
            return kept.Count > 0 ? kept[r] : DefaultPickValue;
        }
    }
}
