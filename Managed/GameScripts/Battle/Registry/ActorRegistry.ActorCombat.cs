// What the bullets, goods and position events need of the actors' combat components and of the
// hit-area tester, which are built with those components: each operation here does nothing (or
// answers "no") until they are, and each is virtual so that a test registry can stand in for them.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The actor's attribute record (its gauge's owner record).
        public virtual PlayerPojo_kx GetActorRecord(ActorObjectPojo_kx actor) { return null; }
        // Whether the actor's gauge is untouchable just now.
        public virtual bool IsUntouchable(ActorObjectPojo_kx actor) { return false; }
        // Whether the actor's move component bars homing on it (or it has none).
        public virtual bool BarsHoming(ActorObjectPojo_kx actor) { return false; }
        // The hit-area tester's test of an attack at the attacker's point on a target's box.
        public virtual bool HitAreaTest(int areaId, int dir, Vector3 attacker, Vector3 target, float width, float height, float scale)
        {
            return GetHitAreaTester().TestHit(areaId, dir, attacker, target, width, height, scale);
        }
        // The target's gauge takes a bullet's hit (it computes and applies the damage).
        public virtual void DeliverBulletHit(ActorObjectPojo_kx target, long casterId, int attackKind, float amount, float defenceFactor,
            float attackPower, int facing, int reactionParam, float hitParam, int reaction, bool hitFlag, HitEffectEntry[] effects, bool special) {}
        // The caster's hit-pause component is told of a hit.
        public virtual void NotifyHitPause(Component hitNotifyComponent) {}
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
        // The actor's gauge heals by a percentage of its maximum.
        public virtual void HealActorPercent(ActorObjectPojo_kx actor, float percent, int healKind) {}
        // The actor's move component stops its current move.
        public virtual void StopActorMove(ActorObjectPojo_kx actor) {}
    }
}
