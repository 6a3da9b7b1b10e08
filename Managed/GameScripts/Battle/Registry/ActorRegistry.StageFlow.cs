// The room messages of the area flow: the area this client has reached, to the server, and the
// local actor's area, to the room's other clients. Each is virtual so that a test registry can
// record the calls.
using GameScripts.Net;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void SendAreaReached(long roomId, int area, int scene) { MsgSender.SendAreaReached(roomId, area, scene); }

        public virtual void SendSetArea(long actorId, int area) { MsgSender.SendSetArea(actorId, area); }
    }
}
