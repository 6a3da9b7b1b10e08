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
            return battleType == 0 || battleType == 4 || (battleType == 1 && Hub.battleInfo.roomHost);
        }

        void Update()
        {
#if DEBUG
            if (Input.KeyDown((KeyCode)DebugKillKey))
                DebugCountStageKills();
#endif
            bool stageType = battleType == 0 || battleType == 1 || battleType == 4;
            if (!stageType || winCondition == 1)
                UpdateGoalTimer();
            long now = GameEventHub.GetServerTimeMs();
            BreakStaleCombo(now);
            spawnWait = false;
            if (!spawnPassRunning && SpawnTimers.PassDue(now, lastSpawnPassTimeMs) && currentAreaId > 0
                && currentAreaId < areaCount && SpawnsOnThisClient())
                RunSpawnPass(currentAreaId + 1);
            if (!battleRunning)
                return;
            elapsedTime += Time.smoothDeltaTime;
            if (!stageType)
                return;
            spawnedThisFrame = false;
            if (areaTimersOn)
                StepAreaTimers(now);
            if (!spawnedThisFrame && hasSummonRequests)
                ProcessSummon(FirstPendingSummon());
            if (localActor != null && areaLayoutMode == 1)
                FollowLocalActor();
        }

        void StepAreaTimers(long now)
        {
            if (SpawnTimers.BudgetDue(now, areaStartTimeMs, spawnInterval) && spawningEnabled)
            {
                UpdateSpawnBudget();
                areaStartTimeMs = now;
            }
            if (!spawnWait && SpawnTimers.StepDue(now, lastSpawnTimeMs, waveDelayA, waveDoneTimeMs, waveDelayB) && SpawnsOnThisClient())
            {
                StepSpawn();
                spawnedThisFrame = true;
            }
        }

        // The local actor reaching the end of a cleared area starts the next one; entering an area
        // far enough starts its timers and winds the last one up.
        void FollowLocalActor()
        {
            float x = LocalActorX();
            if (!spawningEnabled && x - AreaEndMargin >= areaScrollX)
                EnterNextArea();
            if (!areaTimersOn && mapView != null && x >= mapView.left + AreaTimerStartX && areaScrollX == mapView.right
                && areaIndex <= areaCount)
            {
                areaTimersOn = true;
                int group = areaIndex - 1;
                HideGoodsInGroup(group);
                KillMonstersInGroup(group);
                HideAreaEffectsInGroup(group);
            }
            CheckAreaEffectTriggers();
        }

        float LocalActorX()
        {
            GameObject root = localActor.rootObject;
            return root != null ? root.transform.PositionGetter().x : 0f;
        }

        void EnterNextArea()
        {
            if (autoBattle)
                ResumeAutoControl();
            EnterAreaBounds(areaIndex);
            StartArea(areaIndex - 1);
            if (battleType != 1)
                return;
            PauseOpponentsAndLocal();
            ShowWaitingText();
            promptState = 1;
            SendAreaReached(Hub.battleInfo.roomId, areaIndex, sceneId);
            if (playerActors != null && playerActors.Count > 1)
                SendSetArea(localActor.id, areaIndex);
        }
    }
}
