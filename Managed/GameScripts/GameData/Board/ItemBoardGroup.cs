// A group of items on the item board, as the server sends it, and the server's form of it.
using System.Collections.Generic;
using GameScripts.GameData.Items;

namespace GameScripts.GameData
{
    public class ItemBoardGroup
    {
        public List<ClientItem> members = new List<ClientItem>();
        public int value;
        public int key;
    }

    // One item of a server group: its id and the values of its growth state.
    public class ItemBoardEntry
    {
        public int itemId;
        public int firstValue;
        public long current;
        public int level;
        public int valueC;
        public int valueD;
    }

    // A group of the server's board messages: its value, its key and its items.
    public class ItemBoardServerGroup
    {
        public int value;
        public int key;
        public List<ItemBoardEntry> entries = new List<ItemBoardEntry>();
    }
}
