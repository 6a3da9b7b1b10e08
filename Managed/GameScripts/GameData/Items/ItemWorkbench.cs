// The item workbench's record on the hub (its modelC): the three compose materials and the previewed
// result, which stay while the compose page is closed, the mode (-1 while the gem socket page is
// open, 0 after it closed, the pressed socket's number after a socket slot was pressed) and the
// unique id of the item being worked on; and the socket questions the workbench pages ask of an
// item of the item map. A socket's number is its socketKind; a gem id of 0 or less is no gem.
using GameScripts.GameState;

namespace GameScripts.GameData.Items
{
    public class ItemWorkbench
    {
        public const int NoSocket = -1;
        public const int GemPageMode = -1;
        public const int ClosedMode = 0;

        public ClientItem thirdMaterial;
        public ClientItem secondMaterial;
        public ClientItem firstMaterial;
        public ClientItem composeResult;
        public int mode;
        public long workedItemId;

        public static ItemWorkbench Current { get { return Singleton<GameEventHub>.instance.modelC; } }

        // The item of the unique id in the hub's item map; null when absent.
        public static ClientItem FindItem(long uniqueId)
        {
            ClientItemMap map = Singleton<GameEventHub>.instance.clientItemMap;
            ClientItem item;
            return map != null && map.TryGetItem(uniqueId, out item) ? item : null;
        }

        public ClientItem FindWorkedItem() { return FindItem(workedItemId); }

        public static bool IsSocketOpen(long itemId, int socketNumber)
        {
            int index = FindSocketIndex(FindItem(itemId), socketNumber);
            return index >= 0 && FindItem(itemId).enhance.sockets[index].isOpen;
        }

        // 0 when the item or its socket is absent.
        public static int GetSocketGem(long itemId, int socketNumber)
        {
            ClientItem item = FindItem(itemId);
            int index = FindSocketIndex(item, socketNumber);
            return index >= 0 ? item.enhance.sockets[index].gemId : 0;
        }

        public static int CountOpenSockets(long itemId)
        {
            ClientItem item = FindItem(itemId);
            if (item == null || item.enhance == null)
                return 0;
            int open = 0;
            foreach (SLOT_STR_INFO_OBJ socket in item.enhance.sockets)
                if (socket.isOpen)
                    open++;
            return open;
        }

        // The number of the first open socket without a gem, in the order of the socket array;
        // NoSocket when every open socket holds one.
        public static int FindFreeSocket(ClientItem item)
        {
            if (item == null || item.enhance == null)
                return NoSocket;
            foreach (SLOT_STR_INFO_OBJ socket in item.enhance.sockets)
                if (socket.isOpen && socket.gemId <= 0)
                    return socket.socketKind;
            return NoSocket;
        }

        // The position in the item's socket array of the socket with that number; -1 when absent.
        public static int FindSocketIndex(ClientItem item, int socketNumber)
        {
            if (item == null || item.enhance == null)
                return -1;
            SLOT_STR_INFO_OBJ[] sockets = item.enhance.sockets;
            for (int i = 0; i < sockets.Length; i++)
                if (sockets[i].socketKind == socketNumber)
                    return i;
            return -1;
        }

        // Equipment worn (container 8) or in an equipment set (16 to 23) has sockets.
        public static bool CanHoldSockets(ClientItem item)
        {
            if (item == null || item.position < 0)
                return false;
            int bag = item.position >> ItemBag.SlotBits;
            return bag == Inventory.EquippedBag || (bag >= Inventory.FirstEquipmentSet && bag <= Inventory.LastEquipmentSet);
        }
    }
}
