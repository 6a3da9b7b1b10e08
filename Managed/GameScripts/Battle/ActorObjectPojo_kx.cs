// The battle's record of one actor: its 64-bit id and its gauge.
namespace GameScripts.Battle
{
    public class ActorObjectPojo_kx
    {
        public long id;
        public ActorGaugeComponent gauge;
    }
}
