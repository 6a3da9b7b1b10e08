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
                registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, true, 11, 12, 13);
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                registry.scene.monsterActors[13].alive = false;
                registry.scene.monsterActors[12].behaviour = registry.scene.monsterActors[12].rootObject.AddComponentOfType<ActorBehaviour>();
                registry.scene.monsterActors[12].behaviour.actionState = ActorRegistry.DeadActionState;
                foreach (ActorObjectPojo_kx actor in registry.scene.monsterActors.Values.Concat(registry.scene.playerActors.Values))
                    actor.SetActionsEnabled(true);
                registry.state.battleRunning = true;
                registry.StopAllActors();
                Assert.IsFalse(registry.state.battleRunning);
                Assert.AreEqual(new[] { "StopMove 11", "StopMove 5000" }, registry.calls.ToArray(), "the lying one keeps still, the pooled one is left");
                Assert.IsFalse(registry.scene.monsterActors[12].AreActionsEnabled());
                Assert.IsTrue(registry.scene.monsterActors[13].AreActionsEnabled(), "an actor that is not alive is not paused");
                registry.scene.monsterActors[13].SetActionsEnabled(false);
                registry.StartAllActors();
                Assert.IsTrue(registry.state.battleRunning);
                Assert.IsTrue(registry.scene.monsterActors[11].AreActionsEnabled() && registry.scene.playerActors[5000].AreActionsEnabled());
                Assert.IsFalse(registry.scene.monsterActors[13].AreActionsEnabled(), "nor resumed");
            }
        }

        [Test]
        public void ResumingWithADeadLocalActorOnlySetsTheAreaBounds()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, false, 5000);
                registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, true, 11);
                registry.buttonsHidden = true;
                registry.state.areaIndex = 3;
                registry.ResumeAfterWait(3);
                Assert.AreSame(registry.scene.playerActors[5000], registry.scene.localActor, "looked up by the own player id");
                Assert.IsEmpty(registry.Calls("Buttons"));
                Assert.IsTrue(registry.scene.monsterActors[11].AreActionsEnabled());
                Assert.IsTrue(registry.state.battleRunning);
                Assert.AreEqual(3, registry.state.currentAreaId);
                registry.scene.localActor.alive = true;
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
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000, 5001, 5002);
                registry.ui.teamResultPanel = scene.stage.Keep(new TarnuEngine.GameObject("team result"));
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
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000, 5001);
                registry.ui.teamResultPanel = scene.stage.Keep(new TarnuEngine.GameObject("team result"));
                registry.EndTeamBattle(0, -3);
                Assert.IsEmpty(registry.Calls("Pose"));
                Assert.AreEqual(new[] { "TeamFinal False -3" }, registry.Calls("Team").ToArray());
            }
        }
    }
}
