// The hub's battle-room state: the server's room values (10429, 11509) and the room's records,
// announced through the hub as they arrive.
using System.Collections.Generic;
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
        // The limited shop's offers, as the server last listed them (null until it did).
        public List<StructItemCountStr> goods;

        public void Notify(StructItemCountStr record) { GameEventHub.RaiseItemCountStrReceived(record); }

        public void Reset()
        {
            valueA = 0;
            valueB = 0;
            valueC = 0;
            flag = false;
            goods = null;
        }
    }
}
