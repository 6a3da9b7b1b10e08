// The union land panels on the sample land tables (Greenvale and Stonemoor): the caption, the land's
// panel (owner text, the owner button by union, war record and state, the land request 20004, the war
// log), the war schedule entry by state with its colours and countdown, and the reward choice
// sending 20002 (id, detail, option) on the test server; the lands screen over the server's land
// records: its entries replaced by an answered land, the chosen land's holder, the application
// (20001) and the lines for an application and for the rewards taken.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionLandPanelTests
    {
        static string Raw(int id) { return UnionPanelWidgets.Raw(id); }

        // The player's union 900 (from the bench) and the listed unions 900 "Oak" and 901 "Pine".
        static void ListUnions()
        {
            UnionBench.Union.Apply11402(new List<SocketStruct120>
            {
                new SocketStruct120 { Field1 = 900, Field2 = "Oak", Field5 = "Mira" },
                new SocketStruct120 { Field1 = 901, Field2 = "Pine", Field5 = "Ivo" },
            });
        }

        static LandInfoPanel Info(ScreenBench bench)
        {
            GameObject holder = bench.Child("land info");
            var panel = holder.AddComponentOfType<LandInfoPanel>();
            panel.nameLabel = UnionPanelWidgets.Text(holder, "name");
            panel.ownerLabel = UnionPanelWidgets.Text(holder, "owner");
            panel.descriptionLabel = UnionPanelWidgets.Text(holder, "description");
            panel.ownerButton = UIKitTools.AddChild(holder);
            panel.otherButton = UIKitTools.AddChild(holder);
            panel.otherButton.transform.LocalPositionSetter(new Vector3(5, 7, -3));
            GameObject log = bench.Child("land log");
            panel.logPanel = log.AddComponentOfType<LandWarLog>();
            panel.logPanel.lineGrid = UIKitTools.AddChild(log);
            panel.logPanel.linePrefab = bench.Child("line");
            panel.logPanel.linePrefab.AddComponentOfType<UITextWidget>();
            log.SetActive(false);
            ScriptedInput.Frame();
            return panel;
        }

        [Test]
        public void TheLandsPanelNamesItsOwnerAndShowsTheOwnerButtonOnlyInItsOwnWar()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionPanelWidgets.AddTexts(20054);
                UnionBench.LoadThree();
                ListUnions();
                LandInfoPanel panel = Info(union.bench);

                panel.Show(1, 0, null);
                Assert.AreEqual(new[] { "Greenvale", "A valley of meadows.", Raw(6309) }, new[] { panel.nameLabel, panel.descriptionLabel, panel.ownerLabel }.Select(l => l.GetText()).ToArray());
                panel.Refresh(new StructNewLand { Field1 = 2 });
                Assert.AreEqual(new[] { "Stonemoor", "A moor of grey stone." }, new[] { panel.nameLabel, panel.descriptionLabel }.Select(l => l.GetText()).ToArray(),
                                "the war field's land record names the land and says what it is");
                panel.Show(2, 901, null);
                Assert.AreEqual("Pine", panel.ownerLabel.GetText());
                panel.Show(2, 905, null);
                Assert.AreEqual("Pine", panel.ownerLabel.GetText(), "an owner not listed keeps the previous text");
                Assert.AreEqual("Stonemoor", panel.nameLabel.GetText());

                panel.Show(1, 900, null);
                Assert.IsFalse(panel.ownerButton.activeSelf, "no war record yet");
                Assert.AreEqual(new Vector3(0, 7, -3), panel.otherButton.transform.LocalPositionGetter());
                UnionBench.Hub.refI = new S2CUnionWarReward { Field1 = 1, Field2 = 1 };
                GameEventHub.RaiseUnionWarRewardReceived((S2CUnionWarReward)UnionBench.Hub.refI);
                Assert.IsTrue(panel.ownerButton.activeSelf, "the war state event updates the button");
                Assert.AreEqual(96f, panel.ownerButton.transform.LocalPositionGetter().x);
                Assert.AreEqual(new Vector3(-96, 7, -3), panel.otherButton.transform.LocalPositionGetter());

                var log = new S2CStructLandWarLog { Field1 = 3 };
                log.Field2.Add(new StructLandWarLogLine { Field1 = 1 });
                panel.Show(1, 900, log);
                panel.OpenLog();
                Assert.IsFalse(panel.GameObjectGetter().activeSelf);
                Assert.IsTrue(panel.logPanel.GameObjectGetter().activeSelf);
                Assert.AreEqual(3, panel.logPanel.logId);
                Assert.AreEqual(1, UnionScreens.Rows<UITextWidget>(panel.logPanel.lineGrid).Length);

                panel.GameObjectGetter().SetActive(true);
                panel.CloseAndRequest();
                Assert.AreEqual(new[] { "1,,,," }, UnionBench.SentBeforeFence(server, 20004).Select(UnionBench.Fields).ToArray());
            }
        }

        [Test]
        public void TheOwnerButtonTruthTable()
        {
            var war = new S2CUnionWarReward { Field1 = 1, Field2 = 1 };
            var cases = new[]
            {
                new { own = 900L, owner = 900L, record = war, land = 1, shown = true },
                new { own = 901L, owner = 900L, record = war, land = 1, shown = false },  // a member of another union
                new { own = 0L, owner = 0L, record = war, land = 1, shown = false },      // no union
                new { own = 900L, owner = 900L, record = (S2CUnionWarReward)null, land = 1, shown = false },
                new { own = 900L, owner = 900L, record = new S2CUnionWarReward { Field1 = 2, Field2 = 1 }, land = 1, shown = false },  // another land's war
                new { own = 900L, owner = 900L, record = new S2CUnionWarReward { Field1 = 1, Field2 = 2 }, land = 1, shown = false },  // another state
                new { own = 900L, owner = 900L, record = new S2CUnionWarReward { Field1 = 1, Field2 = 0 }, land = 1, shown = false },
            };
            foreach (var c in cases)
                Assert.AreEqual(c.shown, LandInfoPanel.OwnerButtonShown(c.own, c.owner, c.record, c.land), c.ToString());
        }

        static LandWarEntry Entry(ScreenBench bench)
        {
            GameObject holder = bench.Child("war entry");
            var entry = holder.AddComponentOfType<LandWarEntry>();
            entry.timerObject = UIKitTools.AddChild(holder);
            entry.doneObject = UIKitTools.AddChild(holder);
            entry.nameLabel = UnionPanelWidgets.Text(holder, "name");
            entry.stateLabel = UnionPanelWidgets.Text(holder, "state");
            entry.timeLabel = UnionPanelWidgets.Text(holder, "time");
            return entry;
        }

        sealed class Owner : ILandWarEntryOwner
        {
            public readonly List<string> chosen = new List<string>();
            public void OnEntryChosen(StructLandScheduleEntry entry, float secondsLeft) { chosen.Add(entry.Field1 + "@" + secondsLeft); }
        }

        [Test]
        public void TheWarEntryByStateWithItsColoursAndCountdown()
        {
            using (var union = new UnionBench())
            {
                UnionPanelWidgets.AddTexts(new Dictionary<int, string> { { 20033, "waiting" }, { 20034, "first" }, { 20035, "second" }, { 20036, "ended" }, { 20059, "held by " }, { 20007, "in three days" } });
                ListUnions();
                LandWarEntry entry = Entry(union.bench);
                Color war = LandWarEntry.WarColor;
                var cases = new[]
                {
                    new { land = 1, state = 0, name = "Greenvale", text = "waiting", time = "in three days", colour = Color.White, nameColour = Color.White, timer = true },
                    new { land = 1, state = 1, name = "Greenvale", text = "first", time = "20:00 - 20:30", colour = war, nameColour = war, timer = false },
                    new { land = 2, state = 2, name = "Stonemoor", text = "second", time = "22:00 - 22:30", colour = war, nameColour = war, timer = false },
                    new { land = 2, state = 3, name = "Stonemoor", text = "ended", time = "", colour = war, nameColour = war, timer = false },
                    new { land = 2, state = 4, name = "Stonemoor", text = "ended", time = "", colour = war, nameColour = war, timer = false },
                    new { land = 1, state = 5, name = "Greenvale", text = "Pine", time = "held by Ivo", colour = Color.Green, nameColour = Color.Green, timer = true },
                };
                foreach (var c in cases)
                {
                    entry.nameLabel.SetColor(Color.Blue);
                    entry.Show(new StructLandScheduleEntry { Field1 = c.land, Field2 = c.state, Field3 = 901, Field4 = 30 }, null);
                    string what = "state " + c.state;
                    Assert.AreEqual(new[] { c.name, c.text, c.time }, new[] { entry.nameLabel, entry.stateLabel, entry.timeLabel }.Select(l => l.GetText()).ToArray(), what);
                    Assert.AreEqual(new[] { c.nameColour, c.colour, c.colour }, new[] { entry.nameLabel, entry.stateLabel, entry.timeLabel }.Select(l => l.GetColor()).ToArray(), what);
                    Assert.AreEqual(new[] { c.timer, !c.timer }, new[] { entry.timerObject.activeSelf, entry.doneObject.activeSelf }, what);
                }

                var owner = new Owner();
                entry.Show(new StructLandScheduleEntry { Field1 = 2, Field2 = 0, Field4 = 2 }, owner);
                UnionPanelWidgets.Seconds(0.5);
                Assert.AreEqual(1.5f, entry.GetSecondsLeft(), 0.11f);
                UnionPanelWidgets.Seconds(2.0);
                float stopped = entry.GetSecondsLeft();
                Assert.LessOrEqual(stopped, 0f);
                UnionPanelWidgets.Seconds(0.5);
                Assert.AreEqual(stopped, entry.GetSecondsLeft(), "the countdown stops at 0");
                entry.Forward();
                Assert.AreEqual(new[] { "2@" + stopped }, owner.chosen.ToArray());
            }
        }

        [Test]
        public void APeriodWithoutItsDashIsShownAsItStands()
        {
            Assert.AreEqual("20:00 - 21:00", LandWarEntry.FormatPeriod("20:00-21:00"));
            Assert.AreEqual("20:00", LandWarEntry.FormatPeriod("20:00"));
            Assert.AreEqual("1-2-3", LandWarEntry.FormatPeriod("1-2-3"));
        }

        static LandRewardPanel Rewards(ScreenBench bench)
        {
            GameObject holder = bench.Child("land rewards");
            var panel = holder.AddComponentOfType<LandRewardPanel>();
            System.Func<string, UITextWidget[]> row = name => Enumerable.Range(0, 4).Select(k => UnionPanelWidgets.Text(holder, name + k)).ToArray();
            panel.sideARow1 = row("a1"); panel.sideARow2 = row("a2"); panel.sideARow3 = row("a3");
            panel.sideBRow1 = row("b1"); panel.sideBRow2 = row("b2"); panel.sideBRow3 = row("b3");
            for (int i = 0; i < 6; i++)
                panel.optionButtons.Add(UIKitTools.AddChild(holder).AddComponentOfType<UIButtonMessage>());
            panel.firstOwnerLabel = UnionPanelWidgets.Text(holder, "first owner");
            panel.secondOwnerLabel = UnionPanelWidgets.Text(holder, "second owner");
            return panel;
        }

        [Test]
        public void TheRewardPanelsOptionsSendTheChosenSidesIdDetailAndOption()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                LandRewardPanel panel = Rewards(union.bench);
                Assert.AreEqual(new[] { -1L, -1L }, new[] { panel.firstId, panel.secondId });
                panel.Show(900, "Oak", -1, "", 77);
                Assert.AreEqual(new[] { "first gold", "first funds", "first title", "first items" }, panel.sideARow1.Select(l => l.GetText()).ToArray(),
                                "columns 1, 3, 4 and 2");
                Assert.AreEqual(new[] { "third gold", "third funds", "third title", "third items" }, panel.sideBRow3.Select(l => l.GetText()).ToArray());
                Assert.AreEqual(new[] { "Oak", Raw(6309) }, new[] { panel.firstOwnerLabel.GetText(), panel.secondOwnerLabel.GetText() });
                Assert.AreEqual(new[] { true, true, true, false, false, false }, panel.optionButtons.Select(b => b.GameObjectGetter().activeSelf).ToArray());
                Assert.AreEqual(Enumerable.Range(0, 6).Cast<object>().ToArray(), panel.optionButtons.Select(b => b.parameter).ToArray());

                panel.Show(900, "Oak", 901, "Pine", 77);
                var sent = new List<string>();
                foreach (int index in new[] { 1, 5, 3 })
                {
                    panel.ChooseOption(index);
                    panel.Confirm();
                    Assert.IsFalse(panel.GameObjectGetter().activeSelf);
                    panel.GameObjectGetter().SetActive(true);
                }
                panel.ChooseOption(6);
                panel.ChooseOption("x");
                panel.Confirm();
                CollectionAssert.AreEqual(new[] { "900,77,2,,", "901,77,3,,", "901,77,1,,", "901,77,1,," }, UnionBench.SentBeforeFence(server, 20002).Select(UnionBench.Fields).ToArray(),
                                          "another index changes nothing");
                panel.Close();
                Assert.AreEqual(new[] { -1L, -1L }, new[] { LandRewardPanel.chosenId, (long)LandRewardPanel.chosenOption });
            }
        }

        [Test]
        public void TheCaptionIsRow1OfTheCaptionTable()
        {
            using (var union = new UnionBench())
            {
                GameObject holder = union.bench.Child("land title");
                var title = holder.AddComponentOfType<LandTitle>();
                title.captionLabel = UnionPanelWidgets.Text(holder, "caption");
                ScriptedInput.Frame();
                Assert.AreEqual("Union lands", title.captionLabel.GetText());
                title.Close();
                Assert.IsFalse(title.captionLabel.GameObjectGetter().activeSelf);
            }
        }

        static StructNewLand Land(int id, int phase, long named, params long[] sides)
        {
            var land = new StructNewLand { Field1 = id, Field2 = phase, Field7 = named };
            land.Field4.AddRange(sides);
            return land;
        }

        [Test]
        public void TheLandsScreenListsTheLandsNamesTheHolderAndApplies()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionPanelWidgets.AddTexts(new Dictionary<int, string> { { 33500, "{0} fights for {1}" }, { 33501, "taken {0}" }, { 33502, "choose" }, { 20033, null }, { 20036, null } });
                UnionBench.LoadThree();
                ListUnions();
                var screen = union.Open<LandScreenController>("land screen");
                Assert.AreEqual(1, UnionBench.SentBeforeFence(server, 20000).Count, "the lands asked for at the start");

                GameEventHub.RaiseNewLandListReceived(new List<StructNewLand> { Land(1, 5, 901), Land(2, 0, 0) });
                System.Func<string[]> Names = () => UnionScreens.Rows<LandWarEntry>(screen.entryGrid).Select(e => e.GameObjectGetter().name + ":" + e.stateLabel.GetText()).ToArray();
                Assert.AreEqual(new[] { "land 1:Pine", "land 2:" + Raw(20033) }, Names());

                screen.Apply();
                Assert.AreEqual("choose", screen.statusLabel.GetText());
                UnionScreens.Rows<LandWarEntry>(screen.entryGrid)[0].Forward();
                Assert.AreEqual("Pine", screen.infoPanel.ownerLabel.GetText(), "the holder of a held land");
                UnionScreens.Rows<LandWarEntry>(screen.entryGrid)[1].Forward();
                Assert.AreEqual(Raw(6309), screen.infoPanel.ownerLabel.GetText(), "a land without a holder");
                screen.Apply();
                Assert.AreEqual(new[] { "2,900,,," }, UnionBench.SentBeforeFence(server, 20001).Select(UnionBench.Fields).ToArray(),
                                "only the application with a land chosen goes out");

                GameEventHub.RaiseNewLandReceived(Land(2, 0, 0, 901));
                Assert.AreEqual("choose", screen.statusLabel.GetText(), "another union's side is no application of ours");
                GameEventHub.RaiseNewLandReceived(Land(2, 3, 0, 901, 900));
                ScriptedInput.Frame();
                Assert.AreEqual(new[] { "land 1:Pine", "land 2:" + Raw(20036) }, Names(), "the answered land replaces the listed one");
                Assert.AreEqual("Oak fights for Stonemoor", screen.statusLabel.GetText());

                var rewards = new StructRewardList();
                rewards.Field1.Add(new StructReward { Field1 = 2, Field2 = 500, Field3 = 1 });
                GameEventHub.RaiseRewardListReceived(rewards);
                StringAssert.StartsWith("taken ", screen.statusLabel.GetText());
                StringAssert.Contains("500", screen.statusLabel.GetText());
            }
        }
    }
}
