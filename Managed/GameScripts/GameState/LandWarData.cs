// The unions taking part in the current land wars, each with its land's name: the union funds panel
// asks before a donation whether the player's union is at war over a land.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class LandWarData
    {
        public sealed class Entry
        {
            public long unionId;
            public int landId;
            public string landName;
        }

        public readonly List<Entry> entries = new List<Entry>();

        public void Add(long unionId, int landId, string landName)
        {
            entries.Add(new Entry { unionId = unionId, landId = landId, landName = landName ?? "" });
        }

        public void Clear() { entries.Clear(); }

        // The first war of the union.
        public bool FindLandOfUnion(long unionId, out string landName)
        {
            foreach (Entry entry in entries)
            {
                if (entry.unionId == unionId)
                {
                    landName = entry.landName;
                    return true;
                }
            }
            landName = "";
            return false;
        }
    }
}
