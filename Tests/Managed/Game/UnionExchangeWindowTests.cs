// The union exchange window on the sample item table: the test server's exchange list laid out three
// to a row, a single entry's change by item and count, the prices in the item's own currency or the
// exchange price, the currency icons, the purchase 11411, and the day's exchange 11414 after the
// confirmation naming the level's limit (20 without a level row).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionExchangeWindowTests
    {
        public const int PushExchange = 911412;

        ItemBench items;

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            ItemBench.Hub.selfInfo = new SocketStruct102 { Field1 = UnionBench.OwnId, Field14 = 40, Field30 = 30 };
            UnionPanelWidgets.OneArgument(UnionExchangeWindow.ConfirmText);
            UnionTables.Instance.levelTable = RewardWidgets.Table(new[] { "id", UnionTables.ExchangeLimitColumn }, new object[] { 4, 12 });
            // 1001: no exchange price, priced at 50 in currency 5; 1002: exchange price 7.
            ShopWidgets.AddPriceColumns(new Dictionary<int, object[]> { { 1001, new object[] { 0, 5 } }, { 1002, new object[] { 7, 6 } } });
            ShopWidgets.SetItemCell(1001, ItemPrices.PriceColumn, 50);
        }

        [TearDown]
        public void Close()
        {
            UnionTables.Instance.levelTable = null;
            items.Dispose();
        }

        static string Cell(UnionExchangeCell cell)
        {
            return string.Join(",", new[] { cell.itemId.ToString(), cell.count.ToString(), cell.priceLabel.GetText(), cell.currencyIcon.GetSpriteName(),
                                            cell.buyButton.IsEnabled ? "on" : "off" });
        }

        [Test]
        public void TheServersListIsLaidOutThreeToARowAndOneEntryChangesOnlyItsOwnCell()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                UnionExchangeWindow window = UnionPanelWidgets.Exchange(items.bench);
                Assert.AreEqual(0, window.Cells().Length);
                Assert.AreEqual(UnionPanelWidgets.Raw(3279), window.titleCaption.textWidget.GetText());
                Assert.AreEqual(new[] { "30", "40" }, new[] { window.balanceALabel.label.GetText(), window.balanceBLabel.label.GetText() });

                server.Trigger(PushExchange);
                Assert.IsTrue(server.Pump(() => window.Cells().Length == 4 && !window.Cells()[2].buyButton.IsEnabled));
                UnionExchangeCell[] cells = window.Cells();
                Assert.AreEqual(new[] { new Vector3(465, -10, -20), new Vector3(-85, -10, -20), new Vector3(190, -10, -20), new Vector3(465, -150, -20) },
                                cells.Select(c => c.GameObjectGetter().transform.LocalPositionGetter()).ToArray());
                string five = UnionExchangeCell.CurrencySprite(5), other = UnionExchangeCell.CurrencySprite(-1);
                CollectionAssert.AreEqual(new[]
                {
                    "1001,3,150," + five + ",on",
                    "1002,1,7," + other + ",off",
                    "1001,5,250," + five + ",off",
                    "1003,2,60," + UnionExchangeCell.CurrencySprite(-1) + ",on",
                }, cells.Select(Cell).ToArray(), "1001 x3 at its own price of 50; only 1001 x5 took the entry change");
                var seed = new ClientItemSeed();
                seed.Load(1001);
                Assert.AreEqual(seed.GetColoredName(), cells[0].nameLabel.GetText());
                Assert.AreEqual("3", cells[0].itemSlot.GetCountText().GetText());
                cells[0].itemSlot.countPrefix = "x";
                cells[0].Setup(1001, 3, 0);
                Assert.AreEqual("x3", cells[0].itemSlot.GetCountText().GetText(), "the count after its prefix");

                cells[0].OnTap();
                Assert.AreEqual(new[] { "1001,3,,," }, UnionBench.SentBeforeFence(server, 11411).Select(UnionBench.Fields).ToArray());
            }
        }

        [Test]
        public void CurrencyIconsByKind()
        {
            var cases = new[] { new { kind = 1, scale = new Vector3(22, 31, 1) }, new { kind = 5, scale = new Vector3(27, 32, 1) },
                                new { kind = 6, scale = new Vector3(38, 33, 1) }, new { kind = -1, scale = new Vector3(24, 27, 1) },
                                new { kind = 2, scale = new Vector3(24, 27, 1) } };
            foreach (var c in cases)
                Assert.AreEqual(c.scale, UnionExchangeCell.CurrencyScale(c.kind), "kind " + c.kind);
            Assert.AreEqual(4, new[] { 1, 5, 6, 0 }.Select(UnionExchangeCell.CurrencySprite).Distinct().Count());
            Assert.AreEqual(UnionExchangeCell.CurrencySprite(0), UnionExchangeCell.CurrencySprite(-1));
        }

        [Test]
        public void TheDaysExchangeIsAskedWithTheLevelsLimitThenRequested()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                UnionExchangeWindow window = UnionPanelWidgets.Exchange(items.bench);
                int confirmed = 0;
                foreach (var c in new[] { new { level = 4, limit = 12 }, new { level = 5, limit = UnionTables.DefaultExchangeLimit } })
                {
                    ItemBench.Hub.unionModel.unionLevel = c.level;
                    window.AskRequest();
                    ToastPopup notice = UnionBench.Notices(window).Last();
                    Assert.AreEqual(UnionPanelWidgets.One(UnionExchangeWindow.ConfirmText, c.limit), notice.GetText(), "level " + c.level);
                    Assert.AreEqual(confirmed, UnionBench.SentBeforeFence(server, 11414).Count, "nothing before the confirmation");
                    notice.OnSecondButton();
                    confirmed++;
                }
                Assert.AreEqual(2, UnionBench.SentBeforeFence(server, 11414).Count);
            }
        }
    }
}
