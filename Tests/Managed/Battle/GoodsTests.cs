using System.Collections.Generic;
using System.Linq;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class GoodsTests
    {
        // The sample goods: a chest that always drops the heal pickup, the pickup (20 % heal), an exit.
        const int Chest = 10100, HealPickup = 10101, Exit = 10102;
        const long LocalId = 5000;

        static void BoxOf(GoodsMgr_kx goods, float width, float height)
        {
            var renderer = goods.GetSpriteRenderer();
            renderer.minU = -width / 2f;
            renderer.maxU = width / 2f;
            renderer.minV = -height / 2f;
            renderer.maxV = height / 2f;
        }

        [Test]
        public void GoodsAreNumberedFromTheStageAndSharedInRoomBattles()
        {
            using (var field = new BattleField(1))
            {
                field.registry.state.stageId = 1200;
                GoodsMgr_kx first = field.registry.SpawnGoods(Chest), second = field.registry.SpawnGoods(Exit);
                Assert.AreEqual(1200, first.uniqueId);
                Assert.AreEqual(1201, second.uniqueId);
                Assert.IsTrue(first.reportsEvents);
                Assert.AreEqual(5, second.GetConfig().goodsType);
                Assert.IsNull(field.registry.SpawnGoods(0));
                Assert.AreEqual(2, field.registry.mapGoods.goodsList.Count);
            }
        }

        // (weights of the triples, draw, picked weight or -1 for none, total)
        [TestCase(new int[0], 0, -1, 10000)]
        [TestCase(new int[0], 10000, -1, 10000)]
        [TestCase(new[] { 3000, 2000 }, 0, 2000, 10000)]
        [TestCase(new[] { 3000, 2000 }, 2000, 2000, 10000)]
        [TestCase(new[] { 3000, 2000 }, 2001, 3000, 10000)]
        [TestCase(new[] { 3000, 2000 }, 5000, 3000, 10000)]
        [TestCase(new[] { 3000, 2000 }, 5001, -1, 10000)]
        [TestCase(new[] { 7000, 5000 }, 12000, 7000, 12000)]
        public void TheDropTablePicksByRunningWeight(int[] weights, int draw, int picked, int total)
        {
            using (var field = new BattleField())
            {
                GoodsMgr_kx goods = field.registry.SpawnGoods(Exit);
                var row = new GoodsPojo_kx { id = 1 };
                if (weights.Length > 0) { row.dropKind1 = 1; row.dropId1 = 11; row.dropWeight1 = weights[0]; }
                if (weights.Length > 1) { row.dropKind4 = 2; row.dropId4 = 14; row.dropWeight4 = weights[1]; }
                goods.config = row;
                goods.BuildDropTable();
                Assert.AreEqual(total, goods.dropWeightTotal);
                BulletShot.Script(draw);
                GoodsDropEntry entry = goods.PickDropEntry();
                Assert.AreEqual(picked, entry != null ? entry.weight : -1);
            }
        }

        [Test]
        public void TheSortSwapsEqualWeights()
        {
            using (var field = new BattleField())
            {
                GoodsMgr_kx goods = field.registry.SpawnGoods(Exit);
                goods.config = new GoodsPojo_kx { dropKind1 = 1, dropId1 = 1, dropWeight1 = 5, dropKind2 = 1, dropId2 = 2, dropWeight2 = 5,
                    dropKind3 = 1, dropId3 = 3, dropWeight3 = 3, dropKind5 = 0, dropId5 = 5, dropWeight5 = 1 };
                goods.BuildDropTable();
                CollectionAssert.AreEqual(new[] { 3, 2, 1 }, goods.dropEntries.Select(e => e.id));
            }
        }

        [Test]
        public void AnArrivedPickupCountsATouchOnlyAfter200Ms()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                registry.withMovers = true;
                ActorObjectPojo_kx player = registry.AddActor(field.stage, 2, LocalId, 400f, 300f);
                registry.AddActor(field.stage, 2, 6000, 400f, 300f);
                GoodsMgr_kx goods = registry.SpawnGoods(HealPickup);
                goods.TransformGetter().PositionSetter(new Vector3(400f, 300f, 0f));
                BoxOf(goods, 100f, 80f);
                goods.StartActorAction(400f, 300f, 0f, -1, 1f);
                Assert.AreEqual(1, goods.state);
                Assert.AreEqual("MoveTo 400 300 -1", registry.moves.Single());
                field.At(9000);
                goods.Tick();
                Assert.AreEqual(2, goods.state);
                field.At(9200);
                goods.Tick();
                Assert.IsTrue(goods.IsComponentObjectActive());
                field.At(9201);
                goods.Tick();
                CollectionAssert.AreEqual(new[] { "Heal " + LocalId + " 20" }, registry.calls, "only the local player picks up");
                Assert.IsFalse(goods.IsComponentObjectActive());
                Assert.AreSame(player, goods.FindPlayerActor(LocalId));
            }
        }

        // (x, y, inside) for a box 100 wide and 80 high around goods at (0, 0)
        [TestCase(50f, 80f, true)]
        [TestCase(50.1f, 0f, false)]
        [TestCase(0f, -40.1f, false)]
        [TestCase(0f, -40f, true)]
        [TestCase(-50f, 80.1f, false)]
        public void TheTouchBoxReachesHalfItsHeightBelowAndItsHeightAbove(float x, float y, bool inside)
        {
            using (var field = new BattleField())
            {
                GoodsMgr_kx goods = field.registry.SpawnGoods(HealPickup);
                goods.TransformGetter().PositionSetter(new Vector3(0f, 0f, 0f));
                BoxOf(goods, 100f, 80f);
                Assert.AreEqual(inside, goods.ContainsPoint(x, y, 123f));
            }
        }

        // (target x, start x, launched toward x) in a view centred on 500, 800 wide
        [TestCase(500f, 0f, 450f)]
        [TestCase(499f, 1000f, 549f)]
        public void GoodsEnterFromTheSideAwayFromTheirPoint(float x, float startX, float towardX)
        {
            using (var field = new BattleField())
            {
                field.registry.withMovers = true;
                field.stage.view.width = 800f;
                field.stage.view.TransformGetter().PositionSetter(new Vector3(500f, 0f, 0f));
                GoodsMgr_kx goods = field.registry.SpawnGoods(HealPickup);
                goods.sceneArea = field.stage.view;
                int arrived = 0;
                goods.EnterFromSide(50f, x, 300f, 0f, 4, 5, (a, b, g) => { arrived += a * 10 + b; return true; });
                Assert.AreEqual(startX, goods.TransformGetter().PositionGetter().x);
                Assert.AreEqual("LaunchToward " + towardX + " 300", field.registry.moves.Single());
                goods.Tick();
                goods.Tick();
                Assert.AreEqual(45, arrived, "the arrival is told once");
            }
        }

        [Test]
        public void AnExitWithoutASceneRowWinsOnceThePlayerHasMovedOn()
        {
            using (var field = new BattleField())
            {
                GoodsMgr_kx exit = field.registry.SpawnGoods(Exit);
                exit.areaId = 2;
                field.registry.state.areaIndex = 2;
                Assert.IsFalse(exit.TryReachExit());
                field.registry.state.areaIndex = 3;
                Assert.IsTrue(exit.TryReachExit());
                CollectionAssert.AreEqual(new[] { "WinBattle" }, field.registry.calls);
                Assert.AreEqual(exit.TransformGetter().PositionGetter(), field.registry.GetExitGoodsPosition());
                Assert.IsFalse(field.registry.SpawnGoods(HealPickup).TryReachExit(), "only exits lead on");
            }
        }

        [Test]
        public void ARemoteClearFindsTheGoodsByTheIdItsClientAnnounced()
        {
            using (var field = new BattleField(1))
            {
                FieldRegistry registry = field.registry;
                registry.AddActor(field.stage, 2, LocalId, 0f, 300f);
                registry.SpawnGoods(HealPickup);
                registry.AddGoodsFromServer(HealPickup, 777, 1, 10f, 300f, 0f, -1, 1f, 5);
                GoodsMgr_kx local = registry.mapGoods.goodsList[0], remote = registry.mapGoods.goodsList[1];
                Assert.AreEqual(777, remote.uniqueId);
                Assert.AreEqual(1, remote.areaId);
                registry.ApplyGoodsFromServer(1, 777, 999);
                Assert.IsTrue(remote.IsComponentObjectActive(), "a player this client does not hold changes nothing");
                registry.ApplyGoodsFromServer(1, 777, LocalId);
                CollectionAssert.AreEqual(new[] { "Heal " + LocalId + " 20" }, registry.calls);
                Assert.IsFalse(remote.IsComponentObjectActive());
                Assert.IsTrue(local.IsComponentObjectActive());
                registry.AddGoodsFromServer(HealPickup, 778, 0, 0f, 0f, 0f, -1, 1f, 5);
                Assert.AreEqual(2, registry.mapGoods.goodsList.Count, "an event without a group adds nothing");
            }
        }

        [Test]
        public void AnOpenedChestDropsItsPickupWhereItStands()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                registry.withMovers = true;
                GoodsMgr_kx chest = registry.SpawnGoods(Chest);
                chest.areaId = 2;
                chest.openKind = 1;
                chest.TransformGetter().PositionSetter(new Vector3(300f, 250f, 0f));
                BulletShot.Script(10000);
                chest.Open();
                Assert.AreEqual(2, registry.mapGoods.goodsList.Count);
                GoodsMgr_kx pickup = registry.mapGoods.goodsList[1];
                Assert.AreEqual(HealPickup, pickup.GetConfig().id);
                Assert.AreEqual(2, pickup.areaId);
                Assert.AreEqual("MoveTo 300 250 -1", registry.moves.Single());
                Assert.AreEqual(GoodsMgr_kx.OpenedState, chest.GetActorBehaviour().actionState);
                registry.moneyRoll = 0;
                registry.DropMoney(new Vector3(1f, 2f, 0f));
                Assert.AreEqual(2, registry.mapGoods.goodsList.Count, "a kill that rolls no money drops nothing");
            }
        }
        [Test]
        public void GoodsAndAreaEffectsAreHiddenByTheirGroup()
        {
            using (var field = new BattleField())
            {
                FieldRegistry registry = field.registry;
                GoodsMgr_kx first = registry.SpawnGoods(HealPickup), second = registry.SpawnGoods(HealPickup);
                first.areaId = 1;
                second.areaId = 2;
                AreaEffect effect = registry.AcquireAreaEffect();
                effect.areaNumber = 2;
                registry.HideGoodsInGroup(0);
                registry.HideAreaEffectsInGroup(0);
                Assert.IsTrue(first.IsComponentObjectActive() && second.IsComponentObjectActive() && effect.IsInUse(), "group 0 names none");
                registry.HideGoodsInGroup(2);
                registry.HideAreaEffectsInGroup(2);
                Assert.IsTrue(first.IsComponentObjectActive());
                Assert.IsFalse(second.IsComponentObjectActive());
                Assert.IsFalse(effect.IsInUse());
                registry.HideAllGoods();
                Assert.IsFalse(first.IsComponentObjectActive());
                Assert.AreEqual(2, registry.mapGoods.goodsList.Count, "hidden goods stay in the list");
            }
        }
    }
}
