// The player's progress through the dungeon copies: the passed and open copies of every chapter,
// the unlocked chapters, the highest chapter reached per copy type, the marked copies, the key
// indexes that tie special copies to other ids, and the cache of copy records.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.GameData.Copies
{
    public partial class GameCopyCatalog
    {
        public const int Type4Chapter = 100;
        public const int RandomCategory = 5;
        public const int RandomPickCount = 3;

        public List<int> noticeIds;
        public Dictionary<int, int> markedCopies = new Dictionary<int, int>();
        public Dictionary<int, int> type4ByKey, type3ByKey, type2ByKey;
        public readonly HashSet<int> unlockedChapters = new HashSet<int>();
        public readonly Dictionary<int, List<int>> openCopies = new Dictionary<int, List<int>>();
        public readonly Dictionary<int, List<int>> passedCopies = new Dictionary<int, List<int>>();
        public readonly Dictionary<int, GameCopy_kx> records = new Dictionary<int, GameCopy_kx>();
        public List<int> newLinkedCopies = new List<int>();
        public int noticeFlag;
        public int valueB;
        public int lastPassedCopy = -1;
        public int valueC = -1;
        public int topType4Chapter = -1;
        public int topNormalChapter = -1;
        public int topType5Chapter = -1;

        public int GetLastPassedCopy() { return lastPassedCopy; }
        public void SetLastPassedCopy(int value) { lastPassedCopy = value; }
        public int GetValueB() { return valueB; }
        public void SetValueB(int value) { valueB = value; }
        public int GetTopType4Chapter() { return topType4Chapter; }
        public int GetValueC() { return valueC; }
        public void SetValueC(int value) { valueC = value; }
        public HashSet<int> GetUnlockedChapters() { return unlockedChapters; }
        public int GetTopNormalChapter() { return topNormalChapter; }
        public int GetTopType5Chapter() { return topType5Chapter; }
        public Dictionary<int, int> GetMarkedCopies() { return markedCopies; }
        public void SetMarkedCopies(Dictionary<int, int> value) { markedCopies = value; }

        static void Log(string text) { GameDataLog.Warning(text); }

        static string Number(int value) { return value.ToString(CultureInfo.InvariantCulture); }

        // Null, and nothing cached, for an id without a row.
        public GameCopy_kx GetCopy(int id)
        {
            GameCopy_kx record;
            if (records.TryGetValue(id, out record))
                return record;
            ExlTable table = CopyTable.Table;
            if (table == null || table.GetCell(id, 0) == null)
                return null;
            record = new GameCopy_kx();
            record.Load(id);
            records[id] = record;
            return record;
        }

        public List<int> FindInPrimary(int chapter) { return ListOf(passedCopies, chapter); }
        public List<int> FindInSecondary(int chapter) { return ListOf(openCopies, chapter); }

        static List<int> ListOf(Dictionary<int, List<int>> lists, int chapter)
        {
            List<int> list;
            return lists.TryGetValue(chapter, out list) ? list : null;
        }

        static List<int> EnsureList(Dictionary<int, List<int>> lists, int chapter)
        {
            List<int> list;
            if (!lists.TryGetValue(chapter, out list))
                lists[chapter] = list = new List<int>();
            return list;
        }

        public bool IsPassed(int id) { return ChapterListHolds(passedCopies, id); }
        public bool IsOpen(int id) { return ChapterListHolds(openCopies, id); }

        bool ChapterListHolds(Dictionary<int, List<int>> lists, int id)
        {
            ExlTable table = CopyTable.Table;
            object chapter = table != null ? table.GetCellByColumnName(id, CopyTable.ChapterColumnName) : null;
            if (chapter == null)
                return false;
            List<int> list = ListOf(lists, (int)chapter);
            return list != null && list.Contains(id);
        }

        public bool IsPassedAnywhere(int id)
        {
            foreach (List<int> list in passedCopies.Values)
                if (list.Contains(id))
                    return true;
            return false;
        }

        public bool IsChapterUnlocked(int chapter) { return unlockedChapters.Contains(chapter); }

        public void UnlockChapter(int chapter) { unlockedChapters.Add(chapter); }

        // Walks back from the copy to the first open one of its chapter; -1 when the chain ends, the
        // chapter has no open list, or the walk outlasts the table (a cycle of successors).
        public int FindLinked(int id)
        {
            GameCopy_kx record = GetCopy(id);
            List<int> open = record != null ? FindInSecondary(record.chapterId) : null;
            if (open == null)
                return -1;
            for (int steps = 0; id != 0 && steps <= CopyTable.RowCount; steps++)
            {
                if (open.Contains(id))
                    return id;
                record = GetCopy(id);
                if (record == null)
                    return -1;
                id = record.GetPrevId();
            }
            return -1;
        }

        public int FindType2ByKey(int key) { BuildKeyIndexes(); return Lookup(type2ByKey, key); }
        public int FindType3ByKey(int key) { BuildKeyIndexes(); return Lookup(type3ByKey, key); }
        public int FindType4ByKey(int key) { BuildKeyIndexes(); return Lookup(type4ByKey, key); }

        static int Lookup(Dictionary<int, int> index, int key)
        {
            int id;
            return index.TryGetValue(key, out id) ? id : -1;
        }

        public List<int> GetNewLinkedCopies() { return newLinkedCopies.Count > 0 ? newLinkedCopies : null; }

        public int GetPassedChapterCount() { return passedCopies.Count; }

        // One of the first three copies of category 5 in table order; -1 when there is none.
        public static int PickRandomCategory5()
        {
            var ids = new List<int>();
            for (int i = 0; i < CopyTable.RowCount && ids.Count < RandomPickCount; i++)
                if (CopyTable.IntAt(i, CopyTable.Category) == RandomCategory)
                    ids.Add(CopyTable.IntAt(i, CopyTable.Id));
            return ids.Count == 0 ? -1 : ids[GameDataClock.range(0, ids.Count)];
        }

        public void SetNotice(int flag, List<int> ids)
        {
            noticeFlag = flag;
            noticeIds = flag != 0 ? ids : new List<int>();
        }
    }
}
