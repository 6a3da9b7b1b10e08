// The mall panel on the bench with offers pushed by the test server: cells built by category then
// list order, two to a row; the strike line by the price's digits; the union tab by union level;
// the layout of a running discount sale; the balance bar in 64 bits; the purchase results (stock,
// balances and the green text, or the sold-out offer removed and every grid rebuilt); and a buy
// after a rebuild asking the new price.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Shop;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class MallPanelTests
    {
        public const int PushOffers = 911501;
        public const int PushThreeLeft = 911502;
        public const int PushSoldOut = 911503;

        ItemBench items;

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            // 1001 in currency 0, 1002 (a job-bound look) in currency 6, 1003 in currency 1 with a second price.
            ShopWidgets.AddPriceColumns(new Dictionary<int, object[]> { { 1001, new object[] { 0, 0 } }, { 1002, new object[] { 0, 6 } }, { 1003, new object[] { 45, 1 } } });
            Hub.selfInfo = new SocketStruct102 { Field3 = 10, Field5 = 2, Field12 = 500, Field14 = 40, Field30 = 30, Field37 = 70 };
            foreach (int id in new[] { MallPanel.UnionLevelText, MallBuyButton.Currency0Text })
                FixtureTexts.SetRow(id, T(id, "{0}"), 0);
        }

        // A text formatted with its arguments; a text shown as it stands reads FixtureTexts.Format.
        static string T(int id, params object[] args) { return "T" + id + "|" + string.Join("|", args); }

        [TearDown] public void Close() { items.Dispose(); }

        static MallGoods Offer(int goodsId, int itemId, int category)
        {
            return new MallGoods { goodsId = goodsId, itemId = itemId, category = category, stock = 1, startTime = MallGoods.NoTimeLimit };
        }

        static void Push(BenchServer server, int trigger, System.Func<bool> until)
        {
            server.Trigger(trigger);
            Assert.IsTrue(server.Pump(until), "the server's messages arrived");
        }

        static Vector3 Position(Component cell) { return cell.TransformGetter().LocalPositionGetter(); }

        static string[] Floated(GameObject parent)
        {
            return parent.ComponentsInChildren<RisingTextPopup>(true).Select(p => p.GetComponent<UITextWidget>().GetText()).ToArray();
        }

        [Test]
        public void CellsAreBuiltByCategoryThenListOrderTwoToARow()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                Push(server, PushOffers, () => Hub.mallGoods.Count == 2);
                foreach (MallGoods extra in new[] { Offer(53, 1002, 1), Offer(54, 5001, 1), Offer(55, 2001, 1) })
                    Hub.PutMallGoods(extra);
                MallPanel mall = ShopWidgets.Mall(items.bench);

                Assert.AreEqual(new[] { 52, 53, 54, 55, 51 }, mall.cells.Select(c => c.goodsId).ToArray(), "category 1 first although the list starts with category 2");
                Assert.AreEqual(new[] { new Vector3(0, 0, 0), new Vector3(308, 0, 0), new Vector3(0, -145, 0), new Vector3(308, -145, 0), new Vector3(0, 0, 0) },
                                mall.cells.Select(Position).ToArray());
                Assert.AreEqual(new[] { "goods0", "goods1", "goods2", "goods3", "goods4" }, mall.cells.Select(c => c.GameObjectGetter().name).ToArray());
                Assert.AreEqual(new[] { "mall1_1", "mall1_2", "mall1_3", "mall1_4", "mall2_1" }, mall.cells.Select(c => c.namedChild.name).ToArray());

                MallGoodsCell sword = mall.cells[0];
                var seed = new ClientItemSeed();
                seed.Load(1001);
                Assert.AreEqual(new[] { seed.GetColoredName(), "120", "(150)", "1001", FixtureTexts.Text(MallGoodsCell.TimeLimitText, 1, 1) },
                                new[] { sword.nameLabel.GetText(), sword.priceLabel.GetText(), sword.fullPriceLabel.GetText(), sword.itemIdLabel.GetText(), sword.timeLabel.GetText() });
                Assert.AreEqual(new[] { false, true, false }, new[] { sword.stockBadge.activeSelf, sword.tagBadge3.activeSelf, sword.tagBadge1.activeSelf }, "tag 3 and no stock");
                Assert.AreEqual(1001, sword.GameObjectGetter().ComponentsInChildren<GameScripts.Screens.Items.ItemSlotEx>(true)[0].GetClientItem().GetId());
                Assert.AreEqual(120, sword.price);

                MallGoodsCell ring = mall.cells[4];
                Assert.AreEqual(new[] { "5", "30", ShopCurrencySprites.Currency1 }, new[] { ring.stockLabel.GetText(), ring.priceLabel.GetText(), ring.currencyIcon.GetSpriteName() });
                Assert.IsFalse(ring.timeLabel.GameObjectGetter().activeSelf, "no time limit");
            }
        }

        [TestCase(1, 20f)]
        [TestCase(12345, 70f)]
        [TestCase(12345678, 110f)]
        [TestCase(123456789, 1f)]
        public void TheStrikeLineGrowsWithThePricesDigits(int price, float height)
        {
            ShopWidgets.SetItemCell(1001, ItemPrices.PriceColumn, price);
            Hub.PutMallGoods(Offer(52, 1001, 1));
            MallPanel mall = ShopWidgets.Mall(items.bench);
            Vector3 expected = height == 1f ? new Vector3(1f, 1f, 1f) : new Vector3(2.2f, height, 1f);
            Assert.AreEqual(expected, mall.cells[0].strikeLine.transform.LocalScaleGetter(), "nine digits leave the scale");
        }

        [Test]
        public void TheUnionTabOpensFromUnionLevelTwo()
        {
            MallPanel mall = ShopWidgets.Mall(items.bench);
            var cases = new[]
            {
                new { level = 0, label = FixtureTexts.Format(MallPanel.NoUnionText), open = false },
                new { level = 1, label = T(MallPanel.UnionLevelText, 2), open = false },
                new { level = 2, label = "", open = true },
            };
            foreach (var c in cases)
            {
                Hub.unionModel.unionLevel = c.level;
                mall.RefreshUnionTab();
                string sprite = c.open ? MallPanel.OpenTabSprite : MallPanel.LockedTabSprite;
                Assert.AreEqual(c.label, mall.unionTabLabel.GetText(), "level " + c.level);
                Assert.AreEqual(c.open, mall.unionTabButton.GetComponent<Collider>().enabled, "level " + c.level);
                Assert.AreEqual(new[] { sprite, sprite }, new[] { mall.unionTabButton.normalSprite, mall.unionTabImage.GetSpriteName() });
            }
        }

        [TestCase(true)]
        [TestCase(false)]
        public void ARunningSaleHidesTheJobBoundMarkersAndSwapsTheLayout(bool sale)
        {
            if (sale)
            {
                long now = GameEventHub.GetServerTimeMs();
                var entries = new List<StructMallActivityItem> { new StructMallActivityItem { Field1 = 1001, Field2 = -1, Field3 = 8000, Field4 = -1, Field5 = -1 } };
                Hub.countdownRecord.Set(1, "", "2026-12-16 10:00", "2026-12-20 10:00", now, now + 36000000, entries);
            }
            Hub.PutMallGoods(Offer(53, 1002, 1));
            Hub.PutMallGoods(Offer(52, 1001, 1));
            MallPanel mall = ShopWidgets.Mall(items.bench);

            Assert.AreEqual(sale, mall.saleActive);
            Assert.AreEqual(new[] { !sale, false }, mall.cells.Select(c => c.kindMarker.activeSelf).ToArray(), "only the job-bound look has a marker");
            Assert.AreEqual(sale ? MallPanel.ParkedSwitch : MallPanel.ShownSwitch, mall.normalSwitchObject.transform.LocalPositionGetter());
            Assert.AreEqual(sale ? MallPanel.ShownSwitch : MallPanel.ParkedSwitch, mall.saleSwitchObject.transform.LocalPositionGetter());
            MallGoodsCell look = mall.cells[0];
            Assert.AreEqual(new[] { new Vector3(-156, 130, 0), new Vector3(-133, 133, 0) }, new[] { Position(look.currencyIcon), Position(look.priceLabel) }, "a job-bound look priced in currency 6");
        }

        [Test]
        public void TheBalanceBarShowsSixtyFourBitBalances()
        {
            SocketStruct102 player = Hub.Player;
            player.Field12 = 1L << 33;
            player.Field30 = -5;
            Hub.unionModel.ownMemberValue6 = 123;
            Hub.privilegeFlag = 1;
            MallPanel mall = ShopWidgets.Mall(items.bench);
            Assert.AreEqual(new[] { FixtureTexts.Text(5208, 858993), "0", "40", "70", "123" },
                            new[] { mall.balanceCLabel, mall.balanceALabel, mall.balanceBLabel, mall.balanceDLabel, mall.contributionLabel }.Select(l => l.GetText()).ToArray(),
                            "balance C of 2^33 in ten thousands, a negative balance A as 0");
            Assert.IsTrue(mall.privilegeMarker.activeSelf);
            mall.OnBalanceDChanged(99);
            Assert.AreEqual("99", mall.balanceDLabel.GetText());
        }

        [Test]
        public void APurchaseResultShowsTheStockOrRebuildsWithoutTheSoldOutOffer()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                Push(server, PushOffers, () => Hub.mallGoods.Count == 2);
                MallPanel mall = ShopWidgets.Mall(items.bench);
                MallGoodsCell ring = ShopWidgets.CellOf(mall, 51);
                mall.RememberAnchor(ring.priceLabel.GameObjectGetter());
                Assert.AreSame(ring.floatAnchor, mall.floatAnchor);
                Hub.Player.Field12 = 777;

                Push(server, PushThreeLeft, () => ring.stockLabel.GetText() == "3");
                Assert.AreEqual("777", mall.balanceCLabel.GetText(), "the balances redrawn");
                Assert.AreEqual(new[] { FixtureTexts.Format(MallPanel.BoughtText) }, Floated(ring.floatAnchor));
                Assert.AreEqual(2, Hub.mallGoods.Count);

                Push(server, PushSoldOut, () => mall.cells.Length == 1);
                Assert.AreEqual(51, mall.soldOutGoods.goodsId);
                Assert.AreEqual(new[] { 52 }, Hub.mallGoods.Select(g => g.goodsId).ToArray());
                Assert.AreEqual(new[] { 1, 0 }, new[] { mall.gridCategory1.childCount, mall.gridCategory2.childCount }, "the grids rebuilt");
                Assert.AreEqual(MallPanel.SoldOutTargetName, mall.pendingTargetName);
            }
        }

        [Test]
        public void APendingTargetIsToldOnceItExists()
        {
            Hub.discountSale.pendingTargetName = "shop guide";
            MallPanel mall = ShopWidgets.Mall(items.bench);
            Assert.AreEqual("shop guide", mall.pendingTargetName);
            ScriptedInput.Frame();
            Assert.AreEqual("shop guide", mall.pendingTargetName, "kept while no such object exists");
            items.bench.Child("shop guide");
            ScriptedInput.Frame();
            Assert.AreEqual(new[] { "", "" }, new[] { mall.pendingTargetName, Hub.discountSale.pendingTargetName });
        }

        ToastPopup Confirmation(MallPanel mall) { return mall.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Last(); }

        [Test]
        public void ABuyAfterARebuildAsksTheNewPrice()
        {
            Hub.PutMallGoods(Offer(52, 1001, 1));
            Hub.PutMallGoods(Offer(56, 5001, 1));
            MallPanel mall = ShopWidgets.Mall(items.bench);
            mall.page1.SetActive(true);
            ScriptedInput.Frame();
            mall.cells[0].GetComponent<MallBuyButton>().OnClick();
            Assert.AreEqual(T(MallBuyButton.Currency0Text, 120), Confirmation(mall).GetText());

            ShopWidgets.SetItemCell(1001, ItemPrices.PriceColumn, 95);
            mall.OnPurchaseResult(new List<int> { 56, 0 });
            mall.page1.SetActive(true);
            ScriptedInput.Frame();
            mall.cells[0].GetComponent<MallBuyButton>().OnClick();
            Assert.AreEqual(T(MallBuyButton.Currency0Text, 95), Confirmation(mall).GetText());
        }
    }
}
