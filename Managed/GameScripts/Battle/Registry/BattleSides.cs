// Which side of a battle fought to the last actor (defence and type 5) is down: the players when
// none of them stands; the monsters when none of them stands while a player does and the time runs.
using System.Collections.Generic;

namespace GameScripts.Battle
{
    public static class BattleSides
    {
        public static void Down(Dictionary<long, ActorObjectPojo_kx> players, Dictionary<long, ActorObjectPojo_kx> monsters,
            bool timeRuns, out bool playersDown, out bool monstersDown)
        {
            playersDown = !AnyAlive(players);
            monstersDown = playersDown || !timeRuns || !AnyAlive(monsters);
        }

        public static bool AnyAlive(Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return false;
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null && actor.IsAlive())
                    return true;
            return false;
        }
    }
}
