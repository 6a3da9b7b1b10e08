// The battle's record of one actor: its 64-bit id, its gauge, its kind and its game object.
namespace GameScripts.Battle
{
    public class ActorObjectPojo_kx
    {
        public long id;
        public ActorGaugeComponent gauge;
        public int kind;
        public TarnuEngine.GameObject root;
    }
}
