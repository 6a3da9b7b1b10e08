// The player's upgradeable entries, found by id (their place in the upgrade grid) or by list key,
// and the four-slot upgrade queue: an entry's queue slot says where it waits.
using System.Collections.Generic;

namespace GameScripts.GameData.Upgrades
{
    public class UpgradeEntryManager
    {
        public const int QueueSize = 4;
        // The countdown slot of the hub's timer list that the upgrades run on, and the timer kind the
        // clear-countdown request names.
        public const int CountdownIndex = 3;
        public const int CountdownKind = 3;

        public readonly List<UpgradeEntry> entries = new List<UpgradeEntry>();

        // An entry with the same id is replaced.
        public void Put(UpgradeEntry entry)
        {
            int at = entries.FindIndex(e => e.id == entry.id);
            if (at >= 0)
                entries[at] = entry;
            else
                entries.Add(entry);
        }

        public void Clear() { entries.Clear(); }

        // The server's word on an entry: its level and queue place. Every entry's asks are worked out
        // again, as a raised entry may open another.
        public void Apply(int id, int level, int queueSlot)
        {
            UpgradeEntry entry = FindInGrid(id);
            if (entry == null)
            {
                entry = new UpgradeEntry { id = id, key = id };
                entries.Add(entry);
            }
            entry.level = level;
            entry.queueSlot = queueSlot;
            Reassess(Items.ItemPlayer.Level);
        }

        // Every entry's asks worked out from the upgrade table for the player's level: a new level
        // opens the entries that waited for it.
        public void Reassess(int playerLevel)
        {
            foreach (UpgradeEntry held in entries)
                UpgradeEntryRules.Fill(held, FindInGrid(UpgradeEntryRules.Prerequisite(held.id)), playerLevel);
        }

        public UpgradeEntry FindInGrid(int id) { return id < 0 ? null : entries.Find(e => e.id == id); }

        public UpgradeEntry FindByKey(int key) { return key < 0 ? null : entries.Find(e => e.key == key); }

        public UpgradeEntry GetQueued(int slot)
        {
            return slot < 0 || slot >= QueueSize ? null : entries.Find(e => e.queueSlot == slot);
        }

        public bool IsQueueFull()
        {
            for (int slot = 0; slot < QueueSize; slot++)
                if (GetQueued(slot) == null)
                    return false;
            return true;
        }
    }
}
