// The activity rewards panel on the screen bench from its sample prefab: the claims of each row
// kind as the test game server decodes them, the tabs by server-time windows, the rows' order and
// day, the date text, the claim results with their dialogs and model updates, the gift code and
// the page buttons.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens;
using GameScripts.Screens.Activity;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using GameScripts.Widgets;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class ActivityPanelTests
    {
        static GameEventHub Hub { get { return ActivityBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }
        static Vector3 At(GameObject target) { return ScreenBench.LocalPosition(target); }
        static Vector3 At(Component target) { return At(target.GameObjectGetter()); }

        // kind, id, state, key -> request id and its decoded fields 1 and 2.
        static readonly object[][] Claims =
        {
            new object[] { -1, 7, 0, null, 12210, "7", null },
            new object[] { -2, 3, 0, null, 11004, "3", null },
            new object[] { 10000, 41, 0, null, 10505, "41", null },
            new object[] { 20000, 5, 0, "GIFT-5", 12102, "GIFT-5", null },
            new object[] { 30000, 11, 22, null, 23000, "22", "11" },
            new object[] { 888, 6, 0, null, 22000, "1", "6" },
            new object[] { 999, 8, 0, null, 22000, "2", "8" },
            new object[] { 1234, 9, 0, null, 12202, "1234", "9" },
        };

        [Test]
        public void EachRowKindSendsItsOwnClaim()
        {
            using (var bench = new ActivityBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                foreach (object[] claim in Claims)
                {
                    RewardRow row = ActivityBench.Row(UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/activity/row")));
                    row.kind = (int)claim[0];
                    row.id = (int)claim[1];
                    row.state = (int)claim[2];
                    row.key = (string)claim[3];
                    row.claimButton.GetComponent<UINotifySender>().Send();
                }
                foreach (IGrouping<int, object[]> byId in Claims.GroupBy(c => (int)c[4]))
                {
                    List<BenchRequest> sent = server.WaitFor(byId.Key, byId.Count());
                    Assert.AreEqual(byId.Count(), sent.Count, "requests " + byId.Key);
                    int i = 0;
                    foreach (object[] claim in byId)
                    {
                        Assert.AreEqual(claim[5], sent[i].Field(1), byId.Key + " field 1 of kind " + claim[0]);
                        Assert.AreEqual(claim[6], sent[i].Field(2), byId.Key + " field 2 of kind " + claim[0]);
                        i++;
                    }
                }
            }
        }

        [Test]
        public void TabsFollowTheServerTimeAndTheFirstRunningActivityIsShown()
        {
            using (var bench = new ActivityBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                Hub.activityData = new ActivityData
                {
                    activities = new List<ActivityRecord>
                    {
                        bench.Record(1, -1000, 0, ActivityBench.Entry(11)),
                        bench.Record(2, 0, 5000, ActivityBench.Entry(21)),
                        bench.Record(3, -1000, 5000, ActivityBench.Entry(31), ActivityBench.Entry(32)),
                        bench.Record(4, -1, 1, ActivityBench.Entry(41)),
                    },
                    stateGroups = new List<ActivityStateGroup> { ActivityBench.States(3, 32, 1) },
                };
                Hub.specialActivities = new SpecialActivities { specialRecord = bench.Record(-1, -1000, 5000, ActivityBench.Entry(51)) };
                Hub.stageEventHolder.record = bench.Stage(-1000, 5000);
                var windows = bench.bench.root.AddComponentOfType<WindowStack>();
                ActivityPanel panel = bench.Panel();

                int[] kinds = panel.tabs.Select(t => ActivityBench.Row(t).kind).ToArray();
                Assert.AreEqual(new[] { 3, 4, -1, 888, 999 }, kinds, "no tab for an end or start at now");
                for (int n = 0; n < panel.tabs.Count; n++)
                    Assert.AreEqual(new Vector3(0, -80 * n, 0), At(panel.tabs[n]), "tab " + n);
                bool[] lit = panel.tabs.Select(t => ActivityBench.Row(t).Highlight.activeSelf).ToArray();
                Assert.AreEqual(new[] { true, false, false, false, false }, lit);
                Assert.AreEqual(1, panel.stageTab1.state);
                Assert.AreEqual("title 3", panel.titleText.GetText());
                Assert.AreEqual("[" + ActivityPanel.FormatDate("2026-12-01 10:00:00") + " ~ " + ActivityPanel.FormatDate("2026-12-31 22:00:00") + "]", panel.periodText.GetText());
                Assert.AreEqual(new[] { 32, 31 }, panel.rows.Where(r => r != null).OrderBy(r => -At(r).y).Select(r => ActivityBench.Row(r).id).ToArray(), "claimable first");
                Assert.AreEqual(new[] { true, false, false, false, false, false }, panel.pages.Select(p => p.activeSelf).ToArray(), "the start page");
                Assert.AreEqual(ActivityPanel.ReturnTargetName, windows.pendingObjectName, "the return target");

                Assert.AreEqual("-1", server.WaitFor(10503, 1)[0].Field(1), "the full bonus list");
                Assert.AreEqual(1, server.WaitFor(10504, 1).Count, "the id grants");

                panel.SelectSpecialTab(panel.specialTab.GameObjectGetter());
                Assert.AreEqual(new[] { false, false, true, false, false }, panel.tabs.Select(t => ActivityBench.Row(t).Highlight.activeSelf).ToArray());
                Assert.AreEqual(ActivityPanel.RowListPosition, At(panel.rowList));
                Assert.AreEqual(new[] { -1 }, panel.rows.Where(r => r != null).Select(r => ActivityBench.Row(r).kind).ToArray());
            }
        }

        [Test]
        public void AloneATwoStageEventShowsItsFirstStageAndItsSecondTabTheMiddleToTheEnd()
        {
            using (var bench = new ActivityBench())
            {
                FixtureTexts.SetRow(ActivityPanel.FirstStageText, "T9695|{0}", 0);
                StageEvent stage = bench.Stage(-1000, 5000);
                stage.firstItems.Add(ActivityBench.Item(61, 4, 0, 1));
                stage.secondItems.Add(ActivityBench.Item(71, 5, 9, 2));
                stage.secondItems.Add(ActivityBench.Item(72, 6, 9, 0));
                Hub.stageEventHolder.record = stage;
                ActivityPanel panel = bench.Panel();

                Assert.IsTrue(panel.stageTab0.Highlight.activeSelf);
                Assert.AreEqual("stage title", panel.titleText.GetText());
                Assert.AreEqual("[" + ActivityPanel.FormatDate(stage.firstDateText) + " ~ " + ActivityPanel.FormatDate(stage.middleDateText) + "]", panel.periodText.GetText());
                RewardRow first = ActivityBench.Row(panel.rows[0]);
                Assert.AreEqual(new object[] { 888, 61, 1, "T9695|4" }, new object[] { first.kind, first.id, first.state, first.descText.GetText() });
                Assert.IsNull(panel.rows[1]);

                panel.SelectStageTab(panel.stageTab1.GameObjectGetter());
                Assert.AreEqual("[" + ActivityPanel.FormatDate(stage.middleDateText) + " ~ " + ActivityPanel.FormatDate(stage.endDateText) + "]", panel.periodText.GetText());
                Assert.AreEqual(new[] { 71, 72 }, panel.rows.Where(r => r != null).Select(r => ActivityBench.Row(r).id).ToArray());
                Assert.AreEqual(FixtureTexts.Text(ActivityPanel.SecondStageText, "5", "9"), ActivityBench.Row(panel.rows[0]).descText.GetText());
                Assert.IsTrue(panel.rows.Where(r => r != null).All(r => ActivityBench.Row(r).kind == 999));
                Assert.IsFalse(panel.stageTab0.Highlight.activeSelf, "the other stage dimmed");

                Hub.stageEventHolder.hideFlag = 1;
                Assert.AreEqual(0, bench.Panel().tabs.Count, "a hidden event gets no tab");
            }
        }

        [Test]
        public void RowsGoClaimableThenClaimedThenUnreachableAndTheDayCounterStopsAtSeven()
        {
            using (var bench = new ActivityBench())
            {
                ActivityPanel panel = bench.Panel();
                Hub.activityData = new ActivityData { stateGroups = new List<ActivityStateGroup> { ActivityBench.States(5, 1, 0, 2, 2, 3, 1, 5, 1, 6, 7) } };
                ActivityRecord record = bench.Record(5, -1, 1, Enumerable.Range(1, 6).Select(id => ActivityBench.Entry(id)).ToArray());
                panel.FillActivityRows(record);
                var byPlace = panel.rows.Where(r => r != null).OrderBy(r => -At(r).y).ToList();
                Assert.AreEqual(new[] { 3, 5, 2, 1, 4, 6 }, byPlace.Select(r => ActivityBench.Row(r).id).ToArray());
                for (int k = 0; k < byPlace.Count; k++)
                    Assert.AreEqual(new Vector3(0, -84 * k, 0), At(byPlace[k]));
                RewardRow claimable = ActivityBench.Row(byPlace[0]), claimed = ActivityBench.Row(byPlace[2]);
                Assert.AreEqual(new object[] { T(9424), true }, new object[] { claimable.stateText.GetText(), claimable.claimButton.IsEnabled });
                Assert.AreEqual(new object[] { T(3404), false }, new object[] { claimed.stateText.GetText(), claimed.claimButton.IsEnabled });

                Hub.playerCounts = new List<KeyedCount> { new KeyedCount { key = 12, value = 9 } };
                Hub.dayCounts = new List<KeyedCount> { new KeyedCount { key = 13, value = 0 } };
                ActivityRecord days = bench.Record(-2, -1, 1, Enumerable.Range(5, 4).Select(id => ActivityBench.Entry(id)).ToArray());
                panel.FillDayRows(days);
                Assert.AreEqual(7, panel.currentDay);
                Assert.AreEqual(new[] { 7 }, panel.rows.Where(r => r != null && ActivityBench.Row(r).state == 1).Select(r => ActivityBench.Row(r).id).ToArray());
                Hub.dayCounts[0].value = 1;
                panel.FillDayRows(days);
                Assert.AreEqual(new[] { 7 }, panel.rows.Where(r => r != null && ActivityBench.Row(r).state == 2).Select(r => ActivityBench.Row(r).id).ToArray(), "claimed today");
                Assert.AreEqual(4, panel.rows.Count(r => r != null), "earlier rows count as absent");
            }
        }

        [Test]
        public void DatesShowTheirPiecesOrStandAsTheyAre()
        {
            using (new ActivityBench())
            {
                Assert.AreEqual("13" + T(9429) + "05" + T(9430) + "01" + T(9431) + "12" + T(9723), ActivityPanel.FormatDate("2013-05-01 12:30:00"));
                Assert.AreEqual("3" + T(9429) + "05" + T(9430) + "01" + T(9431) + "12" + T(9723), ActivityPanel.FormatDate("3-05-01 12:30:00"), "a short year whole");
                foreach (string broken in new[] { "2013-05-01", "2013-05", "", "2013-05-01 ", "2013" })
                    Assert.AreEqual(broken, ActivityPanel.FormatDate(broken));
            }
        }

        static ToastPopup[] Dialogs(ActivityPanel panel) { return panel.noticeParent.ComponentsInChildren<ToastPopup>(true); }

        static string Join(params StructReward[] rewards) { return RewardText.JoinRewards(rewards.ToList()); }

        [Test]
        public void AClaimResultMarksTheRowShowsItsRewardsAndUpdatesTheModel()
        {
            using (var bench = new ActivityBench())
            {
                StructReward gold = ActivityBench.Reward(1, 100), points = ActivityBench.Reward(15, 4);
                ActivityRecord record = bench.Record(3, -1000, 5000, ActivityBench.Entry(31, gold), ActivityBench.Entry(32, points));
                Hub.activityData = new ActivityData { activities = new List<ActivityRecord> { record }, stateGroups = new List<ActivityStateGroup> { ActivityBench.States(3, 31, 1, 32, 0) } };
                ActivityPanel panel = bench.Panel();
                RewardRow row31 = panel.rows.Select(ActivityBench.Row).First(r => r != null && r.id == 31);

                GameEventHub.RaiseActivityStateChanged(3, 31, 2);
                Assert.AreEqual(new object[] { T(3404), false, 2 }, new object[] { row31.stateText.GetText(), row31.claimButton.IsEnabled, row31.state });
                UITextWidget floated = row31.claimButton.ComponentsInChildren<UITextWidget>(true).FirstOrDefault(t => t.GetText() == T(9173));
                Assert.IsNotNull(floated, "the green claim text floats from the button");
                Assert.AreEqual(new Color(0, 1, 0, 1), floated.GetColor());
                ToastPopup dialog = Dialogs(panel).Single();
                Assert.AreEqual(new[] { FixtureTexts.Text(9440, "", Join(gold)), T(9439) }, new[] { dialog.GetText(), dialog.titleLabel.GetText() });
                Assert.AreEqual(-500f, At(dialog).z);
                Assert.AreEqual(2, Hub.activityData.stateGroups[0].states[0].value, "the model holds the claim");

                panel.FillActivityRows(record);
                Assert.AreEqual(2, panel.rows.Select(ActivityBench.Row).First(r => r != null && r.id == 31).state, "a refill shows it without an answer");

                GameEventHub.RaiseActivityStateChanged(3, 32, 1);
                RewardRow row32 = panel.rows.Select(ActivityBench.Row).First(r => r != null && r.id == 32);
                Assert.AreEqual(new object[] { T(9424), true, 1 }, new object[] { row32.stateText.GetText(), row32.claimButton.IsEnabled, row32.state });
                Assert.AreEqual(2, Dialogs(panel).Length, "the dialog shows for state 1 too");
                Assert.AreEqual(new Vector3(0, 0, 0), At(row32), "laid out again: claimable first");

                GameEventHub.RaiseActivityStateChanged(3, 99, 2);
                Assert.AreEqual(2, Dialogs(panel).Length, "an id no row shows changes nothing");
            }
        }

        [Test]
        public void AStageClaimMarksEveryRowOfItsIdWhateverTheKind()
        {
            using (var bench = new ActivityBench())
            {
                StageEvent stage = bench.Stage(-1000, 5000);
                stage.firstItems.Add(ActivityBench.Item(61, 1, 0, 1));
                stage.firstItems.Add(ActivityBench.Item(62, 2, 0, 1));
                Hub.stageEventHolder.record = stage;
                ActivityPanel panel = bench.Panel();
                RewardRow second = ActivityBench.Row(panel.rows[1]);
                second.kind = 1234;
                second.id = 61;
                var claim = new StageClaim { id = 61, state = 2, rewards = new List<StructReward> { ActivityBench.Reward(2, 30) } };
                GameEventHub.RaiseStageRewardClaimed(claim);
                Assert.AreEqual(2, stage.firstItems[0].state, "the item holds the claim");
                RewardRow[] marked = panel.rows.Select(ActivityBench.Row).Where(r => r != null).ToArray();
                Assert.IsTrue(marked.All(r => r.state == 2 && r.stateText.GetText() == T(3404) && !r.claimButton.IsEnabled), "both rows of id 61");
                Assert.AreEqual(2, Dialogs(panel).Length);
                Assert.AreEqual(FixtureTexts.Text(9440, "", Join(ActivityBench.Reward(2, 30))), Dialogs(panel)[0].GetText());
            }
        }

        [Test]
        public void AGiftCodeIsSentUnlessEmptyAndItsRewardsAreShown()
        {
            using (var bench = new ActivityBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ActivityPanel panel = bench.Panel();
                var messages = new List<int>();
                FixtureTexts.SetRow(ActivityPanel.EmptyCodeMessage, "no code", GameEventHub.GeneralBit);
                Hub.TextMessage += (id, text, kind) => messages.Add(id);
                panel.codeInput.SetText("");
                panel.SubmitCode();
                Assert.AreEqual(new[] { ActivityPanel.EmptyCodeMessage }, messages.ToArray());
                panel.codeInput.SetText("WINTER-26");
                panel.SubmitCode();
                List<BenchRequest> sent = server.WaitFor(12101, 1);
                Assert.AreEqual(new[] { "WINTER-26" }, sent.Select(r => r.Field(1)).ToArray(), "only the code goes out");

                StructReward gold = ActivityBench.Reward(1, 500);
                GameEventHub.RaiseGiftCodeRedeemed(new List<StructReward> { gold });
                ToastPopup dialog = Dialogs(panel).Single();
                Assert.AreEqual(new[] { FixtureTexts.Text(9426, "", Join(gold)), T(9427) }, new[] { dialog.GetText(), dialog.titleLabel.GetText() });
                Assert.AreEqual("", panel.codeInput.text);
                Assert.IsTrue(panel.codeEffectAnchor.ComponentsInChildren<UITextWidget>(true).Any(t => t.GetText() == T(9173)));
            }
        }

        [Test]
        public void ClosingHidesThePanelRootAndNamesTheNextReturnTarget()
        {
            using (var bench = new ActivityBench())
            {
                var windows = bench.bench.root.AddComponentOfType<WindowStack>();
                ActivityPanel panel = bench.Panel();
                panel.ClosePanel();
                Assert.AreEqual(ActivityPanel.ReturnTargetName, windows.pendingObjectName, "no holder: nothing happens");
                GameObject holder = bench.bench.Child(ActivityPanel.CloseTargetName);
                holder.AddComponentOfType<PanelHolder>().panelRoot = panel.GameObjectGetter();
                panel.ClosePanel();
                Assert.IsFalse(panel.GameObjectGetter().activeSelf);
                Assert.AreEqual(ActivityPanel.ClosedReturnTargetName, windows.pendingObjectName);
            }
        }

        [Test]
        public void PageButtonsShowTheirPageAndPrepareIt()
        {
            using (var bench = new ActivityBench())
            {
                Hub.activityData = new ActivityData { activities = new List<ActivityRecord> { bench.Record(3, -1000, 5000, ActivityBench.Entry(31)) } };
                ActivityPanel panel = bench.Panel();
                PageTabButton[] buttons = panel.ComponentsInChildren<PageTabButton>();
                PageTabButton activities = buttons.Single(b => b.pageName == PageTabButton.Page2Name);
                activities.page2.transform.LocalPositionSetter(new Vector3(5, 5, 5));
                panel.rows[0].transform.LocalPositionSetter(new Vector3(9, 9, 9));
                activities.ShowPage();
                // The scene's pages: activities (the start page), grants, bonuses, gift code, overview, extra.
                Assert.AreEqual(new[] { true, false, false, false, false, false }, panel.pages.Select(p => p.activeSelf).ToArray());
                Assert.AreEqual(new Vector3(0, 0, -15), At(activities.page2));
                Assert.AreEqual(Vector3.Zero, At(panel.rows[0]), "rows laid out");

                activities.pageName = PageTabButton.Page5Name;
                activities.ShowPage();
                activities.pageName = PageTabButton.Page2Name;
                Assert.AreEqual(new[] { false, false, false, false, false, true }, panel.pages.Select(p => p.activeSelf).ToArray());
                Assert.IsNotNull(panel.extraPage, "the extra page is made");
                Assert.AreEqual(new Vector3(0, 15, 0), At(panel.extraPage));

                activities.panel = null;
                panel.rows[0].transform.LocalPositionSetter(new Vector3(9, 9, 9));
                activities.ShowPage();
                Assert.IsTrue(panel.pages[0].activeSelf, "switched without a panel");
                Assert.AreEqual(new Vector3(9, 9, 9), At(panel.rows[0]), "no layout without a panel");

                // The button of the page shown reads selected, every other plain.
                buttons.Single(b => b.pageName == PageTabButton.Page3Name).ShowPage();
                Assert.AreEqual(buttons.Select(b => b.pageName == PageTabButton.Page3Name ? WidgetSetters.SelectedTabSprite : WidgetSetters.TabSprite).ToArray(),
                                buttons.Select(b => b.face.GetSpriteName()).ToArray());

                activities.pageName = "no such page";
                activities.ShowPage();
                Assert.IsTrue(panel.pages[1].activeSelf, "an unknown name changes nothing");
            }
        }
    }
}
