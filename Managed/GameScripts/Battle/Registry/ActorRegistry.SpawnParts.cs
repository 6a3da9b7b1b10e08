// What the stage flow needs of the monster and control components: the monster's placement (its
// move component), the walks, facing flag and active flag of the movement (launch) component, the
// monster's skill part (its brain and skill set), the local player's skill panel (its control pad),
// the automatic fight, the goal display and the dialogue box are reached here. Each is virtual so
// that a test registry can record the calls.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Whether the object carries the monster's move component (its placement).
        public virtual bool HasMonsterMover(GameObject holder) { return PartOf<MonsterPlacementComponent>(holder) != null; }

        // The move component's set-up: the target, the map's top, bottom, left and right, the grid steps.
        public virtual void SetUpObjectMover(GameObject holder, ActorObjectPojo_kx target, float top, float bottom, float left,
            float right, float stepX, float stepY)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.SetGrid(target, top, bottom, left, right, stepX, stepY);
        }

        // The move component takes the attribute record, the actor id and its shared flag.
        public virtual void SetObjectMoverRecord(GameObject holder, PlayerPojo_kx record, long id, bool shared)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement == null)
                return;
            placement.record = record;
            placement.actorId = id;
            placement.reportsEvents = shared;
        }

        // The move component starts the entry of a spawn kind (1 to 10) for the group.
        public virtual void StartObjectSpawnEntry(GameObject holder, int spawnKind, int group, int action, int column, float speed)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.Place(spawnKind, group, action, column, speed);
        }

        // The move component aims at the player of the id and starts the entry action with the three values.
        public virtual void AimObjectMover(GameObject holder, long targetId, int actionA, int actionB, int actionC, int directionX)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.StartActionOnActor(targetId, actionA, actionB, actionC, directionX);
        }

        // The launch component writes the behaviour's facing flag.
        public virtual void SetActorFacing(ActorObjectPojo_kx actor, bool facing)
        {
            if (actor != null && actor.movement != null)
                actor.movement.SetActorFlag(facing);
        }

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

        // The monster's skill part is its brain (MonsterAiController) on the root object, with the
        // skill set beside it; an actor without a brain has none, and the calls below leave it as it is.
        public virtual bool HasSkillPart(ActorObjectPojo_kx actor) { return MonsterAiOf(actor) != null; }

        // Whether this client chooses the monster's actions (the brain's autonomous steps).
        public virtual void SetSkillLocalControl(ActorObjectPojo_kx actor, bool local)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai != null)
                ai.SetAutonomous(local);
        }

        // False keeps the monster near its home; a distance of 0 keeps the stored one.
        public virtual void SetSkillApproach(ActorObjectPojo_kx actor, bool approach, float distance)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai != null)
                ai.SetAggressive(approach, distance);
        }

        // Places the actor at the centre of the grid cell, then as PlaceActorAt with its facing.
        public virtual void PlaceActorInCell(ActorObjectPojo_kx actor, float originX, float originY, float cellWidth,
            float cellHeight, int row, int column, float speed)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai == null)
                return;
            Vector2 centre = MonsterAiController.CellCentre(originX, originY, cellWidth, cellHeight, row, column);
            Vector3 at = ai.TransformGetter().PositionGetter();
            PlaceActorAt(actor, new Vector3(centre.x, centre.y, at.z), speed, ai.GetFacingSign());
        }

        // Places the actor, applies an animation speed above 0 and starts its entry action facing directionX.
        public virtual void PlaceActorAt(ActorObjectPojo_kx actor, Vector3 position, float speed, int directionX)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai == null)
                return;
            if (speed > 0f && ai.GetSpriteAnimation() != null)
                ai.spriteAnimation.speed = speed;
            ai.PlaceAt(directionX < 0 ? -1 : 1, position.x, position.y, position.z, 0f);
        }

        // The brain acts while active; it takes the actor id.
        public virtual void SetSkillActive(ActorObjectPojo_kx actor, bool active, long id)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai == null)
                return;
            ai.actorActive = active;
            ai.actorId = id;
        }

        // Both speech-line lists from the speech id text.
        public virtual void LoadActorSpeech(ActorObjectPojo_kx actor, string speechIds)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai == null)
                return;
            ai.LoadSpeechLines(speechIds);
            ai.LoadEventSpeechLines(speechIds);
        }

        // Ready is the brain's active flag: a monster left unready (a formation's later slot) waits
        // until its area wakes it.
        public virtual void SetSkillReady(ActorObjectPojo_kx actor, bool ready)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai != null)
                ai.actorActive = ready;
        }

        public virtual void ResetSkillCooldowns(ActorObjectPojo_kx actor)
        {
            ActorSkillSetComponent skills = actor != null ? actor.skillSet ?? SkillSetOf(actor) : null;
            if (skills != null)
                skills.ResetCooldowns();
        }

        // Mode 2: the monster that came in at the field's edge wanders across the stage once.
        public virtual void SetSkillMode(ActorObjectPojo_kx actor, int mode)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai != null)
                ai.SetWanderMode(mode);
        }

        // Only the room host's monsters choose their actions.
        public virtual void SetSkillHostFlag(ActorObjectPojo_kx actor, bool host) { SetSkillLocalControl(actor, host); }

        // A removed monster drops its running action and its line.
        public virtual void ClearPendingTimedAction(ActorObjectPojo_kx actor)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            if (ai != null)
                ai.ClearPendingAction();
        }

        // The brain's current target (null: none).
        public virtual ActorObjectPojo_kx GetSkillTarget(ActorObjectPojo_kx actor)
        {
            MonsterAiController ai = MonsterAiOf(actor);
            return ai != null ? ai.GetTarget() : null;
        }

        // The actor's skill button panel is its control pad: whether it has one, its shown mark (the
        // pad takes input only while it is set, so a scripted walk is not steered), its buttons.
        public virtual bool HasSkillPanel(ActorObjectPojo_kx actor) { return BattleViewEvents.CallPad(actor, PadChange.Ask).heard; }

        public virtual void SetSkillPanelMark(ActorObjectPojo_kx actor, bool shown)
        {
            BattleViewEvents.CallPad(actor, shown ? PadChange.TakeInput : PadChange.IgnoreInput);
        }

        public virtual void SetSkillPanelButtonsShown(ActorObjectPojo_kx actor, bool shown)
        {
            BattleViewEvents.CallPad(actor, shown ? PadChange.ShowButtons : PadChange.HideButtons);
        }

        // The actor's automatic fight on its root object: whether it has one, its enabled flag and its restart.
        public virtual bool HasAutoControl(ActorObjectPojo_kx actor) { return PartOf<AutoFightController>(actor) != null; }

        public virtual void SetAutoControlEnabled(ActorObjectPojo_kx actor, bool enabled)
        {
            AutoFightController auto = PartOf<AutoFightController>(actor);
            if (auto != null)
                auto.SetEnabled(enabled);
        }

        // The restart picks the nearest monster again.
        public virtual void RestartAutoControl(ActorObjectPojo_kx actor)
        {
            AutoFightController auto = PartOf<AutoFightController>(actor);
            if (auto != null)
                auto.PickNearestEnemy();
        }

        // How long a battle dialogue line takes to type, and how long it stays before it closes.
        public const float DialogueTypingSeconds = 1.0f;
        public const float DialogueLineSeconds = 4.0f;

        // The dialogue box opens the dialogue number at the line (the dialogue's lines are the
        // dialogue table's rows from its number on): the local buttons hide, every actor stops, and
        // its close gives the buttons and the HUD back before the registry goes on.
        public virtual void OpenDialogueBox(int dialogueNumber, int line)
        {
            if (!BattlePopupEvents.CallDialogueBox(ui.dialogueBox, new DialogueCall()))
                return;
            ShowLocalControls(false);
            StopAllActors();
            BattlePopupEvents.CallDialogueBox(ui.dialogueBox, new DialogueCall
            {
                open = true, textId = dialogueNumber + line, typingTime = DialogueTypingSeconds, displayTime = DialogueLineSeconds,
                closed = OnDialogueBoxClosed
            });
        }

        void OnDialogueBoxClosed()
        {
            if (!state.autoBattle)
                ShowLocalControls(true);
            if (ui.hudRoot != null)
                ui.hudRoot.SetActiveRecursively(true);
            OnDialogueClosed();
        }
    }
}
