// One entry of a monster's AI, a row of the monster AI table: what to do (action type 1 to 12), how
// it is chosen (weight for a random pick, chance out of 10000 for a pick by id), its idle times,
// attack count and radius, how often it may be used, and the move it walks with.
namespace GameScripts.Battle
{
    public class MonsterAIPojo_kx : PojoBase
    {
        public int actionType;
        public float radius;
        public int attackCount;
        public int weight;
        public int chance;
        public float shortestIdleMs;
        public float longestIdleMs;
        public int maxUses;
        // -1 = unlimited.
        public int remainingUses = -1;
        public int moveId;
    }
}
