// The copy sweep panel: the time left, the finish notice, the runs by option and their start
// request, the polls (in the frame the time runs out, once a second for an interval of 0), the stop,
// the row layouts, the batch rows' lines and the rate shown.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Copies;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class CopySweepPanelTests
    {
        CopyBench copies;

        static string Raw(int id) { return FixtureTexts.Format(id); }

        [SetUp] public void Open() { copies = new CopyBench(); }

        [TearDown] public void Close() { copies.Dispose(); }

        CopySweepPanel Panel()
        {
            GameObject holder = UIKitTools.AddChild(copies.Child("sweep parent"));
            var panel = holder.AddComponentOfType<CopySweepPanel>();
            panel.timeLabel = RewardWidgets.TextUnder(holder, "time");
            panel.statusLabel = RewardWidgets.TextUnder(holder, "status");
            panel.rateLabel = RewardWidgets.TextUnder(holder, "rate");
            panel.batchContainer = UIKitTools.AddChild(holder);
            panel.rowContainer = UIKitTools.AddChild(holder);
            panel.countInput = UIKitTools.AddChild(holder).AddComponentOfType<UITextInput>();
            panel.copyId = 1001;
            return panel;
        }

        static void Started(CopySweepPanel panel, int interval, int seconds)
        {
            GameEventHub.RaiseSignal082(1001, 9, 0, interval, seconds, null, null);
        }

        [TestCase(3725f, "1:2:5")]
        [TestCase(59f, "0:0:59")]
        [TestCase(7200f, "2:0:0")]
        public void TheTimeLeftShowsHoursMinutesAndSeconds(float seconds, string shown)
        {
            CopySweepPanel panel = Panel();
            panel.secondsLeft = seconds;
            panel.ShowTimeLeft();
            Assert.AreEqual(shown, panel.timeLabel.GetText());
        }

        [TestCase(59f, "T310|1")]
        [TestCase(60f, "T310|2")]
        public void TheFinishNoticeCountsWholeMinutes(float seconds, string text)
        {
            FixtureTexts.SetRow(CopySweepPanel.FinishText, "T310|{0}", 0);
            CopySweepPanel panel = Panel();
            Started(panel, 30, (int)seconds);
            Assert.IsTrue(panel.running);
            Assert.AreEqual(Raw(CopySweepPanel.RunningText), panel.statusLabel.GetText());
            Assert.AreEqual(9, panel.sweepValue);
            panel.StartOrFinish();
            ToastPopup notice = panel.ComponentsInChildren<ToastPopup>(true).Single();
            Assert.AreEqual(text, notice.GetText());
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                notice.secondCallback();
                Assert.AreEqual("1001", server.WaitFor(10607, 1)[0].Field(1));
            }
        }

        // runs: the run count sent, "ask" when the until-done notice asks first, null when nothing
        // is sent.
        [TestCase(1, "", "2")]
        [TestCase(2, "", "4")]
        [TestCase(3, "7", "7")]
        [TestCase(3, "x", null)]
        [TestCase(3, "0", null)]
        [TestCase(0, "", "ask")]
        [TestCase(-1, "", "ask")]
        public void TheRunsFollowTheOption(int option, string typed, string runs)
        {
            CopySweepPanel panel = Panel();
            panel.SelectOption(option);
            panel.SetExtraOption(true);
            panel.countInput.SetText(typed);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                panel.StartOrFinish();
                GameObject parent = panel.TransformGetter().parent.GameObjectGetter();
                ToastPopup[] asked = parent.ComponentsInChildren<ToastPopup>(true);
                if (runs == "ask")
                {
                    Assert.AreEqual(Raw(CopySweepPanel.UntilDoneText), asked.Single().GetText());
                    Assert.AreEqual(CopySweepPanel.UntilDoneDepth, asked[0].TransformGetter().LocalPositionGetter().z);
                    server.Pump(() => false, 200);
                    Assert.IsEmpty(server.Requests().Where(r => r.id == 10604), "nothing before the answer");
                    asked[0].secondCallback();
                    runs = "-1";
                }
                else
                    Assert.IsEmpty(asked);
                if (runs == null)
                {
                    server.Pump(() => false, 300);
                    Assert.IsEmpty(server.Requests().Where(r => r.id == 10604));
                    return;
                }
                BenchRequest start = server.WaitFor(10604, 1)[0];
                Assert.AreEqual("1001", start.Field(1));
                Assert.AreEqual(runs, start.Field(2));
                Assert.AreEqual("1", start.Field(3));
                Assert.AreEqual(new[] { "field1: 1 field2: 500", "field1: 1001 field2: 2" }, start.fields.Where(f => f.Key == 4).Select(f => f.Value).ToArray());
            }
        }

        [Test]
        public void TheServerIsPolledInTheFrameTheTimeRunsOut()
        {
            CopySweepPanel panel = Panel();
            Started(panel, 30, 2);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                panel.Step(1f);
                Assert.AreEqual("0:0:1", panel.timeLabel.GetText());
                panel.Step(1f);
                Assert.AreEqual("0:0:0", panel.timeLabel.GetText());
                Assert.AreEqual("1001", server.WaitFor(10605, 1)[0].Field(1));
                Assert.AreEqual(30f, panel.pollCountdown);
                server.Pump(() => false, 200);
                Assert.AreEqual(1, server.Requests().Count(r => r.id == 10605));
            }
        }

        [Test]
        public void AnIntervalOfZeroPollsOnceASecond()
        {
            CopySweepPanel panel = Panel();
            Started(panel, 0, 100);
            Assert.AreEqual(1, panel.pollInterval);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                for (int frame = 0; frame < 12; frame++)
                    panel.Step(0.25f);
                server.WaitFor(10605, 3);
                server.Pump(() => false, 200);
                Assert.AreEqual(3, server.Requests().Count(r => r.id == 10605), "at 0.25, 1.25 and 2.25 s");
            }
            Assert.AreEqual(97f, panel.secondsLeft);
            panel.Resume(1001, 9, 0, 0, 60, null, null);
            Assert.AreEqual(1, panel.pollInterval, "a resumed sweep polls at least once a second too");
        }

        [Test]
        public void StopSendsOnlyWhileRunningAndResetsTheLabels()
        {
            CopySweepPanel panel = Panel();
            panel.statusLabel.SetText("busy");
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                panel.Stop();
                Assert.AreEqual(Raw(CopySweepPanel.IdleText), panel.statusLabel.GetText());
                Assert.AreEqual(CopySweepPanel.IdleTime, panel.timeLabel.GetText());
                server.Pump(() => false, 200);
                Assert.IsEmpty(server.Requests().Where(r => r.id == 10606));
                Started(panel, 5, 60);
                panel.Stop();
                Assert.AreEqual("1001", server.WaitFor(10606, 1)[0].Field(1));
            }
            GameEventHub.RaiseSignal083(1001, 0, 0, 0, 0, null, null);
            Assert.IsFalse(panel.running);
        }

        [Test]
        public void RowsAndBatchesStackDown()
        {
            CopySweepPanel panel = Panel();
            panel.Open();
            GameObject[] rows = Children(panel.rowContainer);
            Assert.AreEqual(new[] { -40f, -70f }, rows.Select(r => r.transform.LocalPositionGetter().y).ToArray());
            Assert.AreEqual("Gold x500", rows[0].GetComponent<UITextWidget>().GetText());
            for (int i = 0; i < 3; i++)
                panel.AddBatchRow(new StructAfkReward { Field1 = i + 1 });
            Assert.AreEqual(new[] { -60f, -230f, -400f }, Children(panel.batchContainer).Select(r => r.transform.LocalPositionGetter().y).ToArray());
            panel.ShowBatches();
            Assert.AreEqual(new Vector3(0f, 315f, 0f), panel.batchContainer.transform.LocalPositionGetter());
        }

        static GameObject[] Children(GameObject parent)
        {
            Transform t = parent.transform;
            return Enumerable.Range(0, t.childCount).Select(i => t.GetChild(i).GameObjectGetter()).ToArray();
        }

        static StructAfkReward Batch(int number, params long[] kindAmountCount)
        {
            var batch = new StructAfkReward { Field1 = number };
            for (int i = 0; i + 2 < kindAmountCount.Length; i += 3)
                batch.Field2.Add(new StructReward { Field1 = (int)kindAmountCount[i], Field2 = kindAmountCount[i + 1], Field3 = (int)kindAmountCount[i + 2] });
            return batch;
        }

        [Test]
        public void ABatchRowSortsItsRewardsIntoLines()
        {
            FixtureTexts.SetRow(CopySweepPanel.BatchTitleText, "T6013|{0}", 0);
            ItemTables.Items.GetRow(1002).cells[ExlColumnIndex007.quality] = 9;
            CopySweepPanel panel = Panel();
            panel.AddBatchRow(Batch(4, 1, 1000, 0, 2, 5, 0, 3, 1001, 2, 4, 7, 0, 3, 99999, 1, 3, 1002, 1, 9, 1, 1));
            SweepBatchRow row = panel.batchContainer.ComponentsInChildren<SweepBatchRow>(true).Single();
            Assert.AreEqual("T6013|4", row.title.GetText());
            Assert.AreEqual(Raw(3003) + CopySweepPanel.Joining + "1,000", row.firstLine.GetText());
            Assert.AreEqual(Raw(3004) + CopySweepPanel.Joining + "5" + CopySweepPanel.Separator + Raw(3005) + CopySweepPanel.Joining + "7", row.secondLine.GetText());
            Assert.AreEqual("[a335ee]Iron Sword x2, []Bronze Helm x1", row.itemLine.GetText(), "an item without a row is left out; a quality past 7 has no colour");
            panel.AddBatchRow(Batch(5, 1, 10, 0));
            SweepBatchRow second = panel.batchContainer.ComponentsInChildren<SweepBatchRow>(true).Last();
            Assert.AreEqual(Raw(CopySweepPanel.NoItemsText), second.itemLine.GetText());
        }

        [Test]
        public void TheCopyTablesLoadFromTheSampleData()
        {
            CopyScreenTables tables = CopyScreenTables.Instance;
            Assert.AreEqual(new[] { 5, 6, 8, 10, -1 }, new[] { 1, 2, 3, 4, 5 }.Select(tables.GetRate).ToArray());
            Assert.AreEqual(2, tables.NextTier(1, 0));
            Assert.AreEqual(3, tables.NextTier(1, 2));
            Assert.AreEqual(CopyScreenTables.NoTier, tables.NextTier(1, 3));
            Assert.AreEqual("2001", tables.RewardValue(tables.ChapterRewardRow(1, 3), 2));
            Assert.AreEqual("Mine Shaft", tables.StageText(tables.StageRow(2), "name"));
            Assert.AreEqual("Elite", tables.StageKindLabel(1, '3'));
        }

        [Test]
        public void TheRateIsTwiceTheCopysRateOrTwiceThePlayersValue()
        {
            CopyScreenTables.Instance.rateTable = RewardWidgets.Table(new[] { "id", "kind", "rate" }, new object[] { 1, 1, 6 });
            CopySweepPanel panel = Panel();
            panel.ShowCopy();
            Assert.AreEqual("12", panel.rateLabel.GetText());
            CopyBench.SetCell(1001, "kind", 3);
            panel.ShowCopy();
            Assert.AreEqual("-2", panel.rateLabel.GetText(), "a kind without a rate row");
            CopyBench.SetCell(1001, "column9", 2000);
            ((SocketStruct102)CopyBench.Hub.selfInfo).Field6 = 21;
            panel.ShowCopy();
            Assert.AreEqual("42", panel.rateLabel.GetText());
        }
    }
}
