// The shop's tab switcher on the bench: an unknown tab hides every page; a mall category's cells are
// refilled with their positions in the whole cell array, up to the first empty slot; the limited
// shop's tab builds its rows.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Shop;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ShopTabSwitcherTests
    {
        ItemBench items;
        ShopTabSwitcher switcher;
        MallPanel mall;

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            // Category 1: goods 52; category 2: goods 51 and 57 (cells 1 and 2 of the array).
            foreach (MallGoods goods in new[] { Offer(51, 1003, 2, 5), Offer(52, 1001, 1, 4), Offer(57, 5001, 2, 6) })
                Hub.PutMallGoods(goods);
            mall = ShopWidgets.Mall(items.bench);
            switcher = items.Child("switcher").AddComponentOfType<ShopTabSwitcher>();
            switcher.mallPageObject = mall.GameObjectGetter();
            switcher.gridCategory1Object = mall.gridCategory1.GameObjectGetter();
            switcher.gridCategory2Object = mall.gridCategory2.GameObjectGetter();
            switcher.gridCategory3Object = mall.gridCategory3.GameObjectGetter();
            switcher.gridCategory4Object = mall.gridCategory4.GameObjectGetter();
            switcher.unionExchangePage = items.Child("union page");
            switcher.limitedShopPage = items.Child("limited page");
            switcher.mallFrame1 = items.Child("frame1");
            switcher.mallFrame2 = items.Child("frame2");
            switcher.mallFrame3 = items.Child("frame3");
        }

        [TearDown] public void Close() { items.Dispose(); }

        static MallGoods Offer(int goodsId, int itemId, int category, int stock)
        {
            return new MallGoods { goodsId = goodsId, itemId = itemId, category = category, stock = stock, startTime = MallGoods.NoTimeLimit };
        }

        GameObject[] Pages()
        {
            return new[] { switcher.unionExchangePage, switcher.gridCategory1Object, switcher.gridCategory2Object, switcher.gridCategory3Object,
                           switcher.gridCategory4Object, switcher.limitedShopPage, switcher.mallFrame2, switcher.mallFrame3 };
        }

        string[] Stocks() { return mall.cells.Select(c => c != null ? c.stockLabel.GetText() : null).ToArray(); }

        [Test]
        public void AnUnknownTabHidesEveryPage()
        {
            foreach (GameObject page in Pages())
                page.SetActive(true);
            switcher.selectedTab = "no such tab";
            switcher.ApplyTab();
            Assert.IsFalse(Pages().Any(p => p.activeSelf));
            Assert.IsTrue(switcher.mallFrame1.activeSelf, "the first frame is left as it was");
        }

        [Test]
        public void ACategoryIsRefilledByPositionsInTheWholeArrayUpToAnEmptySlot()
        {
            Assert.AreEqual(new[] { 52, 51, 57 }, mall.cells.Select(c => c.goodsId).ToArray());
            Assert.AreEqual(new[] { "4", "5", "6" }, Stocks());
            Hub.PutMallGoods(Offer(51, 1003, 2, 8));
            Hub.PutMallGoods(Offer(57, 5001, 2, 9));
            Hub.PutMallGoods(Offer(52, 1001, 1, 7));
            switcher.selectedTab = ShopTabSwitcher.CategoryTabs[1];
            switcher.ApplyTab();
            Assert.AreEqual(new[] { "4", "8", "9" }, Stocks(), "category 2's cells 1 and 2 refilled, category 1's cell 0 not");
            Assert.IsTrue(switcher.gridCategory2Object.activeSelf && switcher.mallFrame3.activeSelf);
            Assert.IsFalse(switcher.gridCategory1Object.activeSelf);

            Hub.PutMallGoods(Offer(57, 5001, 2, 3));
            MallGoodsCell last = mall.cells[2];
            mall.cells[1] = null;
            switcher.ApplyTab();
            Assert.AreEqual("9", last.stockLabel.GetText(), "the walk ends at the empty slot");
        }

        [Test]
        public void TheLimitedShopTabBuildsItsRows()
        {
            var limited = switcher.limitedShopPage.AddComponentOfType<LimitedShopPanel>();
            limited.grid = items.Child("rows");
            limited.rowPrefab = items.Child("row prefab");
            limited.rowPrefab.AddComponentOfType<LimitedGoodsRow>();
            Hub.battleRoomState.goods = new System.Collections.Generic.List<StructItemCountStr> { new StructItemCountStr { Field1 = "3001", Field2 = 1, Field3 = -1 } };
            switcher.selectedTab = ShopTabSwitcher.LimitedTab;
            switcher.ApplyTab();
            Assert.IsTrue(switcher.limitedShopPage.activeSelf);
            Assert.AreEqual(1, limited.rows.Length);
        }
    }
}
