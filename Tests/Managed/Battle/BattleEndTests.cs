using System.Linq;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class BattleEndTests
    {
        static BattleRules Rules { get { return Singleton<BattleRules>.instance; } }

        // A started registry of the battle type on the fixture scene.
        static ResultRegistry Started(BattleScene scene)
        {
            var registry = scene.Open<ResultRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            return registry;
        }

        // (scene id, win condition, seconds, best chain, hits taken, kills, kill target, score); the
        // reference times are 180 s (conditions 1 and 3) and 120 s (condition 2).
        static readonly object[][] ScoreCases =
        {
            new object[] { 1000, 1, 500f, 0, 0, 0, 0, 900f },
            new object[] { 0, 1, 100f, 10, 3, 4, 0, 269f },
            new object[] { 0, 3, 100.5f, 10, 30, 4, 0, 253f },
            new object[] { 0, 1, 250f, 0, 0, 0, 0, 100f },
            new object[] { 0, 2, 100f, 5, 1, 2, 0, 109f },
            new object[] { 0, 2, 300f, 0, 0, 0, 0, 100f },
            new object[] { 0, 4, 0f, 0, 0, 7, 10, 700f },
            new object[] { 0, 4, 0f, 0, 0, 12, 10, 1200f },
            new object[] { 0, 0, 0f, 0, 0, 0, 25, 100f },
        };

        [TestCaseSource("ScoreCases")]
        public void TheScoreFollowsTheWinConditionsFormula(int sceneId, int condition, float seconds, int chain, int hits, int kills, int target, float expected)
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.state.sceneId = sceneId;
                registry.state.winCondition = condition;
                registry.state.elapsedTime = seconds;
                registry.hitChain.maxCombo = chain;
                registry.hitChain.hitsTaken = hits;
                registry.state.killCount = kills;
                registry.state.killTarget = target;
                Assert.AreEqual(expected, registry.ComputeScore());
                Assert.AreEqual(expected, registry.ComputeScore(), "a second reading");
                Assert.AreEqual(seconds, registry.state.elapsedTime, "reading the score leaves the battle time");
            }
        }

        // Each family takes its own thresholds: only its pair gives three stars at the score.
        [TestCase(1)]
        [TestCase(2)]
        [TestCase(3)]
        [TestCase(4)]
        public void TheStarsComeFromTheThresholdsOfTheWinConditionsFamily(int condition)
        {
            int[] saved = { Rules.starTopA, Rules.starLowA, Rules.starTopB, Rules.starLowB, Rules.starTopC, Rules.starLowC };
            try
            {
                using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
                {
                    ResultRegistry registry = Started(scene);
                    registry.state.sceneId = 1000;
                    registry.state.winCondition = condition;
                    Rules.starTopA = Rules.starLowA = Rules.starTopB = Rules.starLowB = Rules.starTopC = Rules.starLowC = 901;
                    Assert.AreEqual(1, registry.GetStarRating(), "900 is below every low threshold");
                    if (condition == 1 || condition == 3)
                        Rules.starTopA = 900;
                    else if (condition == 2)
                        Rules.starTopB = 900;
                    else
                        Rules.starTopC = 900;
                    Assert.AreEqual(3, registry.GetStarRating());
                    Rules.starTopA = Rules.starTopB = Rules.starTopC = 901;
                    Rules.starLowA = Rules.starLowB = Rules.starLowC = 900;
                    Assert.AreEqual(2, registry.GetStarRating(), "at the low threshold and below the top");
                }
            }
            finally
            {
                Rules.starTopA = saved[0]; Rules.starLowA = saved[1]; Rules.starTopB = saved[2];
                Rules.starLowB = saved[3]; Rules.starTopC = saved[4]; Rules.starLowC = saved[5];
            }
        }

        [Test]
        public void KillsAreCountedPerMonsterTypeInFirstKillOrder()
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                foreach (int type in new[] { 7, 3, 7, 7, 3, 9 })
                    registry.kills.AddKillRecord(type);
                CollectionAssert.AreEqual(new[] { "7:3", "3:2", "9:1" },
                    registry.kills.killRecords.ConvertAll(t => t.monsterTypeId + ":" + t.count));
            }
        }

        // (win condition, seconds, time limit, kills, target, losses, loss limit, area index, area
        // count, spawned, total, outcome); no monster stands in the area.
        static readonly object[][] EndCases =
        {
            new object[] { 1, 60f, 60f, 5, 5, 0, 0, 1, 3, 0, 9, "won" },
            new object[] { 1, 60f, 60f, 4, 5, 0, 0, 1, 3, 0, 9, "lost" },
            new object[] { 1, 30f, 60f, 4, 5, 0, 0, 4, 3, 9, 9, "won" },
            new object[] { 1, 30f, 60f, 4, 5, 0, 0, 4, 3, 8, 9, "none" },
            new object[] { 2, 90f, 60f, 4, 5, 0, 0, 4, 3, 9, 9, "none" },
            new object[] { 2, 90f, 60f, 5, 5, 0, 0, 1, 3, 0, 9, "won" },
            new object[] { 3, 10f, 60f, 0, 5, 0, 0, 4, 3, 9, 9, "won" },
            new object[] { 3, 10f, 60f, 0, 5, 0, 0, 3, 3, 9, 9, "none" },
            new object[] { 4, 10f, 60f, 0, 5, 2, 2, 1, 3, 8, 9, "none" },
            new object[] { 4, 10f, 60f, 0, 5, 3, 2, 1, 3, 8, 9, "lost" },
            new object[] { 4, 10f, 60f, 0, 5, 2, 2, 1, 3, 9, 9, "won" },
        };

        [TestCaseSource("EndCases")]
        public void TheEndCheckDecidesByTheWinCondition(int condition, float seconds, float limit, int kills, int target, int losses,
            int lossLimit, int area, int areas, int spawned, int total, string outcome)
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.state.battleRunning = true;
                registry.state.winCondition = condition;
                registry.state.elapsedTime = seconds;
                registry.state.timeLimit = limit;
                registry.state.killCount = kills;
                registry.state.killTarget = target;
                registry.state.lossCount = losses;
                registry.state.lossLimit = lossLimit;
                registry.state.areaIndex = area;
                registry.state.areaCount = areas;
                registry.state.spawnedCount = spawned;
                registry.state.totalMonsters = total;
                registry.ui.resultPanel = scene.stage.Keep(new TarnuEngine.GameObject("result panel"));
                registry.CheckBattleEnd();
                List<string> views = registry.Calls("View");
                Assert.AreEqual(outcome != "none", registry.state.resultShown);
                Assert.AreEqual(outcome == "won", registry.state.battleOver);
                Assert.AreEqual(outcome == "lost", registry.state.battleFailed);
                Assert.AreEqual(outcome == "none" ? 0 : 1, views.Count);
                if (outcome != "none")
                    StringAssert.StartsWith(outcome == "won" ? "View 1 " : "View 0 ", views[0]);
                Assert.AreEqual(outcome == "none" && !(condition == 4 && losses > lossLimit), registry.state.battleRunning);
            }
        }

        [Test]
        public void OnlyARunningUndecidedBattleIsWatchedAndTheRoomBattleOnlyOnItsHost()
        {
            foreach (object[] row in new[] {
                new object[] { 0, false, true }, new object[] { 4, false, true }, new object[] { 1, false, false },
                new object[] { 1, true, true }, new object[] { 2, false, false } })
            {
                using (var scene = new BattleScene((int)row[0], 0, BattleScene.Player(2), (bool)row[1]))
                {
                    ResultRegistry registry = Started(scene);
                    registry.state.winCondition = 2;
                    registry.state.killTarget = 1;
                    registry.state.killCount = 1;
                    registry.StartEndWatcher();
                    scene.Frames(2);
                    Assert.IsFalse(registry.state.resultShown, "a battle that does not run is not checked");
                    registry.state.battleRunning = true;
                    scene.Frames(2);
                    Assert.AreEqual((bool)row[2], registry.state.resultShown, "battle type " + row[0] + ", host " + row[1]);
                }
            }
        }
        [Test]
        public void Type5OpensItsViewWithTheOutcomeOnce()
        {
            foreach (bool playersDown in new[] { false, true })
            {
                using (var scene = new BattleScene(5, 0, BattleScene.Player(2)))
                {
                    ResultRegistry registry = Started(scene);
                    registry.state.timeLimit = 100f;
                    registry.state.elapsedTime = 20f;
                    registry.scene.playerActors = ResultRegistry.Actors(scene.stage, !playersDown, 5000);
                    registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, false, 9001);
                    registry.state.battleRunning = true;
                    registry.StartEndWatcher();
                    scene.Frames(3);
                    Assert.AreEqual(new[] { "Type5 " + !playersDown }, registry.Calls("Type5").ToArray());
                    if (playersDown)
                        Assert.AreEqual(100f, registry.state.elapsedTime, "a defeat puts the time at its limit");
                    else
                        Assert.Less(registry.state.elapsedTime, 21f, "a victory leaves the time running until it");
                    Assert.IsFalse(registry.state.battleRunning);
                }
            }
        }
        [Test]
        public void AnExitOfTheCurrentAreaOrAMonsterInItHoldsTheVictory()
        {
            using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
            {
                ResultRegistry registry = Started(scene);
                registry.state.winCondition = 3;
                registry.state.areaIndex = 4;
                registry.state.areaCount = 3;
                registry.state.currentAreaId = 2;
                registry.scene.monsterActors = ResultRegistry.Actors(scene.stage, false, 9001);
                registry.scene.monsterActors[9001].gauge.groupNumber = 2;
                registry.state.battleRunning = true;
                registry.CheckBattleEnd();
                Assert.IsFalse(registry.state.resultShown, "a monster of the area, even a fallen one, is still counted");
                registry.scene.monsterActors[9001].gauge.groupNumber = 1;
                var goods = new List<GoodsMgr_kx>();
                foreach (int[] kind in new[] { new[] { 2, 1 }, new[] { 1, 5 }, new[] { 2, 5 } })
                {
                    var made = scene.stage.Keep(new TarnuEngine.GameObject("goods")).AddComponentOfType<GoodsMgr_kx>();
                    made.areaId = kind[0];
                    made.config = new GoodsPojo_kx { goodsType = kind[1] };
                    goods.Add(made);
                }
                registry.mapGoods.goodsList = goods.GetRange(0, 2);
                Assert.IsFalse(registry.HasExitGoodsInArea(2), "a chest of the area and an exit of another");
                Assert.IsFalse(registry.HasExitGoodsInArea(0));
                registry.mapGoods.goodsList = goods;
                Assert.IsTrue(registry.HasExitGoodsInArea(2));
                registry.CheckBattleEnd();
                Assert.IsTrue(registry.state.resultShown);
                Assert.IsTrue(registry.resultAtExit);
                Assert.IsEmpty(registry.Calls("View"), "nothing shown before the exit");
            }
        }
    }
}
