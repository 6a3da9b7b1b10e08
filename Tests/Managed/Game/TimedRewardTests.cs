// The timed reward panel and its milestone bar: the progress text, the countdown and the four
// requests on the wire.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Rewards;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TimedRewardTests
    {
        ScreenBench bench;
        TimedRewardPanel panel;
        MilestoneBar bar;

        static string T(int id) { return FixtureTexts.Format(id); }
        static string Marked(int id) { return MilestoneBar.MarkPrefix + T(id) + MilestoneBar.MarkSuffix; }
        static string Minutes(string number) { return FixtureTexts.Text(MilestoneBar.MinutesTextId, number); }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            GameObject barObject = bench.Child("bar");
            barObject.SetActiveRecursively(false);
            bar = barObject.AddComponentOfType<MilestoneBar>();
            bar.slider = RewardWidgets.Slider(bench, "slider");
            bar.milestoneText1 = RewardWidgets.Text(bench, "m1");
            bar.milestoneText2 = RewardWidgets.Text(bench, "m2");
            bar.milestoneText3 = RewardWidgets.Text(bench, "m3");
            GameObject holder = bench.Child("panel");
            holder.SetActiveRecursively(false);
            panel = holder.AddComponentOfType<TimedRewardPanel>();
            panel.milestoneBar = bar;
            panel.claimButton = RewardWidgets.Button(bench, "claim");
            RewardWidgets.TextUnder(panel.claimButton.GameObjectGetter(), "caption");
            panel.titleText = RewardWidgets.Text(bench, "title");
            panel.countdownText = RewardWidgets.Text(bench, "countdown");
            panel.waitText = RewardWidgets.Text(bench, "wait");
            panel.readyObject = bench.Child("ready");
            RewardWidgets.TextUnder(panel.readyObject, "ready caption");
            panel.popup = bench.Child("popup");
            barObject.SetActiveRecursively(true);
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        string[] Labels() { return new[] { bar.milestoneText1.GetText(), bar.milestoneText2.GetText(), bar.milestoneText3.GetText() }; }

        [Test]
        public void ItStartsWithItsTextsTheDefaultMilestonesAndTheClaimDisabled()
        {
            Assert.AreEqual(T(9016), panel.titleText.GetText());
            Assert.AreEqual(T(9022), panel.waitText.GetText());
            Assert.AreEqual(T(9018), panel.claimButton.SearchComponentInChildren<UITextWidget>().GetText());
            Assert.AreEqual(T(9017), panel.readyObject.SearchComponentInChildren<UITextWidget>().GetText());
            Assert.IsFalse(panel.claimButton.IsEnabled);
            Assert.AreEqual(new[] { Minutes("10"), Minutes("30"), Minutes("60") }, Labels());
            Assert.AreEqual(0f, bar.slider.Value);
        }

        // text -> marks (0: none), the labels' minutes, slider value, claim enabled; a refused text leaves the previous state.
        static readonly object[][] Progress =
        {
            new object[] { "25;10:1,30:0,60:0", new[] { 3029, 0, 0 }, new[] { "10", "30", "60" }, 25f / 60f, false },
            new object[] { "60;10:0,30:0,60:0", new[] { 9023, 9023, 9023 }, new[] { "10", "30", "60" }, 1f, true },
            new object[] { "61;10:1,30:1,60:1", new[] { 3029, 3029, 3029 }, new[] { "10", "30", "60" }, 1f, false },
            new object[] { "35;20:1,40:0,80:0", new[] { 3029, 0, 0 }, new[] { "20", "40", "80" }, 35f / 80f, false },
            new object[] { "45;10:1,30:0,60:0", new[] { 3029, 9023, 0 }, new[] { "10", "30", "60" }, 0.75f, true },
        };

        [Test]
        public void TheProgressTextSetsTheLabelsTheSliderAndTheClaim()
        {
            foreach (object[] row in Progress)
            {
                TimedRewardEvents.RaiseProgressText((string)row[0]);
                var ids = (int[])row[1];
                var numbers = (string[])row[2];
                string[] labels = Labels();
                for (int i = 0; i < 3; i++)
                    Assert.AreEqual(Minutes(numbers[i]) + (ids[i] != 0 ? MilestoneBar.MarkSeparator + Marked(ids[i]) : ""), labels[i], row[0] + " label " + (i + 1));
                Assert.AreEqual((float)row[3], bar.slider.Value, 1e-5f, (string)row[0]);
                Assert.AreEqual((bool)row[4], panel.claimButton.IsEnabled, (string)row[0]);
            }
        }

        [Test]
        public void AProgressTextThatDoesNotParseOrHasFourEntriesIsIgnored()
        {
            TimedRewardEvents.RaiseProgressText("60;10:0,30:0,60:0");
            foreach (string bad in new[] { "x;10:0", "20;10:a", "20;10:0,30:0,60:0,90:0", null })
            {
                TimedRewardEvents.RaiseProgressText(bad);
                Assert.AreEqual(60, bar.value, bad);
                Assert.IsTrue(panel.claimButton.IsEnabled, bad);
            }
        }

        [Test]
        public void TheCountdownRunsDownThenTheReadyCaptionReturns()
        {
            Assert.AreEqual("01:02:06", TimedRewardPanel.FormatTime(3725.2f));
            Assert.AreEqual("00:00:00", TimedRewardPanel.FormatTime(0f));
            TimedRewardEvents.RaiseCountdown(5f);
            Assert.AreEqual(15f, panel.countdown);
            Assert.IsFalse(panel.readyObject.activeSelf);
            Assert.IsTrue(panel.countdownText.GameObjectGetter().activeSelf);
            ScriptedInput.Frame();
            Assert.Less(panel.countdown, 15f, "the countdown runs with the frames");
            Assert.AreEqual(TimedRewardPanel.FormatTime(panel.countdown), panel.countdownText.GetText());
            for (int i = 0; i < 600 && panel.countdown > 0f; i++)
                ScriptedInput.Frame(0.5);
            ScriptedInput.Frame();
            Assert.IsTrue(panel.readyObject.activeSelf);
            Assert.IsFalse(panel.countdownText.GameObjectGetter().activeSelf);
            Assert.IsFalse(panel.waitText.GameObjectGetter().activeSelf);
            TimedRewardEvents.RaiseCountdown(-3f);
            Assert.AreEqual(0f, panel.countdown);
        }

        [Test]
        public void TheButtonsSendTheirRequests()
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                panel.OnOpenPopup();
                Assert.IsTrue(panel.popup.activeSelf);
                panel.OnClaimAll();
                panel.OnClosePopup();
                Assert.IsFalse(panel.popup.activeSelf);
                panel.OnOp11801();
                Assert.AreEqual(1, server.WaitFor(11803, 1).Count);
                Assert.AreEqual(1, server.WaitFor(11804, 1).Count);
                Assert.AreEqual(1, server.WaitFor(11805, 1).Count);
                Assert.IsNull(server.WaitFor(11801, 1)[0].Field(1), "the value 0");
            }
        }

        [Test]
        public void AHiddenPanelNoLongerFollowsTheReports()
        {
            panel.GameObjectGetter().SetActiveRecursively(false);
            TimedRewardEvents.RaiseProgressText("60;10:0,30:0,60:0");
            Assert.AreEqual(0, bar.value);
        }
    }
}
