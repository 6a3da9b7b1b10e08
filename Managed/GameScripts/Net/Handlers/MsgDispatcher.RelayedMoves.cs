// The relayed walks of other players (10410 on the union war field): the position is kept in the
// player's entry of the hub's list when it has one, and the player's actor walks there.
using GameScripts.GameState;
using GameScripts.Screens.UnionWar;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        // An absent list entry is skipped rather than written.
        [MsgIds(10410)]
        void On10410(Message_kx message)
        {
            var move = message.GetBody<SocketStruct245>();
            var entry = GameEventHub.FindListEntryById(move.Field1) as IListEntry;
            if (entry != null)
                entry.Position = move.Field2;
            UnionWarFieldCtrl field = UnionWarFieldCtrl.current;
            if (move.Field1 == 0 || field == null)
                return;
            Battle.ActorObjectPojo_kx actor = field.GetActor(move.Field1);
            if (actor != null)
                UnionWarFieldCtrl.MoveActor(actor, UnionWarFieldCtrl.FieldPosition(move.Field2));
        }
    }
}
