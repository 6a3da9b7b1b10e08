// A monster's rank, read from its record: 3 a boss, 2 an elite, any other a plain monster (as is
// one without a record). Elites and bosses wear a name plate of their rank's tint.
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class MonsterRank
    {
        public const int Elite = 2, Boss = 3;
        public static readonly Color EliteTint = new Color(1f, 0f, 1f, 1f);
        public static readonly Color BossTint = new Color(1f, 0f, 0f, 1f);

        public static int Of(ActorObjectPojo_kx actor)
        {
            PlayerPojo_kx record = actor != null ? actor.ownerRecord : null;
            return record != null ? record.Rank : 0;
        }

        public static bool IsBoss(ActorObjectPojo_kx actor) { return Of(actor) == Boss; }

        // False for a plain monster, which wears no plate.
        public static bool Tint(int rank, out Color tint)
        {
            tint = rank == Boss ? BossTint : EliteTint;
            return rank == Boss || rank == Elite;
        }
    }
}
