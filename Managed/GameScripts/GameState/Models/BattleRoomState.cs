// The hub's battle-room state: the server's room values (10429, 11509), its info record (11507),
// announced to the scene's room panel (InfoChanged), and the room's records, announced through the hub
// as they arrive.
using System;
using System.Collections.Generic;
using socket_struct;
using TarnuEngine;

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
        // The room's last info record (null until the server sent one).
        public SocketStruct007 info;
        public event Action InfoChanged;

        public void SetInfo(SocketStruct007 record)
        {
            info = record;
            if (InfoChanged != null)
                InfoChanged();
        }

        public void Notify(StructItemCountStr record) { GameEventHub.RaiseItemCountStrReceived(record); }

        public void Reset()
        {
            valueA = 0;
            valueB = 0;
            valueC = 0;
            flag = false;
            goods = null;
            info = null;
        }
    }
}
