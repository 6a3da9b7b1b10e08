// The hub's battle-room state: the server's room values (10429, 11509) and the room's records,
// announced through the hub as they arrive.
using socket_struct;

namespace GameScripts.GameState
{
    public class BattleRoomState
    {
        public int valueA;
        public int valueB;
        public int valueC;
        // Cleared when the server sends new room values (11509).
        public bool flag;

        public void Notify(StructItemCountStr record) { GameEventHub.RaiseItemCountStrReceived(record); }

        public void Reset()
        {
            valueA = 0;
            valueB = 0;
            valueC = 0;
            flag = false;
        }
    }
}
