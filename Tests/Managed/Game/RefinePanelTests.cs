// The refine page and its line rows on the item bench: each line state's look, the lock requests
// of enabled and disabled rows, the blocked last open line, the reroll price by locked lines and
// free rerolls, the suite bonuses by pieces, and the reroll, keep and the server's rolled record
// against the test game server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Workbench;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class RefinePanelTests
    {
        static GameEventHub Hub { get { return ItemBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        static RefineLineRecord Line(int index, int attribute, int value, int state)
        {
            return new RefineLineRecord { lineIndex = index, attributeId = attribute, value = value, state = state };
        }

        [Test]
        public void EachLineStateHasItsLook()
        {
            using (var bench = new ItemBench())
            {
                // The dragon charm (quality 6): attribute 1 runs 100 to 160.
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "0:4001:1/160/1");
                RefineBench.Work(77, 0, 2);
                RefineLineRow row = RefineBench.LineRow(bench.Child("rows"), 0);

                row.SetData(Line(0, 1, 0, RefineLineRecord.Closed));
                Assert.IsTrue(row.closedMarker.activeSelf);
                Assert.IsFalse(row.lockToggle.GameObjectGetter().activeSelf, "no toggle on a closed line");
                Assert.AreEqual(T(8013), row.lineLabel.GetText());
                Assert.AreEqual(RefineLineText.Grey, row.lineLabel.GetColor());

                RefineLineRecord top = Line(0, 1, 160, RefineLineRecord.Open);
                row.SetData(top);
                Assert.AreEqual(RefineLineText.Format(top) + T(8007), row.lineLabel.GetText(), "the maximum's mark");
                Assert.AreEqual(ClientItemInfo.tipColorYellow, row.lineLabel.GetColor());
                Assert.IsFalse(row.lockToggle.IsChecked);
                Assert.IsFalse(row.pendingCheck);

                RefineLineRecord blue = Line(0, 1, 130, RefineLineRecord.Locked);
                row.SetData(blue);
                Assert.AreEqual(RefineLineText.Format(blue), row.lineLabel.GetText());
                Assert.AreEqual(ClientItemInfo.tipColorBlue, row.lineLabel.GetColor());
                Assert.IsTrue(row.lockToggle.IsChecked);
                Assert.IsTrue(row.pendingCheck, "a locked line is ticked again after the toggle's start");
                row.lockToggle.Set(false);
                row.ApplyPendingCheck();
                Assert.IsTrue(row.lockToggle.IsChecked);
                Assert.IsFalse(row.pendingCheck);
            }
        }

        [Test]
        public void TheTogglesOfEnabledRowsSendTheLockAndDisabledRowsSendNothing()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "4:4001:1/120/1");
                RefineBench.Work(77, 4, 2);
                RefineLineRow row = RefineBench.LineRow(bench.Child("rows"), 1);
                row.OnToggle(true);
                row.SetData(new RefineLineRecord { lineIndex = 1, attributeId = 1, value = 120, state = RefineLineRecord.Open });
                row.SetEnabled(false);
                Assert.IsFalse(row.lockToggle.enabled);
                row.OnToggle(true);
                Assert.AreEqual(RefineLineRecord.Locked, row.state, "the state is kept");
                row.SetEnabled(true);
                row.OnToggle(true);
                row.OnToggle(false);
                // Nothing from the toggle of the row before it showed a line.
                List<BenchRequest> sent = server.WaitFor(10904, 2);
                Assert.AreEqual(new[] { "77 4 1 2 2", "77 4 1 1 2" },
                    sent.Select(r => string.Join(" ", Enumerable.Range(1, 5).Select(f => r.Field(f)).ToArray())).ToArray());
            }
        }

        // Lines as "state,state,state"; the rows disabled after drawing, and those showing the marker.
        [TestCase("2,0,1", "2", "1")]
        [TestCase("2,1,1", "", "")]
        [TestCase("2,2,0", "0", "2")]
        [TestCase("0,0,0", "0", "0")]
        [TestCase("1,0,0", "0", "1")]
        public void TheLastOpenLineIsBlockedByTwoClosedOrLockedLines(string states, string disabled, string markers)
        {
            using (var bench = new ItemBench())
            {
                string lines = string.Join(",", states.Split(',').Select(s => "1/110/" + s).ToArray());
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "1:4001:" + lines);
                RefineBench.Work(77, 1, 2);
                RefinePanel panel = RefineBench.Panel(bench);
                panel.Prepare();
                Assert.AreEqual(disabled, string.Join("", Enumerable.Range(0, 3).Where(i => !panel.lineRows[i].IsEnabled()).Select(i => i.ToString()).ToArray()));
                Assert.AreEqual(markers, string.Join("", Enumerable.Range(0, 3).Where(i => panel.lineRows[i].closedMarker.activeSelf).Select(i => i.ToString()).ToArray()));
                Assert.IsTrue(panel.refineButton.IsEnabled, "kind 2 enables the refine button");
            }
        }

        // (locked lines, rerolls used, free rerolls, material stock) -> the price text.
        [TestCase(0, 3, 3, 5, "T8006|1|10000")]
        [TestCase(1, 3, 3, 5, "T8006|3|30000")]
        [TestCase(2, 3, 3, 5, "T8009|90|90000")]
        [TestCase(2, 3, 3, 9, "T8006|9|90000")]
        [TestCase(1, 3, 3, 2, "T8009|30|30000")]
        [TestCase(1, 0, 3, 0, "T8011|3")]
        [TestCase(2, 4, 5, 0, "T8011|5")]
        public void ThePriceGrowsWithTheLockedLinesAndFreeRerollsComeFirst(int locked, int used, int free, int stock, string text)
        {
            using (var bench = new ItemBench())
            {
                ItemBench.SetText(8011, "T8011|{0}", 0);
                int previous = Singleton<ClientConfig>.instance.setting08;
                Singleton<ClientConfig>.instance.setting08 = free;
                try
                {
                    Hub.playerCounts.RemoveAll(c => c.key == RefinePanel.RerollsUsedCounter);
                    Hub.playerCounts.Add(new KeyedCount { key = RefinePanel.RerollsUsedCounter, value = used });
                    Hub.refineMaterialCount = stock;
                    var states = Enumerable.Range(0, 3).Select(i => i < locked ? "2" : "1");
                    RefineBench.Equipment(77, ItemBag.Pack(8, 0), "1:4001:" + string.Join(",", states.Select(s => "1/110/" + s).ToArray()));
                    RefineBench.Work(77, 1, 2);
                    RefinePanel panel = RefineBench.Panel(bench);
                    panel.Prepare();
                    Assert.AreEqual(text, panel.costLabel.GetText());
                }
                finally
                {
                    Singleton<ClientConfig>.instance.setting08 = previous;
                    Hub.playerCounts.RemoveAll(c => c.key == RefinePanel.RerollsUsedCounter);
                }
            }
        }

        [Test]
        public void TheFreeRerollSettingDefaultsToThree()
        {
            var config = new ClientConfig();
            config.Load("no such settings file");
            Assert.AreEqual(3, config.setting08);
            Assert.AreEqual(new[] { 0, 0, 0 }, RefinePanel.PriceFor(3, RefinePanel.PriceTable), "three locked lines have no price");
        }

        // Distinct dragon pieces set in the equipment -> the bonus labels in green.
        [TestCase(new[] { 4001 }, 2, "")]
        [TestCase(new[] { 4001, 4002, 4002 }, 2, "0")]
        [TestCase(new[] { 4001, 4002, 4003, 4004 }, 2, "01")]
        [TestCase(new[] { 4001, 4002, 4003, 4004, 4005, 4006 }, 2, "012")]
        [TestCase(new[] { 4001, 4002, 4003, 4004, 4005, 4006 }, 1, "")]
        public void TheSuiteBonusesTurnGreenByTheEquipmentsPieces(int[] stones, int kind, string green)
        {
            using (var bench = new ItemBench())
            {
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), stones.Select((s, i) => i + ":" + s + ":").ToArray());
                RefineBench.Work(77, 0, kind);
                RefinePanel panel = RefineBench.Panel(bench);
                panel.ShowStone(4001);
                Assert.AreEqual("Dragon Charm", panel.nameLabel.GetText());
                panel.ShowSuiteBonuses();
                UITextWidget[] labels = panel.bonusLabels.Select(l => l.GetComponent<UITextWidget>()).ToArray();
                Assert.AreEqual(Color.Green, RefinePanel.Green);
                Assert.AreEqual(green, string.Join("", Enumerable.Range(0, 3).Where(i => labels[i].GetColor().Equals(RefinePanel.Green)).Select(i => i.ToString()).ToArray()));
                StringAssert.EndsWith(RefinePanel.BonusSuffixes[0], labels[0].GetText(), "the two-piece bonus on label 0");
                StringAssert.EndsWith(RefinePanel.BonusSuffixes[2], labels[2].GetText());
            }
        }

        [Test]
        public void TheRerollIsConfirmedAndSentAndTheServersRecordRedrawsThePanel()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ClientItem sword = RefineBench.Equipment(77, ItemBag.Pack(8, 0), "2:4001:1/110/1,1/110/1,1/110/1");
                RefineBench.Work(77, 2, 2);
                RefinePanel panel = RefineBench.Panel(bench);
                panel.Prepare();
                int finished = 0;
                Hub.Signal035 += () => finished++;

                ItemBench.SetText(RefineConfirmButton.ConfirmTextId, "T8015|{0}", 0);
                var confirm = bench.Child("confirm").AddComponentOfType<RefineConfirmButton>();
                confirm.unitCount = 3;
                confirm.OnPress();
                ToastPopup notice = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual("T8015|60", notice.GetText());
                notice.OnSecondButton();
                List<BenchRequest> sent = server.WaitFor(10903, 1);
                Assert.AreEqual(new[] { "77", "2", null, null, "2" }, Enumerable.Range(1, 5).Select(f => sent[0].Field(f)).ToArray());

                Assert.IsTrue(server.Pump(() => finished == 1), "the rolled record arrived");
                Assert.AreEqual(1, sword.contents.Count, "the record of the slot is replaced");
                Assert.AreEqual(new[] { 150, 121, 0 }, sword.contents[0].Field3.Select(a => a.Field2).ToArray());
                Assert.IsFalse(panel.lineRows[0].lockToggle.IsChecked);
                Assert.IsTrue(panel.lineRows[1].lockToggle.IsChecked, "the panel shows the locked line");
                Assert.IsTrue(panel.lineRows[2].closedMarker.activeSelf);
                Assert.IsFalse(panel.lineRows[0].IsEnabled(), "one locked and one closed line block the open one");

                bench.Child("keep").AddComponentOfType<RefineKeepButton>().OnPress();
                List<BenchRequest> kept = server.WaitFor(10905, 1);
                Assert.AreEqual(new[] { "77", "2", "2" }, Enumerable.Range(1, 3).Select(f => kept[0].Field(f)).ToArray());
            }
        }
    }
}
