// The stage-flow operations that the set-up and the frame update call: the stage and its areas,
// spawns and summons, the goal timer and the room messages, and the calls the actors' components
// and the scene loader make into the battle (removals, drops, the battle starts, the hit counts).
// Their work is written with the battle's stage flow; until then each does nothing, and each is
// virtual so that a test registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public virtual void SetUpBattleByType() {}
        public virtual void SetRightBound(int area) {}
        public virtual void EnterAreaBounds(int area) {}
        public virtual object FirstPendingSummon() { return null; }
        public virtual void ProcessSummon(object request) {}
        public virtual void UpdateGoalTimer() {}
        public virtual void DebugCountStageKills() {}
        public virtual void ShowWaitingText() {}
        public virtual void SendAreaReached(long roomId, int area, int scene) {}
        public virtual void SendSetArea(long actorId, int area) {}
        public virtual void SignalRoomReady() {}
        public virtual void SignalDuelReady() {}
        public virtual void StartStageBattle() {}
        public virtual void AddComboHit() {}
        public virtual void AddHitTaken() {}
    }
}
