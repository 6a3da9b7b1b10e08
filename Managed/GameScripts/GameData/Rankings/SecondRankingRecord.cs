// The second ranking list: the player's own placing, the two flags that decide whether its ranking
// type button is offered, and the list under each sort key.
using System.Collections.Generic;

namespace GameScripts.GameData.Rankings
{
    public class SecondRankingRecord
    {
        public int ownPlacing;
        public bool firstFlag;
        public bool secondFlag;
        public readonly Dictionary<string, List<RankingEntry>> lists = new Dictionary<string, List<RankingEntry>>();

        public void Clear()
        {
            ownPlacing = 0;
            firstFlag = false;
            secondFlag = false;
            lists.Clear();
        }
    }
}
