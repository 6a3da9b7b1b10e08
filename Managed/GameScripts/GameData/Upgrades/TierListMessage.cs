// The tier-list message: five values, one record per tier (its value and its own entry list) and a
// further value, passed on to the tier-list panel in this order.
using System.Collections.Generic;

namespace GameScripts.GameData.Upgrades
{
    public class TierRecord
    {
        public int value;
        public List<int> entries = new List<int>();
    }

    public class TierListMessage
    {
        public int a, b, c, d, e;
        public List<TierRecord> tiers = new List<TierRecord>();
        public int last;
    }
}
