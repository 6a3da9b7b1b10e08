using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class BattlePauseTests
    {
        static ResultRegistry Started(BattleScene scene)
        {
            var registry = scene.Open<ResultRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            return registry;
        }

        [Test]
        public void StoppingLeavesTheDeadLyingAndTouchesOnlyLiveActors()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.monsterActors = ResultRegistry.Actors(scene.stage, true, 11, 12, 13);
                registry.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                registry.monsterActors[13].alive = false;
                registry.monsterActors[12].behaviour = registry.monsterActors[12].rootObject.AddComponentOfType<ActorBehaviour>();
                registry.monsterActors[12].behaviour.actionState = ActorRegistry.DeadActionState;
                foreach (ActorObjectPojo_kx actor in registry.monsterActors.Values.Concat(registry.playerActors.Values))
                    actor.SetActionsEnabled(true);
                registry.state.battleRunning = true;
                registry.StopAllActors();
                Assert.IsFalse(registry.state.battleRunning);
                Assert.AreEqual(new[] { "StopMove 11", "StopMove 5000" }, registry.calls.ToArray(), "the lying one keeps still, the pooled one is left");
                Assert.IsFalse(registry.monsterActors[12].AreActionsEnabled());
                Assert.IsTrue(registry.monsterActors[13].AreActionsEnabled(), "an actor that is not alive is not paused");
                registry.monsterActors[13].SetActionsEnabled(false);
                registry.StartAllActors();
                Assert.IsTrue(registry.state.battleRunning);
                Assert.IsTrue(registry.monsterActors[11].AreActionsEnabled() && registry.playerActors[5000].AreActionsEnabled());
                Assert.IsFalse(registry.monsterActors[13].AreActionsEnabled(), "nor resumed");
            }
        }

        [Test]
        public void ResumingWithADeadLocalActorOnlySetsTheAreaBounds()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.playerActors = ResultRegistry.Actors(scene.stage, false, 5000);
                registry.monsterActors = ResultRegistry.Actors(scene.stage, true, 11);
                registry.buttonsHidden = true;
                registry.state.areaIndex = 3;
                registry.ResumeAfterWait(3);
                Assert.AreSame(registry.playerActors[5000], registry.localActor, "looked up by the own player id");
                Assert.IsEmpty(registry.Calls("Buttons"));
                Assert.IsTrue(registry.monsterActors[11].AreActionsEnabled());
                Assert.IsTrue(registry.state.battleRunning);
                Assert.AreEqual(3, registry.state.currentAreaId);
                registry.localActor.alive = true;
                registry.ResumeAfterWait(3);
                Assert.AreEqual(new[] { "Buttons True False" }, registry.Calls("Buttons").ToArray());
            }
        }

        [Test]
        public void AWonTeamBattleNumbersThePosesAndOpensTheResultOnlyFromTheirEnds()
        {
            using (var scene = new BattleScene(2, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.withPoses = true;
                registry.playerActors = ResultRegistry.Actors(scene.stage, true, 5000, 5001, 5002);
                registry.teamResultPanel = scene.stage.Keep(new TarnuEngine.GameObject("team result"));
                registry.EndTeamBattle(1, 44);
                Assert.AreEqual(new[] { "Pose 5000 1/3", "Pose 5001 2/3", "Pose 5002 3/3" }, registry.Calls("Pose").ToArray());
                Assert.AreEqual(3, registry.Calls("HeadBar").Count(c => c.EndsWith(" False")));
                Assert.IsEmpty(registry.Calls("Team"));
                registry.poseEnds[0]();
                registry.poseEnds[1]();
                Assert.IsEmpty(registry.Calls("Team"), "two of three poses ended");
                registry.poseEnds[2]();
                Assert.AreEqual(new[] { "TeamFinal True 44" }, registry.Calls("Team").ToArray());
                Assert.AreEqual(44, registry.state.battleResult);
            }
        }

        [Test]
        public void ALostTeamBattleOpensTheResultAtOnce()
        {
            using (var scene = new BattleScene(2, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.withPoses = true;
                registry.playerActors = ResultRegistry.Actors(scene.stage, true, 5000, 5001);
                registry.teamResultPanel = scene.stage.Keep(new TarnuEngine.GameObject("team result"));
                registry.EndTeamBattle(0, -3);
                Assert.IsEmpty(registry.Calls("Pose"));
                Assert.AreEqual(new[] { "TeamFinal False -3" }, registry.Calls("Team").ToArray());
            }
        }
    }
}
