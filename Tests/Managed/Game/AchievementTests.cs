// The achievement book built from hand-made tables and server entries, its sort and updates, the
// item's texts and claim on the wire, the list, summary and detail screens; and the notice badge and
// label that follow the hub's notice text.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData;
using GameScripts.GameData.Achievements;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Achievements;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;
using GameScripts.Widgets;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class AchievementTests
    {
        static readonly string[] Columns =
        {
            AchievementTables.IdColumn, AchievementTables.CategoryColumn, AchievementTables.TextBColumn, AchievementTables.TextAColumn,
            AchievementTables.TextCColumn, AchievementTables.TextDColumn, AchievementTables.TargetColumn, AchievementTables.PointsColumn,
            AchievementTables.ConditionColumn, AchievementTables.RewardColumn,
        };

        ScreenBench bench;
        readonly List<string> warnings = new List<string>();

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static AchievementBook Book { get { return Hub.achievementBook; } }

        static object[] Row(int id, int category, int points = 10, string reward = "100")
        {
            return new object[] { id, category, "name " + id, "text " + id, "c", "d", 50, points, 1000, reward };
        }

        static S2CStructAchieveInfo Entry(int id, bool finished, bool claimed, int progress = 0)
        {
            var entry = new S2CStructAchieveInfo { Field1 = id, Field2 = finished, Field3 = claimed };
            entry.Field4.Add(progress);
            return entry;
        }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            warnings.Clear();
            ExlTableLog.sink = warnings.Add;
            AchievementTables.Instance.categoryTable = RewardWidgets.Table(new[] { "id", "name", "number" },
                new object[] { 1, "Growth", 1 }, new object[] { 2, "Hunting", 2 });
            AchievementTables.Instance.achievementTable = RewardWidgets.Table(Columns,
                Row(3, 1), Row(5, 1), Row(9, 1), Row(2, 2), Row(4, 2), Row(6, 2), Row(7, 3), Row(8, 1, reward: "many"), Row(10, 2, points: 0));
            AchievementTables.Instance.achievementTable.GetRow(10).cells[7] = "ten";
        }

        [TearDown]
        public void Close()
        {
            ExlTableLog.sink = message => Debug.LogWarningMessage(message);
            AchievementTables.Instance.categoryTable = null;
            AchievementTables.Instance.achievementTable = null;
            Book.Clear();
            bench.Dispose();
        }

        static int[] Ids(int category) { return Book.ListOf(category).Select(m => m.Id).ToArray(); }

        [Test]
        public void AListSortsClaimableThenUnfinishedThenClaimedAndLeavesOutWhatItCannotPlace()
        {
            var raised = new List<int[]>();
            Book.ListChanged += list => raised.Add(list.Select(m => m.Id).ToArray());
            int notified = Book.BuildAndApplyList(new[]
            {
                Entry(5, false, false, 7), Entry(3, true, true), Entry(9, true, false), Entry(2, true, true), Entry(4, true, true), Entry(6, false, false),
                Entry(7, true, false), Entry(8, true, false), Entry(10, true, false), Entry(77, true, false),
            });
            Assert.AreEqual(2, notified);
            CollectionAssert.AreEqual(new[] { 9, 5, 3 }, Ids(1), "claimable 9, unfinished 5, claimed 3");
            CollectionAssert.AreEqual(new[] { 6, 2, 4 }, Ids(2), "unfinished 6 before the claimed 2 and 4");
            CollectionAssert.AreEqual(new[] { new[] { 9, 5, 3 }, new[] { 6, 2, 4 } }, raised, "once per category");
            Assert.AreEqual(7, Book.ListOf(1)[1].Progress);
            Assert.AreEqual(2, warnings.Count(w => w.Contains("skipped")), "the reward text and points that are no number, each logged: " + string.Join("; ", warnings.ToArray()));
            Assert.IsTrue(warnings.Any(w => w.Contains("row 10") && w.Contains("points")), string.Join("; ", warnings.ToArray()));
            Assert.AreEqual(0, Book.BuildAndApplyList(null), "no message, no notice");
            Assert.AreEqual(2, raised.Count);
        }

        [Test]
        public void TheTableAloneGivesEveryAchievementClaimedAndAnUpdateReSortsAndNotifiesEachCategory()
        {
            Book.BuildAllFromTable();
            CollectionAssert.AreEqual(new[] { 3, 5, 9 }, Ids(1), "in table order, unsorted");
            Assert.IsTrue(Book.AllModels().All(m => m.Finished && !m.RewardAvailable && m.Progress == 0));
            var raised = new List<int>();
            Book.ListChanged += list => raised.Add(list.Count);
            Book.ApplyUpdate(Entry(5, false, false, 40));
            CollectionAssert.AreEqual(new[] { 5, 3, 9 }, Ids(1));
            CollectionAssert.AreEqual(new[] { 3, 3 }, raised, "ListChanged once per category");
            Book.ApplyUpdate(Entry(77, true, false));
            Assert.AreEqual(2, raised.Count, "an unknown id changes nothing");
            Book.ApplyUpdate(Entry(9, false, true));
            Assert.IsTrue(Book.ListOf(1).Single(m => m.Id == 9).Finished, "a claimed achievement counts as finished");
        }

        [Test]
        public void AnUpdateFinishedAndNotClaimedQueuesTheGuidesPopUpAndAnUpdateOfAModelEndsTheWait()
        {
            Book.BuildAllFromTable();
            List<QueuedNotice> notices = Hub.guidePopUpManager.notices;
            notices.Clear();
            // id, finished, claimed -> pop-up queued, wait ended (the id has a model)
            var cases = new[]
            {
                new { entry = Entry(5, true, false), popUp = true, waitEnds = true },
                new { entry = Entry(77, true, false), popUp = true, waitEnds = false },
                new { entry = Entry(3, true, true), popUp = false, waitEnds = true },
                new { entry = Entry(9, false, false), popUp = false, waitEnds = true },
            };
            foreach (var c in cases)
            {
                notices.Clear();
                WaitMask.Show(10f, true);
                Book.ApplyUpdate(c.entry);
                string name = "id " + c.entry.Field1 + ", finished " + c.entry.Field2 + ", claimed " + c.entry.Field3;
                Assert.AreEqual(c.popUp ? 1 : 0, notices.Count, name);
                if (c.popUp)
                    Assert.AreEqual(new object[] { NoticeKinds.ServerView, c.entry }, new[] { notices[0].kind, notices[0].payload }, name);
                Assert.AreEqual(!c.waitEnds, WaitMask.maskObject.activeSelf, name);
            }
            WaitMask.Hide();
            notices.Clear();
        }

        AchievementItem Item(GameObject holder)
        {
            var item = holder.AddComponentOfType<AchievementItem>();
            foreach (var field in typeof(AchievementItem).GetFields().Where(f => f.FieldType == typeof(UITextWidget)))
                field.SetValue(item, RewardWidgets.TextUnder(holder, field.Name));
            foreach (var field in typeof(AchievementItem).GetFields().Where(f => f.FieldType == typeof(GameObject)))
            {
                GameObject part = UIKitTools.AddChild(holder);
                part.name = field.Name;
                field.SetValue(item, part);
            }
            return item;
        }

        [TestCase(9999, 50, "T9708|9999|50")]
        [TestCase(10000, 25000, "T9708|1T3264|2T3264")]
        public void ProgressOfTenThousandAndMoreShowsInTenThousands(int progress, int target, string text)
        {
            AchievementItem item = Item(bench.Child("item"));
            FixtureTexts.SetRow(AchievementItem.TenThousandTextId, "T3264", 0);
            item.SetModel(new AchvDetailDataModuel { Id = 1, Progress = progress, Target = target });
            Assert.AreEqual(text, item.progressLabel.GetText());
        }

        [Test]
        public void AnItemShowsItsStateAndItsClaimSendsTheRequestBehindTheMask()
        {
            AchievementItem item = Item(bench.Child("item"));
            item.claimedMarker.SetActive(false);
            item.SetModel(new AchvDetailDataModuel { Id = 4, TextA = "a", TextB = "b", Finished = true, RewardAvailable = true, Points = 30, RewardValue = 100 });
            Assert.AreEqual(new object[] { "b", "a", FixtureTexts.Format(9710), "30", true, false },
                            new object[] { item.firstLabel.GetText(), item.secondLabel.GetText(), item.stateLabel.GetText(), item.pointsLabel.GetText(),
                                           item.claimButton.activeSelf, item.claimedMarker.activeSelf });
            item.SetModel(new AchvDetailDataModuel { Id = 4, Finished = true });
            Assert.IsFalse(item.claimButton.activeSelf);
            Assert.IsTrue(item.claimedMarker.activeSelf, "claimed");

            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                item.OnClaimClicked();
                Assert.AreEqual("4", server.WaitFor(21108, 1).Single().Field(1));
                Assert.IsTrue(WaitMask.maskObject.activeSelf);
                Assert.AreEqual(10f, WaitMask.remaining, 1e-6);
            }
        }

        [Test]
        public void TheRewardsIconSaysWhatItIsAfterItsTextUntilItIsClaimed()
        {
            GameObject holder = bench.Child("item");
            AchievementItem item = Item(holder);
            item.rewardIcon = UIKitTools.AddWidget<UITextureWidget>(UIKitTools.AddChild(holder));
            item.rewardLabel.TransformGetter().LocalScaleSetter(new Vector3(20f, 20f, 1f));
            item.SetModel(new AchvDetailDataModuel { Id = 2, RewardValue = 20, RewardKind = RewardIcons.DiamondKind });
            Assert.AreSame(ItemIcon.Materials.GetMaterial("currency/diamond", null, false), item.rewardIcon.GetMaterial());
            Transform label = item.rewardLabel.TransformGetter();
            float textEnd = label.LocalPositionGetter().x + item.rewardLabel.GetUnitSize().x * 20f;
            float iconStart = item.rewardIcon.TransformGetter().LocalPositionGetter().x - AchievementItem.RewardIconSize / 2f;
            Assert.AreEqual(textEnd + AchievementItem.RewardIconGap, iconStart, 1e-3, "right after the text");
            Assert.IsTrue(item.rewardIcon.GameObjectGetter().activeSelf);
            item.SetModel(new AchvDetailDataModuel { Id = 2, Finished = true, RewardKind = RewardIcons.GoldKind });
            Assert.IsFalse(item.rewardIcon.GameObjectGetter().activeSelf, "put away with the reward's line once claimed");
        }

        [Test]
        public void TheListScreenShowsItsCategoryAndAServerUpdateReachesItsItems()
        {
            Book.BuildAndApplyList(new[] { Entry(3, false, false, 1), Entry(5, false, false, 2), Entry(9, false, false, 3) });
            GameObject prefab = bench.Child("item prefab");
            Item(prefab);
            UIKitTools.AddChild(prefab).AddComponentOfType<UIDragObject>();
            GameObject holder = bench.Child("list");
            holder.SetActiveRecursively(false);
            var list = holder.AddComponentOfType<AchievementListScreen>();
            list.itemPrefab = prefab;
            list.parent = holder;
            list.category = 1;
            holder.SetActiveRecursively(true);
            Assert.AreEqual(3, list.items.Count);
            Assert.AreEqual(new Vector3(0f, -240f, 0f), ScreenBench.LocalPosition(list.items[2]));
            Assert.AreSame(holder.transform, list.items[2].SearchComponentInChildren<UIDragObject>().target, "dragging an item drags the list");

            GameObject badgeHolder = bench.Child("summary");
            badgeHolder.SetActiveRecursively(false);
            var summary = badgeHolder.AddComponentOfType<AchievementSummaryScreen>();
            summary.badge = badgeHolder.AddComponentOfType<CountBadge>();
            summary.badge.label = RewardWidgets.TextUnder(badgeHolder, "count");
            badgeHolder.SetActiveRecursively(true);
            Assert.AreEqual(0, summary.badge.count);

            Book.ListOf(1).Clear();
            Book.ListOf(1).Add(new AchvDetailDataModuel { Id = 3, Progress = 1, Target = 50 });
            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                server.Trigger(920201);
                Assert.IsTrue(server.Pump(() => summary.badge.count == 1), "the summary counts the reward waiting");
                AchievementItem shown = list.items.Select(i => i.GetComponent<AchievementItem>()).Single(i => i.model.Id == 3);
                Assert.AreEqual("T9708|50|50", shown.progressLabel.GetText());
                Assert.IsTrue(shown.claimButton.activeSelf);
            }
            holder.SetActive(false);
            ScriptedInput.Frame();
            Assert.AreEqual(new[] { 0, 0 }, new[] { list.items.Count, holder.transform.childCount }, "the items go with the list");
        }

        [Test]
        public void TheDetailWindowMakesATabAndAPanelPerCategoryAndSumsThePoints()
        {
            Book.BuildAndApplyList(new[] { Entry(3, true, false), Entry(5, false, false), Entry(2, true, false), Entry(4, true, false) });
            GameObject tabPrefab = bench.Child("tab prefab");
            RewardWidgets.TextUnder(tabPrefab, "caption");
            tabPrefab.AddComponentOfType<UIButtonMessage>();
            tabPrefab.AddComponentOfType<UIDragObject>();
            GameObject badge = UIKitTools.AddChild(tabPrefab);
            badge.AddComponentOfType<CountBadge>();
            GameObject panelPrefab = bench.Child("panel prefab");
            panelPrefab.SetActiveRecursively(false);
            panelPrefab.AddComponentOfType<AchievementListScreen>().itemPrefab = bench.Child("no item");

            GameObject holder = bench.Child("detail");
            var detail = holder.AddComponentOfType<AchievementDetailScreen>();
            detail.tabPrefab = tabPrefab;
            detail.panelPrefab = panelPrefab;
            detail.tabContainer = UIKitTools.AddChild(holder);
            detail.panelContainer = UIKitTools.AddChild(holder);
            detail.pointsLabel = RewardWidgets.TextUnder(holder, "points");
            object self = Hub.selfInfo;
            Hub.selfInfo = new SocketStruct102 { Field41 = 35 };
            try { ScriptedInput.Frame(); }
            finally { Hub.selfInfo = self; }

            Assert.AreEqual(new[] { "tab 1", "tab 2" }, detail.tabs.Select(t => t.name).ToArray());
            Assert.AreEqual("SelectTab2", detail.tabs[1].GetComponent<UIButtonMessage>().functionName);
            Assert.AreEqual(new Vector3(0f, -80f, 0f), ScreenBench.LocalPosition(detail.tabs[1]));
            Assert.AreSame(detail.tabContainer.transform, detail.tabs[1].GetComponent<UIDragObject>().target, "dragging a tab drags the tabs");
            CollectionAssert.AreEqual(new[] { 1, 2 }, detail.tabs.Select(t => t.SearchComponentInChildren<CountBadge>().count).ToArray());
            CollectionAssert.AreEqual(new[] { true, false }, detail.panels.Select(p => p.activeSelf).ToArray());
            Assert.AreEqual(FixtureTexts.Text(9707, 35, 40), detail.pointsLabel.GetText(), "the four achievements' points against the player's");
            Book.RaisePointsChanged(50);
            Assert.AreEqual(FixtureTexts.Text(9707, 50, 40), detail.pointsLabel.GetText());

            detail.SelectTab2();
            CollectionAssert.AreEqual(new[] { false, true }, detail.panels.Select(p => p.activeSelf).ToArray());
            Assert.AreEqual(AchievementDetailScreen.PanelPosition, ScreenBench.LocalPosition(detail.panels[1]));
        }

        [Test]
        public void TheNoticeBadgeShowsWhileThereIsANoticeAndOnlyWhileItLives()
        {
            ServerNoticeTextReset();
            GameObject holder = bench.Child("badge holder");
            var badge = holder.AddComponentOfType<NoticeBadge>();
            badge.badge = bench.Child("badge");
            ScriptedInput.Frame();
            Assert.IsFalse(badge.badge.activeSelf, "no notice");
            Hub.serverNoticeText.SetText("");
            Assert.IsFalse(badge.badge.activeSelf, "an empty notice hides like none");
            Hub.serverNoticeText.SetText("Maintenance at noon");
            Assert.IsTrue(badge.badge.activeSelf);
            GameObject shown = badge.badge;
            TarnuEngine.Object.DestroyImmediateDefault(holder);
            Hub.serverNoticeText.SetText("");
            Assert.IsTrue(shown.activeSelf, "a gone badge hears no more");
            ServerNoticeTextReset();
        }

        static void ServerNoticeTextReset() { Hub.serverNoticeText.Reset(); }

        [Test]
        public void TheNoticeLabelTakesTheTextAndMarksTheNoticeSeen()
        {
            Hub.serverNoticeText.SetText("New items in the shop");
            var script = bench.Child("label").AddComponentOfType<NoticeTextLabel>();
            script.label = RewardWidgets.Text(bench, "notice");
            ScriptedInput.Frame();
            Assert.AreEqual("New items in the shop", script.label.GetText());
            Assert.IsFalse(Hub.serverNoticeText.HasNew);
            ServerNoticeTextReset();
        }
    }
}
