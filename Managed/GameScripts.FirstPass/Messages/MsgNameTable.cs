// The family of message name tables: message id to a short name, filled once by the derived
// table's constructor and only read afterwards.
using System.Collections.Generic;

namespace GameScripts.Messages
{
    public abstract class MsgNameTable
    {
        readonly Dictionary<int, string> names = new Dictionary<int, string>();

        // True with the id's name when the id has an entry; never adds one.
        public bool TryGetName(int id, out string name)
        {
            return names.TryGetValue(id, out name);
        }

        protected void Add(int id, string name)
        {
            names.Add(id, name);
        }
    }
}
