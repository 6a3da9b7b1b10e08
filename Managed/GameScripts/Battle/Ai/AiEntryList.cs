// The AI entries of a computer-controlled actor: loaded from the monster AI table by an id list,
// sorted ascending by weight, with their total weight, and the weighted pick over them.
using System.Collections.Generic;
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public class AiEntryList
    {
        public readonly List<MonsterAIPojo_kx> entries = new List<MonsterAIPojo_kx>();
        public float totalWeight;

        // Ids without a row are skipped; an entry with an entry id starts with its full uses.
        public void Load(int[] ids, ExlTable table)
        {
            if (ids == null || ids.Length == 0 || table == null)
                return;
            foreach (int id in ids)
            {
                ExlRow_kx row = table.GetRow(id);
                if (row == null)
                    continue;
                var entry = new MonsterAIPojo_kx();
                if (PojoBase.FillRecordFromRow(entry, table, row) != null)
                    continue;
                if (entry.entryId > 0)
                    entry.remainingUses = entry.maxUses;
                entries.Add(entry);
            }
            SortAndTotal();
        }

        // Selection sort: for each place the later entry with the strictly smallest weight is swapped in.
        public void SortAndTotal()
        {
            for (int i = 0; i < entries.Count; i++)
            {
                int smallest = i;
                for (int j = i + 1; j < entries.Count; j++)
                    if (entries[j].weight < entries[smallest].weight)
                        smallest = j;
                MonsterAIPojo_kx kept = entries[i];
                entries[i] = entries[smallest];
                entries[smallest] = kept;
                totalWeight += entries[i].weight;
            }
        }

        // The first entry whose running weight sum is not below the draw; none past the sum.
        public MonsterAIPojo_kx Pick(float draw)
        {
            float sum = 0f;
            foreach (MonsterAIPojo_kx entry in entries)
            {
                sum += entry.weight;
                if (sum >= draw)
                    return entry;
            }
            return null;
        }
    }
}
