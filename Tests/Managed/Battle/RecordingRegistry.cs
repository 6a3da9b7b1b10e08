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
    }
}
