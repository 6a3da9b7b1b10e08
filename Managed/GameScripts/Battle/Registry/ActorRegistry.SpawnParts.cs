// What the stage flow needs of the monster and control components: the monster's placement (its
// move component), the walks and active flag of the movement (launch) component and the automatic
// fight's switch are reached here; the behaviour's facing flag, the skill parts, the fight's restart
// and the local player's skill panel are reached through the other operations, which do nothing
// (or answer "none") until they are joined to those components. Each is virtual so that a test
// registry can record the calls.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Whether the object carries the monster's move component (its placement).
        public virtual bool HasMonsterMover(GameObject holder) { return Placement(holder) != null; }

        // The move component's set-up: the target, the map's top, bottom, left and right, the grid steps.
        public virtual void SetUpObjectMover(GameObject holder, ActorObjectPojo_kx target, float top, float bottom, float left,
            float right, float stepX, float stepY)
        {
            MonsterPlacementComponent placement = Placement(holder);
            if (placement != null)
                placement.SetGrid(target, top, bottom, left, right, stepX, stepY);
        }

        // The move component takes the attribute record, the actor id and its shared flag.
        public virtual void SetObjectMoverRecord(GameObject holder, PlayerPojo_kx record, long id, bool shared)
        {
            MonsterPlacementComponent placement = Placement(holder);
            if (placement == null)
                return;
            placement.record = record;
            placement.actorId = id;
            placement.reportsEvents = shared;
        }

        // The move component starts the entry of a spawn kind (1 to 10) for the group.
        public virtual void StartObjectSpawnEntry(GameObject holder, int spawnKind, int group, int action, int column, float speed)
        {
            MonsterPlacementComponent placement = Placement(holder);
            if (placement != null)
                placement.Place(spawnKind, group, action, column, speed);
        }

        // The move component aims at the player of the id and starts the entry action with the three values.
        public virtual void AimObjectMover(GameObject holder, long targetId, int actionA, int actionB, int actionC, int directionX)
        {
            MonsterPlacementComponent placement = Placement(holder);
            if (placement != null)
                placement.StartActionOnActor(targetId, actionA, actionB, actionC, directionX);
        }

        static MonsterPlacementComponent Placement(GameObject holder)
        {
            return holder != null ? holder.GetComponent<MonsterPlacementComponent>() : null;
        }

        // The launch component writes the behaviour's facing flag.
        public virtual void SetActorFacing(ActorObjectPojo_kx actor, bool facing) {}
        // The launch component's (the movement component's) active flag.
        public virtual void SetLauncherActive(ActorObjectPojo_kx actor, bool active)
        {
            if (actor.movement != null)
                actor.movement.actorActive = active;
        }

        // The movement component performs the move (0: the actor's default move) toward the point and
        // calls done with the actor id at its end (null: no call).
        public virtual void LaunchActorMoveTo(ActorObjectPojo_kx actor, int moveId, Vector3 target, Vector3 direction,
            Action<long> done)
        {
            if (actor.movement != null)
                actor.movement.StartMove(moveId, target, direction, done);
        }

        // Whether the actor's root object carries the skill component these operations reach.
        public virtual bool HasSkillPart(ActorObjectPojo_kx actor) { return false; }
        public virtual void SetSkillLocalControl(ActorObjectPojo_kx actor, bool local) {}
        public virtual void SetSkillApproach(ActorObjectPojo_kx actor, bool approach, float distance) {}
        // Places the actor at the centre of the grid cell, then as PlaceActorAt.
        public virtual void PlaceActorInCell(ActorObjectPojo_kx actor, float originX, float originY, float cellWidth,
            float cellHeight, int row, int column, float speed) {}
        // Places the actor, applies an animation speed above 0 and starts its entry action facing directionX.
        public virtual void PlaceActorAt(ActorObjectPojo_kx actor, Vector3 position, float speed, int directionX) {}
        // The skill component's active flag and actor id.
        public virtual void SetSkillActive(ActorObjectPojo_kx actor, bool active, long id) {}
        // Both speech-line lists from the speech id text.
        public virtual void LoadActorSpeech(ActorObjectPojo_kx actor, string speechIds) {}
        public virtual void SetSkillReady(ActorObjectPojo_kx actor, bool ready) {}
        public virtual void ResetSkillCooldowns(ActorObjectPojo_kx actor) {}
        public virtual void SetSkillMode(ActorObjectPojo_kx actor, int mode) {}
        // Only the room host's monsters choose their actions.
        public virtual void SetSkillHostFlag(ActorObjectPojo_kx actor, bool host) {}
        public virtual void ClearPendingTimedAction(ActorObjectPojo_kx actor) {}
        // The skill component's current target (null: none).
        public virtual ActorObjectPojo_kx GetSkillTarget(ActorObjectPojo_kx actor) { return null; }

        // The actor's skill button panel: whether it has one, its shown mark, its buttons.
        public virtual bool HasSkillPanel(ActorObjectPojo_kx actor) { return false; }
        public virtual void SetSkillPanelMark(ActorObjectPojo_kx actor, bool shown) {}
        public virtual void SetSkillPanelButtonsShown(ActorObjectPojo_kx actor, bool shown) {}

        // The actor's automatic fight on its root object: whether it has one, its enabled flag and its restart.
        public virtual bool HasAutoControl(ActorObjectPojo_kx actor) { return AutoFightOf(actor) != null; }

        public virtual void SetAutoControlEnabled(ActorObjectPojo_kx actor, bool enabled)
        {
            AutoFightController auto = AutoFightOf(actor);
            if (auto != null)
                auto.SetEnabled(enabled);
        }

        public virtual void RestartAutoControl(ActorObjectPojo_kx actor) {}

        static AutoFightController AutoFightOf(ActorObjectPojo_kx actor)
        {
            return actor != null && actor.rootObject != null ? actor.rootObject.GetComponent<AutoFightController>() : null;
        }

        // The dialogue box opens the dialogue number at its first line.
        public virtual void OpenDialogueBox(int dialogueNumber, int line) {}
    }
}
