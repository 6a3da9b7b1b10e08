// The owned items that have an expiry time, as the inventory places them.
using System.Collections.Generic;

namespace GameScripts.GameData.Items
{
    public class ExpiringItemWatch
    {
        public readonly List<ClientItem> watchedItems = new List<ClientItem>();

        public void AddItem(ClientItem item) { watchedItems.Add(item); }
    }
}
