// The player book's role page: the current role record and the items that role wears.
using System.Collections.Generic;
using GameScripts.GameData.Items;

namespace GameScripts.GameState
{
    public partial class PlayerBook
    {
        public RoleRecord currentRole;
        public readonly List<ClientItem> equippedItems = new List<ClientItem>();
    }
}
