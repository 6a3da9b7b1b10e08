// The stage-area operations the end check asks: exits and clear waves of an area, and its monsters.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Whether an exit goods object (configuration type 5) stands in the group.
        public virtual bool HasExitGoodsInArea(int group) { return false; }

        // Spawns the clear waves of the group; whether any was spawned.
        public virtual bool SpawnClearWaves(int group) { return false; }

        // The monsters of monsterActors in the group.
        public virtual int CountMonstersInArea(int group)
        {
            if (monsterActors == null)
                return 0;
            int count = 0;
            foreach (ActorObjectPojo_kx actor in monsterActors.Values)
                if (actor != null && actor.gauge != null && actor.gauge.groupNumber == group)
                    count++;
            return count;
        }
    }
}
