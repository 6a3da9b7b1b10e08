using System;
using System.Collections.Generic;
using System.Linq;
using GameNetTests;
using GameScreenBench;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace BattleTests
{
    // What the end and the departure of a battle send, field by field as the test server decoded it
    // (a zero number is not sent, so it reads as absent).
    [TestFixture]
    public class BattleResultMessageTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        Action<string> loaderBefore;
        readonly List<string> loaded = new List<string>();

        [SetUp]
        public void HoldSceneLoads()
        {
            loaderBefore = GameEventHub.levelLoader;
            loaded.Clear();
            GameEventHub.levelLoader = name => loaded.Add(name);
        }

        [TearDown]
        public void RestoreSceneLoads()
        {
            GameEventHub.levelLoader = loaderBefore;
            GameEventHub.specialEntry = false;
            Hub.flagD = false;
        }

        // A started registry of the battle on stage 31 with a finished battle's values.
        static ResultRegistry Finished(BattleScene scene)
        {
            var registry = scene.Open<ResultRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            registry.state.winCondition = 4;
            registry.state.killTarget = 10;
            registry.state.killCount = 8;
            registry.state.elapsedTime = 95.9f;
            registry.hitChain.maxCombo = 14;
            registry.state.resultExtra = 6;
            registry.kills.AddKillRecord(501);
            registry.kills.AddKillRecord(502);
            registry.kills.AddKillRecord(501);
            registry.scene.localActor = new ActorObjectPojo_kx { id = 5000, resultValue = 33, alive = true };
            return registry;
        }

        static string[] Fields(BenchRequest request, params int[] numbers) { return numbers.Select(n => request.Field(n)).ToArray(); }

        [Test]
        public void AWonStageSendsItsResultInOrderAndReadingTheScoreAgainChangesNothing()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                registry.WinBattle();
                registry.WinBattle();
                BenchRequest result = server.Single(10602);
                // Fields: 1 extra, 2 stage, 3 seconds, 4 stars, 5 chain, 6 kills, 7 won, 8 actor value, 9 type, 10 score.
                CollectionAssert.AreEqual(new[] { "6", "31", "95", "2", "14", "1", "33", null, "800" },
                    Fields(result, 1, 2, 3, 4, 5, 7, 8, 9, 10));
                CollectionAssert.AreEqual(new[] { "field1: 501 field2: 2", "field1: 502 field2: 1" },
                    result.fields.Where(f => f.Key == 6).Select(f => f.Value).ToArray());
                Assert.AreEqual(new[] { "View 1 95 14 8 800 2 4" }, registry.Calls("View").ToArray());
            }
        }

        [Test]
        public void ALostTimedStageSendsTheSecondResultWithoutScore()
        {
            using (var scene = new BattleScene(4, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.state.winCondition = 4;
                registry.state.lossLimit = 1;
                registry.state.lossCount = 2;
                registry.state.battleRunning = true;
                registry.CheckBattleEnd();
                BenchRequest result = server.Single(11705);
                CollectionAssert.AreEqual(new[] { "6", "31", "95", "2", "14", null, null, "4", null },
                    Fields(result, 1, 2, 3, 4, 5, 7, 8, 9, 10));
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10602));
            }
        }

        [Test]
        public void AWonRoomBattleOnItsHostSendsTheRoomResultAndTheSixteenByteEndToTheOtherMembers()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2), roomHost: true))
            using (var server = new BattleServer())
            {
                var guest = new NetClient();
                var heard = new RecordingHandler();
                guest.SetMessageHandler(heard);
                try
                {
                    MsgSender.Send10601(31);
                    Assert.IsTrue(guest.Connect("127.0.0.1", server.process.port, null));
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => guest.GetState() == NetState.Connected));
                    guest.Send(10601, new SocketStruct091 { Field1 = 31 });
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => server.process.Transcript().Count(l => l.Contains("id=10601")) == 2));
                    ResultRegistry registry = Finished(scene);
                    registry.WinBattle();
                    BenchRequest room = server.Single(11311);
                    CollectionAssert.AreEqual(new[] { "1", "77", "33" }, Fields(room, 1, 2, 3));
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => heard.received.Any(r => r.id == 11101)), "the end reached the other member");
                    // The kind 11311, then won, stars, whole seconds and kills as four 32-bit values.
                    CollectionAssert.AreEqual(new byte[] { 0x2f, 0x2c, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 95, 0, 0, 0, 8, 0, 0, 0 },
                        heard.received.Single(r => r.id == 11101).body);
                }
                finally
                {
                    guest.Disconnect();
                }
            }
        }

        [Test]
        public void TheVersusBattleOfType3ReportsItsOutcome()
        {
            foreach (bool monstersDown in new[] { true, false })
            {
                using (var scene = new BattleScene(3, 31, BattleScene.Player(2)))
                using (var server = new BattleServer())
                {
                    ResultRegistry registry = Finished(scene);
                    registry.state.timeLimit = 200f;
                    Hub.type3BattleBusy = true;
                    registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                    registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, !monstersDown, 9001);
                    if (!monstersDown)
                        registry.scene.playerActors[5000].alive = false;
                    registry.ui.teamResultPanel = scene.stage.Keep(new GameObject("team result"));
                    registry.CheckDefenceEnd();
                    registry.CheckDefenceEnd();
                    BenchRequest result = server.Single(11204);
                    Assert.AreEqual(monstersDown ? "1" : null, result.Field(1));
                    Assert.IsFalse(Hub.type3BattleBusy);
                    Assert.AreEqual(new[] { "TeamOutcome " + monstersDown }, registry.Calls("Team").ToArray());
                    Assert.AreEqual(monstersDown ? 95.9f : 200f, registry.state.elapsedTime, "a defeat puts the time at its limit");
                }
            }
        }

        // (battle type, alternate gauge, special entry, requests sent, scene number, scene name)
        static readonly object[][] LeaveCases =
        {
            new object[] { 0, false, false, new[] { 10602 }, 1, GameEventHub.HomeSceneName },
            new object[] { 0, false, true, new[] { 10602 }, 15, BattleExit.SpecialEntrySceneName },
            new object[] { 1, false, false, new[] { 11305 }, 5, BattleExit.RoomSceneName },
            new object[] { 2, false, false, new[] { 11113 }, 2, BattleExit.DuelSceneName },
            new object[] { 2, true, false, new[] { 11113, 20105 }, 12, BattleExit.RankedDuelSceneName },
            new object[] { 3, false, false, new[] { 11204 }, 7, BattleExit.DefenceSceneName },
            new object[] { 4, false, false, new[] { 11705 }, 8, BattleExit.TimedStageSceneName },
            new object[] { 5, false, false, new int[0], 11, BattleExit.VersusSceneName },
        };

        [TestCaseSource("LeaveCases")]
        public void LeavingReportsByBattleTypeReleasesAllAndEntersTheFollowingScene(int type, bool alternateGauge, bool special,
            int[] sent, int sceneNumber, string sceneName)
        {
            using (var scene = new BattleScene(type, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                Hub.flagD = alternateGauge;
                GameEventHub.specialEntry = special;
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                // The opposing leader is the opponent of the lowest id, whatever the table's order.
                registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, true, 9003, 9001, 9002);
                registry.LeaveBattle();
                List<BenchRequest> requests = server.Requests();
                CollectionAssert.AreEqual(sent, requests.Select(r => r.id).ToArray());
                Assert.AreEqual(sceneNumber, Hub.currentScene);
                Assert.AreEqual(sceneName, Hub.targetSceneName);
                Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
                Assert.IsNull(registry.scene.playerActors);
                Assert.IsNull(registry.scene.monsterActors);
                if (type == 0)
                {
                    BenchRequest result = requests[0];
                    CollectionAssert.AreEqual(new[] { "31", null, null, null, null }, Fields(result, 2, 6, 7, 8, 10), "won 0, no kills, no score");
                }
                if (type == 1)
                    Assert.AreEqual("77", requests[0].Field(1));
                if (alternateGauge)
                    CollectionAssert.AreEqual(new[] { "5000", "9001" }, Fields(requests[1], 3, 4), "the leader's gauge 90017, by 10");
            }
        }

        // The server's word that this member left the room's battle: the scene is left without a
        // second report, and only once whatever else leaves afterwards.
        [Test]
        public void TheServerTakingTheMemberOutLeavesTheRoomBattleOnceWithoutReporting()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                registry.Apply11305();
                registry.LeaveBattle();
                registry.Apply11305();
                CollectionAssert.IsEmpty(server.Requests());
                Assert.AreEqual(5, Hub.currentScene);
                Assert.AreEqual(BattleExit.RoomSceneName, Hub.targetSceneName);
                Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
                Assert.IsNull(registry.scene.playerActors);
            }
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Finished(scene);
                loaded.Clear();
                registry.Apply11305();
                Assert.IsEmpty(loaded, "a stage is no room battle");
            }
        }

        [Test]
        public void ReleasingTwiceFindsNothingTheSecondTime()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ResultRegistry registry = Finished(scene);
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                registry.scene.actorPool = new Dictionary<int, List<ActorObjectPojo_kx>> { { 3, new List<ActorObjectPojo_kx>(ResultRegistry.Actors(scene.stage, false, 7, 8).Values) } };
                registry.ui.rightMemberPanel = scene.stage.Keep(new GameObject("members"));
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                registry.labelPool.items = new List<HitLabel> { scene.stage.Keep(new GameObject("label")).AddComponentOfType<HitLabel>(), null };
                registry.mapGoods.goodsList = new List<GoodsMgr_kx> { null };
                registry.ui.goalDisplay = scene.stage.Keep(new GameObject("goal"));
                registry.configs.emitterConfigs = new Dictionary<int, EmitterPojo_kx> { { 1, new EmitterPojo_kx() } };
                registry.ReleaseAll();
                Assert.AreEqual(new[] { "HideMemberBars", "RemoveControls" }, registry.calls.ToArray(), "the pool hides the member bars before the panel goes");
                registry.ReleaseAll();
                Assert.AreEqual(new[] { "HideMemberBars", "RemoveControls", "RemoveControls" }, registry.calls.ToArray());
                Assert.IsNull(registry.scene.actorPool);
                Assert.IsNull(registry.ui.resultPanel);
                Assert.IsNull(registry.kills.killRecords);
                Assert.IsNull(registry.labelPool.items);
                Assert.IsNull(registry.ui.goalDisplay);
                Assert.IsNull(registry.mapGoods.goodsList);
                Assert.IsNull(registry.configs.emitterConfigs);
                scene.Frames(1);
                Assert.IsNull(GameObject.Find("result"), "the panel's object is gone");
                Assert.IsNull(GameObject.Find("label"), "a label goes with its object");
            }
        }
        [Test]
        public void ALostRoomBattleReportsZeroAndShowsTheServersValues()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.ui.resultPanel = scene.stage.Keep(new GameObject("result"));
                registry.ui.hudRoot = scene.stage.Keep(new GameObject("hud"));
                registry.ui.continueDialog = scene.stage.Keep(new GameObject("continue"));
                registry.state.battleRunning = true;
                registry.EndRoomBattle(0, 3, 120, 9);
                CollectionAssert.AreEqual(new[] { null, "77", "33" }, Fields(server.Single(11311), 1, 2, 3));
                Assert.AreEqual(new[] { "View 0 120 14 9 3 2 4" }, registry.Calls("View").ToArray());
                Assert.IsTrue(registry.state.resultShown);
                Assert.IsFalse(registry.state.battleRunning);
                Assert.IsNull(registry.ui.continueDialog, "the continue dialog is closed");
                Assert.IsFalse(registry.ui.hudRoot.activeSelf);
            }
        }

        [Test]
        public void TimeUpStopsTheBattleAndReportsTheGaugeLosses()
        {
            using (var scene = new BattleScene(2, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.state.timeLimit = 180f;
                registry.scene.playerActors = ResultRegistry.Actors(scene.stage, true, 5000);
                registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, true, 9001);
                registry.scene.playerActors[5000].gauge.record.SetGaugeMaximum(60000);
                registry.scene.monsterActors[9001].gauge.record.SetGaugeMaximum(90020);
                registry.state.battleRunning = true;
                registry.EndOnTimeUp();
                Assert.AreEqual(180f, registry.state.elapsedTime);
                Assert.IsFalse(registry.state.battleRunning);
                BenchRequest report = server.Single(11117);
                CollectionAssert.AreEqual(new[] { "field1: 5000 field2: 9993", "field1: 9001 field2: 3" },
                    report.fields.Where(f => f.Key == 1).Select(f => f.Value).ToArray());
            }
        }
        [Test]
        public void AVictoryWithAnExitInTheAreaIsReportedOnlyWhenTheExitIsReached()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.exitGoods = true;
                registry.state.killCount = 10;
                registry.state.winCondition = 2;
                registry.state.battleRunning = true;
                registry.CheckBattleEnd();
                Assert.IsTrue(registry.state.resultShown, "the watcher stops checking");
                Assert.IsFalse(registry.state.battleOver);
                Assert.IsEmpty(server.Requests(), "nothing sent before the exit");
                registry.WinBattle();
                registry.WinBattle();
                Assert.AreEqual("1", server.Single(10602).Field(7));
                Assert.IsTrue(registry.state.battleOver);
            }
        }

        [Test]
        public void ARoomBattleWithClearWavesLeftWaitsForThem()
        {
            using (var scene = new BattleScene(1, 31, BattleScene.Player(2), roomHost: true))
            using (var server = new BattleServer())
            {
                ResultRegistry registry = Finished(scene);
                registry.clearWaves = true;
                registry.state.killCount = 10;
                registry.state.winCondition = 2;
                registry.state.battleRunning = true;
                registry.CheckBattleEnd();
                Assert.IsTrue(registry.state.resultShown);
                Assert.IsFalse(registry.state.battleOver);
                Assert.IsEmpty(server.Requests());
            }
        }
    }
}
