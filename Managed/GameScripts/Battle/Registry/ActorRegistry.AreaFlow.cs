// Moving on through a stage: walking an actor to a point and giving it its controls back, the
// server's go event, the close of a scripted dialogue, the arrival of wave goods with a dialogue,
// the dialogue definitions, and a player leaving the battle.
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const int DefaultMoveId = 0;

        // Only a live actor walks; its skill buttons hide until it arrives.
        public virtual void WalkActorTo(ActorObjectPojo_kx actor, Vector3 target)
        {
            if (actor == null || !actor.IsAlive())
                return;
            if (HasSkillPanel(actor))
            {
                SetSkillPanelMark(actor, false);
                SetSkillPanelButtonsShown(actor, false);
            }
            StopActorMove(actor);
            LaunchActorMoveTo(actor, DefaultMoveId, target, Vector3.Zero, OnActorArrived);
        }

        public void OnActorArrived(long id)
        {
            ActorObjectPojo_kx actor = GetActor(id);
            if (actor != null)
            {
                if (HasSkillPanel(actor))
                {
                    SetSkillPanelMark(actor, true);
                    if (!state.autoBattle)
                        SetSkillPanelButtonsShown(actor, true);
                }
                StopActorMove(actor);
            }
            ResumeAutoControl();
        }

        public virtual void ResumeAutoControl()
        {
            if (!state.autoBattle || scene.localActor == null || !HasAutoControl(scene.localActor))
                return;
            SetAutoControlEnabled(scene.localActor, true);
            RestartAutoControl(scene.localActor);
        }

        public void EnterArea(int areaNo)
        {
            if (state.areaIndex != areaNo)
            {
                state.areaIndex = areaNo;
                state.areaChanged = true;
            }
            SetRightBound(state.areaIndex);
            state.spawningEnabled = false;
            state.areaTimersOn = false;
            ShowAreaMarker();
            WalkActorTo(scene.localActor, LocalActorPosition() + new Vector3(NextAreaWalk, 0f, 0f));
            if (ui.continueDialog != null && ui.continueDialog.activeSelf)
                ui.continueDialog.SetActive(false);
        }

        public void OnDialogueClosed()
        {
            int area = state.areaIndex;
            StartAllActors();
            state.dialogueClear = true;
            if (state.dialogueStage == 2)
            {
                state.areaIndex++;
                if (SpawnClearWaves(state.currentAreaId))
                    return;
                if ((state.battleType == 0 && state.areaIndex <= state.areaCount) || state.battleType == 4)
                    SetRightBound(state.areaIndex);
                if (state.autoBattle && scene.localActor != null && HasAutoControl(scene.localActor))
                {
                    scene.localActor.SetActionsEnabled(true);
                    SetAutoControlEnabled(scene.localActor, state.autoBattle);
                    WalkActorTo(scene.localActor, LocalActorPosition() + new Vector3(NextAreaWalk, 0f, 0f));
                }
            }
            else if (state.stageId == GuideStageId && state.currentAreaId == 1 && !state.autoBattle)
                ShowStageGuide();
            if (state.dialogueStage == 1 && state.autoBattle && scene.localActor != null && HasAutoControl(scene.localActor))
            {
                scene.localActor.SetActionsEnabled(true);
                SetAutoControlEnabled(scene.localActor, state.autoBattle);
            }
            OpenDialogueGoods(area);
            if (state.dialogueClear && !state.noticeShown)
                ShowNoticePopup();
        }

        // The chests of the area that wait for the dialogue (configuration type 1) open.
        void OpenDialogueGoods(int group)
        {
            foreach (GoodsMgr_kx goods in mapGoods.OfType(GoodsMgr_kx.ChestType, group))
                if (goods.IsComponentObjectActive())
                    goods.Open();
        }

        // Opens the dialogue of the id for the player's class; false when none opens.
        public bool OnGoodsArrived(int dialogueId, int stage, GoodsMgr_kx goods)
        {
            if (dialogueId <= 0 || ui.dialogueBox == null || (state.battleType != 0 && state.battleType != 4) || !IsGuideGateOpen(state.guideGateId))
                return false;
            state.dialogueStage = stage;
            ParamMap definition = FindDialogue(dialogueId);
            int number;
            if (!SceneDataDocument.TryInt(definition, DialogueKeyForClass(), out number) || number <= 0)
                return false;
            if (ui.hudRoot != null)
                ui.hudRoot.SetActiveRecursively(false);
            OpenDialogueBox(number, 0);
            return true;
        }

        static string DialogueKeyForClass()
        {
            return SceneDataDocument.DialogueKeyFor(Hub.localPlayerInfo != null ? Hub.localPlayerInfo.classValue : 0);
        }

        public ParamMap FindDialogue(int id)
        {
            if (id <= 0 || scene.dialogueParams == null)
                return null;
            for (int i = 0; i < scene.dialogueParams.Count; i++)
            {
                ParamMap entry = scene.dialogueParams.GetAt(i) as ParamMap;
                int entryId;
                if (entry != null && SceneDataDocument.TryInt(entry, SceneDataDocument.DialogueIdKey, out entryId) && entryId == id)
                    return entry;
            }
            return null;
        }

        public virtual void OnPlayerLeft(long id, bool remove)
        {
            ActorObjectPojo_kx actor = id > 0 ? GetPlayerActor(id) : null;
            if (actor == null)
                return;
            actor.alive = false;
            if (actor.headBar != null)
                actor.headBar.SetShown(false);
            if (actor.follower != null)
                actor.follower.SetVisible(false);
            if (state.battleType == 3 || state.battleType == 5)
                return;
            if (state.battleType == 1 && (id == OwnPlayerId() || (!actor.IsAlive() && HasCameraFollow(actor))))
            {
                RemoveCameraFollow(actor);
                GiveCameraFollow(PickRandomLivePlayer());
                Hub.battleInfo.roomHost = false;
            }
            if (remove)
                scene.playerActors.Remove(id);
        }
    }
}
