// One buff effect a monster may show, a row of the monster AI buff table: kind 2 is shown when a
// skill attack starts, any other kind now and then; the weight is its chance out of 10000.
namespace GameScripts.Battle
{
    public class MonsterAiBuffRecord : PojoBase
    {
        public int effectId;
        public int weight;
        public int durationSeconds;
        public int kind;
    }
}
