// The start handshake: a battle begins once this device has loaded its scene and the server has
// said that the battle starts. Each start operation marks the scene ready the first time it runs
// and starts for real when the scene was ready already, so whichever of the two comes second
// starts the battle; the server's start is heeded only until the actors have been started once.
using System.Collections.Generic;
using GameScripts.Net;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const int WaitingTextId = 5427;
        // StartDuel's limit that keeps the current one.
        public const int KeepTimeLimit = -10;

        // The server's battle-start event: ignored once the actors have been started.
        public void OnBattleStartEvent()
        {
            if (!state.battleStarted)
                BeginBattle();
        }

        public void BeginBattle()
        {
            switch (state.battleType)
            {
                case 0:
                case 4: StartStageBattle(); break;
                case 1: StartRoomBattle(); break;
                case 3:
                case 5: StartVersusBattle(); break;
                case 2: StartDuel(KeepTimeLimit); break;
            }
            if (scene.localActor == null && scene.playerActors != null)
                scene.localActor = GetPlayerActor(OwnPlayerId());
            if (scene.localActor == null)
                return;
            PlayerPojo_kx record = scene.localActor.ownerRecord;
            if (!Hub.resumeFlag && record != null)
                ApplyLiveAttributes(record, Hub.playerHeader);
            if (scene.localActor.gauge != null)
                scene.localActor.gauge.SetCurrent(scene.localActor.gauge.Maximum());
        }

        // The live set replaces the record's values; where it replaced a gauge maximum of a
        // player-against-player battle the new value is scaled, so every maximum stands scaled once.
        void ApplyLiveAttributes(PlayerPojo_kx record, SocketStruct088 live)
        {
            if (live == null)
                return;
            record.ApplyAttributes(live);
            if (VersusGauges.Scaled(state.battleType))
                VersusGauges.Scale(record, live.Field19 >= 0, live.Field1 > 0);
        }

        public virtual void StartStageBattle()
        {
            if (state.sceneReady)
            {
                StartActors();
                if (state.dialogueClear && !state.noticeShown)
                    ShowNoticePopup();
            }
            state.sceneReady = true;
        }

        public void StartRoomBattle()
        {
            if (state.sceneReady)
            {
                state.promptState = -1;
                HideWaitingLabel();
                StartActors();
                ShowNoticePopup();
            }
            state.sceneReady = true;
        }

        public void StartDuel(int limit)
        {
            if (limit != KeepTimeLimit)
                state.timeLimit = limit;
            if (state.sceneReady)
            {
                state.promptState = -1;
                HideWaitingLabel();
                ShowConfirmPopup();
            }
            state.sceneReady = true;
        }

        public void StartVersusBattle()
        {
            StopAllActors();
            if (state.sceneReady)
                ShowConfirmPopup();
            state.sceneReady = true;
        }

        void HideWaitingLabel()
        {
            if (ui.waitingLabel != null && ui.waitingLabel.activeSelf)
                ui.waitingLabel.SetActiveRecursively(false);
        }

        public virtual void SignalRoomReady()
        {
            ShowWaitingText();
            state.promptState = 1;
            state.sceneReady = true;
            MsgSender.SendRoomReady(Hub.battleInfo.roomId);
        }

        public virtual void SignalDuelReady()
        {
            ShowWaitingText();
            if (Hub.resumeFlag)
                MsgSender.SendDuelResume();
            else
                MsgSender.SendDuelReady();
        }

        public virtual void ShowWaitingText()
        {
            UITextWidget label = ui.waitingLabel != null ? ui.waitingLabel.GetComponent<UITextWidget>() : null;
            if (label != null)
                label.SetText(ExlTableSet.GetText(WaitingTextId));
        }

        public void StartActors()
        {
            state.elapsedTime = 0f;
            hitChain.hitsTaken = 0;
            EnableForStart(scene.playerActors);
            EnableForStart(scene.monsterActors);
            if (state.battleType == 1 || state.battleType == 0 || state.battleType == 4)
            {
                kills.Restart();
                state.areaTimersOn = false;
                StartAllActors();
                StartArea(0);
                bool host = Hub.battleInfo.roomHost;
                if (state.battleType != 1 || host)
                    state.areaTimersOn = true;
                else
                    state.waveIndex = 0;
            }
            state.battleRunning = ui.dialogueBox == null || !ui.dialogueBox.activeSelf;
            state.battleStarted = true;
            if (state.stageAutoFight == 1 && (state.battleType == 0 || state.battleType == 4) && !state.autoBattle && scene.localActor != null)
                SetAutoBattle(true);
        }

        static void EnableForStart(Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
            {
                if (actor == null)
                    continue;
                actor.SetActionsEnabled(true);
                BattleCameraFollow follow = actor.rootObject != null ? actor.rootObject.GetComponent<BattleCameraFollow>() : null;
                if (follow != null)
                    follow.followEnabled = true;
            }
        }

        // The start popup's answer.
        public void StartActorsAndCloseIntro()
        {
            StartActors();
            SceneRelease.Destroy(ref ui.confirmPopup);
            ReleaseNotice();
        }
    }
}
