using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorRegistryUpdateTests
    {
        const long Start = 10000;

        // A started registry of the type whose spawn pass of the next area is due from Start on.
        static RecordingRegistry Started(BattleScene scene)
        {
            var registry = scene.Open<RecordingRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            registry.state.spawnPassRunning = false;
            registry.state.lastSpawnPassTimeMs = Start;
            registry.state.currentAreaId = 1;
            return registry;
        }

        // (ms after the last pass, current area, area count, battle type, room host, runs)
        static readonly object[][] SpawnPassCases =
        {
            new object[] { 400L, 1, 3, 0, false, false },
            new object[] { 401L, 1, 3, 0, false, true },
            new object[] { 401L, 0, 3, 0, false, false },
            new object[] { 401L, 3, 3, 0, false, false },
            new object[] { 401L, 2, 3, 4, false, true },
            new object[] { 401L, 1, 3, 1, false, false },
            new object[] { 401L, 1, 3, 1, true, true },
            new object[] { 401L, 1, 3, 3, false, false },
        };

        [TestCaseSource("SpawnPassCases")]
        public void TheNextAreasSpawnPassRunsAfter400MsOnTheSpawningClient(long after, int area, int count, int type, bool host, bool runs)
        {
            using (var scene = new BattleScene(type, 0, BattleScene.Player(2), host))
            {
                RecordingRegistry registry = Started(scene);
                registry.state.currentAreaId = area;
                registry.state.areaCount = count;
                scene.SetServerTimeMs(Start + after);
                scene.Frames(1);
                Assert.AreEqual(runs ? 1 : 0, registry.Count("RunSpawnPass " + (area + 1)));
                Assert.AreEqual(runs ? 1 : 0, registry.calls.FindAll(c => c.StartsWith("RunSpawnPass")).Count);
            }
        }

        [Test]
        public void ElapsedTimeRunsOnlyWhileTheBattleRuns()
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                RecordingRegistry registry = Started(scene);
                registry.state.winCondition = 1;
                scene.Frames(3);
                Assert.AreEqual(0f, registry.state.elapsedTime);
                Assert.AreEqual(3, registry.Count("UpdateGoalTimer"), "the time display still runs");
                registry.state.battleRunning = true;
                scene.Frames(2);
                Assert.AreEqual(2 * ActorStage.FrameTime, registry.state.elapsedTime, 1e-4f);
            }
        }

        [TestCase(0, 0, false)]
        [TestCase(0, 1, true)]
        [TestCase(2, 0, true)]
        [TestCase(5, 3, true)]
        public void TheGoalTimerRunsInThePlayerBattlesAndUnderWinConditionOne(int type, int winCondition, bool runs)
        {
            using (var scene = new BattleScene(type, 0, BattleScene.Player(2)))
            {
                RecordingRegistry registry = Started(scene);
                registry.state.winCondition = winCondition;
                scene.Frames(1);
                Assert.AreEqual(runs ? 1 : 0, registry.Count("UpdateGoalTimer"));
            }
        }

        [Test]
        public void TheAreaTimersStepTheBudgetAndTheSpawnsOnTheServerClock()
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                RecordingRegistry registry = Started(scene);
                registry.state.spawnPassRunning = true;
                registry.state.battleRunning = true;
                registry.state.areaTimersOn = true;
                registry.state.spawningEnabled = true;
                registry.state.spawnInterval = 500f;
                registry.state.areaStartTimeMs = Start;
                registry.state.lastSpawnTimeMs = Start;
                registry.state.waveDoneTimeMs = Start;
                registry.state.waveDelayA = 1000f;
                registry.state.waveDelayB = 2000f;
                scene.SetServerTimeMs(Start + 499);
                scene.Frames(1);
                Assert.AreEqual(0, registry.calls.Count);
                scene.SetServerTimeMs(Start + 500);
                scene.Frames(1);
                Assert.AreEqual(new[] { "UpdateSpawnBudget" }, registry.calls.ToArray());
                Assert.AreEqual(Start + 500, registry.state.areaStartTimeMs);
                scene.SetServerTimeMs(Start + 2000);
                scene.Frames(1);
                Assert.AreEqual(1, registry.Count("StepSpawn"), "not before both wave delays have passed");
                Assert.IsTrue(registry.state.spawnedThisFrame);
            }
        }

        // A running stage with the local actor at x; areaScrollX is 500 and the map's right bound 1000.
        static RecordingRegistry Walking(BattleScene scene, float x, int players)
        {
            RecordingRegistry registry = Started(scene);
            registry.state.spawnPassRunning = true;
            registry.state.battleRunning = true;
            registry.state.areaIndex = 2;
            registry.state.sceneId = 9;
            registry.state.areaScrollX = 500f;
            GameObject root = scene.stage.Keep(new GameObject("local actor"));
            root.transform.PositionSetter(new Vector3(x, 200f, 0f));
            registry.scene.localActor = new ActorObjectPojo_kx { rootObject = root, id = 5000 };
            registry.scene.playerActors = new System.Collections.Generic.Dictionary<long, ActorObjectPojo_kx>();
            for (long id = 1; id <= players; id++)
                registry.scene.playerActors[id] = new ActorObjectPojo_kx { id = id };
            return registry;
        }

        [TestCase(519.9f, 0, 2, new string[0])]
        [TestCase(520f, 0, 1, new[] { "EnterAreaBounds 2", "StartArea 1" })]
        [TestCase(520f, 1, 1, new[] { "EnterAreaBounds 2", "StartArea 1", "PauseOpponentsAndLocal", "ShowWaitingText", "SendAreaReached 77 2 9" })]
        [TestCase(520f, 1, 2, new[] { "EnterAreaBounds 2", "StartArea 1", "PauseOpponentsAndLocal", "ShowWaitingText", "SendAreaReached 77 2 9", "SendSetArea 5000 2" })]
        public void TheLocalActorAtTheAreasEndStartsTheNextArea(float x, int type, int players, string[] expected)
        {
            using (var scene = new BattleScene(type, BattleScene.FixtureStage, BattleScene.Player(2), true))
            {
                RecordingRegistry registry = Walking(scene, x, players);
                scene.Frames(1);
                registry.calls.RemoveAll(c => c == "CheckAreaEffectTriggers" || c == "UpdateGoalTimer");
                Assert.AreEqual(expected, registry.calls.ToArray());
                Assert.AreEqual(type == 1 && expected.Length > 0 ? 1 : -1, registry.state.promptState);
            }
        }

        [Test]
        public void EnteringTheLastStretchStartsTheAreaTimersAndWindsThePreviousGroupUp()
        {
            using (var scene = new BattleScene(0, BattleScene.FixtureStage, BattleScene.Player(2)))
            {
                RecordingRegistry registry = Walking(scene, 300f, 1);
                registry.state.spawningEnabled = true;
                registry.state.areaScrollX = registry.scene.mapView.right;
                scene.Frames(1);
                Assert.IsTrue(registry.state.areaTimersOn);
                Assert.AreEqual(new[] { "HideGoodsInGroup 1", "KillMonstersInGroup 1", "HideAreaEffectsInGroup 1", "CheckAreaEffectTriggers" },
                    registry.calls.FindAll(c => !c.StartsWith("Step") && !c.StartsWith("UpdateSpawn")).ToArray());
            }
        }
    }
}
