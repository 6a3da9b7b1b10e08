// The quest window on the screen bench: the quest-list request on set-up and while the daily list
// is empty (read by the loopback test game server), the free places and the fetch button by the
// player's counter 28, the page slides, the upcoming page, and tapped rows reaching the detail.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Quests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class QuestWindowTests
    {
        static QuestWindowFrame Frame(QuestBench bench)
        {
            var frame = bench.Child("frame").AddComponentOfType<QuestWindowFrame>();
            frame.pageA = bench.Child("a").transform;
            frame.pageB = bench.Child("b").transform;
            frame.pageC = bench.Child("c").transform;
            frame.countGroupA = bench.Child("groupA");
            frame.countGroupB = bench.Child("groupB");
            frame.countGroupC = bench.Child("groupC");
            frame.countLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("count"));
            frame.busyObject = bench.Child("busy");
            frame.fetchButton = bench.Child("fetch");
            UIKitTools.AddWidgetCollider(frame.fetchButton);
            frame.fetchButton.AddComponentOfType<UIStateButton>().image = frame.fetchButton.AddComponentOfType<UIImageWidget>();
            UIKitTools.AddWidget<UITextWidget>(frame.fetchButton);
            frame.emptyNotice = bench.Child("empty").transform;
            return frame;
        }

        static void List(params int[] ids)
        {
            QuestBench.Quests.listedQuests.Clear();
            QuestBench.Quests.listedQuests.AddRange(ids);
        }

        [Test]
        public void ThePlacesLeftAndTheFetchButtonByTheCounter()
        {
            using (var bench = new QuestBench())
            {
                QuestWindowFrame frame = Frame(bench);
                UIStateButton button = frame.fetchButton.GetComponent<UIStateButton>();
                UITextWidget caption = frame.fetchButton.SearchComponentInChildren<UITextWidget>();
                QuestBench.Quest(1, 2);
                QuestBench.Quest(2, 3);
                QuestBench.Quest(3, 4);
                QuestBench.Quest(4, 5);
                List(1, 2, 3, 4);
                frame.RefreshCount();
                Assert.AreEqual(FixtureTexts.Text(9538, 7, 10), frame.countLabel.GetText());
                Assert.AreEqual(new[] { true, true, false, false }, new[] { frame.countGroupB.activeSelf, frame.countGroupC.activeSelf, frame.fetchButton.activeSelf, frame.emptyNotice.GameObjectGetter().activeSelf });

                // counter 28 (none: absent), enabled, caption
                var cases = new object[][] { new object[] { null, false, 9657 }, new object[] { 0, true, 9657 }, new object[] { 1, false, 3404 }, new object[] { 2, false, 9657 } };
                List(4);
                foreach (object[] c in cases)
                {
                    QuestBench.Hub.playerCounts = c[0] == null ? new List<KeyedCount>() : new List<KeyedCount> { new KeyedCount { key = 28, value = (int)c[0] } };
                    frame.RefreshCount();
                    Assert.AreEqual(c[1], button.IsEnabled, "counter {0}", c[0]);
                    Assert.AreEqual(FixtureTexts.Format((int)c[2]), caption.GetText(), "counter {0}", c[0]);
                }
                Assert.AreEqual(FixtureTexts.Text(9538, 10, 10), frame.countLabel.GetText());
                Assert.AreEqual(new[] { false, false, false, true, true }, new[] { frame.countGroupA.activeSelf, frame.countGroupB.activeSelf, frame.busyObject.activeSelf, frame.fetchButton.activeSelf, frame.emptyNotice.GameObjectGetter().activeSelf });
            }
        }

        [Test]
        public void ThePagesSlideByName()
        {
            using (var bench = new QuestBench())
            {
                QuestWindowFrame frame = Frame(bench);
                var pages = new[] { frame.pageA, frame.pageB, frame.pageC };
                var expected = new Dictionary<string, float[]>
                {
                    { QuestWindowFrame.CurrentPage, new[] { 0f, 1480f, -1480f } },
                    { QuestWindowFrame.OfferedPage, new[] { 1480f, 0f, -1480f } },
                    { QuestWindowFrame.UpcomingPage, new[] { 1480f, -1480f, 0f } },
                };
                foreach (KeyValuePair<string, float[]> page in expected)
                {
                    frame.currentPage = page.Key;
                    frame.ShowPage();
                    for (int i = 0; i < 3; i++)
                        Assert.AreEqual(new Vector3(page.Value[i], 0, -15), pages[i].LocalPositionGetter(), page.Key + " page " + i);
                }
                frame.currentPage = "elsewhere";
                frame.ShowPage();
                Assert.AreEqual(new[] { new Vector3(1480, 0, -15), new Vector3(-1480, 0, -15), new Vector3(0, 0, -15) },
                                System.Array.ConvertAll(pages, p => p.LocalPositionGetter()), "an unknown page moves nothing");
            }
        }

        [Test]
        public void TheUpcomingPageShowsTheFirstUpcomingQuestInFullBesideItsRow()
        {
            using (var bench = new QuestBench())
            {
                QuestWindowFrame frame = Frame(bench);
                var list = QuestListTests.List<QuestOfferedList>(bench);
                frame.offeredListHolder = list.GameObjectGetter();
                frame.upcomingGrid = list.grid.transform;
                frame.upcomingGroupA = bench.Child("upcoming group a");
                frame.upcomingLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("upcoming label"));
                frame.upcomingDetail = bench.Child("upcoming detail").AddComponentOfType<QuestWindowDetail>();
                frame.upcomingDetail.titleLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("upcoming title"));
                frame.FillUpcoming();
                Assert.AreEqual(new object[] { false, 0 }, new object[] { frame.upcomingGroupA.activeSelf, list.grid.transform.childCount }, "nothing upcoming");

                QuestBench.Quest(7, QuestManager.Locked);
                frame.FillUpcoming();
                Assert.AreEqual(1, list.grid.transform.childCount);
                Assert.AreEqual(new object[] { true, "title 7", 7 },
                    new object[] { frame.upcomingGroupA.activeSelf, frame.upcomingDetail.titleLabel.GetText(), frame.upcomingDetail.shownQuest.GetId() });
            }
        }

        [Test]
        public void TheWindowAsksForTheListOnSetUpAndWhileItIsEmpty()
        {
            using (var bench = new QuestBench())
            using (BenchServer server = bench.items.bench.StartServer())
            {
                server.Connect();
                var window = bench.Child("window").AddComponentOfType<QuestWindow>();
                window.detailView = bench.Child("detail");
                var detail = window.detailView.AddComponentOfType<QuestWindowDetail>();
                window.SetUp();
                Assert.AreEqual(1, server.WaitFor(10702, 1).Count, "on set-up");
                window.RequestIfEmpty();
                Assert.AreEqual(2, server.WaitFor(10702, 2).Count, "while the list is empty");

                QuestBench.Quest(5, 2);
                GameObject row = bench.Child("row");
                row.AddComponentOfType<QuestRow>().questId = 5;
                window.pageTabs1 = bench.Child("tabs").AddComponentOfType<QuestListTabs>();
                window.OnRowTapped1(row);
                Assert.AreEqual(5, window.pageTabs1.GetSelectedQuestId());
                Assert.AreSame(window.GameObjectGetter(), detail.windowRoot);
                Assert.AreEqual(5, detail.shownQuest.GetId());
                window.TearDown();
            }
        }

        [Test]
        public void ARowCopiesOnlyAKnownState()
        {
            using (var bench = new QuestBench())
            {
                var row = bench.Child("row").AddComponentOfType<QuestRow>();
                row.questId = 6;
                GameScripts.GameData.Quests.QuestPojo_kx quest = QuestBench.Quest(6, 3);
                row.ReadStatus();
                Assert.AreEqual(3, row.rowStatus);
                quest.state = 9;
                row.ReadStatus();
                Assert.AreEqual(3, row.rowStatus, "an unknown state leaves the copy");
            }
        }
    }
}
