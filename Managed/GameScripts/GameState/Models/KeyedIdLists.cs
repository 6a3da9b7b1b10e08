// Lists of ids under int keys, filled at enter game from the snapshot's keyed entries, and the last
// record of message 12506.
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState
{
    public class KeyedIdLists
    {
        public Dictionary<int, List<int>> lists = new Dictionary<int, List<int>>();
        public SocketStruct209 record12506;

        public void Reset() { lists = new Dictionary<int, List<int>>(); }

        // A value already under the key is not added again.
        public void Add(int key, int value)
        {
            List<int> ids;
            if (!lists.TryGetValue(key, out ids))
                lists[key] = ids = new List<int>();
            if (!ids.Contains(value))
                ids.Add(value);
        }

        // The ids under the key; an empty list for a key without any.
        public List<int> IdsOf(int key)
        {
            List<int> ids;
            return lists.TryGetValue(key, out ids) ? ids : new List<int>();
        }
    }
}
