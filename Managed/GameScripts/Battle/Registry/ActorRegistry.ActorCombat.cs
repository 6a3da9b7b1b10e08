// What the bullets, goods and position events need of the actors' combat components and of the
// hit-area tester: the gauge (record, protection, hits and heals), the move component (its homing
// bar), the launch component (its stop) and the caster's hit-pause component. An actor without the
// component answers "none" or "no" and is left alone. Each operation is virtual so that a test
// registry can stand in for them.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The actor's attribute record (its gauge's owner record).
        public virtual PlayerPojo_kx GetActorRecord(ActorObjectPojo_kx actor)
        {
            return actor != null && actor.gauge != null ? actor.gauge.record : null;
        }

        // Whether the actor's gauge is untouchable just now (the protection after a revival).
        public virtual bool IsUntouchable(ActorObjectPojo_kx actor) { return actor != null && actor.gauge != null && actor.gauge.blinking; }

        // Whether the actor's move component bars homing on it; an actor without one is homed on.
        public virtual bool BarsHoming(ActorObjectPojo_kx actor)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(actor);
            return placement != null && placement.barsHoming;
        }

        // The hit-area tester's test of an attack at the attacker's point on a target's box.
        public virtual bool HitAreaTest(int areaId, int dir, Vector3 attacker, Vector3 target, float width, float height, float scale)
        {
            return GetHitAreaTester().TestHit(areaId, dir, attacker, target, width, height, scale);
        }
        // The target's gauge takes a bullet's hit as a locally computed one: the attack power is the
        // least damage, the facing the hit direction, the reaction parameter the hit effect, the hit
        // parameter the knock distance, the reaction the death id, the hit flag lets special effects
        // through and the special flag marks the number shown.
        public virtual void DeliverBulletHit(ActorObjectPojo_kx target, long casterId, int attackKind, float amount, float defenceFactor,
            float attackPower, int facing, int reactionParam, float hitParam, int reaction, bool hitFlag, HitEffectEntry[] effects, bool special)
        {
            if (target != null && target.gauge != null)
                target.gauge.ApplyLocalHit(casterId, attackKind, amount, defenceFactor, attackPower, facing, reactionParam, hitParam,
                    reaction, hitFlag, effects, special);
        }

        // The caster's hit-pause component is told of a hit; any other component is not.
        public virtual void NotifyHitPause(Component hitNotifyComponent)
        {
            var pause = hitNotifyComponent as HitPauseComponent;
            if (pause != null)
                pause.OnHit();
        }

        // Whether the caster's skill set holds a running hold.
        public virtual bool IsHoldActive(ActorObjectPojo_kx caster)
        {
            ActorSkillSetComponent skills = SkillSetOf(caster);
            return skills != null && skills.holdState != null && skills.holdState.active;
        }
        // The actors the caster's current hold has collected.
        public virtual Dictionary<long, ActorObjectPojo_kx> GetHoldTargets(ActorObjectPojo_kx caster)
        {
            ActorSkillSetComponent skills = SkillSetOf(caster);
            return skills != null ? skills.heldTargets : null;
        }
        // The caster's hold takes a target while it runs and is not full; false when it refuses.
        public virtual bool OfferHeldTarget(ActorObjectPojo_kx caster, long targetId, ActorObjectPojo_kx target)
        {
            ActorSkillSetComponent skills = SkillSetOf(caster);
            return skills != null && skills.AddHeldTarget(targetId, target);
        }

        // The actor's gauge heals by a percentage of its maximum; the heal kind is its popup value.
        public virtual void HealActorPercent(ActorObjectPojo_kx actor, float percent, int healKind)
        {
            if (actor != null && actor.gauge != null)
                actor.gauge.HealPercent(percent, healKind);
        }

        // The actor's current move stops (the launch component's stop: the actor stands at its point).
        public virtual void StopActorMove(ActorObjectPojo_kx actor)
        {
            if (actor != null && actor.movement != null)
                actor.movement.StopMove();
        }
    }
}
