// What the actors' combat components ask of the registry: the life bars, the floating numbers,
// the hold state and bar style, the revive bonus and flags, the deaths and removals, and the
// services of the parts built with other components (skill slots, the monster brain, the skill
// launcher). Those answer "none" until their parts are there; each is virtual so that a test
// registry can stand in for them.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // 4 holds the actors: hits neither push nor fling them and special effects do not pass.
        public int holdState;
        // 2, 3 and 4 split the large bar into 4, 8 and 16 segments; any other style into 2.
        public int barStyle;
        // Basis points per revival; the revival event passes reliveSetting.
        public int reviveBonus;
        public int reliveSetting;
        public bool reviveReady = true;
        public bool featuredKill;
        public int featuredKillConfigId;
        public int deathsSeen;

        // The overhead bars: the local player's own, those of side 2, and the general table; set at
        // run time, so the scene data does not hold them.
        [NonSerialized] public UIPlayerData_kx ownPlayerBar;
        [NonSerialized] public PlayerBarRegistry sideTwoBars;
        [NonSerialized] public PlayerBarRegistry generalBars;

        public virtual IActorLifeBar GetLargeBar() { return null; }
        public virtual IActorLifeBar GetOwnPlayerBar() { return PlayerDataLifeBar.Of(ownPlayerBar); }

        // The bar of an actor of side 2 in the side-2 table, else in the general table in modes 1, 2, 3 and 5.
        public virtual IActorLifeBar FindActorBar(long id, int side)
        {
            if (side == 2)
                return sideTwoBars != null ? PlayerDataLifeBar.Of(sideTwoBars.LookupByLongKey(id)) : null;
            bool listed = battleType == 1 || battleType == 2 || battleType == 3 || battleType == 5;
            return listed && generalBars != null ? PlayerDataLifeBar.Of(generalBars.LookupByLongKey(id)) : null;
        }

        // The general table's free bar (its kind 1), or null; the overhead bars have no free one.
        public virtual IActorLifeBar FindFreeBar() { return null; }
        public virtual void ResetBarLayout()
        {
            if (generalBars != null)
                generalBars.ResetLayout();
        }

        // A new bar of the general table for the actor, its label value as the level.
        public virtual IActorLifeBar AddBar(long id, string name, int label, float ratio)
        {
            return generalBars != null ? PlayerDataLifeBar.Of(generalBars.Create(false, id, name, label, ratio)) : null;
        }

        // A heal popup at the point, or null; done runs when it ends.
        public virtual HitLabel ShowHealNumber(int value, float x, float y, Action done) { return null; }

        public virtual void NotifyActorDied(ActorGaugeComponent gauge) { deathsSeen++; }

        public void SetFeaturedKill(int configId)
        {
            featuredKill = true;
            featuredKillConfigId = configId;
        }

        public virtual void RemovePlayerActor(long id) { OnPlayerLeft(id, true); }

        // The move speed of the actor's current skill, from its skill slots.
        public virtual float GetSkillMoveSpeed(GameObject actor) { return 0f; }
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
        // The local player's auto fight leaves its current target.
        public virtual void LeaveCurrentTarget() {}

        // The skill launcher's launch of a skill at an attack's hit frame.
        public virtual void LaunchSkill(SkillLaunch launch) {}
        // The skill's two effects made ready in advance.
        public virtual void PreloadSkill(int skillId) {}

        // The timed-effect actions on the registry: a timed object spawned at the actor, the actor
        // marked, and a visual object for an attached effect.
        public virtual void SpawnTimedObject(Vector3 at, Vector2 facing, int stacks, int kind, int durationParam) {}
        public virtual void MarkActor(ActorObjectPojo_kx actor, bool marked) {}
        public virtual GameObject TakeVisualObject(int visualId) { return null; }

        // A registered record of a skill's end effect, or null.
        public virtual EffectPojo_kx GetSkillEffectConfig(int id) { return GetEffectConfig(id); }
    }
}
