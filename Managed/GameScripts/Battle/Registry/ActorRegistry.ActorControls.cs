// What the making of actors asks of the components on the actors' objects: the skill set, the
// control pad (the local player's skill buttons), the automatic fight, the monster's AI and the
// launch component (ScaledAmountComponent) reach their components. Each operation is the one call
// the registry makes, and is virtual so that a test registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The skill set takes the record's skill state, or, on the special stage's local actor, only
        // the record's four slot skills in slots 0 to 3.
        public virtual void SetUpActorSkillSet(ActorObjectPojo_kx actor, PlayerPojo_kx record, bool slotSkillsOnly)
        {
            ActorSkillSetComponent skills = actor.skillSet;
            if (skills == null || record == null)
                return;
            if (!slotSkillsOnly)
            {
                skills.ApplySkillSlots(record.SkillStateSlots());
                return;
            }
            skills.DisableAllSkills();
            for (int slot = 0; slot < PlayerPojo_kx.SlotSkillCount; slot++)
                skills.EnableSkill(record.SlotSkillId(slot), slot);
        }

        // The launch component sets the behaviour's facing flag; the behaviour draws its sprite once.
        public virtual void SetUpActorFacing(ActorObjectPojo_kx actor)
        {
            SetActorFacing(actor, true);
            if (actor.behaviour != null && actor.behaviour.GetSpriteRenderer() != null)
                actor.behaviour.GetSpriteRenderer().Apply();
        }

        // The local actor's control pad is the local controller (looked up on the actor's object when
        // asked): it finds its controls and sets its four buttons up from the skill set's slots 0 to 3.
        public virtual void PrepareLocalController(ActorObjectPojo_kx actor) { BattleViewEvents.CallPad(actor, PadChange.Prepare); }

        // Another member's actor loses the pad and the camera's follow its body carries.
        public virtual void ReleaseLocalControls(ActorObjectPojo_kx actor)
        {
            BattleViewEvents.CallPad(actor, PadChange.Destroy);
            BattleCameraFollow follow = PartOf<BattleCameraFollow>(actor);
            if (follow != null)
                Object.DestroyNoDelay(follow);
        }

        // An opposing player's actor fights by itself with the record's fight settings.
        public virtual void StartOpponentAutoFight(ActorObjectPojo_kx actor, PlayerPojo_kx record)
        {
            AutoFightController fight = actor.rootObject != null ? actor.rootObject.GetComponent<AutoFightController>() : null;
            if (fight != null)
                StartAutoFight(fight, record);
        }

        // The controller takes the registry, the record's AI entries (its action list) and the
        // record, is switched on in state 0 and starts on the nearest enemy. Its entries are
        // replaced, not added to, when it is started again.
        void StartAutoFight(AutoFightController fight, PlayerPojo_kx record)
        {
            fight.SetActorRegistry(this);
            fight.entries = new AiEntryList();
            if (record != null)
                fight.LoadEntries(record.actionStepIds);
            fight.SetOwnerRecord(record);
            fight.actorActive = true;
            fight.SetEnabled(true);
            fight.state = 0;
            fight.PickNearestEnemy();
        }

        // A new monster object's AI takes the registry, the record and the record's AI entries (its
        // action list; their moves are loaded with them).
        public virtual void PrepareMonsterSkills(ActorObjectPojo_kx actor, PlayerPojo_kx record)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai == null)
                return;
            ai.SetActorRegistry(this);
            ai.SetOwnerRecord(record);
            ai.LoadEntries(record.actionStepIds);
            if (actor.attack != null)
                actor.attack.SetSteps(PlayerPojo_kx.AttackSteps(BattleTableSet.Instance.Monsters, record.id));
        }

        public static MonsterAiController MonsterAiOf(ActorObjectPojo_kx actor)
        {
            return PartOf<MonsterAiController>(actor);
        }

        // A reused monster object's launch component is reset and shown again.
        public virtual void ResetPooledActor(ActorObjectPojo_kx actor)
        {
            if (actor != null && actor.movement != null)
                actor.movement.ResetForReuse();
        }

        // The actor's launch component takes the bonus of the appearance row.
        public virtual void ApplyActorBonusRow(ActorObjectPojo_kx actor, int rowId)
        {
            if (actor != null)
                actor.ApplyBonusRow(BattleTableSet.Instance.AppearanceNames, rowId);
        }

        // The monster's skill component sets its wake flag (the monster starts acting).
        public virtual void WakeMonster(ActorObjectPojo_kx monster)
        {
            MonsterAiController ai = MonsterAiOf(monster);
            if (ai != null)
                ai.actorActive = true;
        }
    }
}
