// The stage-area questions the end check asks: whether an exit stands in an area, the area's
// monsters, and its clear waves.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Whether an existing goods object of the group (above 0) is an exit (goods type 5).
        public virtual bool HasExitGoodsInArea(int group)
        {
            if (group <= 0 || goodsList == null)
                return false;
            return goodsList.Exists(g => g != null && g.areaId == group && g.config != null && g.config.goodsType == GoodsMgr_kx.ExitType);
        }

        // The monsters of monsterActors whose group (kept by their gauge) is the group, live or not.
        public virtual int CountAreaMonsters(int group)
        {
            if (monsterActors == null)
                return 0;
            int count = 0;
            foreach (ActorObjectPojo_kx actor in monsterActors.Values)
                if (actor != null && actor.gauge != null && actor.gauge.groupNumber == group)
                    count++;
            return count;
        }

        // Spawns the clear waves of the group; whether any was spawned. The stage's waves are built
        // with the spawn passes; until then none is spawned.
        public virtual bool SpawnClearWaves(int group) { return false; }
    }
}
