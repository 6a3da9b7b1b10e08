// The room messages of the area flow, written with the battle's stage flow; until then each does
// nothing, and each is virtual so that a test registry can record the calls.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void SendAreaReached(long roomId, int area, int scene) {}
        public virtual void SendSetArea(long actorId, int area) {}
    }
}
