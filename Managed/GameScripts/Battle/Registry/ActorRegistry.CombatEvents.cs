// What the actors' combat components ask of the registry: the life bars, the floating numbers,
// the deaths and removals, and the services of the parts built with other components (skill slots,
// the monster brain, the skill launcher, the effects of timed list entries); the hold state, the
// revive bonus and flags are its combat state (CombatState). Each is virtual so that a test registry can stand in for them.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly CombatState combatState = new CombatState();

        // The overhead bars the actors' life shows on.
        public LifeBarTables lifeBars = new LifeBarTables();

        // Fires the skills that the actors' attacks launch at their hit frames.
        BulletEmitter skillLauncher;

        public virtual IActorLifeBar GetLargeBar() { return lifeBars.Large(); }
        public virtual IActorLifeBar GetOwnPlayerBar() { return lifeBars.OwnPlayer(); }
        public virtual IActorLifeBar FindActorBar(long id, int side) { return lifeBars.ForActor(id, side, state.battleType); }
        // An actor without a bar of its own shows its life on the free bar.
        public virtual IActorLifeBar FindFreeBar() { return lifeBars.Free(); }
        public virtual void ResetBarLayout() { lifeBars.ResetLayout(); }
        public virtual IActorLifeBar AddBar(long id, string name, int label, float ratio) { return lifeBars.Add(id, name, label, ratio); }

        // A heal popup at the point from the hit label pool, or null without a label; done runs when it ends.
        public virtual HitLabel ShowHealNumber(int value, float x, float y, Action done)
        {
            HitLabel label = AcquireHitLabel();
            if (label != null)
                label.ShowNumber(value, x, y, done);
            return label;
        }

        public virtual void NotifyActorDied(ActorGaugeComponent gauge) { combatState.deathsSeen++; }

        public virtual void RemovePlayerActor(long id) { OnPlayerLeft(id, true); }

        // The move speed of the actor's current skill; 0 without a skill set or a current skill.
        public virtual float GetSkillMoveSpeed(GameObject actor)
        {
            ActorSkillSetComponent skills = actor != null ? actor.GetComponent<ActorSkillSetComponent>() : null;
            SkillRecord current = skills != null ? skills.GetCurrentSkillEntry() : null;
            return current != null ? current.skillValue4 : 0f;
        }
        // The state and phase of the actor's monster brain; -1 without one.
        public virtual int GetAiState(GameObject actor)
        {
            MonsterAiController ai = actor != null ? actor.GetComponent<MonsterAiController>() : null;
            return ai != null ? ai.aiState : -1;
        }

        public virtual int GetAiPhase(GameObject actor)
        {
            MonsterAiController ai = actor != null ? actor.GetComponent<MonsterAiController>() : null;
            return ai != null ? ai.phase : -1;
        }

        // The server's start-skill event for the actor, run by its skill slots.
        // The parameter is the caster's facing sign, which also picks its facing point.
        public virtual void StartSkillFromServer(ActorObjectPojo_kx actor, int skillId, Vector3 position, int skillParam, bool skillFlag)
        {
            ActorSkillSetComponent skills = SkillSetOf(actor);
            if (skills != null)
                skills.OnServerStartSkill(skillId, position, skillParam, null, skillParam, skillFlag);
        }

        // A revived actor's skill slots and control pad select no skill and clear the other cool-downs.
        public virtual void ResetSkillSelection(GameObject actor)
        {
            ActorSkillSetComponent skills = actor != null ? actor.GetComponent<ActorSkillSetComponent>() : null;
            if (skills == null)
                return;
            skills.currentSkillId = -1;
            skills.ResetOtherCoolDowns();
        }
        // The local player's auto fight leaves its current target; it picks a new one as it goes on.
        public virtual void LeaveCurrentTarget()
        {
            AutoFightController fight = PartOf<AutoFightController>(scene.localActor);
            if (fight != null)
                fight.target = null;
        }

        // An attack's hit frame launches its skill: the emitter row of the skill's id fires from the
        // actor's position, on its ground, at the emitter's own angle (the launch's fixed value);
        // only the launching client's bullets score hits, and a charging attack hears of them.
        public virtual void LaunchSkill(SkillLaunch launch)
        {
            if (launch == null)
                return;
            if (skillLauncher == null)
                skillLauncher = new BulletEmitter { registry = this };
            Vector3 at = launch.position;
            skillLauncher.Fire(launch.actorId, launch.side, launch.attackType, launch.record, launch.facing, launch.skillId,
                launch.fixedValue, at.x, at.y, at.y, launch.tag, launch.attackValue, launch.secondaryValue,
                launch.remainingClipTime, launch.flag, launch.charging, null);
        }

        // The skill's emitter row, its two bullet rows and their flight effects are read into the
        // caches in advance, so the first launch reads no table.
        public virtual void PreloadSkill(int skillId)
        {
            EmitterPojo_kx emitter = GetEmitterConfig(skillId);
            if (emitter == null)
                return;
            PreloadBullet(emitter.bulletId1);
            PreloadBullet(emitter.bulletId2);
        }

        void PreloadBullet(int id)
        {
            BulletPojo_kx bullet = GetBulletConfig(id);
            if (bullet != null)
                GetEffectConfig(bullet.flightEffectId);
        }

        // The summon of a timed list entry: count monsters of the type, scattered within the
        // radius of the summoner's position and facing its current point, one a frame.
        public virtual void SpawnTimedObject(int summonerId, Vector3 at, Vector2 facing, int count, int monsterTypeId, int radius)
        {
            summons.AddSummonRequest(summonerId, monsterTypeId, count, radius, at, new Vector3(facing.x, facing.y, 0f));
        }

        public virtual void MarkActor(ActorObjectPojo_kx actor, bool marked)
        {
            if (actor != null)
                actor.Mark(marked);
        }

        // A pooled effect playing the effect row of the id, as the object an attached effect carries;
        // null when no effect is free or the id has no row.
        public virtual GameObject TakeVisualObject(int visualId)
        {
            ActorEffect effect = visualId > 0 ? AcquireActorEffect() : null;
            if (effect == null)
                return null;
            effect.PlayEffect(visualId, 1, 0f, 0f);
            return effect.GetActive() ? effect.GameObjectGetter() : null;
        }

        // A registered record of a skill's end effect, or null.
        public virtual EffectPojo_kx GetSkillEffectConfig(int id) { return GetEffectConfig(id); }
    }
}
