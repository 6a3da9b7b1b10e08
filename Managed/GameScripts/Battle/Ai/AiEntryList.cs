// The AI entries of the automatic fight: loaded from the monster AI table by an id list, sorted
// ascending by weight with their total as the monster controller sorts its own, and the weighted
// pick over them.
using System;
using System.Collections.Generic;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public class AiEntryList
    {
        public readonly List<MonsterAIPojo_kx> entries = new List<MonsterAIPojo_kx>();
        public float totalWeight;

        // Ids without a row are skipped; an entry with an id starts with its full uses.
        public void Load(int[] ids, ExlTable table)
        {
            if (ids == null || ids.Length == 0 || table == null)
                return;
            foreach (int id in ids)
            {
                MonsterAIPojo_kx entry = ConfigRecordCaches.Filled<MonsterAIPojo_kx>(table, id);
                if (entry == null)
                    continue;
                if (entry.id > 0)
                    entry.remainingUses = entry.maxUses;
                entries.Add(entry);
            }
            totalWeight = MonsterAiController.SortEntriesAndTotal(entries);
        }

        // The first entry whose running weight sum is not below the draw; none past the sum.
        public MonsterAIPojo_kx Pick(float draw) { return PickByWeight(entries, e => e.weight, draw); }

        // The first item whose running weight sum is not below the draw; none past the sum.
        public static T PickByWeight<T>(List<T> items, Func<T, float> weight, float draw) where T : class
        {
            float sum = 0f;
            foreach (T item in items)
            {
                sum += weight(item);
                if (sum >= draw)
                    return item;
            }
            return null;
        }
    }
}
