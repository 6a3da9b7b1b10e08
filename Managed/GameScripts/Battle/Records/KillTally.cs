// One line of the battle's kill list: a monster type and how many of it were killed. The list
// keeps the order of the first kills and goes with every result message.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Battle
{
    public class KillTally
    {
        public int monsterTypeId;
        public int count;

        public KillTally(int monsterTypeId, int count)
        {
            this.monsterTypeId = monsterTypeId;
            this.count = count;
        }

        // The list as the result messages carry it, entry by entry; a missing list sends none.
        public static List<StructMonsterCount> ToMessage(List<KillTally> tallies)
        {
            var counts = new List<StructMonsterCount>();
            if (tallies == null)
                return counts;
            foreach (KillTally tally in tallies)
                counts.Add(new StructMonsterCount { Field1 = tally.monsterTypeId, Field2 = tally.count });
            return counts;
        }
    }
}
