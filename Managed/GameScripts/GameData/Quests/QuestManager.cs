// The player's quests: one record per quest-table row, the ids sorted into the five state sets the
// server reports, the listed (kind 3) quests, the guide quest, and the server's input. The
// progress counters are in QuestManager.Counters.cs, the requests in QuestManager.Requests.cs.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public const int Locked = 1;
        public const int Acceptable = 2;
        public const int InProgress = 3;
        public const int Completed = 4;
        public const int Submitted = 5;
        public const int ListedKind = 3;

        public readonly List<int> listedQuests = new List<int>();
        public readonly HashSet<int> lockedSet = new HashSet<int>();
        public readonly HashSet<int> submittedSet = new HashSet<int>();
        public readonly HashSet<int> completedSet = new HashSet<int>();
        public readonly HashSet<int> inProgressSet = new HashSet<int>();
        public readonly HashSet<int> acceptableSet = new HashSet<int>();
        public readonly List<int> unlockScratch = new List<int>();
        public readonly Dictionary<int, QuestPojo_kx> records = new Dictionary<int, QuestPojo_kx>();
        public int pendingSubmit = -1;
        public int guideQuest;
        // The snapshot's third quest list (field 19), kept as the server sent it.
        public readonly List<socket_struct.StructKeyValue> extraRecords = new List<socket_struct.StructKeyValue>();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // Subscribes the progress handler once, however often the hub resets.
        public void Reset()
        {
            listedQuests.Clear();
            lockedSet.Clear();
            submittedSet.Clear();
            completedSet.Clear();
            inProgressSet.Clear();
            acceptableSet.Clear();
            records.Clear();
            extraRecords.Clear();
            ClearCounters();
            Hub.Signal140 -= OnPlayerProgress;
            Hub.Signal140 += OnPlayerProgress;
        }

        // The records become copies of the list's; an absent list leaves none.
        public void LoadExtra(List<socket_struct.StructKeyValue> loaded)
        {
            extraRecords.Clear();
            if (loaded == null)
                return;
            foreach (socket_struct.StructKeyValue entry in loaded)
                if (entry != null)
                    extraRecords.Add(new socket_struct.StructKeyValue { Field1 = entry.Field1, Field2 = entry.Field2 });
        }

        public QuestPojo_kx FindRecordById(int id)
        {
            if (id <= 0)
                return null;
            QuestPojo_kx record;
            if (records.TryGetValue(id, out record))
                return record;
            GameDataLog.Warning("No quest record for the quest id " + id.ToString(CultureInfo.InvariantCulture));
            return null;
        }

        public void EnsureQuest(int id)
        {
            if (!records.ContainsKey(id))
                records[id] = new QuestPojo_kx(id);
        }

        public bool ContainsInEitherList(int id) { return inProgressSet.Contains(id) || completedSet.Contains(id); }

        public bool TryGetTrackedSubKey(int target, out int subKey)
        {
            foreach (int id in inProgressSet)
            {
                QuestPojo_kx record = FindRecordById(id);
                if (record != null && record.TryGetPairSubKey(target, out subKey))
                    return true;
            }
            subKey = -1;
            return false;
        }

        public bool HasCompletedQuestAt(int npc) { return AnyRecord(completedSet, r => r.GetTurnInGiver() == npc); }

        public bool HasAcceptableQuestAt(int npc) { return AnyRecord(acceptableSet, r => r.GetGiver() == npc); }

        bool AnyRecord(HashSet<int> set, System.Func<QuestPojo_kx, bool> test)
        {
            foreach (int id in set)
            {
                QuestPojo_kx record = FindRecordById(id);
                if (record != null && test(record))
                    return true;
            }
            return false;
        }

        public int GetGuideQuest() { return guideQuest; }
        public List<int> GetListedQuests() { return listedQuests; }
        public HashSet<int> GetLockedSet() { return lockedSet; }
        public HashSet<int> GetAcceptableSet() { return acceptableSet; }
        public HashSet<int> GetInProgressSet() { return inProgressSet; }
        public HashSet<int> GetCompletedSet() { return completedSet; }
        public HashSet<int> GetSubmittedSet() { return submittedSet; }

        // The set that holds the ids of a state; null for a number that is no state.
        public HashSet<int> SetOfState(int state)
        {
            switch (state)
            {
            case Locked: return lockedSet;
            case Acceptable: return acceptableSet;
            case InProgress: return inProgressSet;
            case Completed: return completedSet;
            case Submitted: return submittedSet;
            default: return null;
            }
        }

        static void LogState(int id, int state)
        {
            GameDataLog.Warning("Quest " + id.ToString(CultureInfo.InvariantCulture) + " has the unknown state "
                                + state.ToString(CultureInfo.InvariantCulture));
        }

        // After sign-in: the counters, a record for every row, then the server's states. Quests
        // already in progress count their time from now.
        public void LoadQuestStates(IList<QuestCounterEntry> counters, IList<QuestStateEntry> states)
        {
            LoadCounters(counters);
            ExlTable table = QuestTables.Quests;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                int id = (int)table.GetCellAt(i, 0);
                EnsureQuest(id);
                if (records[id].GetKind() != ListedKind)
                    lockedSet.Add(id);
            }
            foreach (QuestStateEntry entry in states)
            {
                if (!QuestTables.HasQuest(entry.questId))
                    continue;
                QuestPojo_kx record = records[entry.questId];
                lockedSet.Remove(entry.questId);
                HashSet<int> set = entry.state != Locked ? SetOfState(entry.state) : null;
                if (set == null)
                {
                    LogState(entry.questId, entry.state);
                    continue;
                }
                set.Add(entry.questId);
                record.SetState(entry.state);
                if (entry.state == InProgress)
                    record.SetAcceptTime(GameDataClock.time());
            }
            RefreshDescriptions();
            RefreshGuideQuest();
            AnnounceTracked();
        }

        // An entry naming a quest without a record is logged and skipped.
        public void ApplyStateUpdates(IList<QuestStateEntry> updates)
        {
            foreach (QuestStateEntry entry in updates)
            {
                QuestPojo_kx record = FindRecordById(entry.questId);
                if (record == null)
                    continue;
                if (record.GetKind() == ListedKind)
                {
                    record.SetState(entry.state);
                    continue;
                }
                HashSet<int> current = SetOfState(record.GetState());
                if (current != null)
                    current.Remove(entry.questId);
                else
                    LogState(entry.questId, record.GetState());
                record.SetState(entry.state);
                HashSet<int> next = SetOfState(entry.state);
                if (next != null)
                    next.Add(entry.questId);
                else
                    LogState(entry.questId, entry.state);
                if (entry.state == Completed)
                    GameEventHub.RaiseQuestCompleted(entry.questId);
                GameEventHub.RaiseQuestStateChanged(entry.questId);
                RefreshGuideQuest();
            }
            AnnounceTracked();
        }

        public void OnQuestAccepted(int id)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record == null)
                return;
            acceptableSet.Remove(id);
            inProgressSet.Add(id);
            record.MarkAccepted();
            if (record.GetKind() == 1)
                RefreshGuideQuest();
            GameEventHub.RaiseQuestAccepted(id);
        }

        public void OnQuestSubmitted(int id)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record == null)
                return;
            completedSet.Remove(id);
            submittedSet.Add(id);
            record.MarkSubmitted();
            UnlockAfter(id);
            if (guideQuest == id)
                RefreshGuideQuest();
            pendingSubmit = -1;
            GameEventHub.RaiseQuestSubmitted(id);
        }

        // Prerequisite -1 is never "after" a quest.
        public void UnlockAfter(int doneId) { Unlock(prerequisite => prerequisite == doneId); }

        public void UnlockAll() { Unlock(prerequisite => prerequisite == -1 || submittedSet.Contains(prerequisite)); }

        void Unlock(System.Func<int, bool> prerequisiteDone)
        {
            foreach (int id in lockedSet)
            {
                QuestPojo_kx record = FindRecordById(id);
                if (record != null && prerequisiteDone(QuestTables.Prerequisite(id)) && record.MeetsRequirements())
                {
                    record.SetState(Acceptable);
                    unlockScratch.Add(id);
                }
            }
            foreach (int id in unlockScratch)
            {
                lockedSet.Remove(id);
                acceptableSet.Add(id);
                GameEventHub.RaiseQuestUnlocked(id);
            }
            unlockScratch.Clear();
        }

        public void OnPlayerProgress(bool flag)
        {
            if (!flag)
                return;
            UnlockAll();
            RefreshGuideQuest();
            if (guideQuest != 0)
                GameEventHub.RaiseGuideQuestChanged();
        }

        // The first of the completed, acceptable and in-progress sets that holds a quest of the kind
        // gives its last such quest.
        public bool PickGuideQuest(int kind)
        {
            foreach (HashSet<int> set in new[] { completedSet, acceptableSet, inProgressSet })
            {
                int found = 0;
                foreach (int id in set)
                {
                    QuestPojo_kx record = FindRecordById(id);
                    if (record != null && record.GetKind() == kind)
                        found = id;
                }
                if (found != 0)
                {
                    guideQuest = found;
                    return true;
                }
            }
            return false;
        }

        // The tracker follows the guide quest; with none picked nothing is tracked.
        public bool RefreshGuideQuest()
        {
            bool picked = PickGuideQuest(1) || PickGuideQuest(2);
            trackedQuestId = picked ? guideQuest : 0;
            return picked;
        }

        // The book was set up again from the server's states: the tracker follows the tracked quest.
        void AnnounceTracked()
        {
            if (trackedQuestId != 0)
                GameEventHub.RaiseQuestTrackRestored();
        }

        public void ReplaceListedQuests(IList<QuestStateEntry> entries)
        {
            listedQuests.Clear();
            foreach (QuestStateEntry entry in entries)
            {
                QuestPojo_kx record = FindRecordById(entry.questId);
                if (record == null)
                    continue;
                record.SetState(entry.state);
                record.SetProgress(entry.progress);
                listedQuests.Add(entry.questId);
            }
            GameEventHub.RaiseListedQuestsChanged();
        }

        public void OnListedQuestAccepted(int id)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record == null)
                return;
            record.SetState(InProgress);
            ForEachCondition(record, c => Hub.questManager.TrackCondition(c));
            RefreshDescriptions();
            GameEventHub.RaiseQuestListChanged();
        }

        public void OnListedQuestFinished(int id)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record == null)
                return;
            record.SetState(Submitted);
            listedQuests.Remove(id);
            ForEachCondition(record, c => Hub.questManager.ReleaseCondition(c));
            RefreshDescriptions();
            GameEventHub.RaiseQuestListChanged();
        }

        public void OnListedQuestProgress(int id, int value)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record == null)
                return;
            record.SetProgress(value);
            GameEventHub.RaiseQuestProgress(id, value);
        }

        public void OnListedQuestDropped(int id)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record == null)
                return;
            record.SetState(Locked);
            ForEachCondition(record, c => Hub.questManager.ReleaseCondition(c));
            RefreshDescriptions();
            listedQuests.Remove(id);
            GameEventHub.RaiseQuestDropped(id);
        }

        static void ForEachCondition(QuestPojo_kx record, System.Action<QuestCondition> action)
        {
            foreach (QuestCondition c in record.GetConditions())
                if (c != null)
                    action(c);
        }
    }
}
