// The battle room's values (10429, 11509, the latter cut to their low 32 bits), its info (11507,
// shown by the room panel) and its record (11508), kept in the hub's battle-room state.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10429)]
        void On10429(Message_kx message) { Hub.battleRoomState.valueA = message.GetBody<SocketStruct092>().Field1; }

        [MsgIds(11507)]
        void On11507(Message_kx message) { Hub.battleRoomState.SetInfo(message.GetBody<SocketStruct007>()); }

        [MsgIds(11508)]
        void On11508(Message_kx message) { Hub.battleRoomState.Notify(message.GetBody<StructItemCountStr>()); }

        [MsgIds(11509)]
        void On11509(Message_kx message)
        {
            var values = message.GetBody<SocketStruct054>();
            BattleRoomState room = Hub.battleRoomState;
            room.valueB = (int)values.Field1;
            room.valueC = (int)values.Field2;
            room.flag = false;
            GameEventHub.RaiseSignal001();
        }
    }
}
