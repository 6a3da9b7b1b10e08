// Filling the copy catalogue: the full load after sign-in from the passed copies and the player's
// three progress texts, a passed copy opening its successors, a chapter dropped and passed copies
// merged (22000), and the key indexes.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.GameData.Copies
{
    public partial class GameCopyCatalog
    {
        // The player record's progress texts: open copy ids, unlocked chapter ids, marked copy ids.
        public static string OpenCopiesText { get { return PlayerText(p => p.Field18); } }
        public static string UnlockedChaptersText { get { return PlayerText(p => p.Field19); } }
        public static string MarkedCopiesText { get { return PlayerText(p => p.Field20); } }

        static string PlayerText(System.Func<SocketStruct102, string> field)
        {
            var player = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            return player != null ? field(player) ?? "" : "";
        }

        static IEnumerable<int> Numbers(string text)
        {
            foreach (string part in text.Split(new[] { ',' }, System.StringSplitOptions.RemoveEmptyEntries))
            {
                int value;
                if (int.TryParse(part, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out value))
                    yield return value;
            }
        }

        // The enter-game snapshot's passed copies as (copy id, result) pairs; none for a null list.
        public void LoadProgress(List<StructKeyValue> passed)
        {
            var entries = new List<PassedCopyEntry>();
            if (passed != null)
                foreach (StructKeyValue entry in passed)
                    entries.Add(new PassedCopyEntry((int)entry.Field1, (int)entry.Field2));
            LoadProgress(entries);
        }

        // The passed copies of a list of (copy id, result) pairs join their chapters' passed lists;
        // a copy already there is not added again, a copy without a row is logged and skipped.
        public void MergeEntries(List<StructKeyValue> passed)
        {
            if (passed == null)
                return;
            foreach (StructKeyValue entry in passed)
            {
                if (entry == null)
                    continue;
                GameCopy_kx record = GetCopy((int)entry.Field1);
                if (record == null)
                {
                    Log("The merged copy " + Number((int)entry.Field1) + " has no row in the copy table");
                    continue;
                }
                List<int> list = EnsureList(passedCopies, record.chapterId);
                if (!list.Contains(record.id))
                    list.Add(record.id);
                record.SetBestResult((int)entry.Field2);
            }
        }

        // The chapter's passed and open copies are dropped, when the catalogue holds any.
        public void RemoveKey(int chapter)
        {
            passedCopies.Remove(chapter);
            openCopies.Remove(chapter);
        }

        // A stage result's passed copy: (copy id, result).
        public void OnCopyPassed(StructApple entry) { OnCopyPassed(new PassedCopyEntry(entry.Field1, entry.Field2)); }

        public void LoadProgress(IList<PassedCopyEntry> passed)
        {
            LoadUnlockedChapters();
            AddPassedCopies(passed);
            LoadOpenCopies();
            UpdateTopChapters();
            LoadMarkedCopies();
            BuildKeyIndexes();
        }

        public void LoadUnlockedChapters()
        {
            foreach (int chapter in Numbers(UnlockedChaptersText))
                unlockedChapters.Add(chapter);
        }

        // A copy without a row is logged and skipped; the others still load.
        public void AddPassedCopies(IList<PassedCopyEntry> passed)
        {
            foreach (PassedCopyEntry entry in passed)
            {
                GameCopy_kx record = GetCopy(entry.copyId);
                if (record == null)
                {
                    Log("The passed copy " + Number(entry.copyId) + " has no row in the copy table");
                    continue;
                }
                EnsureList(passedCopies, record.chapterId).Add(entry.copyId);
                record.SetBestResult(entry.result);
            }
        }

        public void LoadOpenCopies()
        {
            foreach (int id in Numbers(OpenCopiesText))
            {
                GameCopy_kx record = GetCopy(id);
                if (record == null)
                    continue;
                List<int> passed = FindInPrimary(record.chapterId);
                if (passed != null && passed.Contains(id))
                    continue;
                List<int> open = EnsureList(openCopies, record.chapterId);
                if (!open.Contains(id))
                    open.Add(id);
            }
        }

        public void UpdateTopChapters()
        {
            foreach (int chapter in unlockedChapters)
                RaiseTopChapter(chapter);
        }

        // The top chapter of the chapter's range rises to it; other numbers are ignored.
        void RaiseTopChapter(int chapter)
        {
            if (chapter >= 100 && chapter <= 499)
                topType4Chapter = System.Math.Max(topType4Chapter, chapter);
            else if (chapter >= 1 && chapter <= 99)
                topNormalChapter = System.Math.Max(topNormalChapter, chapter);
            else if (chapter >= 2000)
                topType5Chapter = System.Math.Max(topType5Chapter, chapter);
        }

        // Empty pieces, pieces that are no number and repeats are logged and skipped.
        public void LoadMarkedCopies()
        {
            markedCopies.Clear();
            string text = MarkedCopiesText;
            if (text.Length == 0)
                return;
            foreach (string part in text.Split(','))
            {
                int id;
                if (!int.TryParse(part, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id) || markedCopies.ContainsKey(id))
                {
                    Log("The marked copies skip the piece '" + part + "'");
                    continue;
                }
                markedCopies[id] = 1;
            }
        }

        public void OnCopyPassed(PassedCopyEntry entry)
        {
            GameCopy_kx record = GetCopy(entry.copyId);
            if (record == null)
                return;
            int chapter = record.chapterId;
            List<int> passed = EnsureList(passedCopies, chapter);
            if (!passed.Contains(record.id))
            {
                passed.Add(record.id);
                passed.Sort();
            }
            List<int> open = EnsureList(openCopies, chapter);
            open.Remove(entry.copyId);
            int linked;
            if (type4ByKey != null && type4ByKey.TryGetValue(entry.copyId, out linked) && !InChapter100(linked))
                newLinkedCopies.Add(linked);
            if (record.nextIds != null)
            {
                OpenSuccessors(record, open);
                open.Sort();
            }
            if (record.bestResult < entry.result)
            {
                record.SetBestResult(entry.result);
                lastPassedCopy = record.id;
            }
            if (record.copyType == 4 ? chapter >= 100 && chapter <= 499 : record.copyType == 5 ? chapter >= 2000 : chapter >= 1 && chapter <= 99)
                RaiseTopChapter(chapter);
        }

        // A successor without a row is logged and skipped; the others still open.
        void OpenSuccessors(GameCopy_kx record, List<int> open)
        {
            foreach (int next in record.nextIds)
            {
                if (next <= 0)
                    continue;
                GameCopy_kx successor = GetCopy(next);
                if (successor == null)
                {
                    Log("The successor " + Number(next) + " of copy " + Number(record.id) + " has no row in the copy table");
                    continue;
                }
                List<int> target = successor.chapterId == record.chapterId ? open : EnsureList(openCopies, successor.chapterId);
                if (!target.Contains(next))
                    target.Add(next);
                if (successor.chapterId != record.chapterId)
                    unlockedChapters.Add(successor.chapterId);
                newLinkedCopies.Remove(next);
            }
        }

        bool InChapter100(int id)
        {
            List<int> open = FindInSecondary(Type4Chapter), passed = FindInPrimary(Type4Chapter);
            return (open != null && open.Contains(id)) || (passed != null && passed.Contains(id));
        }

        // Once per catalogue. A repeated link key is logged and the first copy of it kept.
        public void BuildKeyIndexes()
        {
            if (type2ByKey != null && type3ByKey != null && type4ByKey != null)
                return;
            type2ByKey = type2ByKey ?? new Dictionary<int, int>();
            type3ByKey = type3ByKey ?? new Dictionary<int, int>();
            type4ByKey = type4ByKey ?? new Dictionary<int, int>();
            newLinkedCopies = new List<int>();
            for (int i = 0; i < CopyTable.RowCount; i++)
            {
                int id = CopyTable.IntAt(i, CopyTable.Id), type = CopyTable.IntAt(i, CopyTable.CopyType), key = CopyTable.IntAt(i, CopyTable.LinkKey);
                if (key == -1)
                    continue;
                Dictionary<int, int> index = type == 2 ? type2ByKey : type == 3 ? type3ByKey : type == 4 ? type4ByKey : null;
                if (index == null)
                    continue;
                if (index.ContainsKey(key))
                {
                    Log("The type-" + Number(type) + " key index already holds the key of copy " + Number(id) + ", key " + Number(key));
                    continue;
                }
                index[key] = id;
                if (type == 4 && !InChapter100(id) && IsPassedInItsChapter(key))
                    newLinkedCopies.Add(id);
            }
        }

        bool IsPassedInItsChapter(int copyId)
        {
            GameCopy_kx record = GetCopy(copyId);
            List<int> passed = record != null ? FindInPrimary(record.chapterId) : null;
            return passed != null && passed.Contains(copyId);
        }
    }
}
