// The auto-fight's targets: the nearest enemy of the fight group, the check that the target is
// still the best one, a random enemy, the objective areas and the enemies left to fight.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class AutoFightController
    {
        public const float FarAway = 100000000f;

        Dictionary<long, ActorObjectPojo_kx> Enemies() { return EnsureRegistry() != null ? actorRegistry.scene.monsterActors : null; }

        bool InFightGroup(ActorObjectPojo_kx actor) { return actor.gauge != null && actor.gauge.groupNumber == actorRegistry.FightGroup(); }

        static bool Usable(ActorObjectPojo_kx actor) { return actor != null && actor.alive && actor.IsRootActive() && actor.behaviour != null; }

        static bool IsFallen(ActorObjectPojo_kx actor) { return !Usable(actor) || actor.behaviour.actionState == 8; }

        float DistanceTo(ActorObjectPojo_kx actor) { return ScaledAmountComponent.Distance2D(actor.rootObject.transform.PositionGetter(), Position()); }

        public void PickNearestEnemy()
        {
            target = null;
            float best = FarAway;
            if (Enemies() != null)
                foreach (ActorObjectPojo_kx actor in Enemies().Values)
                {
                    if (!Usable(actor) || !InFightGroup(actor) || actor.behaviour.actionState == 8)
                        continue;
                    float d = DistanceTo(actor);
                    if (d < best)
                    {
                        best = d;
                        target = actor;
                    }
                }
            lastDecisionMs = Now();
        }

        // Only the first enemy is compared with the target.
        public bool IsTargetStillBest()
        {
            if (target == null || Enemies() == null || Enemies().Count == 0)
                return false;
            ActorObjectPojo_kx first = null;
            foreach (ActorObjectPojo_kx actor in Enemies().Values)
            {
                first = actor;
                break;
            }
            if (first == null || !Usable(first) || !InFightGroup(first) || first == target || !Usable(target))
                return true;
            return !(target.behaviour.actionState != 8 && DistanceTo(target) > DistanceTo(first));
        }

        // Every enemy can be drawn; an empty table draws nothing.
        public void PickRandomTarget()
        {
            Dictionary<long, ActorObjectPojo_kx> enemies = Enemies();
            if (enemies == null || enemies.Count == 0)
                return;
            int k = ActorRandom.Range(0, enemies.Count);
            foreach (ActorObjectPojo_kx actor in enemies.Values)
                if (k-- == 0)
                {
                    target = actor;
                    return;
                }
        }

        // The first active area of the type (or the second type) owned by the fight group.
        ObjectiveArea FindArea(int type, bool reachable, int otherType = -1)
        {
            if (EnsureRegistry() == null || actorRegistry.objectiveAreas == null)
                return null;
            foreach (ObjectiveArea area in actorRegistry.objectiveAreas)
                if (area != null && area.GameObjectGetter().activeSelf && (area.areaType == type || area.areaType == otherType)
                    && area.ownerNumber == actorRegistry.FightGroup() && (!reachable || CanReach(area.TransformGetter().PositionGetter())))
                    return area;
            return null;
        }

        public ObjectiveArea FindAreaType5() { return FindArea(5, false); }
        public ObjectiveArea FindAreaType6or4() { return FindArea(6, true, 4); }
        public ObjectiveArea FindAreaType2() { return FindArea(2, true); }
        public ObjectiveArea FindAreaType3() { return FindArea(3, true); }

        public bool CanReach(Vector3 point)
        {
            if (movement == null || movement.GetActorBehaviour() == null)
                return true;
            return movement.actorBehaviour.IsInsideMap(point.x, point.y);
        }

        public bool HasEnemyToFight()
        {
            if (Enemies() == null)
                return false;
            foreach (ActorObjectPojo_kx actor in Enemies().Values)
                if (actor != null && InFightGroup(actor))
                    return true;
            return false;
        }

        public bool HasLiveTarget()
        {
            if (targetMode == 1)
                return attackArea != null && attackArea.GameObjectGetter().activeSelf;
            return Usable(target);
        }
    }
}
