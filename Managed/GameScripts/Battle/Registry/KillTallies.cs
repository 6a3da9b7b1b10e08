// The battle's kills by monster kind, sent with the stage result and shown on the result panel. The
// list is null until a kill or the battle's start makes it, and again once the battle is released.
// The registry owns one (ActorRegistry.kills).
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public class KillTallies
    {
        public List<KillTally> killRecords;

        public void AddKillRecord(int monsterTypeId)
        {
            if (killRecords == null)
                killRecords = new List<KillTally>();
            KillTally tally = killRecords.Find(t => t.monsterTypeId == monsterTypeId);
            if (tally != null)
                tally.count++;
            else
                killRecords.Add(new KillTally(monsterTypeId, 1));
        }

        // A new battle, or a departure, counts from nothing.
        public void Restart() { killRecords = new List<KillTally>(); }
    }
}
