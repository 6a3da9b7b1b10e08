// Stopping and starting every actor at once, the pause of a room battle while its members walk on
// and the resume on the server's word, and the ends of the room, timed, duel and versus battles
// that the server decides.
using System.Collections.Generic;
using GameScripts.Net;
using GameScripts.Widgets;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const int DeadActionState = 9;

        public void StopAllActors()
        {
            state.battleRunning = false;
            PauseAlive(scene.monsterActors);
            PauseAlive(scene.playerActors);
        }

        public virtual void StartAllActors()
        {
            EnableAlive(scene.monsterActors);
            EnableAlive(scene.playerActors);
            state.battleRunning = true;
        }

        public virtual void PauseOpponentsAndLocal()
        {
            state.battleRunning = false;
            PauseAlive(scene.monsterActors);
            if (scene.localActor != null)
                Pause(scene.localActor);
        }

        void PauseAlive(Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null && actor.IsAlive())
                    Pause(actor);
        }

        // A dead actor keeps lying where it is; every other one stops its move.
        void Pause(ActorObjectPojo_kx actor)
        {
            if (actor.behaviour == null || actor.behaviour.actionState != DeadActionState)
                StopActorMove(actor);
            actor.SetActionsEnabled(false);
        }

        static void EnableAlive(Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null && actor.IsAlive())
                    actor.SetActionsEnabled(true);
        }

        // All room members are ready: the local actor and the opponents go on from the new area.
        public void ResumeAfterWait(int areaNumber)
        {
            state.promptState = -1;
            state.currentAreaId = state.areaIndex;
            if (scene.localActor == null)
                scene.localActor = GetActor(Hub.OwnPlayerId());
            if (scene.localActor != null && !scene.localActor.IsAlive())
                EnterAreaBounds(areaNumber);
            else if (scene.localActor != null)
            {
                scene.localActor.SetActionsEnabled(true);
                if (LocalButtonsHidden())
                    SetLocalButtonsShown(!state.autoBattle, false);
            }
            EnableAlive(scene.monsterActors);
            state.battleRunning = true;
            if (ui.waitingLabel != null)
                ActiveState.SetIfChanged(ui.waitingLabel, false);
        }

        // The server closed the room battle; result 1 is a victory, a, b and c go to the defeat view.
        public void EndRoomBattle(int result, int a, int b, int c)
        {
            state.promptState = -1;
            if (result == 1)
            {
                state.resultShown = true;
                MsgSender.SendRoomResult(1, Hub.battleInfo.roomId, LocalResultValue());
                ShowBattleResult();
            }
            else
            {
                MsgSender.SendRoomResult(0, Hub.battleInfo.roomId, LocalResultValue());
                if (sceneMusic != null)
                    sceneMusic.PlayDefeatMusic();
                if (ui.hudRoot != null)
                    ui.hudRoot.SetActiveRecursively(false);
                if (ui.resultPanel != null)
                    ConfigureResultView(0, b, hitChain.maxCombo, c, a, kills.killRecords, state.winCondition);
                state.resultShown = true;
                StopAllActors();
            }
            SceneRelease.Close(ref ui.continueDialog);
        }

        public void EndOnTimeUp()
        {
            state.elapsedTime = state.timeLimit;
            StopAllActors();
            MsgSender.SendTimeUpReport(scene.playerActors, scene.monsterActors);
        }

        // The server closed a duel or versus battle; the winners play their poses first and the
        // last pose to end opens the result. The music follows the result.
        public void EndTeamBattle(int result, int value)
        {
            state.battleResult = value;
            StopAllActors();
            state.promptState = -1;
            bool won = result == 1;
            if (sceneMusic != null)
            {
                if (won)
                    sceneMusic.PlayVictoryMusic();
                else
                    sceneMusic.PlayDefeatMusic();
            }
            state.teamResultCountdown = 0;
            bool atOnce = true;
            if (won && scene.playerActors != null)
                atOnce = !PlayVictoryPoses();
            if (atOnce && ui.teamResultPanel != null)
                ShowTeamFinalResult(won, value);
            SwitchNoDelayOff();
        }

        // Whether any pose was started; a dead local actor shows the result at once instead.
        bool PlayVictoryPoses()
        {
            foreach (ActorObjectPojo_kx actor in scene.playerActors.Values)
            {
                if (actor == null || !actor.IsAlive())
                    continue;
                SetHeadBarShown(actor, false);
                if (HasPose(actor))
                    state.teamResultCountdown++;
            }
            int number = 0;
            bool started = false;
            foreach (ActorObjectPojo_kx actor in scene.playerActors.Values)
            {
                if (actor == null)
                    continue;
                if (!actor.IsAlive())
                {
                    if (actor == scene.localActor)
                        return false;
                    continue;
                }
                if (!HasPose(actor))
                    continue;
                number++;
                started |= PlayActorPose(actor, number, state.teamResultCountdown, ShowBattleResult);
            }
            return started;
        }
    }
}
