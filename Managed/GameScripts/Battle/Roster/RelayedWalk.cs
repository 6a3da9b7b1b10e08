// Another player's walk relayed by the server, in a shared scene or on the union war field: the
// position record's floats are z, y and x; an actor without behaviour is put there at once.
using socket_struct;
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class RelayedWalk
    {
        public const string WalkClip = "walk";

        public static Vector3 PositionOf(SocketStruct087 position)
        {
            return position != null ? new Vector3(position.Field3, position.Field2, position.Field1) : Vector3.Zero;
        }

        public static void Walk(ActorObjectPojo_kx actor, SocketStruct087 position)
        {
            if (actor == null)
                return;
            Vector3 point = PositionOf(position);
            if (actor.behaviour != null)
                actor.behaviour.MoveTo(WalkClip, actor.behaviour.moveSpeed, Vector3.Zero, point, null);
            else if (actor.rootObject != null)
                actor.rootObject.transform.PositionSetter(point);
        }
    }
}
