// The progress counters against which quest conditions are measured: fifteen scalar counters, the
// counts of types 3000 and 30 by target and the pair counts of type 2000 by target and sub-key,
// started and stopped as quests are accepted and finished, and loaded from the server.
using System;
using System.Collections.Generic;

namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public const int CountBType = 30;
        public const int PairType = 2000;
        public const int CountType = 3000;
        public const int UntrackedScalar = -1;
        public static readonly int[] ScalarTypes = { 10, 31, 40, 50, 60, 70, 80, 81, 82, 90, 100, 130, 180, 190, 200 };

        public readonly Dictionary<int, int> targetCounts = new Dictionary<int, int>();
        public readonly Dictionary<int, int> targetCountsB = new Dictionary<int, int>();
        public readonly Dictionary<int, Dictionary<int, int>> pairCounts = new Dictionary<int, Dictionary<int, int>>();
        // In the order of ScalarTypes; -1 until tracked, except the type-80 counter.
        public readonly int[] scalarCounters = NewScalarCounters();

        static int[] NewScalarCounters()
        {
            var counters = new int[ScalarTypes.Length];
            for (int i = 0; i < counters.Length; i++)
                counters[i] = ScalarTypes[i] == 80 ? 0 : UntrackedScalar;
            return counters;
        }

        public static bool IsScalarType(int type) { return Array.IndexOf(ScalarTypes, type) >= 0; }

        void ClearCounters()
        {
            targetCounts.Clear();
            targetCountsB.Clear();
            pairCounts.Clear();
            for (int i = 0; i < scalarCounters.Length; i++)
                scalarCounters[i] = 0;
        }

        // -1 (not tracked) for a type that has no scalar counter.
        public int GetScalarCounter(int type)
        {
            int index = Array.IndexOf(ScalarTypes, type);
            return index >= 0 ? scalarCounters[index] : UntrackedScalar;
        }

        void SetScalarCounter(int type, int value) { scalarCounters[Array.IndexOf(ScalarTypes, type)] = value; }

        public int GetCounter100() { return GetScalarCounter(100); }
        public void SetCounter100(int value) { SetScalarCounter(100, value); }

        public int GetTargetCount(int target) { return CountOf(targetCounts, target); }
        public int GetTargetCountB(int target) { return CountOf(targetCountsB, target); }
        public bool HasTargetCountB(int target) { return GetTargetCountB(target) > 0; }
        public bool HasPairCount(int target, int subKey) { return GetPairCount(target, subKey) > 0; }

        public int GetPairCount(int target, int subKey)
        {
            Dictionary<int, int> inner;
            return pairCounts.TryGetValue(target, out inner) ? CountOf(inner, subKey) : 0;
        }

        static int CountOf(Dictionary<int, int> counts, int key)
        {
            int count;
            return counts.TryGetValue(key, out count) ? count : 0;
        }

        Dictionary<int, int> InnerPairCounts(int target)
        {
            Dictionary<int, int> inner;
            if (!pairCounts.TryGetValue(target, out inner))
                pairCounts[target] = inner = new Dictionary<int, int>();
            return inner;
        }

        public void TrackCondition(QuestCondition c)
        {
            if (IsScalarType(c.type))
                SetScalarCounter(c.type, 0);
            else if (c.type == CountBType)
            {
                if (!targetCountsB.ContainsKey(c.target))
                    targetCountsB[c.target] = 0;
            }
            else if (c.type == CountType)
                targetCounts[c.target] = 0;
            else if (c.type == PairType)
            {
                Dictionary<int, int> inner = InnerPairCounts(c.target);
                if (!inner.ContainsKey(c.subKey))
                    inner[c.subKey] = 0;
            }
        }

        // A count that another in-progress or completed quest still uses is reset, not removed.
        public void ReleaseCondition(QuestCondition c)
        {
            bool held = HasHolder(inProgressSet, c) || HasHolder(completedSet, c);
            if (IsScalarType(c.type))
                SetScalarCounter(c.type, 0);
            else if (c.type == CountBType)
                Release(targetCountsB, c.target, held);
            else if (c.type == CountType)
                Release(targetCounts, c.target, held);
            else if (c.type == PairType)
            {
                Dictionary<int, int> inner;
                if (pairCounts.TryGetValue(c.target, out inner))
                    Release(inner, c.subKey, held);
            }
        }

        static void Release(Dictionary<int, int> counts, int key, bool held)
        {
            if (!counts.ContainsKey(key))
                return;
            if (held)
                counts[key] = 0;
            else
                counts.Remove(key);
        }

        bool HasHolder(HashSet<int> set, QuestCondition c)
        {
            foreach (int id in set)
            {
                QuestPojo_kx record = FindRecordById(id);
                if (record != null && record.HasSameCondition(c))
                    return true;
            }
            return false;
        }

        // A scalar's value travels in the target field; a pair count's sub-key in the first value.
        public void LoadCounters(IList<QuestCounterEntry> entries)
        {
            foreach (QuestCounterEntry entry in entries)
            {
                int target = (int)entry.target;
                if (IsScalarType(entry.type))
                    SetScalarCounter(entry.type, target);
                else if (entry.type == CountType)
                    targetCounts[target] = entry.firstValue;
                else if (entry.type == CountBType)
                    targetCountsB[target] = entry.firstValue;
                else if (entry.type == PairType)
                    InnerPairCounts(target)[entry.firstValue] = entry.secondValue;
            }
            RefreshDescriptions();
        }

        // The progress each quest's description shows follows the counters: the server's, and those
        // an accepted or finished quest starts or releases.
        public void RefreshDescriptions()
        {
            foreach (QuestPojo_kx record in records.Values)
                record.RefreshProgressDescription();
        }
    }
}
