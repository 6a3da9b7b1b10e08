// The limited shop page on the bench: rows on three columns from the shop's offers, the buy state by
// limit and bought count, a purchase answer shown on the rows of the same offer, and the stored
// offer that takes the counters matched by currency too; the buy request reaches the test server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Shop;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class LimitedShopPanelTests
    {
        ItemBench items;
        LimitedShopPanel panel;

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            panel = items.bench.Child("limited").AddComponentOfType<LimitedShopPanel>();
            panel.grid = items.bench.Child("grid");
            panel.rowPrefab = items.bench.Child("rowPrefab");
            panel.rowPrefab.AddComponentOfType<LimitedGoodsRow>();
            ItemBench.Hub.selfInfo = new SocketStruct102 { Field3 = 10, Field5 = 2 };
        }

        [TearDown]
        public void Close()
        {
            PlayerTables.Instance.settingsTable = null;
            items.Dispose();
        }

        static StructItemCountStr Offer(string ids, int count, int limit, int bought, int currency)
        {
            return new StructItemCountStr { Field1 = ids, Field2 = count, Field3 = limit, Field4 = bought, Field5 = currency, Field6 = 100 };
        }

        LimitedGoodsRow RowWithButton()
        {
            GameObject holder = items.bench.Child("row");
            var row = holder.AddComponentOfType<LimitedGoodsRow>();
            GameObject buttonObject = items.bench.Child("buy");
            buttonObject.AddComponentOfType<BoxCollider>();
            row.buyButton = buttonObject.AddComponentOfType<UIStateButton>();
            row.buyButton.image = buttonObject.AddComponentOfType<UIImageWidget>();
            return row;
        }

        [Test]
        public void RowsLieOnThreeColumnsAndTakeTheirItemByJob()
        {
            ItemBench.Hub.battleRoomState.goods = Enumerable.Range(0, 5).Select(i => Offer(i == 4 ? "1,2,3" : "3001", 1, -1, 0, 0)).ToList();
            panel.BuildList();
            Assert.AreEqual(5, panel.rows.Length);
            Assert.AreEqual(new Vector3(-150f, -2f, 1f), panel.rows[4].TransformGetter().LocalPositionGetter());
            Assert.AreEqual(new Vector3(-460f, 148f, 1f), panel.rows[0].TransformGetter().LocalPositionGetter());
            Assert.AreEqual(new[] { 3001, 3 }, new[] { panel.rows[0].itemId, panel.rows[4].itemId }, "job 2 takes the third part");
        }

        [TestCase(-1, 9, true)]
        [TestCase(3, 2, true)]
        [TestCase(3, 3, false)]
        public void TheBuyButtonFollowsLimitAndBought(int limit, int bought, bool enabled)
        {
            LimitedGoodsRow row = RowWithButton();
            row.RefreshBuyState(Offer("7", 1, limit, bought, 0));
            Assert.AreEqual(enabled, row.buyButton.IsEnabled);
        }

        [Test]
        public void APurchaseUpdatesTheRowsAndTheStoredOfferOfTheSameCurrency()
        {
            StructItemCountStr gems = Offer("7", 2, 3, 0, 1), coins = Offer("7", 2, 3, 0, 0);
            ItemBench.Hub.battleRoomState.goods = new List<StructItemCountStr> { gems, coins };
            panel.BuildList();
            panel.rows[0].buyButton = RowWithButton().buyButton;
            panel.rows[1].buyButton = RowWithButton().buyButton;

            panel.OnPurchased(Offer("7", 2, 3, 3, 0));
            Assert.AreEqual(new[] { 0, 3 }, new[] { gems.Field4, coins.Field4 }, "only the coin offer takes the counters");
            Assert.AreEqual(new[] { true, false }, panel.rows.Select(r => r.buyButton.IsEnabled).ToArray());
            Assert.AreEqual(7, panel.parsedItemId);

            panel.OnPurchased(Offer("8", 2, 3, 3, 0));
            Assert.IsTrue(panel.rows[0].buyButton.IsEnabled, "a record of no row changes no row");
        }

        [Test]
        public void BuySendsTheRowsRecord()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                LimitedGoodsRow row = RowWithButton();
                row.Fill(Offer("3001", 4, -1, 0, 5));
                row.Buy();
                BenchRequest sent = server.WaitFor(11504, 1).Single();
                Assert.AreEqual(new[] { "3001", "4", "5" }, new[] { sent.Field(1), sent.Field(2), sent.Field(5) });
            }
        }

        [Test]
        public void TheCountdownTheFreeRefreshesAndTheMallsBalanceBar()
        {
            FixtureTexts.SetRow(LimitedShopPanel.CountdownText, "{0}h{1}m{2}s", 0);
            FixtureTexts.SetRow(LimitedShopPanel.FreeRefreshText, "free {0}", 0);
            panel.countdownLabel = items.Child("countdown").AddComponentOfType<UITextWidget>();
            panel.freeRefreshLabel = items.Child("free").AddComponentOfType<UITextWidget>();
            ItemBench.Hub.battleRoomState.valueB = (int)(GameEventHub.GetServerTimeMs() / 1000) + 3724;
            panel.UpdateCountdown();
            Assert.AreEqual("1h2m5s", panel.countdownLabel.GetText());

            foreach (string setting in new[] { "3", "three" })
            {
                PlayerTables.Instance.settingsTable = RewardWidgets.Table(new[] { "id", PlayerTables.SettingValueColumn }, new object[] { LimitedShopPanel.FreeRefreshSetting, setting });
                panel.ShowFreeRefreshes();
                Assert.AreEqual(setting == "3" ? "free 3" : "free 0", panel.freeRefreshLabel.GetText(), "setting " + setting);
            }

            panel.mallPanel = ShopWidgets.Mall(items.bench);
            ItemBench.Hub.battleRoomState.goods = new List<StructItemCountStr>();
            ItemBench.Hub.Player.Field12 = 321;
            panel.BuildList();
            Assert.AreEqual("321", panel.mallPanel.balanceCLabel.GetText());
            ItemBench.Hub.Player.Field12 = 654;
            panel.OnPurchased(Offer("9", 1, 1, 1, 0));
            Assert.AreEqual("654", panel.mallPanel.balanceCLabel.GetText(), "refreshed for a record of no row too");
        }
    }
}
