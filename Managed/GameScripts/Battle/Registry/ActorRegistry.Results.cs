// Deciding the end of a battle: the end watcher and the checks of each battle type, the score and
// the star rating (reckoned by BattleScore), the kill list, and the victory path that reports the
// result and opens the result panel. The defeat path of the stage battles is here too; the revive
// offers are in ActorRegistry.Revive.cs.
using System.Collections;
using System.Collections.Generic;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const float EndWatchSeconds = 0.05f;
        public const string VictoryScoreText = "Battle won, score ";
        public const string DefeatScoreText = "Battle lost, score ";

        // The first stage, whose defeat is reported without the score log.
        public const int FirstStageId = 1000;

        public List<KillTally> killRecords;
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
                if (!battleRunning || resultShown)
                    continue;
                if (battleType == 3)
                    CheckDefenceEnd();
                else if (battleType == 5)
                    CheckBattleEndType5();
                else if (battleType != 1 || Hub.battleInfo.roomHost)
                    CheckBattleEnd();
            }
        }

        // Battle types 0 and 4, and the room battle on its host.
        public virtual void CheckBattleEnd()
        {
            if (!(battleType == 0 || battleType == 4 || (battleType == 1 && Hub.battleInfo.roomHost)))
                return;
            battleFailed = false;
            bool won = IsWon();
            if (won)
            {
                battleRunning = false;
                if (HasExitGoodsInArea(currentAreaId))
                {
                    resultShown = true;
                    resultAtExit = true;
                }
                else if (battleType == 1 && SpawnClearWaves(currentAreaId))
                    resultShown = true;
                else
                    WinBattle();
                return;
            }
            if (battleFailed)
                LoseStageBattle();
        }

        // A loss by the losses also stops the battle at once.
        bool IsWon()
        {
            var counts = new StageWinCondition.Counts
            {
                elapsed = elapsedTime, timeLimit = timeLimit, kills = killCount, killTarget = killTarget, losses = lossCount,
                lossLimit = lossLimit, areaCleared = CountAreaMonsters(currentAreaId) == 0 && spawnedCount >= totalMonsters,
                areasDone = areaIndex > areaCount,
            };
            StageWinCondition.Outcome outcome = StageWinCondition.Of(winCondition, counts);
            if (outcome == StageWinCondition.Outcome.Lost)
            {
                battleFailed = true;
                if (winCondition == 4)
                    battleRunning = false;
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
            if (battleType == 1 && Hub.battleInfo.roomHost)
            {
                MsgSender.SendMultiplePVEEnd(0, stars, WholeSeconds(), killCount);
                MsgSender.SendRoomResult(0, Hub.battleInfo.roomId, LocalResultValue());
            }
            if (hudRoot != null)
                hudRoot.SetActiveRecursively(false);
            if (resultPanel != null)
                ConfigureResultView(0, WholeSeconds(), maxCombo, killCount, stars, killRecords, winCondition);
            resultShown = true;
            StopAllActors();
        }

        // The stage results of a lost stage battle (types 0 and 4) with the local actor's value: won
        // 0 on every stage, the first stage included; whether the defeat was the first stage's.
        bool ReportDefeat(int stars, int actorValue)
        {
            bool firstStage = stageId == FirstStageId;
            if (battleType == 0)
            {
                if (!firstStage)
                    Debug.LogMessage(DefeatScoreText + ComputeScore());
                SendStageResult(0, stars, actorValue, 0);
            }
            else if (battleType == 4)
                SendSecondStageResult(0, stars, 0);
            return firstStage;
        }

        void SendStageResult(int won, int stars, int actorValue, int score)
        {
            MsgSender.SendStageResult(Hub.battleInfo.stageId, Hub.battleInfo.battleType, won, WholeSeconds(), maxCombo, stars,
                killRecords, actorValue, resultExtra, score);
        }

        void SendSecondStageResult(int won, int stars, int actorValue)
        {
            MsgSender.SendSecondStageResult(Hub.battleInfo.stageId, Hub.battleInfo.battleType, won, WholeSeconds(), maxCombo, stars,
                killRecords, actorValue, resultExtra);
        }

        // The battle time in whole seconds, truncated towards zero.
        public int WholeSeconds() { return (int)elapsedTime; }

        // The value of the local actor's record that the results carry; 0 without a local actor.
        public int LocalResultValue() { return localActor != null ? localActor.resultValue : 0; }

        public virtual void WinBattle()
        {
            if (sceneMusic != null)
                sceneMusic.PlayVictoryMusic();
            battleOver = true;
            SendVictoryResult();
            if (rightMemberPanel != null)
                HideMemberBars();
        }

        // Once only; a victory decided at the exit is reported when the player reaches it.
        public void SendVictoryResult()
        {
            if (resultShown && !resultAtExit)
                return;
            resultAtExit = false;
            StopAllCoroutines();
            resultShown = true;
            int stars = GetStarRating();
            if (battleType == 0)
            {
                float score = ComputeScore();
                Debug.LogMessage(VictoryScoreText + score);
                SendStageResult(1, stars, LocalResultValue(), (int)score);
            }
            else if (battleType == 1 && Hub.battleInfo.roomHost)
            {
                MsgSender.SendMultiplePVEEnd(1, stars, WholeSeconds(), killCount);
                MsgSender.SendRoomResult(1, Hub.battleInfo.roomId, LocalResultValue());
            }
            else if (battleType == 4)
                SendSecondStageResult(1, stars, LocalResultValue());
            ShowBattleResult();
        }

        public void ShowBattleResult()
        {
            if (battleControls != null && !autoBattle)
                SwitchOffBattleControls();
            if (battleType == 0 || battleType == 4 || battleType == 1)
            {
                if (resultPanel != null)
                    ConfigureResultView(1, WholeSeconds(), maxCombo, killCount, (int)ComputeScore(), killRecords, winCondition);
            }
            else if (battleType == 2)
            {
                if (resultPanel != null)
                    Object.DestroyNoDelay(resultPanel);
                resultPanel = null;
                teamResultCountdown--;
                if (teamResultCountdown < 1 && teamResultPanel != null)
                    ShowTeamFinalResult(true, battleResult);
            }
            else if (battleType == 3)
            {
                Hub.type3BattleBusy = false;
                MsgSender.SendType3Result(1);
                battleRunning = false;
                battleOver = true;
                if (teamResultPanel != null)
                    ShowTeamOutcome(true);
            }
            if (battleType == 0 && typeZeroHiddenObject != null)
                typeZeroHiddenObject.SetActive(false);
        }

        // Battle type 3: all players down or the time up loses, all monsters down wins.
        public void CheckDefenceEnd()
        {
            if (battleOver)
                return;
            bool playersDown, monstersDown;
            BattleSides.Down(playerActors, monsterActors, elapsedTime < timeLimit, out playersDown, out monstersDown);
            if (playersDown || timeLimit <= elapsedTime)
            {
                EndVersusBattle(false);
                Hub.type3BattleBusy = false;
                MsgSender.SendType3Result(0);
                if (teamResultPanel != null)
                    ShowTeamOutcome(false);
            }
            else if (monstersDown)
            {
                EndVersusBattle(true);
                if (localActor == null)
                    localActor = GetPlayerActor(Hub.OwnPlayerId());
                if (localActor == null || !PlayActorPose(localActor, 1, 1, ShowBattleResult))
                    ShowBattleResult();
            }
        }

        // Battle type 5: as type 3, the type-5 view of the result panel shows the outcome.
        public void CheckBattleEndType5()
        {
            if (battleOver)
                return;
            bool playersDown, monstersDown;
            BattleSides.Down(playerActors, monsterActors, elapsedTime < timeLimit, out playersDown, out monstersDown);
            if (playersDown || timeLimit <= elapsedTime)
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
            battleRunning = false;
            battleOver = true;
            if (won)
            {
                if (sceneMusic != null)
                    sceneMusic.PlayVictoryMusic();
                return;
            }
            if (sceneMusic != null)
                sceneMusic.PlayDefeatMusic();
            elapsedTime = timeLimit;
        }

        // Reading the score never changes the battle time that the results report.
        public float ComputeScore()
        {
            return BattleScore.Compute(Rules, sceneId, winCondition, elapsedTime, maxCombo, hitsTaken, killCount, killTarget);
        }

        public int GetStarRating() { return BattleScore.Stars(Rules, winCondition, ComputeScore()); }

        public void AddKillRecord(int monsterTypeId)
        {
            if (killRecords == null)
                killRecords = new List<KillTally>();
            KillTally tally = killRecords.Find(t => t.monsterTypeId == monsterTypeId);
            if (tally != null)
                tally.count++;
            else
                killRecords.Add(new KillTally(monsterTypeId, 1));
        }
    }
}
