// The ranking boards the server sent: the day they are of ("yyyy-MM-dd"), the category keys of each
// ranking type, and per category its column headers and its page (the player's own placing first,
// then the ranked rows). Changed tells which ranking type arrived.
using System;
using System.Collections.Generic;

namespace GameScripts.GameData.Rankings
{
    public class RankingRecord
    {
        public string dateKey = "";
        public readonly Dictionary<int, List<string>> keysByType = new Dictionary<int, List<string>>();
        public readonly Dictionary<string, List<string>> headers = new Dictionary<string, List<string>>();
        public readonly Dictionary<string, List<RankingEntry>> entries = new Dictionary<string, List<RankingEntry>>();

        public event Action<int> Changed;

        public void RaiseChanged(int type)
        {
            Action<int> handlers = Changed;
            if (handlers != null)
                handlers(type);
        }

        public void Clear()
        {
            dateKey = "";
            keysByType.Clear();
            headers.Clear();
            entries.Clear();
        }
    }
}
