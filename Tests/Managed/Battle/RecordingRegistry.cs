// A registry that records the stage-flow calls of its set-up and frame update, in order.
using System.Collections.Generic;
using GameScripts.Battle;

namespace BattleTests
{
    public class RecordingRegistry : ActorRegistry
    {
        public readonly List<string> calls = new List<string>();

        public int Count(string call) { return calls.FindAll(c => c == call).Count; }

        public override void ResetStage() { calls.Add("ResetStage"); }
        public override void SelectArea(int index) { calls.Add("SelectArea " + index); }
        public override void SetUpBattleByType() { calls.Add("SetUpBattleByType"); }
        public override void RunSpawnPass(int areaId) { calls.Add("RunSpawnPass " + areaId); }
        public override void UpdateGoalTimer() { calls.Add("UpdateGoalTimer"); }
        public override void CheckBattleEnd() { calls.Add("CheckBattleEnd"); }
        public override void StepSpawn() { calls.Add("StepSpawn"); }
        public override void UpdateSpawnBudget() { calls.Add("UpdateSpawnBudget"); }
        public override void StopForSceneChange() { calls.Add("StopForSceneChange"); }
        public override void EnterAreaBounds(int area) { calls.Add("EnterAreaBounds " + area); }
        public override void StartArea(int index) { calls.Add("StartArea " + index); }
        public override void PauseOpponentsAndLocal() { calls.Add("PauseOpponentsAndLocal"); }
        public override void ShowWaitingText() { calls.Add("ShowWaitingText"); }
        public override void SendAreaReached(long roomId, int area, int scene) { calls.Add("SendAreaReached " + roomId + " " + area + " " + scene); }
        public override void SendSetArea(long actorId, int area) { calls.Add("SendSetArea " + actorId + " " + area); }
        public override void HideGoodsInGroup(int group) { calls.Add("HideGoodsInGroup " + group); }
        public override void KillMonstersInGroup(int group) { calls.Add("KillMonstersInGroup " + group); }
        public override void HideAreaEffectsInGroup(int group) { calls.Add("HideAreaEffectsInGroup " + group); }
        public override void CheckAreaEffectTriggers() { calls.Add("CheckAreaEffectTriggers"); }
    }
}
