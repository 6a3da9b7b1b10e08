// The activity task panel: the list sections and rows built from the server's task list, the
// milestone page and its chests, the row actions (claim, level gate, allow-listed panels, scenes and
// panel operations), the purchase price, and the three task messages over the test server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens;
using GameScripts.Screens.Activity;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class ActivityTaskPanelTests
    {
        ScreenBench bench;
        ActivityTaskPanel panel;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id, params object[] args) { return FixtureTexts.Text(id, args); }
        static string Raw(int id) { return FixtureTexts.Format(id); }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = 10 };
            ActivityTaskTables.Instance.taskTable = RewardWidgets.Table(
                new[] { "id", "title", "reward", "level", "action", "button", "goto" },
                new object[] { 1, "Copies", 5, 1, "scene:dungeon", "Go", "the copies" },
                new object[] { 2, "Arena", 10, 20, "scene:arena", "Fight", "the arena" },
                new object[] { 3, "Day", 5, 1, "ClaimDayReward", "Claim", "the day" },
                new object[] { 4, "Bag", 2, 1, "panel:ui/items/bag window,7", "Open", "the bag" },
                new object[] { 5, "Hidden", 2, 1, "panel:ui/secret/admin,1", "Open", "" },
                new object[] { 6, "Method", 2, 1, "RefreshList", "Open", "" },
                new object[] { 7, "Guarded", 2, 1, "scene:arena", "Go", "" });
            var columns = new List<string> { "id", "threshold" };
            for (int k = 1; k <= ActivityTaskTables.RewardCount; k++)
                columns.AddRange(new[] { "type" + k, "id" + k, "amount" + k });
            var rows = new List<object[]>();
            for (int n = 1; n <= 9; n++)
                rows.Add(new object[] { n, n * 20, 1, 0, n * 100, 3, 999999, 1, 2, 0, n, 0, 0, 0, 0, 0, 0 });
            ActivityTaskTables.Instance.milestoneTable = RewardWidgets.Table(columns.ToArray(), rows.ToArray());

            GameObject holder = bench.Child("activity tasks");
            holder.SetActiveRecursively(false);
            panel = holder.AddComponentOfType<ActivityTaskPanel>();
            panel.pointsText = RewardWidgets.TextUnder(holder, "points");
            panel.hintText = RewardWidgets.TextUnder(holder, "hint");
            GameObject claim = UIKitTools.AddChild(holder);
            claim.name = "claim";
            RewardWidgets.Button(claim);
            panel.claimButton = claim;
            panel.claimButtonLabel = claim.AddComponentOfType<UITextSetter>();
            panel.claimButtonLabel.textWidget = RewardWidgets.TextUnder(claim, "claim label");
            panel.progressBar = RewardWidgets.Slider(bench, "bar");
            panel.chestMarker0 = Marker(holder, 0);
            panel.chestMarker1 = Marker(holder, 1);
            panel.chestMarker2 = Marker(holder, 2);
            panel.chestText0 = RewardWidgets.TextUnder(holder, "chest text 0");
            panel.chestText1 = RewardWidgets.TextUnder(holder, "chest text 1");
            panel.chestText2 = RewardWidgets.TextUnder(holder, "chest text 2");
            panel.listRoot = UIKitTools.AddChild(holder);
            panel.listRoot.AddComponentOfType<UIGridLayout>();
        }

        [TearDown]
        public void Close()
        {
            ActivityTaskTables.Instance.taskTable = null;
            ActivityTaskTables.Instance.milestoneTable = null;
            bench.Dispose();
        }

        static GameObject Marker(GameObject holder, int i)
        {
            GameObject marker = UIKitTools.AddChild(holder);
            marker.name = "chest " + i;
            marker.transform.LocalPositionSetter(new Vector3(0f, 12f, -1f));
            marker.AddComponentOfType<UIImageWidget>();
            return marker;
        }

        static StructActivityTask Task(int id, int progress, int target, int claim)
        {
            return new StructActivityTask { Field1 = id, Field2 = progress, Field3 = target, Field4 = claim };
        }

        static void SetMilestones(int points, params int[] claimed)
        {
            var milestones = Enumerable.Range(1, 9).Select(n => new StructActivityMilestone { Field1 = n, Field2 = claimed.Contains(n) ? 1 : 0 }).ToList();
            Hub.dailyRecord.subRecord.milestoneTotal = 9;
            Hub.activityTasks.SetAll(points, Hub.activityTasks.tasks.Select(t => Task(t.id, t.progress, t.target, t.claimState)).ToList(), milestones);
        }

        [TestCase(0, 9, 1)]
        [TestCase(2, 9, 1)]
        [TestCase(3, 9, 4)]
        [TestCase(4, 9, 4)]
        [TestCase(8, 9, 7)]
        [TestCase(9, 9, 7)]
        [TestCase(0, 2, 1)]
        public void ThePageStartsWithTheNextMilestoneAndNeverBelowOne(int lastClaimed, int total, int start)
        {
            Assert.AreEqual(start, ActivityTaskPanel.PageStart(lastClaimed, total));
        }

        [Test]
        public void TheListHasAnOpenAndAFinishedSectionAndPassesTheClaimState()
        {
            Hub.activityTasks.SetAll(30, new List<StructActivityTask>
            {
                Task(3, 5, 5, 1), Task(1, 3, 5, 0), Task(2, 0, 1, 0), Task(9, 0, 0, 0), Task(77, 1, 2, 0),
            }, null);
            panel.RefreshList();
            Transform list = panel.listRoot.transform;
            var rows = Enumerable.Range(0, list.childCount).Select(i => list.GetChild(i).GameObjectGetter()).ToList();
            Assert.AreEqual(new[] { "task 000", "task 001", "task 002", "task 003", "task 004" }, rows.Select(r => r.name).ToArray());
            ActivityTaskRow open = rows[0].GetComponent<ActivityTaskRow>(), first = rows[1].GetComponent<ActivityTaskRow>();
            ActivityTaskRow notStarted = rows[2].GetComponent<ActivityTaskRow>(), doneHeader = rows[3].GetComponent<ActivityTaskRow>();
            ActivityTaskRow done = rows[4].GetComponent<ActivityTaskRow>();
            Assert.AreEqual(T(3400, 2), open.titleText.GetText(), "two open tasks; a task without a row or target is left out");
            Assert.AreEqual(T(3401, 1), doneHeader.titleText.GetText());
            Assert.AreEqual(new[] { 1, 2, 3 }, new[] { first.taskId, notStarted.taskId, done.taskId });
            Assert.AreEqual(Raw(3402) + " 3/5", first.progressText.GetText());
            Assert.AreEqual("+15", first.rewardText.GetText(), "what the progress has earned, 5 a step");
            Assert.AreEqual("Go", first.buttonLabel.textWidget.GetText());
            Assert.AreEqual("", notStarted.rewardText.GetText(), "no progress, no reward text");
            Assert.AreEqual(Raw(ActivityTaskRow.NeedsLevelText) + "20", notStarted.progressText.GetText(), "above the player's level 10: the level it needs");
            Assert.AreEqual(Raw(3403) + " 5/5", done.progressText.GetText());
            Assert.AreEqual(new Color(0f, 1f, 0f, 1f), done.rewardText.GetColor());
            Assert.AreEqual(Raw(ActivityTaskRow.ClaimLabelText), done.buttonLabel.textWidget.GetText(), "the claim state reaches the row");
            Assert.AreEqual(new Vector3(120f, 50f, 1f), done.button.transform.LocalScaleGetter());
            Assert.AreSame(panel.listRoot.transform, rows[2].GetComponent<UIDragObject>().target);

            Hub.activityTasks.UpdateEntry(Task(3, 5, 5, 0));
            panel.RefreshList();
            ActivityTaskRow claimed = panel.listRoot.transform.GetChild(4).GameObjectGetter().GetComponent<ActivityTaskRow>();
            Assert.IsFalse(claimed.button.GetComponent<UIStateButton>().isEnabled, "a finished task without a claim is disabled");
            Assert.AreEqual(Raw(ActivityTaskRow.ClaimedLabelText), claimed.buttonLabel.textWidget.GetText(), "and says it is claimed");
            Assert.AreEqual(5, panel.listRoot.transform.childCount, "a refresh replaces the rows");
        }

        [Test]
        public void TheChestsOfThePageFollowThePoints()
        {
            SetMilestones(30);
            panel.RefreshMilestones(30);
            Assert.AreEqual(new[] { 1, 2, 3 }, new[] { panel.milestone0.number, panel.milestone1.number, panel.milestone2.number });
            Assert.IsNull(panel.previousMilestone);
            Assert.AreEqual(Raw(3405), panel.chestText0.GetText(), "chest 1 (20 points) is reached");
            Assert.AreEqual(new Color(0f, 1f, 0f, 1f), panel.chestText0.GetColor());
            Assert.AreEqual("40", panel.chestText1.GetText());
            Assert.AreEqual(Raw(3410), panel.claimButtonLabel.textWidget.GetText());
            Assert.IsTrue(panel.claimButton.activeSelf);
            Assert.AreEqual("", panel.pointsText.GetText());
            Assert.AreEqual("", panel.hintText.GetText());
            Assert.AreEqual(-196f, ScreenBench.LocalPosition(panel.chestMarker0).x, 1e-3);
            Assert.AreEqual(ActivityTaskPanel.BarEndX, ScreenBench.LocalPosition(panel.chestMarker2).x, 1e-3);
            Assert.AreEqual(12f, ScreenBench.LocalPosition(panel.chestMarker0).y);
            Assert.AreEqual(0.5f, panel.progressBar.Value, 1e-4);

            SetMilestones(30, 1);
            panel.RefreshMilestones(30);
            Assert.AreEqual(Raw(3404), panel.chestText0.GetText());
            Assert.AreEqual(ActivityTaskPanel.ClaimedChestSprite, panel.chestMarker0.GetComponent<UIImageWidget>().GetSpriteName());
            Assert.IsFalse(panel.claimButton.activeSelf);
            Assert.AreEqual("30", panel.pointsText.GetText());
            Assert.AreEqual(T(3407, 10), panel.hintText.GetText(), "ten points to chest 2");

            SetMilestones(100, 1, 2, 3, 4);
            panel.RefreshMilestones(100);
            Assert.AreEqual(new[] { 4, 5, 6 }, new[] { panel.milestone0.number, panel.milestone1.number, panel.milestone2.number });
            Assert.AreEqual(3, panel.previousMilestone.number);
            Assert.AreEqual((100f - 60f) / (120f - 60f), panel.progressBar.Value, 1e-4, "the bar counts from milestone 3");

            SetMilestones(200, 1, 2, 3, 4, 5, 6, 7, 8, 9);
            panel.RefreshMilestones(200);
            Assert.AreEqual(7, panel.milestone0.number);
            Assert.IsFalse(panel.claimButton.GetComponent<UIStateButton>().isEnabled, "all claimed");
        }

        [Test]
        public void TheRewardTextsAndThePrices()
        {
            Assert.AreEqual(Raw(3003) + " x5", ActivityTaskPanel.FormatReward(1, 0, 5));
            Assert.AreEqual(Raw(5997) + " x2", ActivityTaskPanel.FormatReward(7, 0, 2));
            Assert.AreEqual("", ActivityTaskPanel.FormatReward(3, 999999, 1), "an item the item table lacks");
            Assert.AreEqual("", ActivityTaskPanel.FormatReward(10, 0, 1));
            foreach (int[] row in new[] { new[] { 0, 20 }, new[] { 4, 20 }, new[] { 5, 40 }, new[] { 19, 40 }, new[] { 20, 80 }, new[] { 44, 80 }, new[] { 45, 200 }, new[] { 80, 200 } })
            {
                Hub.dayCounts.Clear();
                Hub.dayCounts.Add(new KeyedCount { key = ActivityTaskPanel.ExtraPurchaseCounter, value = row[0] });
                Assert.AreEqual(row[1], ActivityTaskPanel.NextBuyCost(), "purchases so far " + row[0]);
            }
        }

        [Test]
        public void RowActionsOpenOnlyAllowedTargets()
        {
            FixtureTexts.SetRow(ActivityTaskPanel.LevelNeededTextId, "T2018|{0}", 2);
            FixtureTexts.SetRow(9553, "T9553", 2);
            var messages = new List<int>();
            var texts = new List<string>();
            Hub.TextMessage += (id, text, kind) => { messages.Add(id); texts.Add(text); };
            WindowStack stack = bench.root.AddComponentOfType<WindowStack>();
            Hub.activityTasks.SetAll(0, new List<StructActivityTask> { Task(2, 0, 1, 0), Task(4, 0, 1, 0), Task(5, 0, 1, 0), Task(6, 0, 1, 0), Task(7, 0, 1, 0) }, null);

            panel.OnRowClick(2);
            Assert.AreEqual(new[] { ActivityTaskPanel.LevelNeededTextId }, messages.ToArray(), "level 20 is above the player's 10");
            Assert.AreEqual("T2018|20", texts[0], "the refusal names the level the task needs");
            panel.OnRowClick(7);
            Assert.AreEqual(new[] { ActivityTaskPanel.LevelNeededTextId, 9553 }, messages.ToArray(), "the guarded scene without the day's flag");
            panel.OnRowClick(5);
            Assert.AreEqual("", stack.panelArgument, "a panel off the list is refused");
            panel.OnRowClick(6);
            Assert.AreEqual(0, panel.listRoot.transform.childCount, "an operation off the panel's list is not run");
            panel.OnRowClick(4);
            Assert.AreEqual("7", stack.panelArgument, "the allowed panel opens with its argument");
        }

        [Test]
        public void TheTaskMessagesFillTheListAndTheClaimsGoOut()
        {
            panel.GameObjectGetter().SetActiveRecursively(true);
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                ScriptedInput.Frame();
                server.WaitFor(11603, 1);
                server.Trigger(911660);
                Assert.IsTrue(server.Pump(() => Hub.activityTasks.tasks.Count == 3), "the task list");
                Assert.AreEqual(new[] { 1, 2, 3 }, Hub.activityTasks.tasks.Select(t => t.id).ToArray(), "open tasks first");
                Assert.AreEqual(30, Hub.activityTasks.points);
                Assert.AreEqual(6, Hub.dailyRecord.subRecord.milestoneTotal);
                Assert.AreEqual(5, panel.listRoot.transform.childCount, "the list is rebuilt");
                Assert.AreEqual(Raw(3405), panel.chestText0.GetText());

                panel.ClaimNextMilestone();
                Assert.AreEqual("1", server.WaitFor(11602, 1).Single().Field(1));
                server.Trigger(911661);
                Assert.IsTrue(server.Pump(() => Hub.activityTasks.GetMilestone(1).IsClaimed), "milestone 1 claimed");
                ToastPopup dialog = bench.dialogRoot.ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual(Raw(3003) + " x100\n" + Raw(3004) + " x1", dialog.GetText(), "the item the table lacks is left out");

                server.Trigger(911662);
                Assert.IsTrue(server.Pump(() => Hub.activityTasks.FindTask(1).IsDone), "task 1 finished");
                Assert.AreEqual(new[] { 2, 1, 3 }, Hub.activityTasks.tasks.Select(t => t.id).ToArray());

                Hub.activityTasks.UpdateEntry(Task(1, 5, 5, 1));
                panel.OnRowClick(1);
                ToastPopup offer = panel.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual(T(3409, "Copies", "the copies"), offer.GetText());
                offer.secondCallback();
                Assert.AreEqual("1", server.WaitFor(11601, 1).Single().Field(1));

                GameEventHub.SetDayCounts(new List<KeyedCount> { new KeyedCount { key = DailyRewardRecord.DayCountKey, value = 3 } });
                Hub.activityTasks.UpdateEntry(Task(3, 1, 5, 0));
                panel.OnRowClick(3);
                Assert.AreEqual("3", server.WaitFor(11004, 1).Single().Field(1), "the row claims the round's day the server counts");
            }
        }
    }
}
