using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.Net;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // The registry's stage calls, area-flow messages, stage monster groups, combat-event services and
    // server steps on the fixture battle scene, joined to the parts they drive.
    [TestFixture]
    public class StageCallTests
    {
        const int Monster = 11, SampleEmitter = 10100, Spark = 10100, HealPickup = 10101, Missing = 99999;
        const long LocalId = 5000;

        static ActorObjectPojo_kx[] Alive(ActorRegistry registry)
        {
            return registry.scene.monsterActors != null ? registry.scene.monsterActors.Values.Where(m => m.IsAlive()).ToArray() : new ActorObjectPojo_kx[0];
        }

        [Test]
        public void ADroppedMonsterStandsAtThePointInItsAreaAndCountsTowardsTheKills()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                int kills = registry.state.killTarget, total = registry.state.totalMonsters;
                registry.SpawnMonsterAt(0, new Vector3(320f, 140f, 0f), new Vector3(-1f, 0f, 0f), 3, false);
                registry.state.spawnBlocked = true;
                registry.SpawnMonsterAt(Monster, new Vector3(320f, 140f, 0f), new Vector3(-1f, 0f, 0f), 3, false);
                Assert.AreEqual(0, Alive(registry).Length, "no type or a blocked spawn places nothing");

                registry.state.spawnBlocked = false;
                registry.SpawnMonsterAt(Monster, new Vector3(320f, 140f, 0f), new Vector3(-1f, 0f, 0f), 3, false);
                ActorObjectPojo_kx dropped = Alive(registry).Single();
                Vector3 at = dropped.rootObject.transform.PositionGetter();
                Assert.AreEqual(new[] { 320f, 140f }, new[] { at.x, at.y });
                Assert.AreEqual(3, dropped.GetAreaGroup());
                Assert.AreEqual(-1, dropped.behaviour.facingSign, "turned along the direction");
                Assert.AreEqual(new[] { kills + 1, total + 1 }, new[] { registry.state.killTarget, registry.state.totalMonsters });
            }
        }

        [Test]
        public void ASceneSwitchReleasesTheMonstersTheirPoolAndTheGoods()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.SpawnMonsterAt(Monster, new Vector3(320f, 140f, 0f), new Vector3(1f, 0f, 0f), 1, false);
                ActorObjectPojo_kx monster = Alive(registry).Single();
                GoodsMgr_kx goods = registry.SpawnGoods(HealPickup);
                Assert.IsNotNull(goods);

                registry.ReleaseMonstersAndGoods();
                Assert.IsNull(registry.scene.monsterActors);
                Assert.IsNull(registry.scene.actorPool);
                Assert.IsNull(registry.mapGoods.goodsList);
                Assert.IsNull(monster.behaviour, "the monster was released");
                Assert.IsNull(goods.GetConfig(), "the goods were released");
                registry.ReleaseMonstersAndGoods();

                registry.SpawnMonsterAt(Monster, new Vector3(320f, 140f, 0f), new Vector3(1f, 0f, 0f), 1, false);
                Assert.AreEqual(1, Alive(registry).Length, "the next map builds its monsters anew");
            }
        }

        [Test]
        public void TheSkillPanelTakesInputAgainAndShowsItsButtonsOnlyWhenAsked()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx actor = field.registry.AddActor(field.stage, 2, LocalId, 100f, 300f);
                BattleControlPad pad = actor.rootObject.AddComponentOfType<BattleControlPad>();
                pad.SetInputEnabled(false);
                pad.SetPadVisible(false);
                field.registry.ShowSkillButtons(actor, false);
                Assert.AreEqual(new[] { true, false }, new[] { pad.GetInputEnabled(), pad.IsPadVisible() }, "the automatic battle keeps them hidden");
                field.registry.ShowSkillButtons(actor, true);
                Assert.IsTrue(pad.IsPadVisible());
                field.registry.ShowSkillButtons(field.registry.AddActor(field.stage, 2, LocalId + 1, 0f, 300f), true);
                field.registry.ShowSkillButtons(null, true);
            }
        }

        [Test]
        public void TheAreaReachedRequestGoesToTheServerAndTheSetAreaEventToTheRoom()
        {
            using (var started = new StartScene(1))
            using (var room = new RelayRoom(LocalId, LocalId + 1))
            {
                started.registry.SendAreaReached(77, 2, 9);
                started.registry.SendSetArea(LocalId, 2);
                // The kind 1026, the actor's 64-bit id, the area.
                CollectionAssert.AreEqual(new byte[] { 0x02, 0x04, 0, 0, 0x88, 0x13, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0 }, room.Relayed(1)[0].body);
                BenchRequest reached = room.server.Transcript().Select(BenchRequest.Parse).Single(r => r != null && r.id == 11310);
                CollectionAssert.AreEqual(new[] { "2", "77", "9" }, new[] { reached.Field(1), reached.Field(2), reached.Field(3) },
                    "the area, the room, the scene");
            }
        }

        [Test]
        public void TheStageMonsterGroupsComeFromTheStageContentTable()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable before = tables.stageContentTable;
            try
            {
                tables.stageContentTable = TableFixtures.Indexed(new[] { "id", "stage", "kind", "contentid", "count" },
                    new object[] { 1, 4, 1, 21, 4 }, new object[] { 2, 4, 2, 502, 0 }, new object[] { 3, 5, 1, 22, 1 },
                    new object[] { 4, 4, 1, 23, 2 });
                using (var field = new BattleField())
                {
                    var groups = new List<KillTally>();
                    Assert.IsTrue(field.registry.GetStageMonsters(4, groups));
                    CollectionAssert.AreEqual(new[] { "21 4", "23 2" }, groups.Select(g => g.monsterTypeId + " " + g.count), "monsters only, in table order");
                    var none = new List<KillTally>();
                    Assert.IsFalse(field.registry.GetStageMonsters(6, none));
                    Assert.AreEqual(0, none.Count);
                }
            }
            finally
            {
                tables.stageContentTable = before;
            }
        }

        [Test]
        public void TheLargeBarSplitsItsValueIntoSegmentsAndStepsDownByEachLoss()
        {
            using (var field = new BattleField())
            {
                Assert.IsNull(field.registry.GetLargeBar());
                var layered = field.stage.Keep((GameObject)Object.Clone(Resources.LoadByPath("battle/ui/layered bar"))).GetComponent<TimedPlayerBar>();
                field.registry.lifeBars.singleLargeBar = layered;
                IActorLifeBar large = field.registry.GetLargeBar();
                large.SetSegments(800, 4);
                Assert.AreEqual(new[] { 4f, 200f }, new[] { layered.total, layered.layerSize });
                large.ShowLoss(300);
                Assert.AreEqual(500f, layered.valueAsFloat);
            }
        }

        [Test]
        public void MonstersWithoutABarOfTheirOwnShowTheirLifeOnTheFreeBar()
        {
            using (var field = new CombatField(0))
            {
                var made = field.stage.Keep((GameObject)Object.Clone(Resources.LoadByPath("battle/ui/overhead bars")));
                PlayerBarRegistry bars = made.GetComponent<PlayerBarRegistry>();
                field.registry.lifeBars.generalBars = bars;
                Assert.IsNull(field.registry.FindFreeBar(), "no free bar before the preload");
                bars.PreloadBars();
                UIPlayerData_kx free = bars.LookupByLongKey(PlayerBarRegistry.PreloadAltId);
                Assert.IsFalse(free.IsVisible());
                Assert.IsFalse(bars.LookupByLongKey(PlayerBarRegistry.PreloadMainId).IsVisible(), "the bar of the usual kind stays hidden");

                var wolf = CombatTables.Record(1000);
                wolf.name = "wolf";
                field.Fighter(1, 9001, 300f, 300f, wolf).gauge.OnBeAttacked(5000, 250f, 1, 0, 0f, Vector3.Zero, false);
                Assert.IsTrue(free.IsVisible());
                Assert.AreEqual(0.75f, free.lastSecondValue);
                field.Fighter(1, 9002, 400f, 300f).gauge.OnBeAttacked(5000, 500f, 1, 0, 0f, Vector3.Zero, false);
                Assert.AreEqual(0.5f, free.lastSecondValue, "the last monster hit");
                Assert.AreEqual(2, bars.GetBars().Count, "no bar of their own");
                Assert.IsFalse(bars.LookupByLongKey(PlayerBarRegistry.PreloadMainId).IsVisible(), "only the bar of kind 1 shows them");
            }
        }

        [Test]
        public void TheLocalAutoFightLeavesItsTarget()
        {
            using (var field = new BattleField())
            {
                field.registry.LeaveCurrentTarget();
                ActorObjectPojo_kx local = field.registry.AddActor(field.stage, 2, LocalId, 100f, 300f);
                AutoFightController fight = local.rootObject.AddComponentOfType<AutoFightController>();
                fight.target = field.registry.AddActor(field.stage, 1, 9001, 300f, 300f);
                field.registry.scene.localActor = local;
                field.registry.LeaveCurrentTarget();
                Assert.IsNull(fight.target);
            }
        }

        [Test]
        public void ALaunchedSkillFiresItsEmitterFromTheActorsGround()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                var launch = new SkillLaunch
                {
                    actorId = LocalId, side = 2, attackType = 1, record = new PlayerPojo_kx(), facing = 1, skillId = Missing,
                    fixedValue = BulletEmitter.NoForcedAngle, position = new Vector3(100f, 200f, 0f), tag = 3, attackValue = 12f, flag = true
                };
                registry.LaunchSkill(launch);
                registry.LaunchSkill(null);
                Assert.IsTrue(registry.scene.bulletManagers == null || registry.scene.bulletManagers.Count == 0, "an unknown skill fires nothing");

                launch.skillId = SampleEmitter;
                registry.LaunchSkill(launch);
                List<BulletMgr_kx> bullets = registry.scene.bulletManagers.Values.Where(b => b.GetActive()).OrderBy(b => b.actorId).ToList();
                CollectionAssert.AreEqual(new[] { 10f, 0f, -10f }, bullets.Select(b => b.launchAngle), "the emitter's own angles");
                CollectionAssert.AreEqual(new[] { 200f, 195f, 190f }, bullets.Select(b => b.sortDepthY), "on the actor's ground");
                Assert.IsTrue(bullets.All(b => b.casterId == LocalId && b.hitEnabled && b.chainValue == 3 && b.damageRatio == 12f));
            }
        }

        [Test]
        public void APreloadedSkillHasItsRowsCached()
        {
            using (var field = new BattleField())
            {
                ConfigRecordCaches caches = field.registry.configs;
                field.registry.PreloadSkill(Missing);
                Assert.IsTrue(caches.bulletConfigs == null || caches.bulletConfigs.Count == 0, "an unknown skill reads no bullet");
                field.registry.PreloadSkill(SampleEmitter);
                EmitterPojo_kx emitter = caches.emitterConfigs[SampleEmitter];
                BulletPojo_kx bullet = caches.bulletConfigs[emitter.bulletId1];
                Assert.IsTrue(caches.effectConfigs.ContainsKey(bullet.flightEffectId), "with its flight effect");
            }
        }

        [Test]
        public void ATimedSummonIsQueuedForTheSummonerAndPlacedOneAFrame()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                var at = new Vector3(300f, 150f, 0f);
                registry.SpawnTimedObject(4, at, new Vector2(-1f, 1f), 2, Monster, 30);
                SummonRequest request = registry.summons.summonRequests.Single();
                Assert.AreEqual(new object[] { 4, Monster, 2, 30f, at, new Vector3(-1f, 1f, 0f) },
                    new object[] { request.summonerId, request.monsterTypeId, request.remaining, request.scatterRadius, request.center, request.facing });
                registry.ProcessSummon(registry.summons.FirstPendingSummon());
                registry.ProcessSummon(registry.summons.FirstPendingSummon());
                Assert.AreEqual(2, Alive(registry).Length);
            }
        }

        [Test]
        public void TheMarkAndTheVisualObjectOfTimedEffects()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx actor = field.registry.AddActor(field.stage, 1, 9001, 300f, 300f);
                field.registry.MarkActor(actor, true);
                Assert.IsTrue(actor.marked);
                field.registry.MarkActor(actor, false);
                Assert.IsFalse(actor.marked);
                field.registry.MarkActor(null, true);

                Assert.IsNull(field.registry.TakeVisualObject(0));
                Assert.IsNull(field.registry.TakeVisualObject(Missing), "an id without a row");
                GameObject visual = field.registry.TakeVisualObject(Spark);
                ActorEffect effect = visual.GetComponent<ActorEffect>();
                Assert.IsTrue(effect.GetActive());
                Assert.AreEqual(Spark, effect.effectConfig.id);
                Assert.AreEqual(1, field.registry.pooledItems.items.Count, "the refused effect stayed free and served again");
            }
        }

        [Test]
        public void GoodsEventsOfAnotherClientDropAndClearGoodsHere()
        {
            using (var field = new BattleField(1))
            {
                FieldRegistry registry = field.registry;
                registry.AddActor(field.stage, 2, LocalId, 0f, 300f);
                registry.ApplyAddCross(new UnSafeAddCross_kx
                {
                    ownerId = 777, crossKind = HealPickup, crossParam1 = 1, position = new UnSafeVector_kx(10f, 300f, 0f), crossParam2 = 1,
                    crossParam3 = -1, crossFactor = 1f, crossParam4 = 5
                });
                GoodsMgr_kx remote = registry.mapGoods.goodsList.Single();
                Assert.AreEqual(new long[] { 777, 1, 5 }, new long[] { remote.uniqueId, remote.areaId, remote.extraAmount });
                registry.ApplyCrossClear(new UnSafeCrossClear_kx { crossKind = HealPickup, ownerId = 777, crossParam2 = (int)LocalId });
                CollectionAssert.AreEqual(new[] { "Heal " + LocalId + " 20" }, registry.calls);
                Assert.IsFalse(remote.IsComponentObjectActive());
            }
        }

        [Test]
        public void TheReviveAnswerAndTheRankedDuelStartReachTheBattle()
        {
            using (var started = new StartScene(2))
            {
                started.registry.ApplyMsg20106(MsgDispatcher.RankedDuelSeconds);
                Assert.AreEqual(180f, started.registry.state.timeLimit);
                started.registry.ApplyMsg10603(3);
                Assert.AreEqual(3, started.registry.state.reviveCount);
            }
        }
    }
}
