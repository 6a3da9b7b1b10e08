// One AI entry of a computer-controlled actor, a row of the monster AI table: its action type (1 to
// 12), a radius, the attacks it allows, its weight for the weighted pick and its chance (of 10000)
// for a pick by id, the idle range in ms, its entry id, its uses (-1 unlimited) and its move.
namespace GameScripts.Battle
{
    public class MonsterAIPojo_kx : PojoBase
    {
        public int actionType;
        public float radius;
        public int attackCount;
        public int weight;
        public int chance;
        public float shortestIdle;
        public float longestIdle;
        public int entryId;
        public int maxUses;
        public int remainingUses;
        public int moveId;
    }
}
