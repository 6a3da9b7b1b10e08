// The battle registry's state values in declaration order, with their starting values: the stage's
// goals and counts, its areas and waves, the spawn counters and timers, the fight's flags and tallies.
// The registry owns one (ActorRegistry.state); nothing else makes one.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class RegistryState
    {
        public int battleResult;
        public int stageExtraValue;
        public bool noticeShown;
        public bool dialogueClear = true;
        public int revivePriceBase;
        // 1: the stage is fought by the automatic fight from its start (the stage row's cell).
        public int stageAutoFight;
        public int winCondition;
        public float stageWidth = 3750f;
        public float segmentWidth;
        public int killCount;
        public float timeLimit;
        public float elapsedTime;
        public int killTarget;
        public int lossLimit;
        public int lossCount;
        public int bulletManagerCount = 10;
        public int localPlayerRecordId = 1;
        public int dialogueStage;
        public int waveIndex;
        public int totalMonsters;
        public int monstersToPlace;
        public int maxAliveInArea;
        public int spawnedCount;
        public int pendingSpawns;
        public bool spawnPending;
        public int stageId;
        public int areaIndex;
        public int currentAreaId;
        public int areaCount = 3;
        public long areaStartTimeMs;
        public long lastSpawnTimeMs;
        public long waveDoneTimeMs;
        public float waveDelayA = 1000f;
        public float spawnInterval;
        public float waveDelayB;
        public int guideGateId;
        public int areaDialogueId;
        public bool spawnWait;
        public bool spawnPassRunning = true;
        public bool areaChanged;
        public bool spawnBlocked;
        public bool spawnedThisFrame;
        public int areaLayoutMode = 1;
        public int resultExtra;
        public int sceneId;
        public bool sceneReady;
        public bool battleStarted;
        public float monsterLevelFactor = 1f;
        public int rowBaseX;
        public int battleType;
        public float areaScrollX;
        public float spawnStepX;
        public float spawnStepY;
        public bool spawningEnabled;
        public bool battleRunning;
        public Vector3 lastPlacement;
        public bool battleFailed;
        public bool resultShown;
        public int promptState = -1;
        public int memberCount = 1;
        public int teamResultCountdown = 1;
        public int goodsTotal;
        public int goodsPerDrop;
        public int goodsPerArea;
        public int dropChance;
        public long nextActorId;
        public bool battleOver;
        public bool areaTimersOn;
        public int spawnPassIndex;
        public long lastSpawnPassTimeMs;
        public int reviveCount;
        public int continueCount;
        public bool autoBattle;
    }
}
