// What the making of actors asks of the components that are built with the actors' skills, moves
// and controls (the skill set, the launch component, the on-screen skill buttons, the automatic
// fight) and of the member bar panels: each operation here is the one call the registry makes into
// them, does nothing until they are, and is virtual so that a test registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The skill set takes the record's skill state, or, on the special stage's local actor, only
        // the record's four slot skills in slots 0 to 3.
        public virtual void SetUpActorSkillSet(ActorObjectPojo_kx actor, PlayerPojo_kx record, bool slotSkillsOnly) {}

        // The launch component sets the behaviour's facing flag; the behaviour draws its sprite once.
        public virtual void SetUpActorFacing(ActorObjectPojo_kx actor)
        {
            if (actor.behaviour != null && actor.behaviour.GetSpriteRenderer() != null)
                actor.behaviour.GetSpriteRenderer().Apply();
        }

        // The local actor's skill button panel becomes the local controller: reset, marked, its four
        // buttons set up from the actor's skill slots.
        public virtual void PrepareLocalController(ActorObjectPojo_kx actor) {}

        // An opposing player's actor fights by itself with the record's fight settings.
        public virtual void StartOpponentAutoFight(ActorObjectPojo_kx actor, PlayerPojo_kx record) {}

        // A new monster object's skill component takes the registry, the record and its move and
        // attack settings.
        public virtual void PrepareMonsterSkills(ActorObjectPojo_kx actor, PlayerPojo_kx record) {}

        // A reused monster object's launch component is reset and shown again.
        public virtual void ResetPooledActor(ActorObjectPojo_kx actor) {}

        // The actor's launch component takes the bonus of the appearance row.
        public virtual void ApplyActorBonusRow(ActorObjectPojo_kx actor, int rowId) {}

        // The monster's skill component sets its wake flag (the monster starts acting).
        public virtual void WakeMonster(ActorObjectPojo_kx monster) {}

        // The member bar panel adds an entry for the member and gives it the icon.
        public virtual void AddMemberEntry(GameObject panel, int side, long id, string name, int label, float fill, string icon) {}
    }
}
