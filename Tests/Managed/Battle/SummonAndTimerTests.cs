using System.Collections.Generic;
using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace BattleTests
{
    // Summons placed one a frame, the automatic battle's switch, the hit chain, the goal timer and the
    // preload of the stage's waves, on the fixture battle scene.
    [TestFixture]
    public class SummonAndTimerTests
    {
        [Test]
        public void SpentSummonsAreReusedByTheirSummonerAndEachCallPlacesOne()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                Vector3 centre = new Vector3(10f, 20f, 30f), facing = new Vector3(-1f, 0f, 0f);
                registry.summons.AddSummonRequest(1, 11, 0, 5f, centre, facing);
                Assert.IsFalse(registry.summons.hasSummonRequests, "a count of 0 changes nothing");
                Assert.IsNull(registry.summons.summonRequests);
                registry.summons.AddSummonRequest(1, 11, 3, 5f, centre, facing);
                registry.summons.AddSummonRequest(1, 11, 1, 5f, centre, facing);
                Assert.AreEqual(2, registry.summons.summonRequests.Count, "the first is still pending");
                registry.state.currentAreaId = 2;
                int before = registry.state.spawnedCount;
                var placed = new List<int>();
                for (int call = 0; call < 5; call++)
                {
                    registry.ProcessSummon(registry.summons.FirstPendingSummon());
                    placed.Add(registry.state.spawnedCount - before);
                }
                CollectionAssert.AreEqual(new[] { 1, 2, 3, 4, 4 }, placed, "one monster a call");
                Assert.IsFalse(registry.summons.hasSummonRequests, "no pending request ends the summoning");
                ActorObjectPojo_kx[] summoned = registry.scene.monsterActors.Values.Where(m => m.IsAlive()).ToArray();
                Assert.AreEqual(4, summoned.Length);
                Assert.IsTrue(summoned.All(m => m.GetAreaGroup() == 2 && m.behaviour.facingSign == -1), "in the area, facing the summoner's point");

                registry.summons.AddSummonRequest(1, 11, 2, 8f, facing, centre);
                Assert.AreEqual(2, registry.summons.summonRequests.Count, "the spent first request is reused");
                SummonRequest reused = registry.summons.summonRequests[0];
                Assert.AreEqual(new object[] { 2, 8f, facing, centre }, new object[] { reused.remaining, reused.scatterRadius, reused.center, reused.facing });
                registry.summons.AddSummonRequest(2, 11, 1, 8f, facing, centre);
                Assert.AreEqual(3, registry.summons.summonRequests.Count, "another summoner's request is its own");
            }
        }

        [Test]
        public void ScatterPointsLieOnTheGroundWithinTheRadius()
        {
            using (var scene = new BattleScene(0, BattleScene.FixtureStage, BattleScene.Player(2)))
            {
                for (int i = 0; i < 20; i++)
                {
                    Vector3 point = SummonQueue.RandomPointAround(50f, new Vector3(100f, 200f, 77f));
                    Assert.AreEqual(0f, point.z);
                    Assert.LessOrEqual(Mathf.Sqrt((point.x - 100f) * (point.x - 100f) + (point.y - 200f) * (point.y - 200f)), 50.001f);
                }
            }
        }

        [Test]
        public void TheHitChainBreaksOnlyAfterThreeSecondsWithoutABlow()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.ui.comboDisplay = started.scene.stage.Keep(new GameObject("combo"));
                started.scene.SetServerTimeMs(1000);
                registry.AddComboHit();
                registry.AddComboHit();
                registry.BreakStaleCombo(4000);
                Assert.AreEqual(2, registry.hitChain.comboCount, "three seconds after the last blow the chain holds");
                registry.BreakStaleCombo(4001);
                Assert.AreEqual(new[] { 2, 0 }, new[] { registry.hitChain.maxCombo, registry.hitChain.comboCount });
                Assert.AreEqual(new[] { "Combo 1", "Combo 2", "Combo 0" }, registry.Calls("Combo").ToArray());
                registry.BreakStaleCombo(9000);
                Assert.AreEqual(3, registry.Calls("Combo").Count(), "a broken chain is not hidden again");
            }
        }

        [Test]
        public void TheHitChainKeepsItsBestAndTheGoalTimerClampsAtTheLimit()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.ui.comboDisplay = started.scene.stage.Keep(new GameObject("combo"));
                registry.AddComboHit();
                registry.AddComboHit();
                registry.AddComboHit();
                registry.ResetCombo();
                Assert.AreEqual(new[] { 3, 0 }, new[] { registry.hitChain.maxCombo, registry.hitChain.comboCount });
                Assert.AreEqual(new[] { "Combo 1", "Combo 2", "Combo 3", "Combo 0" }, registry.Calls("Combo").ToArray());
                registry.AddHitTaken();
                Assert.AreEqual(1, registry.hitChain.hitsTaken);

                registry.ui.goalDisplay = started.scene.stage.Keep(new GameObject("goal"));
                registry.state.timeLimit = 120f;
                registry.state.elapsedTime = 30.5f;
                registry.UpdateGoalTimer();
                registry.state.elapsedTime = 130f;
                registry.UpdateGoalTimer();
                Assert.AreEqual(120f, registry.state.elapsedTime);
                Assert.AreEqual(new[] { "GoalTime 89.5", "GoalTime 0" }, registry.Calls("GoalTime").ToArray());
            }
        }

        [Test]
        public void TheAutomaticBattleTakesTheLocalActorOverAndGivesItBack()
        {
            using (var started = new StartScene(0, false))
            {
                StartRegistry registry = started.registry;
                registry.calls.Clear();
                registry.SetAutoBattle(true);
                registry.SetAutoBattle(false);
                Assert.AreEqual(new[] { "AutoControl 2", "Buttons False", "AutoControlOff", "Buttons True" }, registry.calls.ToArray());
                Assert.IsFalse(registry.state.autoBattle);
            }
        }

        static ParamMap Wave(string category, string types)
        {
            var wave = new ParamMap();
            if (category != null)
                wave.SetValue("category", category);
            if (types != null)
                wave.SetValue("typeText", types);
            return wave;
        }

        [Test]
        public void ThePreloadLeavesOneFreeObjectPerKindAndHidesTheGoods()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.scene.actorPool = null;
                int goodsBefore = registry.mapGoods.goodsList != null ? registry.mapGoods.goodsList.Count : 0;
                var waves = new ParamList { Wave(null, "11#11#11#0#-3"), "no wave", Wave("goods", "50"), Wave("goods", null) };
                var area = new ParamMap();
                area.SetValue(SceneDataDocument.WaveListKey, waves);
                registry.PreloadAreas(new ParamList { area, "no area", null });
                Assert.AreEqual(new[] { 11 }, registry.scene.actorPool.Keys.ToArray(), "0 and negative ids preload nothing");
                Assert.AreEqual(1, registry.scene.actorPool[11].Count, "one object for a kind named three times");
                Assert.IsFalse(registry.scene.actorPool[11][0].IsAlive());
                Assert.AreEqual(goodsBefore + 1, registry.mapGoods.goodsList.Count, "a goods wave without an id preloads nothing");
                Assert.IsFalse(registry.mapGoods.goodsList[goodsBefore].IsComponentObjectActive(), "hidden");
            }
        }
    }
}
