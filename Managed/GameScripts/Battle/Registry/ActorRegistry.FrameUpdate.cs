// The frame update of a stage: the hit chain's break, the next area's spawn pass, the battle time,
// the spawn budget and steps on the server clock, the summons, and the walk on to the next area.
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Books every monster as killed; the player build leaves it out.
        public const int DebugKillKey = 112;
        // How far before areaScrollX the local actor counts as at the end of the area.
        public const float AreaEndMargin = 20f;
        // How far past the map's left bound the local actor walks before the area's timers start.
        public const float AreaTimerStartX = 300f;

        // Battle types 0 and 4, and type 1 on the room host.
        public bool SpawnsOnThisClient()
        {
            return state.battleType == 0 || state.battleType == 4 || (state.battleType == 1 && Hub.battleInfo.roomHost);
        }

        void Update()
        {
#if DEBUG
            if (Input.KeyDown((KeyCode)DebugKillKey))
                DebugCountStageKills();
#endif
            bool stageType = state.battleType == 0 || state.battleType == 1 || state.battleType == 4;
            if (!stageType || state.winCondition == 1)
                UpdateGoalTimer();
            long now = GameEventHub.GetServerTimeMs();
            BreakStaleCombo(now);
            state.spawnWait = false;
            if (!state.spawnPassRunning && SpawnTimers.PassDue(now, state.lastSpawnPassTimeMs) && state.currentAreaId > 0
                && state.currentAreaId < state.areaCount && SpawnsOnThisClient())
                RunSpawnPass(state.currentAreaId + 1);
            if (!state.battleRunning)
                return;
            state.elapsedTime += Time.smoothDeltaTime;
            if (!stageType)
                return;
            state.spawnedThisFrame = false;
            if (state.areaTimersOn)
                StepAreaTimers(now);
            if (!state.spawnedThisFrame && summons.hasSummonRequests)
                ProcessSummon(summons.FirstPendingSummon());
            if (scene.localActor != null && state.areaLayoutMode == 1)
                FollowLocalActor();
        }

        void StepAreaTimers(long now)
        {
            if (SpawnTimers.BudgetDue(now, state.areaStartTimeMs, state.spawnInterval) && state.spawningEnabled)
            {
                UpdateSpawnBudget();
                state.areaStartTimeMs = now;
            }
            if (!state.spawnWait && SpawnTimers.StepDue(now, state.lastSpawnTimeMs, state.waveDelayA, state.waveDoneTimeMs, state.waveDelayB) && SpawnsOnThisClient())
            {
                StepSpawn();
                state.spawnedThisFrame = true;
            }
        }

        // The local actor reaching the end of a cleared area starts the next one; entering an area
        // far enough starts its timers and winds the last one up.
        void FollowLocalActor()
        {
            float x = LocalActorX();
            if (!state.spawningEnabled && x - AreaEndMargin >= state.areaScrollX)
                EnterNextArea();
            if (!state.areaTimersOn && scene.mapView != null && x >= scene.mapView.left + AreaTimerStartX && state.areaScrollX == scene.mapView.right
                && state.areaIndex <= state.areaCount)
            {
                state.areaTimersOn = true;
                int group = state.areaIndex - 1;
                HideGoodsInGroup(group);
                KillMonstersInGroup(group);
                HideAreaEffectsInGroup(group);
            }
            CheckAreaEffectTriggers();
        }

        float LocalActorX()
        {
            GameObject root = scene.localActor.rootObject;
            return root != null ? root.transform.PositionGetter().x : 0f;
        }

        void EnterNextArea()
        {
            if (state.autoBattle)
                ResumeAutoControl();
            EnterAreaBounds(state.areaIndex);
            StartArea(state.areaIndex - 1);
            if (state.battleType != 1)
                return;
            PauseOpponentsAndLocal();
            ShowWaitingText();
            state.promptState = 1;
            SendAreaReached(Hub.battleInfo.roomId, state.areaIndex, state.sceneId);
            if (scene.playerActors != null && scene.playerActors.Count > 1)
                SendSetArea(scene.localActor.id, state.areaIndex);
        }
    }
}
