// The shop's union exchange page on the bench: the day's limit of the union's level (20 without a
// level row), the player's exchange points, the test server's exchange list on three columns, an
// entry change that reaches only the cell of the same item and count, an empty list, the countdown
// and the list request 11414.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Shop;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class UnionExchangePanelTests
    {
        ItemBench items;
        UnionExchangePanel page;

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            FixtureTexts.SetRow(UnionExchangePanel.DailyLimitText, "limit {0}", 0);
            FixtureTexts.SetRow(UnionExchangePanel.CountdownText, "{0}h{1}m{2}s", 0);
            FixtureTexts.SetRow(UnionExchangePanel.PointsText, "points {0}", 0);
            UnionTables.Instance.levelTable = RewardWidgets.Table(new[] { "id", UnionTables.ExchangeLimitColumn }, new object[] { 4, 12 });
            GameObject holder = items.Child("exchange page");
            holder.SetActive(false);
            page = holder.AddComponentOfType<UnionExchangePanel>();
            page.grid = items.Child("grid");
            page.cellPrefab = UnionPanelWidgets.ExchangeCellPrefab(items.bench);
            page.cellPrefab.AddComponentOfType<UIDragObject>();
            page.dailyLimitLabel = RewardWidgets.Text(items.bench, "limit");
            page.countdownLabel = RewardWidgets.Text(items.bench, "countdown");
            page.pointsLabel = RewardWidgets.Text(items.bench, "points");
        }

        [TearDown]
        public void Close()
        {
            UnionTables.Instance.levelTable = null;
            items.Dispose();
        }

        UnionExchangeCell[] Cells() { return UnionScreens.Rows<UnionExchangeCell>(page.grid); }

        [TestCase(4, "limit 12")]
        [TestCase(9, "limit 20")]
        public void TheDailyLimitFollowsTheUnionLevel(int level, string shown)
        {
            Hub.unionModel.unionLevel = level;
            page.GameObjectGetter().SetActive(true);
            Assert.AreEqual(shown, page.dailyLimitLabel.GetText());
        }

        [Test]
        public void ThePointsShownFollowTheServersCountWhileThePageIsOpen()
        {
            Hub.unionModel.Apply10420(40);
            page.GameObjectGetter().SetActive(true);
            Assert.AreEqual("points 40", page.pointsLabel.GetText());
            Hub.unionModel.Apply10420(90);
            Assert.AreEqual("points 90", page.pointsLabel.GetText(), "a donation's points show at once");
            page.GameObjectGetter().SetActive(false);
            Hub.unionModel.Apply10420(5);
            Assert.AreEqual("points 90", page.pointsLabel.GetText(), "a closed page follows nothing");
        }

        [Test]
        public void TheServersListLiesOnThreeColumnsAndAnEntryChangeFindsItsCount()
        {
            using (BenchServer server = items.bench.StartServer())
            {
                server.Connect();
                page.GameObjectGetter().SetActive(true);
                page.RequestList();
                Assert.AreEqual(1, server.WaitFor(11414, 1).Count);
                server.Trigger(UnionExchangeWindowTests.PushExchange);
                Assert.IsTrue(server.Pump(() => Cells().Length == 4 && !Cells()[2].buyButton.IsEnabled));
                UnionExchangeCell[] cells = Cells();
                Assert.AreEqual(new Vector3(-460, -137, 1), cells[3].TransformGetter().LocalPositionGetter());
                Assert.AreEqual(new Vector3(160, 13, 1), cells[2].TransformGetter().LocalPositionGetter());
                Assert.AreEqual(new[] { true, false, false, true }, cells.Select(c => c.buyButton.IsEnabled).ToArray(), "1001 x5 bought, 1001 x3 not");
                Assert.AreSame(page.grid.transform, cells[0].GetComponent<UIDragObject>().target);

                page.OnListReceived(new List<StructItemCount>());
                Assert.AreEqual(0, Cells().Length);
            }
        }

        [Test]
        public void TheCountdownRunsToTheSecondRefresh()
        {
            Hub.battleRoomState.valueA = (int)(GameEventHub.GetServerTimeMs() / 1000) + 3724;
            page.UpdateCountdown();
            Assert.AreEqual("1h2m5s", page.countdownLabel.GetText());
        }
    }
}
