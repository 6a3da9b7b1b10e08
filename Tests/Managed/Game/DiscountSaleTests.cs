// The discount sale's page rows and grid cells on the bench: the discounted price as the ceiling of
// price x rate, the fixed text of an undiscounted item, the limit line by counts and time left, the
// server's purchase confirmations (12221) counting a row down to a disabled button, the
// confirmation by currency before the purchase request 12220, and the grid showing the first
// records on its cells and refilling them after a purchase.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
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
    public class DiscountSaleTests
    {
        public const int PushPurchase = 912221;
        public const int PushSale = 912220;

        ItemBench items;

        static GameEventHub Hub { get { return ItemBench.Hub; } }
        static CountdownRecord Sale { get { return Hub.countdownRecord; } }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            // 1001 sold for currency 1 at 999, 1003 for currency 6 at 30, 5001 for currency 1 at 99.
            ShopWidgets.AddPriceColumns(new Dictionary<int, object[]> { { 1001, new object[] { 0, 1 } }, { 1003, new object[] { 0, 6 } }, { 5001, new object[] { 0, 1 } } });
            ShopWidgets.SetItemCell(1001, ItemPrices.PriceColumn, 999);
            ShopWidgets.SetItemCell(5001, ItemPrices.PriceColumn, 99);
            foreach (int id in new[] { DiscountLimit.TotalCountText, DiscountLimit.DailyCountText, MallBuyButton.Currency1Text, MallBuyButton.Currency6Text })
                FixtureTexts.SetRow(id, T(id, "{0}"), 0);
            FixtureTexts.SetRow(DiscountSaleGrid.PeriodText, "{0}/{1}-{2}/{3}", 0);
        }

        [TearDown] public void Close() { items.Dispose(); }

        static string T(int id, params object[] args) { return "T" + id + "|" + string.Join("|", args); }

        // A record: item id, daily count, rate, duration hours, total count.
        static StructMallActivityItem Record(int itemId, int daily, int rate, int hours, int total)
        {
            return new StructMallActivityItem { Field1 = itemId, Field2 = daily, Field3 = rate, Field4 = hours, Field5 = total };
        }

        static void StartSale(params StructMallActivityItem[] records)
        {
            long now = GameEventHub.GetServerTimeMs();
            Sale.Set(7, "sale", "2026-12-16 12:00", "2026-12-20 12:00", now, now + 100 * 3600000L, records.ToList());
        }

        DiscountSalePanel Page()
        {
            GameObject holder = items.Child("discount page");
            var page = holder.AddComponentOfType<DiscountSalePanel>();
            page.grid = items.Child("rows");
            page.noticeParent = items.Child("notices");
            GameObject prefab = items.Child("row prefab");
            var row = prefab.AddComponentOfType<DiscountGoodsRow>();
            ItemBench.Slot<ItemSlotEx>(prefab);
            row.priceBack = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(prefab));
            row.limitLabel = RewardWidgets.TextUnder(prefab, "limit");
            row.nameLabel = RewardWidgets.TextUnder(prefab, "name");
            row.fullPriceLabel = RewardWidgets.TextUnder(prefab, "full price");
            row.priceLabel = RewardWidgets.TextUnder(prefab, "price");
            row.currency1IconA = UIKitTools.AddChild(prefab);
            row.currency1IconB = UIKitTools.AddChild(prefab);
            row.currency6IconA = UIKitTools.AddChild(prefab);
            row.currency6IconB = UIKitTools.AddChild(prefab);
            row.floatParent = UIKitTools.AddChild(prefab);
            row.buyButton = RewardWidgets.Button(UIKitTools.AddChild(prefab));
            row.strikeLine = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(prefab));
            page.rowPrefab = prefab;
            ScriptedInput.Frame();
            return page;
        }

        static DiscountGoodsRow Row(DiscountSalePanel page, int i) { return page.rows[i].GetComponent<DiscountGoodsRow>(); }

        [Test]
        public void RowsShowTheDiscountedPriceAndTheLimitAndCountDownTheServersConfirmations()
        {
            StartSale(Record(1001, 2, 8000, -1, -1), Record(1003, -1, 10000, -1, -1), Record(5001, -1, 5000, 30, -1));
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                DiscountSalePanel page = Page();
                Assert.AreEqual(3, page.rowCount);
                Assert.AreEqual(new[] { 0f, -200f, -400f }, page.rows.Select(r => r.transform.LocalPositionGetter().y).ToArray());
                DiscountGoodsRow sword = Row(page, 0), ring = Row(page, 1), potion = Row(page, 2);
                Assert.AreEqual(new[] { "800", "999", T(DiscountLimit.DailyCountText, 2) }, new[] { sword.priceLabel.GetText(), sword.fullPriceLabel.GetText(), sword.limitLabel.GetText() });
                Assert.AreEqual(new[] { DiscountLimit.ByDaily, 2 }, new[] { sword.limitType, sword.remaining });
                Assert.IsTrue(sword.strikeLine.enabled);
                Assert.AreEqual(new[] { DiscountSalePanel.NoDiscountText, "30" }, new[] { ring.priceLabel.GetText(), ring.fullPriceLabel.GetText() }, "rate 10000 is no discount");
                Assert.IsFalse(ring.strikeLine.enabled);
                Assert.AreEqual(DiscountSalePanel.PlainPriceSprite, ring.priceBack.GetSpriteName());
                Assert.AreEqual(new[] { true, false }, new[] { ring.currency6IconA.activeSelf, ring.currency1IconA.activeSelf });
                Assert.AreEqual(FixtureTexts.Text(DiscountLimit.TimeLeftText, 1, 6), potion.limitLabel.GetText(), "30 hours: 1 day and 6 hours");
                Assert.AreEqual("50", potion.priceLabel.GetText());

                for (int i = 0; i < 2; i++)
                    server.Trigger(PushPurchase);
                Assert.IsTrue(server.Pump(() => sword.remaining == 0));
                Assert.AreEqual(T(DiscountLimit.DailyCountText, 0), sword.limitLabel.GetText());
                Assert.IsFalse(sword.buyButton.IsEnabled);
                Assert.AreEqual(2, sword.floatParent.transform.childCount, "a green text per purchase");

                sword.OnBuyClick();
                ToastPopup gems = page.noticeParent.ComponentsInChildren<ToastPopup>(true).Last();
                Assert.AreEqual(T(MallBuyButton.Currency1Text, 800), gems.GetText());
                ring.OnBuyClick();
                ToastPopup tokens = page.noticeParent.ComponentsInChildren<ToastPopup>(true).Last();
                Assert.AreEqual(T(MallBuyButton.Currency6Text, 30), tokens.GetText());
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 12220), "nothing sent before the confirmation");
                gems.secondCallback();
                Assert.AreEqual(new[] { "1001" }, server.WaitFor(12220, 1).Select(r => r.Field(1)).ToArray());
            }
        }

        [Test]
        public void WithoutASaleThePageBuildsNothing()
        {
            DiscountSalePanel page = Page();
            Assert.IsNull(page.rows);
            page.OnPurchased(1001);
            Assert.AreEqual(0, page.rowCount);
        }

        [TestCase(99, 7500, 75)]
        [TestCase(100, 700, 7)]
        [TestCase(999, 8000, 800)]
        [TestCase(100, 10000, 100)]
        public void TheDiscountedPriceIsTheCeilingOfPriceTimesRate(int price, int rate, int expected)
        {
            Assert.AreEqual(expected, DiscountPrice.Of(price, rate));
        }

        [TestCase(-1, -1, 50, DiscountLimit.ByTime, "T3621|2|2")]
        [TestCase(-1, -1, 0, DiscountLimit.ByTime, "T3625|{0}|{1}")]
        [TestCase(-1, -1, -3, DiscountLimit.Unavailable, "T3626|{0}|{1}")]
        [TestCase(0, -1, 50, DiscountLimit.Unavailable, "T3626|{0}|{1}")]
        [TestCase(4, 2, 50, DiscountLimit.ByTotal, "T3622|4")]
        public void TheLimitLineByCountsAndTimeLeft(int total, int daily, int hours, int kind, string text)
        {
            Assert.AreEqual(kind, DiscountLimit.KindOf(total, daily, hours));
            Assert.AreEqual(text, DiscountLimit.Text(kind, total, daily, hours));
        }

        DiscountSaleGrid Grid(int cellCount)
        {
            GameObject holder = items.Child("discount grid");
            holder.SetActive(false);
            var grid = holder.AddComponentOfType<DiscountSaleGrid>();
            grid.periodLabel = RewardWidgets.TextUnder(holder, "period");
            grid.cells = new GameObject[cellCount];
            for (int i = 0; i < cellCount; i++)
            {
                GameObject cellObject = UIKitTools.AddChild(holder);
                var cell = cellObject.AddComponentOfType<DiscountGoodsCell>();
                cell.priceLabel = RewardWidgets.TextUnder(cellObject, "price");
                cell.salePriceLabel = RewardWidgets.TextUnder(cellObject, "sale price");
                cell.limitLabel = RewardWidgets.TextUnder(cellObject, "limit");
                cell.currencyIconA = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(cellObject));
                cell.currencyIconB = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(cellObject));
                cell.itemSlot = ItemBench.Slot<ItemSlotEx>(UIKitTools.AddChild(cellObject));
                cell.buyButton = RewardWidgets.Button(UIKitTools.AddChild(cellObject));
                cell.strikeMark = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(cellObject));
                cell.tagImage = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(cellObject));
                cell.noticeParent = UIKitTools.AddChild(cellObject);
                grid.cells[i] = cellObject;
            }
            holder.SetActive(true);
            ScriptedInput.Frame();
            return grid;
        }

        static DiscountGoodsCell Cell(DiscountSaleGrid grid, int i) { return grid.cells[i].GetComponent<DiscountGoodsCell>(); }

        [Test]
        public void TheGridShowsTheFirstRecordsOnItsCellsAndRefillsThemAfterAPurchase()
        {
            StartSale(Record(5001, 1, 7500, -1, -1), Record(1001, -1, 8000, -1, 3), Record(1003, -1, 10000, -1, -1), Record(5001, -1, 9000, -1, -1), Record(1001, -1, 5000, -1, -1));
            DiscountSaleGrid grid = Grid(4);
            Assert.AreEqual("12/16-12/20", grid.periodLabel.GetText());
            Assert.AreEqual(new[] { 5001, 1001, 1003, 5001 }, Enumerable.Range(0, 4).Select(i => Cell(grid, i).itemId).ToArray(), "five records on four cells");
            Assert.IsFalse(Sale.openFlag, "the sale marked as seen");

            DiscountGoodsCell potion = Cell(grid, 0), ring = Cell(grid, 2);
            Assert.AreEqual(new[] { "99", "75", T(DiscountLimit.DailyCountText, 1) }, new[] { potion.priceLabel.GetText(), potion.salePriceLabel.GetText(), potion.limitLabel.GetText() });
            Assert.AreEqual(new[] { ShopCurrencySprites.Currency1, ShopCurrencySprites.Currency1 }, new[] { potion.currencyIconA.GetSpriteName(), potion.currencyIconB.GetSpriteName() });
            Assert.AreEqual(new[] { new Vector3(22, 31, 1), new Vector3(0, -100, 0), new Vector3(0, -130, 0) },
                            new[] { potion.currencyIconA.TransformGetter().LocalScaleGetter(), potion.currencyIconA.TransformGetter().LocalPositionGetter(), potion.currencyIconB.TransformGetter().LocalPositionGetter() });
            Assert.AreEqual(new[] { DiscountGoodsCell.DiscountTagSprite, DiscountGoodsCell.PlainTagSprite }, new[] { potion.tagImage.GetSpriteName(), ring.tagImage.GetSpriteName() });
            Assert.AreEqual(new[] { true, false }, new[] { potion.strikeMark.enabled, ring.strikeMark.enabled });
            Assert.AreEqual(DiscountSalePanel.NoDiscountText, ring.salePriceLabel.GetText());
            Assert.AreEqual(new Vector3(38, 33, 1), ring.currencyIconA.TransformGetter().LocalScaleGetter());

            ring.OnBuyClick();
            ToastPopup confirmation = items.bench.root.ComponentsInChildren<ToastPopup>(true).Last();
            Assert.AreEqual(T(MallBuyButton.Currency6Text, 30), confirmation.GetText());

            GameEventHub.RaiseSignal150(5001);
            Sale.ConsumeEntry(5001);
            Assert.AreEqual(1, potion.noticeParent.transform.childCount, "the green text on the bought item's cell");
            Assert.AreEqual(new[] { 1001, 1003, 5001, 1001 }, Enumerable.Range(0, 4).Select(i => Cell(grid, i).itemId).ToArray(), "the used-up record left the cells");
            Assert.IsTrue(grid.cells.All(c => c.activeSelf));
        }

        [Test]
        public void TheServersSaleFillsTheGrid()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                DiscountSaleGrid grid = Grid(3);
                Assert.AreEqual(0, Cell(grid, 0).itemId, "no sale, nothing filled");
                server.Trigger(PushSale);
                Assert.IsTrue(server.Pump(() => Sale.entries != null && Sale.entries.Count == 2));
                grid.Show();
                Assert.AreEqual("12/16-12/20", grid.periodLabel.GetText());
                Assert.AreEqual(new[] { true, true, false }, grid.cells.Select(c => c.activeSelf).ToArray());
                Assert.AreEqual(new[] { "75", DiscountSalePanel.NoDiscountText }, new[] { Cell(grid, 0).salePriceLabel.GetText(), Cell(grid, 1).salePriceLabel.GetText() });
            }
        }
    }
}
