using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace BattleTests
{
    // The battle scene's reactions to the server's battle-flow and room steps on the fixture battle
    // scene (room 77): the start, the room's area steps, a member's departure, the stop and the
    // duel's end.
    [TestFixture]
    public class ServerStepTests
    {
        static ResultRegistry Started(BattleScene scene)
        {
            var registry = scene.Open<ResultRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000, 5001);
            registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, true, 11);
            return registry;
        }

        [Test]
        public void TheServersStartStartsAReadyRoomBattleOnce()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.state.sceneReady = false;
                registry.Apply11111(31);
                Assert.IsFalse(registry.state.battleStarted, "the scene is not ready yet: only marked");
                Assert.IsTrue(registry.state.sceneReady);
                registry.Apply11111(31);
                Assert.IsTrue(registry.state.battleStarted);
                Assert.IsTrue(registry.state.battleRunning);
                Assert.IsTrue(registry.scene.monsterActors[11].AreActionsEnabled(), "the actors act");
                registry.StopAllActors();
                registry.Apply11111(31);
                Assert.IsFalse(registry.state.battleRunning, "a started battle ignores the server's start");
            }
        }

        [Test]
        public void TheRoomGoesOnWhenEveryMemberReachedTheAreaItWaitsAt()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.scene.localActor = registry.scene.playerActors[5000];
                registry.state.areaIndex = 2;
                registry.PauseOpponentsAndLocal();
                registry.state.promptState = 1;
                registry.ApplyMsg46(new SocketStruct162 { Field1 = 78, Field2 = 2, Field3 = 31 });
                Assert.AreEqual(1, registry.state.promptState, "another room's step");
                registry.ApplyMsg46(new SocketStruct162 { Field1 = 77, Field2 = 2, Field3 = 31 });
                Assert.AreEqual(-1, registry.state.promptState);
                Assert.IsTrue(registry.state.battleRunning);
                Assert.AreEqual(2, registry.state.currentAreaId);
                Assert.IsTrue(registry.scene.localActor.AreActionsEnabled() && registry.scene.monsterActors[11].AreActionsEnabled());
                registry.StopAllActors();
                registry.ApplyMsg46(new SocketStruct162 { Field1 = 77, Field2 = 2, Field3 = 31 });
                Assert.IsFalse(registry.state.battleRunning, "not waiting: nothing");
            }
        }

        [Test]
        public void ADeadLocalActorsViewFollowsTheRoomToItsArea()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.scene.localActor = registry.scene.playerActors[5000];
                registry.state.areaIndex = 1;
                registry.ApplyMsg48(new SocketStruct211 { Field1 = 77, Field2 = 3, Field3 = 31 });
                Assert.AreEqual(1, registry.state.areaIndex, "a living local actor walks there itself");
                registry.scene.localActor.alive = false;
                registry.ApplyMsg48(new SocketStruct211 { Field1 = 77, Field2 = 3, Field3 = 31 });
                Assert.AreEqual(3, registry.state.areaIndex);
                Assert.IsTrue(registry.state.areaChanged);
            }
        }

        [Test]
        public void ADepartingMemberInSightVanishesOneOutOfSightStopsAndBothLeaveTheTables()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                foreach (long id in new long[] { 5000, 5001 })
                    registry.scene.playerActors[id].SetActionsEnabled(true);
                ActorObjectPojo_kx near = registry.scene.playerActors[5000], far = registry.scene.playerActors[5001];
                far.visible = false;
                registry.ApplyMsg49Near(near);
                registry.ApplyMsg49Finish(near);
                registry.ApplyMsg49Far(far);
                Assert.AreEqual(new[] { "StopMove 5000", "StopMove 5001" }, registry.Calls("StopMove").ToArray());
                Assert.IsFalse(near.visible, "hidden");
                Assert.IsFalse(near.AreActionsEnabled() || far.AreActionsEnabled());
                Assert.IsFalse(near.IsAlive());
                CollectionAssert.AreEqual(new[] { 5001L }, registry.scene.playerActors.Keys.ToArray(), "the finished one left the table");
            }
        }

        [Test]
        public void TheServersStopHoldsEveryActorAndItsDuelEndShowsTheResultOnce()
        {
            using (var scene = new BattleScene(2, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.ui.teamResultPanel = scene.stage.Keep(new GameObject("team result"));
                registry.StartAllActors();
                registry.Apply11118();
                Assert.IsFalse(registry.state.battleRunning);
                Assert.AreEqual(3, registry.Calls("StopMove").Count);
                registry.state.battleResult = 12;
                registry.Apply11113(1, new System.Collections.Generic.List<StructReward>());
                registry.Apply11113(0, null);
                Assert.AreEqual(new[] { "TeamFinal True 12" }, registry.Calls("TeamFinal").ToArray());
            }
        }
    }
}
