// The players the team battle knows by id, with their names, and the player's own id (0 or less:
// not set).
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class MemberDirectory
    {
        public readonly Dictionary<long, string> names = new Dictionary<long, string>();
        public long ownId;

        // The empty text for an unknown id.
        public string GetNameById(long id)
        {
            string name;
            return names.TryGetValue(id, out name) ? name ?? "" : "";
        }
    }
}
