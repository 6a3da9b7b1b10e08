// A registry that records what the end of a battle asks of the result panels, the dialogs and the
// actors' parts, in order, instead of reaching the real views; the poses it plays wait until the
// test ends them, and the dialog prefab is one the test made.
using System;
using System.Collections.Generic;
using GameScripts.Battle;
using TarnuEngine;

namespace BattleTests
{
    public class ResultRegistry : ActorRegistry
    {
        public readonly List<string> calls = new List<string>();
        public readonly List<Action> poseEnds = new List<Action>();
        public GameObject dialogPrefab;
        public bool exitGoods;
        public bool clearWaves;
        public bool withPoses;
        public bool buttonsHidden;

        public List<string> Calls(string prefix) { return calls.FindAll(c => c.StartsWith(prefix, StringComparison.Ordinal)); }

        public override void ConfigureResultView(int won, int seconds, int chain, int kills, int value, List<KillTally> tallies, int condition)
        {
            calls.Add("View " + won + " " + seconds + " " + chain + " " + kills + " " + value + " " + (tallies != null ? tallies.Count : -1) + " " + condition);
        }

        public override void ShowTeamFinalResult(bool won, int value) { calls.Add("TeamFinal " + won + " " + value); }
        public override void ShowTeamOutcome(bool won) { calls.Add("TeamOutcome " + won); }
        public override void OpenType5Result(bool won) { calls.Add("Type5 " + won); }
        public override void HideMemberBars() { calls.Add("HideMemberBars"); }

        public override void OpenReviveView(int price, int unit, int revives, int continues, int limit, float serverPrice, Action<int> answer)
        {
            calls.Add("Revive " + price + " " + unit + " " + revives + " " + continues + " " + limit + " " + serverPrice);
        }

        public override void OpenContinueView(int continues, int revives, Action<int> answer) { calls.Add("Continue " + continues + " " + revives); }
        public override void QueueDefeatTips() { calls.Add("DefeatTips"); }
        public override bool HasExitGoodsInArea(int group) { return exitGoods || base.HasExitGoodsInArea(group); }
        public override bool SpawnClearWaves(int group) { return clearWaves; }
        public override void StopActorMove(ActorObjectPojo_kx actor) { calls.Add("StopMove " + actor.id); }
        public override void SetHeadBarShown(ActorObjectPojo_kx actor, bool shown) { calls.Add("HeadBar " + actor.id + " " + shown); }
        public override bool HasPose(ActorObjectPojo_kx actor) { return withPoses; }

        public override bool PlayActorPose(ActorObjectPojo_kx actor, int number, int total, Action done)
        {
            if (!withPoses)
                return false;
            calls.Add("Pose " + actor.id + " " + number + "/" + total);
            poseEnds.Add(done);
            return true;
        }

        public override void SwitchOffBattleControls() { calls.Add("ControlsOff"); }
        public override void SetLocalButtonsShown(bool show, bool mark) { calls.Add("Buttons " + show + " " + mark); }
        public override bool LocalButtonsHidden() { return buttonsHidden; }
        public override void RemoveLocalControls() { calls.Add("RemoveControls"); }
        public override TarnuEngine.Object LoadResourceCached(string path) { return path == BattleDialogs.RevivePath || path == BattleDialogs.ContinuePath ? dialogPrefab : null; }

        // Alive actors with the ids, each on a root object of its own and with a gauge of the value.
        public static Dictionary<long, ActorObjectPojo_kx> Actors(ActorStage stage, bool alive, params long[] ids)
        {
            var actors = new Dictionary<long, ActorObjectPojo_kx>();
            foreach (long id in ids)
            {
                GameObject root = stage.Keep(new GameObject("actor " + id));
                var gauge = root.AddComponentOfType<ActorGaugeComponent>();
                gauge.record = new PlayerPojo_kx();
                gauge.SetCurrent((int)id * 10 + 7);
                actors[id] = new ActorObjectPojo_kx { id = id, rootObject = root, gauge = gauge, alive = alive };
            }
            return actors;
        }
    }
}
