// The stage-flow operations that the set-up and the frame update call: the stage and its areas,
// spawns and summons, the goal timer, the end check, the room messages and the stop before a
// scene change, and the calls the actors' components and the scene loader make into the battle
// (removals, revive and continue offers, the battle starts, the hit counts). Their work is written with the battle's stage flow; until then each does nothing,
// and each is virtual so that a test registry can record the calls.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void ResetStage() {}
        public virtual void SelectArea(int index) {}
        public virtual void SetUpBattleByType() {}
        public virtual void SetRightBound(int area) {}
        public virtual void EnterAreaBounds(int area) {}
        public virtual void StartArea(int index) {}
        public virtual void RunSpawnPass(int areaId) {}
        public virtual void UpdateSpawnBudget() {}
        public virtual void StepSpawn() {}
        public virtual object FirstPendingSummon() { return null; }
        public virtual void ProcessSummon(object request) {}
        public virtual void UpdateGoalTimer() {}
        public virtual void DebugCountStageKills() {}
        public virtual void CheckBattleEnd() {}
        public virtual void ResumeAutoControl() {}
        public virtual void PauseOpponentsAndLocal() {}
        public virtual void ShowWaitingText() {}
        public virtual void SendAreaReached(long roomId, int area, int scene) {}
        public virtual void SendSetArea(long actorId, int area) {}
        public virtual void KillMonstersInGroup(int group) {}
        public virtual void StopForSceneChange() {}
        public virtual void RemoveOpponent(long id, bool killed) {}
        public virtual void OnPlayerLeft(long id, bool remove) {}
        public virtual void FinishWavesOnBossDefeat(int deathId, float x, float y, float z, int valueA, int valueB) {}
        public virtual void ShowReviveOffer(Action<int> callback) {}
        public virtual void ShowContinueOffer(Action<int> callback) {}
        public virtual void SetRoomHost(int isHost, int areaNumber) {}
        public virtual void SignalRoomReady() {}
        public virtual void SignalDuelReady() {}
        public virtual void StartStageBattle() {}
        public virtual void AddComboHit() {}
        public virtual void AddHitTaken() {}
    }
}
