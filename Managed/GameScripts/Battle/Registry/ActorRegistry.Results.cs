// Deciding the end of a battle: the end watcher and the checks of each battle type, the score and
// the star rating (reckoned by BattleScore), the kill list, and the victory path that reports the
// result and opens the result panel. The defeat path of the stage battles is here too; the revive
// offers are in ActorRegistry.Revive.cs.
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const float EndWatchSeconds = 0.05f;
        public const string VictoryScoreText = "Battle won, score ";
        public const string DefeatScoreText = "Battle lost, score ";

        // The first stage, whose defeat is reported without the score log.
        public const int FirstStageId = 1000;

        public readonly KillTallies kills = new KillTallies();
        public SceneMusic sceneMusic;
        // Set while a won battle waits for the player to reach its exit: the result is decided but
        // not yet reported.
        public bool resultAtExit;

        static BattleRules Rules { get { return Singleton<BattleRules>.instance; } }

        public IEnumerator EndWatcher()
        {
            var wait = new WaitForSeconds(EndWatchSeconds);
            while (true)
            {
                yield return wait;
                if (!state.battleRunning || state.resultShown)
                    continue;
                if (state.battleType == 3)
                    CheckDefenceEnd();
                else if (state.battleType == 5)
                    CheckBattleEndType5();
                else if (state.battleType != 1 || Hub.battleInfo.roomHost)
                    CheckBattleEnd();
            }
        }

        // Battle types 0 and 4, and the room battle on its host.
        public virtual void CheckBattleEnd()
        {
            if (!(state.battleType == 0 || state.battleType == 4 || (state.battleType == 1 && Hub.battleInfo.roomHost)))
                return;
            state.battleFailed = false;
            bool won = IsWon();
            if (won)
            {
                state.battleRunning = false;
                if (HasExitGoodsInArea(state.currentAreaId))
                {
                    state.resultShown = true;
                    resultAtExit = true;
                }
                else if (state.battleType == 1 && SpawnClearWaves(state.currentAreaId))
                    state.resultShown = true;
                else
                    WinBattle();
                return;
            }
            if (state.battleFailed)
                LoseStageBattle();
        }

        // A loss by the losses also stops the battle at once.
        bool IsWon()
        {
            var counts = new StageWinCondition.Counts
            {
                elapsed = state.elapsedTime, timeLimit = state.timeLimit, kills = state.killCount, killTarget = state.killTarget, losses = state.lossCount,
                lossLimit = state.lossLimit, areaCleared = CountAreaMonsters(state.currentAreaId) == 0 && state.spawnedCount >= state.totalMonsters,
                areasDone = state.areaIndex > state.areaCount,
            };
            StageWinCondition.Outcome outcome = StageWinCondition.Of(state.winCondition, counts);
            if (outcome == StageWinCondition.Outcome.Lost)
            {
                state.battleFailed = true;
                if (state.winCondition == 4)
                    state.battleRunning = false;
            }
            return outcome == StageWinCondition.Outcome.Won;
        }

        // A stage battle lost on time or losses: the defeat is reported and the result panel shows it.
        void LoseStageBattle()
        {
            StopAllCoroutines();
            if (sceneMusic != null)
                sceneMusic.PlayDefeatMusic();
            int stars = GetStarRating();
            ReportDefeat(stars, 0);
            if (state.battleType == 1 && Hub.battleInfo.roomHost)
            {
                MsgSender.SendMultiplePVEEnd(0, stars, WholeSeconds(), state.killCount);
                MsgSender.SendRoomResult(0, Hub.battleInfo.roomId, LocalResultValue());
            }
            if (ui.hudRoot != null)
                ui.hudRoot.SetActiveRecursively(false);
            if (ui.resultPanel != null)
                ConfigureResultView(0, WholeSeconds(), hitChain.maxCombo, state.killCount, stars, kills.killRecords, state.winCondition);
            state.resultShown = true;
            StopAllActors();
        }

        // The stage results of a lost stage battle (types 0 and 4) with the local actor's value: won
        // 0 on every stage, the first stage included; whether the defeat was the first stage's.
        bool ReportDefeat(int stars, int actorValue)
        {
            bool firstStage = state.stageId == FirstStageId;
            if (state.battleType == 0)
            {
                if (!firstStage)
                    Debug.LogMessage(DefeatScoreText + ComputeScore());
                SendStageResult(0, stars, actorValue, 0);
            }
            else if (state.battleType == 4)
                SendSecondStageResult(0, stars, 0);
            return firstStage;
        }

        void SendStageResult(int won, int stars, int actorValue, int score)
        {
            MsgSender.SendStageResult(Hub.battleInfo.stageId, Hub.battleInfo.battleType, won, WholeSeconds(), hitChain.maxCombo, stars,
                kills.killRecords, actorValue, state.resultExtra, score);
        }

        // The win is reported as it stands now, again after a lost link if need be (the battle's
        // release clears its kills meanwhile).
        void ReportStageWin(int stars, int actorValue, int score)
        {
            int stage = Hub.battleInfo.stageId, type = Hub.battleInfo.battleType, seconds = WholeSeconds(), chain = hitChain.maxCombo;
            int extra = state.resultExtra;
            var killed = kills.killRecords != null ? new List<KillTally>(kills.killRecords) : null;
            StageResultReport.Begin(() => MsgSender.SendStageResult(stage, type, 1, seconds, chain, stars, killed, actorValue, extra, score));
        }

        void SendSecondStageResult(int won, int stars, int actorValue)
        {
            MsgSender.SendSecondStageResult(Hub.battleInfo.stageId, Hub.battleInfo.battleType, won, WholeSeconds(), hitChain.maxCombo, stars,
                kills.killRecords, actorValue, state.resultExtra);
        }

        // The battle time in whole seconds, truncated towards zero.
        public int WholeSeconds() { return (int)state.elapsedTime; }

        // The value of the local actor's record that the results carry; 0 without a local actor.
        public int LocalResultValue() { return scene.localActor != null ? scene.localActor.resultValue : 0; }

        public virtual void WinBattle()
        {
            if (sceneMusic != null)
                sceneMusic.PlayVictoryMusic();
            state.battleOver = true;
            SendVictoryResult();
            if (ui.rightMemberPanel != null)
                HideMemberBars();
        }

        // Once only; a victory decided at the exit is reported when the player reaches it.
        public void SendVictoryResult()
        {
            if (state.resultShown && !resultAtExit)
                return;
            resultAtExit = false;
            StopAllCoroutines();
            state.resultShown = true;
            int stars = GetStarRating();
            if (state.battleType == 0)
            {
                float score = ComputeScore();
                Debug.LogMessage(VictoryScoreText + score);
                ReportStageWin(stars, LocalResultValue(), (int)score);
            }
            else if (state.battleType == 1 && Hub.battleInfo.roomHost)
            {
                MsgSender.SendMultiplePVEEnd(1, stars, WholeSeconds(), state.killCount);
                MsgSender.SendRoomResult(1, Hub.battleInfo.roomId, LocalResultValue());
            }
            else if (state.battleType == 4)
                SendSecondStageResult(1, stars, LocalResultValue());
            ShowBattleResult();
        }

        public void ShowBattleResult()
        {
            if (ui.battleControls != null && !state.autoBattle)
                SwitchOffBattleControls();
            if (state.battleType == 0 || state.battleType == 4 || state.battleType == 1)
            {
                if (ui.resultPanel != null)
                    ConfigureResultView(1, WholeSeconds(), hitChain.maxCombo, state.killCount, (int)ComputeScore(), kills.killRecords, state.winCondition);
            }
            else if (state.battleType == 2)
            {
                if (ui.resultPanel != null)
                    Object.DestroyNoDelay(ui.resultPanel);
                ui.resultPanel = null;
                state.teamResultCountdown--;
                if (state.teamResultCountdown < 1 && ui.teamResultPanel != null)
                    ShowTeamFinalResult(true, state.battleResult);
            }
            else if (state.battleType == 3)
            {
                Hub.type3BattleBusy = false;
                MsgSender.SendType3Result(1);
                state.battleRunning = false;
                state.battleOver = true;
                if (ui.teamResultPanel != null)
                    ShowTeamOutcome(true);
            }
            if (state.battleType == 0 && ui.typeZeroHiddenObject != null)
                ui.typeZeroHiddenObject.SetActive(false);
        }

        // Battle type 3: all players down or the time up loses, all monsters down wins.
        public void CheckDefenceEnd()
        {
            if (state.battleOver)
                return;
            bool playersDown, monstersDown;
            BattleSides.Down(scene.playerActors, scene.monsterActors, state.elapsedTime < state.timeLimit, out playersDown, out monstersDown);
            if (playersDown || state.timeLimit <= state.elapsedTime)
            {
                EndVersusBattle(false);
                Hub.type3BattleBusy = false;
                MsgSender.SendType3Result(0);
                if (ui.teamResultPanel != null)
                    ShowTeamOutcome(false);
            }
            else if (monstersDown)
            {
                EndVersusBattle(true);
                if (scene.localActor == null)
                    scene.localActor = GetPlayerActor(Hub.OwnPlayerId());
                if (scene.localActor == null || !PlayActorPose(scene.localActor, 1, 1, ShowBattleResult))
                    ShowBattleResult();
            }
        }

        // Battle type 5: as type 3, the type-5 view of the result panel shows the outcome.
        public void CheckBattleEndType5()
        {
            if (state.battleOver)
                return;
            bool playersDown, monstersDown;
            BattleSides.Down(scene.playerActors, scene.monsterActors, state.elapsedTime < state.timeLimit, out playersDown, out monstersDown);
            if (playersDown || state.timeLimit <= state.elapsedTime)
            {
                EndVersusBattle(false);
                OpenType5Result(false);
            }
            else if (monstersDown)
            {
                StopAllCoroutines();
                StopAllActors();
                OpenType5Result(true);
            }
        }

        // The stops of both versus outcomes; a defeat also puts the time at its limit.
        void EndVersusBattle(bool won)
        {
            StopAllCoroutines();
            StopAllActors();
            state.battleRunning = false;
            state.battleOver = true;
            if (won)
            {
                if (sceneMusic != null)
                    sceneMusic.PlayVictoryMusic();
                return;
            }
            if (sceneMusic != null)
                sceneMusic.PlayDefeatMusic();
            state.elapsedTime = state.timeLimit;
        }

        // Reading the score never changes the battle time that the results report.
        public float ComputeScore()
        {
            return BattleScore.Compute(Rules, state.sceneId, state.winCondition, state.elapsedTime, hitChain.maxCombo, hitChain.hitsTaken, state.killCount, state.killTarget);
        }

        public int GetStarRating() { return BattleScore.Stars(Rules, state.winCondition, ComputeScore()); }
    }
}
