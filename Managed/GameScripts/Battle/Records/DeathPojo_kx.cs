// One death reaction, a row of the death table: the fall-off movement of a dying actor.
namespace GameScripts.Battle
{
    public class DeathPojo_kx : PojoBase
    {
        public int deathValue;
        // Applied away from the attacker.
        public int pushDistance;
        public int deathTime;
    }
}
