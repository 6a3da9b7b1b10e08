// The timed task panel and its claim dialog: the countdown text, the status by the hub's state, the
// bonus percentage, the four server messages in order and the three claim choices on the wire.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rewards;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TimedTaskTests
    {
        ScreenBench bench;
        TimedTaskPanel panel;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Hub.ResetState();
            // The day's counters outlast a state reset.
            Hub.dayCounts = new List<KeyedCount>();
            bench.Child(TimedTaskPanel.DetailAnchorName).transform.LocalPositionSetter(new Vector3(0f, 75f, 0f));
            GameObject holder = bench.Child("timed task");
            holder.SetActiveRecursively(false);
            panel = holder.AddComponentOfType<TimedTaskPanel>();
            panel.detailPanel = bench.Child("detail").AddComponentOfType<UIPositionTransition>();
            panel.valueLabel = RewardWidgets.Text(bench, "value");
            panel.countdownLabel = RewardWidgets.Text(bench, "countdown");
            panel.bonusLabel = RewardWidgets.Text(bench, "bonus");
            panel.statusText = RewardWidgets.Text(bench, "status");
            panel.statusMarker = bench.Child("marker");
            Singleton<ExlTableSet>.instance.configTable079 = RewardWidgets.Table(new[] { "id", "kind", "base", "step" },
                new object[] { 25200, 3001, 500, 100 }, new object[] { 25201, 50, 500, 100 });
            ExlColumnIndexes.Resolve(79);
        }

        [TearDown]
        public void Close()
        {
            Singleton<ExlTableSet>.instance.configTable079 = null;
            bench.Dispose();
        }

        void Show()
        {
            panel.GameObjectGetter().SetActiveRecursively(true);
            ScriptedInput.Frame();
        }

        [Test]
        public void TheCountdownKeepsEveryDigitOfTheHours()
        {
            Assert.AreEqual("01:02:06", TimedTaskPanel.FormatCountdown(3725.2f));
            Assert.AreEqual("00:00:01", TimedTaskPanel.FormatCountdown(0.4f));
            Assert.AreEqual("100:00:00", TimedTaskPanel.FormatCountdown(360000f));
        }

        [Test]
        public void TheStatusFollowsTheCountOfTasksDone()
        {
            Hub.dayCounts.Add(new KeyedCount { key = TimedTaskPanel.DoneCounterKind, value = 5 });
            Show();
            Assert.AreEqual(T(3306), panel.statusText.GetText());
            Assert.IsTrue(panel.statusMarker.activeSelf);
            Hub.dayCounts[0].value = 4;
            panel.Subscribe();
            panel.UpdateStatus();
            Assert.AreEqual("", panel.statusText.GetText());
            Assert.IsFalse(panel.statusMarker.activeSelf);
        }

        [Test]
        public void TheBonusAddsTheStepsOfTheEntryLevel()
        {
            Hub.entryListModel.entries.Add(new LevelEntry { id = 25200, level = 3 });
            Hub.entryListModel.entries.Add(new LevelEntry { id = 25201, level = 4 });
            Assert.AreEqual(7, TimedTaskPanel.BonusPercent(25200, 3), "hundredths kind");
            Assert.AreEqual(800, TimedTaskPanel.BonusPercent(25201, 4), "kind 50 counts whole");
            Assert.AreEqual(0, TimedTaskPanel.BonusPercent(25200, 0), "no level");
            Assert.AreEqual(0, TimedTaskPanel.BonusPercent(99, 3), "no row");
            Show();
            panel.OpenDetail();
            Assert.AreEqual("107%", panel.bonusLabel.GetText());
            panel.bonusEntryId = 25201;
            panel.UpdateBonusText();
            Assert.AreEqual("900%", panel.bonusLabel.GetText());
            Assert.AreEqual(new[] { -120f, 75f, 1f }, Xyz(panel.GameObjectGetter()));
            Assert.AreEqual(TimedTaskPanel.DetailStartX, Xyz(panel.detailPanel.GameObjectGetter())[0]);
            Assert.IsTrue(panel.detailPanel.GameObjectGetter().activeSelf);
        }

        NumberLabel Number(string name)
        {
            var number = bench.Child(name).AddComponentOfType<NumberLabel>();
            number.label = number.GameObjectGetter().AddComponentOfType<UITextWidget>();
            return number;
        }

        static float[] Xyz(GameObject target)
        {
            Vector3 at = ScreenBench.LocalPosition(target);
            return new[] { at.x, at.y, at.z };
        }

        [Test]
        public void TheFourTaskMessagesDriveThePanelAndTheClaimDialogSendsTheChoice()
        {
            Hub.dayCounts.Add(new KeyedCount { key = TimedTaskPanel.DoneCounterKind, value = 2 });
            Show();
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                server.Trigger(911601);
                Assert.IsTrue(server.Pump(() => Hub.floatA > 0f), "started");
                ScriptedInput.Frame();
                Assert.AreEqual("01:02:05", panel.countdownLabel.GetText());
                Assert.AreEqual("01:02:05", panel.statusText.GetText());
                Assert.IsTrue(panel.detailPanel.GameObjectGetter().activeSelf, "the detail opens on the start");
                server.Trigger(911602);
                Assert.IsTrue(server.Pump(() => panel.valueLabel.GetText() == "42"), "running value");
                server.Trigger(911603);
                Assert.IsTrue(server.Pump(() => GameEventHub.staticFlagJ), "finished");
                Assert.AreEqual(T(3305), panel.statusText.GetText());
                Assert.AreEqual(TimedTaskPanel.IdleValueText, panel.valueLabel.GetText());
                Assert.IsFalse(panel.detailPanel.GameObjectGetter().activeSelf);

                GameObject holder = bench.Child("claim dialog");
                holder.SetActiveRecursively(false);
                var dialog = holder.AddComponentOfType<TimedTaskClaimDialog>();
                dialog.countText = RewardWidgets.Text(bench, "count");
                dialog.baseAmount = Number("base");
                dialog.amount13 = Number("x1.3");
                dialog.amount2 = Number("x2");
                holder.SetActiveRecursively(true);
                Assert.AreEqual(new long[] { 1001, 1301, 2002 }, new[] { dialog.baseAmount.GetValue(), dialog.amount13.GetValue(), dialog.amount2.GetValue() });
                Assert.AreEqual("2/5", dialog.countText.GetText());

                GameObject dialogs = bench.Child(TimedTaskPanel.DialogParentName);
                server.Trigger(911604);
                Assert.IsTrue(server.Pump(() => !GameEventHub.staticFlagJ), "claimed");
                ToastPopup shown = dialogs.ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual(FixtureTexts.Text(3309, 1001, 3), shown.GetText());

                foreach (int choice in new[] { 1, 2, 3 })
                {
                    var chooser = bench.Child("chooser " + choice).AddComponentOfType<TimedTaskClaimDialog>();
                    chooser.SendMessage("ChooseOption" + choice, null, 0);
                }
                Assert.AreEqual(new[] { "1", "2", "3" }, server.WaitFor(23100, 3).Select(r => r.Field(1)).ToArray());
                ScriptedInput.Frame();
                Assert.AreEqual(1, bench.root.ComponentsInChildren<TimedTaskClaimDialog>(true).Length, "the chosen dialogs are gone");

                // Opened as a window, the chosen dialog closes the window stack (which shows the town's players again).
                WindowStack stack = bench.root.AddComponentOfType<WindowStack>();
                var windowed = bench.Child("windowed claim").AddComponentOfType<TimedTaskClaimDialog>();
                stack.windows.Add(windowed.GameObjectGetter());
                windowed.ChooseOption1();
                Assert.AreEqual("1", server.WaitFor(23100, 1)[0].Field(1));
                Assert.AreEqual(0, stack.windows.Count, "taken off the stack");
            }
        }
    }
}
