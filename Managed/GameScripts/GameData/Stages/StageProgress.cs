// The player's progress through the campaign's stages: a node per stage-table row (its flag marks
// the stage cleared), the markers, the highest cleared stage and the score of every chapter, and a
// list of entries set from outside.
using System.Collections.Generic;
using GameScripts.Tables;

namespace GameScripts.GameData.Stages
{
    public class StageProgress
    {
        public const int FirstChapter = 1;
        public const int LastChapter = 17;
        public const int NoStage = -1;
        public const int NoMinimum = 10000;

        public List<StageNode> nodes = new List<StageNode>();
        public List<StageMarker> markers = new List<StageMarker>();
        public readonly Dictionary<int, int> highestCleared = new Dictionary<int, int>();
        public readonly Dictionary<int, int> chapterScore = new Dictionary<int, int>();
        public List<StageEntry> extraEntries;
        public long storedValue;

        static int StageRows { get { return StageRecord.Table != null ? StageRecord.Table.RowCount : 0; } }

        public static ExlTable ChapterTable { get { return ExlTableSet.ConfigTable048; } }

        // Ids are loaded even without a row (the record then stays unbound).
        public void LoadRecords()
        {
            int chapters = ChapterTable != null ? ChapterTable.RowCount : 0;
            for (int id = 1; id <= chapters; id++)
            {
                var marker = new StageMarker();
                marker.Load(id);
                markers.Add(marker);
            }
            for (int id = 1; id <= StageRows; id++)
            {
                var node = new StageNode();
                node.Load(id);
                nodes.Add(node);
            }
            for (int chapter = FirstChapter; chapter <= LastChapter; chapter++)
            {
                highestCleared[chapter] = NoStage;
                chapterScore[chapter] = 0;
            }
        }

        // Unbound nodes (ids without a row) are passed over.
        IEnumerable<StageNode> BoundNodes()
        {
            int count = System.Math.Min(StageRows, nodes.Count);
            for (int i = 0; i < count; i++)
                if (nodes[i].row != null)
                    yield return nodes[i];
        }

        public StageNode FindNode(int stageId)
        {
            foreach (StageNode node in BoundNodes())
                if (node.GetStageId() == stageId)
                    return node;
            return null;
        }

        public StageMarker FindMarker(int key)
        {
            if (nodes == null)
                return null;
            foreach (StageMarker marker in markers)
                if (marker.row != null && marker.GetMarkerKey() == key)
                    return marker;
            return null;
        }

        public int MaxStageOfChapter(int chapter)
        {
            int max = NoStage;
            foreach (StageNode node in BoundNodes())
                if (node.GetChapter() == chapter && node.GetStageId() > max)
                    max = node.GetStageId();
            return max;
        }

        public int MinStageOfChapter(int chapter)
        {
            int min = NoMinimum;
            foreach (StageNode node in BoundNodes())
                if (node.GetChapter() == chapter && node.GetStageId() < min)
                    min = node.GetStageId();
            return min;
        }

        public int StageCountOfChapter(int chapter)
        {
            int count = 0;
            foreach (StageNode node in BoundNodes())
                if (node.GetChapter() == chapter)
                    count++;
            return count;
        }

        // A chapter never set reads as nothing cleared and score 0.
        public int GetHighestCleared(int chapter) { return ValueOr(highestCleared, chapter, NoStage); }
        public int GetChapterScore(int chapter) { return ValueOr(chapterScore, chapter, 0); }

        static int ValueOr(Dictionary<int, int> map, int key, int fallback)
        {
            int value;
            return map.TryGetValue(key, out value) ? value : fallback;
        }

        // -1 once the chapter's highest stage is cleared.
        public int NextStage(int chapter)
        {
            int highest = GetHighestCleared(chapter);
            if (highest == NoStage)
                return MinStageOfChapter(chapter);
            return highest == MaxStageOfChapter(chapter) ? NoStage : highest + 1;
        }

        // Each chapter's score and highest stage are replaced; a complete chapter earns its bonus.
        public void ApplyServerProgress(IDictionary<int, ChapterProgress> progress)
        {
            foreach (ChapterProgress chapter in progress.Values)
            {
                int max = NoStage, sum = 0;
                foreach (int id in chapter.stageIds)
                {
                    StageNode node = FindNode(id);
                    if (node == null)
                        continue;
                    node.SetCleared(true);
                    if (id > max)
                        max = id;
                    sum += node.GetScore();
                }
                if (StageCountOfChapter(chapter.chapter) == chapter.stageIds.Count)
                    sum += CompletionBonus(chapter.chapter);
                chapterScore[chapter.chapter] = sum;
                highestCleared[chapter.chapter] = max;
            }
        }

        // A replayed earlier stage leaves the highest cleared stage as it is.
        public void MarkStageCleared(int stageId)
        {
            StageNode node = FindNode(stageId);
            if (node == null)
                return;
            node.SetCleared(true);
            int chapter = node.GetChapter();
            highestCleared[chapter] = System.Math.Max(GetHighestCleared(chapter), stageId);
            chapterScore[chapter] = GetChapterScore(chapter) + node.GetScore();
            if (MaxStageOfChapter(chapter) == stageId)
                chapterScore[chapter] += CompletionBonus(chapter);
        }

        // 0 when the chapter has no row.
        static int CompletionBonus(int chapter)
        {
            ExlRow_kx row = ChapterTable != null ? ChapterTable.GetRow(chapter) : null;
            return row != null ? (int)row.GetCell(ExlColumnIndex048.bonus) : 0;
        }

        public void SetEntry(StageEntry entry)
        {
            if (extraEntries == null)
                return;
            int index = IndexOfEntry(entry);
            if (index >= 0)
                extraEntries[index] = entry;
            else
                extraEntries.Add(entry);
        }

        public int GetEntryValue(int id)
        {
            if (extraEntries != null)
                foreach (StageEntry entry in extraEntries)
                    if (entry.id == id)
                        return entry.value;
            return 0;
        }

        public int IndexOfEntry(StageEntry entry)
        {
            return extraEntries == null ? -1 : extraEntries.FindIndex(e => e.id == entry.id);
        }

        public List<StageNode> GetNodes() { return nodes; }
        public List<StageMarker> GetMarkers() { return markers; }
        public void SetExtraEntries(List<StageEntry> entries) { extraEntries = entries; }
        public long GetStoredValue() { return storedValue; }
        public void SetStoredValue(long value) { storedValue = value; }
    }
}
