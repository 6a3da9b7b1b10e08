// The relayed walks of other players: 10406 in the shared scenes, 10410 on the union war field.
// The position is kept in the player's entry of the hub's list when it has one (an absent entry is
// skipped rather than written), and the player's actor walks there (the field's actors: the field
// hears it from the hub).
using GameScripts.Battle;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10406)]
        void On10406(Message_kx message)
        {
            SocketStruct245 move = KeepRelayedPosition(message);
            // The scene member keeps it too: an actor built after the walk stands where it went.
            SocketStruct093 member = GameEventHub.FindListedPlayer(move.Field1);
            if (member != null && move.Field2 != null)
                member.Field12 = move.Field2;
            PlayerRoster roster = PlayerRoster.current;
            if (move.Field1 == 0 || roster == null)
                return;
            RelayedWalk.Walk(roster.FindPlayerActor(move.Field1), move.Field2);
        }

        [MsgIds(10410)]
        void On10410(Message_kx message)
        {
            SocketStruct245 move = KeepRelayedPosition(message);
            if (move.Field1 != 0)
                Hub.RaiseFieldMoveRelayed(move);
        }

        static SocketStruct245 KeepRelayedPosition(Message_kx message)
        {
            var move = message.GetBody<SocketStruct245>();
            var entry = GameEventHub.FindListEntryById(move.Field1) as IListEntry;
            if (entry != null)
                entry.Position = move.Field2;
            return move;
        }
    }
}
