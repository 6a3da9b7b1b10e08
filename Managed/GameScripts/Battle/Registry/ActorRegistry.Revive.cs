// When the local player's actor falls: the paid revive offer (or the continue offer) and its
// answers (a revive the player's diamonds do not cover ends in the lost battle's result view), the
// server's confirmation of a bought revive, and moving the camera to another live player of a room
// battle while the local one is down.
using System;
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string AutoReviveName = "AutoAcceptRevive";
        public const int ShortDiamondsText = 7013;
        public const string DialogRootName = "dialog root";

        public void ShowReviveOffer(Action<int> callback)
        {
            scene.resultCallback = callback;
            if (state.battleType == 4)
            {
                int stars = GetStarRating();
                if (ui.resultPanel != null)
                    ConfigureResultView(0, WholeSeconds(), hitChain.maxCombo, state.killCount, stars, kills.killRecords, state.winCondition);
                SendSecondStageResult(0, stars, 0);
                return;
            }
            if (GameEventHub.specialEntry)
            {
                if (ui.resultPanel != null)
                    ConfigureResultView(0, 0, 0, 0, 0, kills.killRecords, state.winCondition);
                return;
            }
            if (ui.reviveDialog != null)
                return;
            ui.reviveDialog = BattleDialogs.Open(BattleDialogs.RevivePath, LoadResourceCached);
            if (ui.reviveDialog == null)
                return;
            // One price, the server's, in both places the dialog shows one.
            int price = GetRevivePrice();
            OpenReviveView(price, Rules.revivePriceUnit, state.reviveCount, state.continueCount, Rules.reviveLimit, price, OnReviveAnswer);
            ShowLocalControls(false);
            if (state.autoBattle && BattleDialogs.AutoReviveOn())
                StartCoroutine(AutoReviveName, null);
        }

        public int GetRevivePrice()
        {
            if (state.reviveCount < 1)
                return 150;
            return state.reviveCount == 1 ? 200 : 300;
        }

        // The registry's delayed notice (NotifyAfterDelay): the pending request it sends
        // (RequestSender::SendPendingRequest) is the revive request.
        public IEnumerator AutoAcceptRevive()
        {
            yield return new WaitForSeconds(BattleDialogs.AutoReviveSeconds);
            MsgSender.SendReviveRequest(state.stageId);
        }

        public void OnReviveAnswer(int answer)
        {
            StopCoroutine(AutoReviveName);
            if (answer == 1 && CanPayRevive())
            {
                MsgSender.SendReviveRequest(state.stageId);
                return;
            }
            if (scene.resultCallback == null)
                return;
            SceneRelease.Close(ref ui.reviveDialog);
            scene.resultCallback(0);
            if (answer == 1)
                ShowUnpaidDefeat();
            else if (state.battleType == 0 || state.battleType == 4)
                GiveUpStageBattle();
            state.resultShown = true;
            StopAllActors();
        }

        bool CanPayRevive()
        {
            SocketStruct102 player = Hub.Player;
            return player != null && PlayerFields.AmountB(player) >= GetRevivePrice();
        }

        // A revive the player cannot pay: the battle is reported lost, a notice under the battle's
        // dialog root says why, and its button opens the result view of the defeat (at once where no
        // notice can show), which stays until the player leaves it for the town.
        void ShowUnpaidDefeat()
        {
            if (sceneMusic != null)
                sceneMusic.PlayDefeatMusic();
            Action showResult = DefeatResult();
            ReportDefeat(GetStarRating(), LocalResultValue());
            GameObject parent = GameObject.Find(DialogRootName);
            if (OverlayRequests.ShowToast(ExlTableSet.GetText(ShortDiamondsText), parent, showResult, OverlayRequests.NoDepth) == null)
                showResult();
        }

        // A declined or lapsed revive ends a stage battle as lost, on every stage, and opens the result
        // view of the defeat, which stays until the player leaves it; the first stage queues no defeat tips.
        void GiveUpStageBattle()
        {
            if (sceneMusic != null)
                sceneMusic.PlayDefeatMusic();
            Action showResult = DefeatResult();
            if (!ReportDefeat(GetStarRating(), LocalResultValue()) && state.battleType == 0)
                QueueDefeatTips();
            showResult();
        }

        // The lost battle's result view with the fight's figures as they stand when it ends.
        Action DefeatResult()
        {
            int stars = GetStarRating(), seconds = WholeSeconds(), chain = hitChain.maxCombo, killed = state.killCount;
            List<KillTally> tallies = kills.killRecords;
            return () =>
            {
                if (ui.resultPanel != null)
                    ConfigureResultView(0, seconds, chain, killed, stars, tallies, state.winCondition);
            };
        }

        public void ShowContinueOffer(Action<int> callback)
        {
            scene.resultCallback = callback;
            if (ui.continueDialog != null)
                return;
            ui.continueDialog = BattleDialogs.Open(BattleDialogs.ContinuePath, LoadResourceCached);
            if (ui.continueDialog == null)
                return;
            OpenContinueView(state.continueCount, state.reviveCount, OnContinueAnswer);
            ShowLocalControls(false);
        }

        public void OnContinueAnswer(int answer)
        {
            if (answer == 1)
                MsgSender.SendReviveRequest(state.stageId);
        }

        // The server confirmed a revive: the local actor comes back, in a room battle where another
        // live member stands, and the camera follows it again.
        public void OnRevived(int newReviveCount)
        {
            state.reviveCount = newReviveCount;
            if (!state.autoBattle)
                ShowLocalControls(true);
            SceneRelease.Close(ref ui.reviveDialog);
            if (state.battleType == 1)
            {
                ActorObjectPojo_kx other = FindOtherLivePlayer();
                RemoveCameraFollow(other);
                if (scene.localActor != null)
                {
                    if (other != null)
                        ReturnBeside(scene.localActor, other);
                    GiveCameraFollow(scene.localActor);
                }
                state.promptState = -1;
                if (ui.waitingLabel != null)
                    ActiveState.SetIfChanged(ui.waitingLabel, false);
            }
            if (scene.resultCallback != null)
                scene.resultCallback(1);
        }

        void ReturnBeside(ActorObjectPojo_kx actor, ActorObjectPojo_kx other)
        {
            if (actor.rootObject != null && other.rootObject != null)
                actor.rootObject.transform.PositionSetter(other.rootObject.transform.PositionGetter());
            actor.SetActionsEnabled(true);
            SetHeadBarShown(actor, true);
            if (actor.follower != null)
                actor.follower.SetVisible(true);
        }

        public void ShowLocalControls(bool show) { SetLocalButtonsShown(show, true); }

        // The first live player but the own one that the camera follows.
        public ActorObjectPojo_kx FindOtherLivePlayer()
        {
            if (scene.playerActors == null)
                return null;
            long own = Hub.OwnPlayerId();
            foreach (ActorObjectPojo_kx actor in scene.playerActors.Values)
                if (actor != null && actor.IsAlive() && actor.id != own && HasCameraFollow(actor))
                    return actor;
            return null;
        }

        // A live player drawn at random: the first live one at or after a random position.
        public ActorObjectPojo_kx PickRandomLivePlayer()
        {
            if (scene.playerActors == null || CountActivePlayers() == 0)
                return null;
            while (true)
            {
                int start = TarnuEngine.Random.RangeInt(0, scene.playerActors.Count);
                int position = 0;
                foreach (ActorObjectPojo_kx actor in scene.playerActors.Values)
                {
                    if (position++ >= start && actor != null && actor.IsAlive())
                        return actor;
                }
            }
        }

        public virtual bool HasCameraFollow(ActorObjectPojo_kx actor) { return PartOf<BattleCameraFollow>(actor) != null; }

        // The actor's camera follow finds the new scene's objects and starts from the map's start.
        public virtual void SnapCameraToStart(ActorObjectPojo_kx actor)
        {
            BattleCameraFollow follow = PartOf<BattleCameraFollow>(actor);
            if (follow == null)
                return;
            follow.FindSceneObjects();
            follow.SnapToStart();
        }

        public virtual void SnapFollower(ActorObjectPojo_kx actor)
        {
            if (actor != null && actor.follower != null)
                actor.follower.SnapToOwner();
        }

        public void RemoveCameraFollow(ActorObjectPojo_kx actor)
        {
            BattleCameraFollow follow = PartOf<BattleCameraFollow>(actor);
            if (follow != null)
                Object.DestroyImmediateDefault(follow);
        }

        public void GiveCameraFollow(ActorObjectPojo_kx actor)
        {
            if (actor == null || actor.rootObject == null || HasCameraFollow(actor))
                return;
            actor.rootObject.AddComponentOfType<BattleCameraFollow>().followEnabled = true;
        }
    }
}
