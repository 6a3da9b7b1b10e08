using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace BattleTests
{
    // A registry that records the walks the stage flow asks for; its monsters are the sample's,
    // made from their rows and prefabs.
    public class StageRegistry : ActorRegistry
    {
        public ActorStage stage;
        public readonly List<string> flow = new List<string>();

        public ActorObjectPojo_kx AddPlayer(long id, float x, float y)
        {
            ActorBehaviour behaviour = stage.Actor(x, y);
            var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter(), behaviour = behaviour, alive = true };
            actor.SetActorId(id);
            if (scene.playerActors == null)
                scene.playerActors = new Dictionary<long, ActorObjectPojo_kx>();
            scene.playerActors[id] = actor;
            return actor;
        }

        public override void LaunchActorMoveTo(ActorObjectPojo_kx actor, int moveId, Vector3 target, Vector3 direction,
            System.Action<long> done) { flow.Add("Walk " + actor.id + " " + target.x); }
    }

    // The sample stage's scene data, its areas and waves, the spawn budget, monster creation and the
    // area flow, on the fixture battle scene.
    [TestFixture]
    public class StageFlowTests
    {
        const int SampleStage = 10001;

        public static StageRegistry Open(BattleScene scene)
        {
            var registry = scene.Open<StageRegistry>();
            registry.stage = scene.stage;
            scene.Frames(1);
            return registry;
        }

        [Test]
        public void TheSampleStageLoadsItsSettingsAreasWavesAndDialogue()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                Assert.AreEqual(90f, registry.state.timeLimit);
                Assert.AreEqual(6, registry.state.killTarget);
                Assert.AreEqual(2, registry.state.winCondition);
                Assert.AreEqual(2, registry.state.areaCount);
                Assert.AreEqual(1, registry.state.areaIndex);
                Assert.IsNotNull(registry.GetMonsterActor(100010001), "the set-up's formation monster has the stage's first actor id");
                var waves = (ParamList)((ParamMap)registry.scene.areaList.GetAt(0)).GetValue(SceneDataDocument.WaveListKey);
                Assert.IsInstanceOf<ParamMap>(waves.GetAt(1));
                Assert.IsNotNull(registry.FindDialogue(1));
                Assert.IsNull(registry.FindDialogue(2));

                // A failing name condition keeps the stage's settings but replaces its areas.
                registry.scene.sceneMapName = "another";
                registry.state.killTarget = 40;
                registry.scene.areaList = null;
                registry.LoadStageData("sample_stage");
                Assert.AreEqual(40, registry.state.killTarget);
                Assert.AreEqual(2, registry.scene.areaList.Count);

                registry.LoadStageData(null);
                foreach (string bad in new[] { "../sample_stage", "scenedata/sample_stage", "a\\b" })
                    registry.LoadStageData(bad);
                Assert.AreEqual(3, scene.stage.Logged(SceneDataDocument.BadNameText));
                Assert.AreEqual(2, registry.state.areaCount);
            }
        }

        [Test]
        public void AreasOutOfRangeDoNothingEmptyAreasPassAtOnceAndGridsOfNoCellsAreRefused()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.state.spawnedCount = 7;
                registry.StartArea(-1);
                registry.StartArea(registry.state.areaCount);
                Assert.AreEqual(7, registry.state.spawnedCount);

                var empty = new ParamMap();
                empty.SetValue(SceneDataDocument.TotalMonstersKey, "0");
                registry.scene.areaList.SetAt(0, empty);
                registry.StartArea(0);
                Assert.AreEqual(2, registry.state.areaIndex, "an area without monsters is passed at once");
                Assert.IsFalse(registry.state.spawningEnabled);

                var noGrid = new ParamMap();
                noGrid.SetValue(SceneDataDocument.TotalMonstersKey, "3");
                noGrid.SetValue(AreaGrid.RowsKey, "0");
                noGrid.SetValue(AreaGrid.ColumnsKey, "4");
                registry.scene.areaList.SetAt(1, noGrid);
                registry.state.spawnedCount = 7;
                registry.StartArea(1);
                Assert.AreEqual(7, registry.state.spawnedCount);
                Assert.AreEqual(1, scene.stage.Logged(AreaGrid.BadGridText));
            }
        }

        [Test]
        public void DropsSpreadAroundTheirShareAndAChanceOfZeroNeverDrops()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.state.dropChance = 10000;
                for (int i = 0; i < 200; i++)
                {
                    registry.state.goodsPerArea = 1000;
                    registry.state.goodsPerDrop = 10;
                    int amount = registry.RollGoodsDrop();
                    Assert.That(amount, Is.InRange(7, 13));
                    Assert.AreEqual(1000 - amount, registry.state.goodsPerArea);
                }
                registry.state.dropChance = 0;
                registry.state.goodsPerArea = 1000;
                for (int i = 0; i < 200; i++)
                    Assert.AreEqual(0, registry.RollGoodsDrop());
            }
        }

        [Test]
        public void TheBudgetNeverExceedsTheMonstersToCome()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.state.currentAreaId = 1;
                registry.scene.monsterActors = new Dictionary<long, ActorObjectPojo_kx>();
                registry.state.totalMonsters = 5;
                registry.state.spawnedCount = 2;
                registry.state.maxAliveInArea = 10;
                registry.UpdateSpawnBudget();
                Assert.AreEqual(3, registry.state.pendingSpawns);
                Assert.IsTrue(registry.state.spawnPending);
            }
        }

        internal static ParamList Waves(params string[] texts)
        {
            var list = new ParamList();
            foreach (string text in texts)
                list.Values.Add(ParamText.ParseMap(text));
            return list;
        }

        [Test]
        public void EachWaveReadsItsOwnTypesAndPositions()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.scene.waveParams = Waves("{\"typeText\":\"11\",\"positionText\":\"4#5\",\"remaining\":\"2\"}",
                                            "{\"typeText\":\"12\",\"positionText\":\"7\",\"remaining\":\"1\"}");
                registry.state.waveIndex = 0;
                Assert.IsTrue(registry.LoadNextWave());
                Assert.AreEqual(5, registry.scene.currentWave.ValueForPosition(1));
                Assert.IsTrue(registry.LoadNextWave());
                Assert.AreEqual(7, registry.scene.currentWave.ValueForPosition(1));
                Assert.AreEqual(12, registry.scene.currentWave.NextInRotation());
                Assert.AreEqual(1, registry.scene.currentWave.initialCount);
                Assert.IsFalse(registry.LoadNextWave());
            }
        }

        [Test]
        public void ABossDefeatBooksTheUnspawnedMonstersByType()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.scene.waveParams = Waves("{\"typeText\":\"11#12\",\"remaining\":\"3\"}", "{\"typeText\":\"13\",\"remaining\":\"2\"}");
                registry.state.waveIndex = 0;
                registry.LoadNextWave();
                registry.state.totalMonsters = 5;
                registry.state.spawnedCount = 0;
                registry.state.killCount = 0;
                registry.FinishWavesOnBossDefeat(0, 0f, 0f, 0f, 0, 0);
                Assert.AreEqual(5, registry.state.killCount);
                Assert.AreEqual(5, registry.state.spawnedCount);
                var byType = new Dictionary<int, int>();
                foreach (KillTally tally in registry.kills.killRecords)
                    byType[tally.monsterTypeId] = tally.count;
                Assert.AreEqual(2, byType[11]);
                Assert.AreEqual(1, byType[12]);
                Assert.AreEqual(2, byType[13]);
            }
        }

        // Wave 1's monster of type 12 in group 1 at (x, 300).
        static UnSafeAddMonster_kx Relayed(long id, float x)
        {
            return new UnSafeAddMonster_kx { actorId = id, monsterParam1 = 12, monsterParam2 = 1, position = new UnSafeVector_kx(x, 300f, 0f),
                                             monsterParam3 = 1, monsterKind = 1 };
        }

        [Test]
        public void MonstersFromSummonsAndTheServerAreCountedOnceAndChecked()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.state.killTarget = 6;
                registry.state.totalMonsters = 3;
                registry.SpawnSummonedMonster(11, 1f, 0f, 1, false);
                Assert.AreEqual(7, registry.state.killTarget);
                Assert.AreEqual(4, registry.state.totalMonsters);

                registry.scene.waveParams = Waves("{\"typeText\":\"11\",\"remaining\":\"4\"}", "{\"typeText\":\"12\",\"remaining\":\"4\"}");
                registry.state.waveIndex = 2;
                registry.AddMonsterFromServer(1, 555, 12, 1, 0, 300, 300, 0, 1);
                Assert.AreEqual(1, registry.state.waveIndex, "the wave of the event is loaded");
                Assert.AreEqual(3, registry.scene.currentWave.remaining);
                Assert.IsNotNull(registry.GetMonsterActor(555));
                // The host's relays: an id already held and a position outside the map are dropped.
                int spawned = registry.state.spawnedCount;
                var dispatcher = new MsgDispatcher();
                dispatcher.Handle(BattleActionHandlerTests.Event(1018, Relayed(555, 300f)));
                dispatcher.Handle(BattleActionHandlerTests.Event(1018, Relayed(556, 90000f)));
                Assert.AreEqual(spawned, registry.state.spawnedCount);
                Assert.IsNull(registry.GetMonsterActor(556));
                Assert.AreEqual(1, scene.stage.Logged(MonsterSpawner.RelayedHeldText));
                Assert.AreEqual(1, scene.stage.Logged(MonsterSpawner.RelayedOutsideText));
                dispatcher.Handle(BattleActionHandlerTests.Event(1018, Relayed(557, 400f)));
                Assert.AreEqual(spawned + 1, registry.state.spawnedCount);
                Assert.AreEqual(558L, registry.state.nextActorId);

                registry.KillMonstersInGroup(1);
                Assert.AreEqual(0, registry.CountAreaMonsters(1), "every live monster of the group goes");
            }
        }

        [Test]
        public void TheFirstAreaIsSpawnedStepByStepAndClearedByItsKills()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                registry.state.currentAreaId = 1;
                Assert.AreEqual(1, registry.CountAreaMonsters(1), "the set-up placed the formation monster");
                registry.StartArea(0);
                Assert.AreEqual(1, registry.state.spawnedCount);
                Assert.AreEqual(2, registry.state.pendingSpawns);
                registry.StepSpawn();
                registry.StepSpawn();
                registry.StepSpawn();
                Assert.AreEqual(3, registry.state.spawnedCount);
                Assert.AreEqual(0, registry.state.pendingSpawns);
                Assert.IsFalse(registry.state.spawnPending);
                Assert.AreEqual(3, registry.CountMonstersInCurrentArea());

                foreach (long id in new List<long>(registry.scene.monsterActors.Keys))
                    registry.RemoveOpponent(id, true);
                Assert.AreEqual(3, registry.state.killCount);
                Assert.AreEqual(2, registry.state.areaIndex, "the cleared area leads on to the next");
                Assert.IsFalse(registry.state.spawningEnabled);
                CollectionAssert.AreEquivalent(new[] { "12 2", "11 1" }, registry.kills.killRecords.ConvertAll(t => t.monsterTypeId + " " + t.count));
            }
        }

        [Test]
        public void ASpawnPassStopsAfterAWaveThatAsksToWaitAndRunsOffTheEndOtherwise()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                scene.SetServerTimeMs(5000);
                registry.state.spawnPassRunning = false;
                registry.state.spawnPassIndex = 0;
                registry.state.lastSpawnPassTimeMs = 0;
                registry.RunSpawnPass(1);
                Assert.IsFalse(registry.state.spawnPassRunning, "the formation wave asks the pass to wait");
                Assert.AreEqual(1, registry.state.spawnPassIndex);
                Assert.AreEqual(5000L, registry.state.lastSpawnPassTimeMs);

                registry.state.spawnPassIndex = 0;
                registry.state.lastSpawnPassTimeMs = 0;
                registry.RunSpawnPass(2);
                Assert.IsTrue(registry.state.spawnPassRunning, "no wave of area 2 asks to wait");
                Assert.AreEqual(1, registry.state.spawnPassIndex);
                Assert.AreEqual(0L, registry.state.lastSpawnPassTimeMs);
                registry.RunSpawnPass(1);
                Assert.AreEqual(1, registry.state.spawnPassIndex, "no pass runs while one is running");
            }
        }

        [Test]
        public void TheAreaFlowWalksOnlyLiveActorsAndPicksTheClassDialogue()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = Open(scene);
                ActorObjectPojo_kx local = registry.AddPlayer(5000, 100f, 300f);
                registry.scene.localActor = local;
                registry.state.areaIndex = 1;
                registry.state.spawningEnabled = true;
                new MsgDispatcher().Handle(BattleActionHandlerTests.Event(1020, new UnSafeGo_kx { step = 2 }));
                Assert.AreEqual(2, registry.state.areaIndex);
                Assert.IsTrue(registry.state.areaChanged);
                Assert.IsFalse(registry.state.spawningEnabled);
                CollectionAssert.AreEqual(new[] { "Walk 5000 2100" }, registry.flow);

                local.alive = false;
                registry.WalkActorTo(local, Vector3.Zero);
                Assert.AreEqual(1, registry.flow.Count, "a dead actor is never walked");
                StringAssert.EndsWith("3", SceneDataDocument.DialogueKeyFor(2));

                ActorObjectPojo_kx other = registry.AddPlayer(5001, 200f, 300f);
                registry.OnPlayerLeft(5001, false);
                Assert.AreSame(other, registry.GetPlayerActor(5001), "kept, not alive");
                Assert.IsFalse(other.IsAlive());
                registry.OnPlayerLeft(5001, true);
                Assert.IsNull(registry.GetPlayerActor(5001));
            }
        }
    }
}
