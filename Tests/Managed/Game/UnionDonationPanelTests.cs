// The union donation panel: its captions and rates, the balances, contribution and funds with their
// events, the amount entries' minus and plus buttons, and the donations on the test server (11410
// with the kind and the amount; invalid or negative amounts show text 3412 and send nothing).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;

namespace GameTests
{
    [TestFixture]
    public class UnionDonationPanelTests
    {
        static List<int> Messages(UnionBench union)
        {
            var shown = new List<int>();
            UnionBench.Hub.TextMessage += (id, text, kind) => shown.Add(id);
            return shown;
        }

        [Test]
        public void CaptionsRatesAndValuesFollowThePlayerAndTheUnion()
        {
            using (var union = new UnionBench())
            {
                UnionPanelWidgets.OneArgument(3263);
                UnionBench.Hub.selfInfo = new SocketStruct102 { Field1 = UnionBench.OwnId, Field12 = 1500, Field30 = 250000 };
                UnionBench.LoadThree();
                UnionDonationPanel panel = UnionPanelWidgets.Donation(union.bench);
                Assert.AreEqual(UnionPanelWidgets.One(3263, 10000), panel.rateA.GetText());
                Assert.AreEqual(UnionPanelWidgets.One(3263, 1), panel.rateB.GetText());
                Assert.AreEqual(UnionPanelWidgets.Raw(3261), panel.titleA.GetText());
                Assert.AreEqual(new[] { UnionPanelWidgets.Raw(3259), UnionPanelWidgets.Raw(3259) },
                                new[] { panel.donateCaptionA.textWidget.GetText(), panel.donateCaptionB.textWidget.GetText() }, "the donate buttons");
                Assert.AreEqual(new[] { "1500", "T5208|25", "107", "77000" }, new[] { panel.balanceCLabel, panel.balanceALabel, panel.contributionLabel, panel.fundsLabel }
                    .Select(l => l.label.GetText()).ToArray(), "balance A of 250,000 in units of ten thousand");

                UnionBench.Union.Apply10418(88);
                UnionBench.Union.Apply10419(99);
                UnionBench.Hub.Player.Field12 = 1600;
                GameEventHub.RaiseSignal141();
                Assert.AreEqual(new[] { "1600", "99", "88" }, new[] { panel.balanceCLabel, panel.contributionLabel, panel.fundsLabel }.Select(l => l.label.GetText()).ToArray());
            }
        }

        [Test]
        public void TheAmountEntriesStepAndRefuseNegativeOrUnreadableAmounts()
        {
            using (var union = new UnionBench())
            {
                FixtureTexts.SetRow(UnionDonationPanel.InvalidAmountText, "T3412", GameEventHub.GeneralBit);
                UnionDonationPanel panel = UnionPanelWidgets.Donation(union.bench);
                List<int> shown = Messages(union);

                panel.amountLabelA.SetText("7");
                panel.IncreaseA();
                Assert.AreEqual("8", panel.amountLabelA.GetText());
                panel.amountLabelA.SetText("");
                panel.IncreaseA();
                Assert.AreEqual("9", panel.amountLabelA.GetText(), "an emptied entry steps from the last amount");
                panel.amountLabelB.SetText("0");
                panel.DecreaseB();
                Assert.AreEqual("0", panel.amountLabelB.GetText(), "minus stops at 0");
                panel.amountLabelB.SetText(" +12 ");
                panel.DecreaseB();
                Assert.AreEqual("11", panel.amountLabelB.GetText(), "white space and a sign are read");
                CollectionAssert.IsEmpty(shown);

                foreach (string typed in new[] { "-3", "x", "1,5", "2147483648" })
                {
                    panel.amountLabelA.SetText(typed);
                    panel.IncreaseA();
                    Assert.AreEqual(typed, panel.amountLabelA.GetText(), "'" + typed + "' stays as typed");
                }
                Assert.AreEqual(new[] { 3412, 3412, 3412, 3412 }, shown.ToArray());
                Assert.AreEqual(9, panel.amountA, "the last valid amount stays");

                panel.amountLabelA.SetText(int.MaxValue.ToString());
                panel.IncreaseA();
                Assert.AreEqual(int.MaxValue.ToString(), panel.amountLabelA.GetText(), "the largest amount does not turn negative");
            }
        }

        [Test]
        public void DonationsSendTheKindAndAmountAndClearTheEntry()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                FixtureTexts.SetRow(UnionDonationPanel.InvalidAmountText, "T3412", GameEventHub.GeneralBit);
                UnionDonationPanel panel = UnionPanelWidgets.Donation(union.bench);
                List<int> shown = Messages(union);

                panel.DonateA();
                panel.amountLabelB.SetText("-3");
                panel.DonateB();
                Assert.AreEqual(new[] { 3412, 3412 }, shown.ToArray(), "an empty and a negative donation");
                Assert.AreEqual("", panel.amountLabelB.GetText(), "the entry is cleared either way");

                panel.amountLabelA.SetText("40");
                panel.DonateA();
                panel.amountLabelB.SetText(" 6");
                panel.amountB = 3;
                panel.DonateB();
                Assert.AreEqual(new[] { "", "" }, new[] { panel.amountLabelA.GetText(), panel.amountLabelB.GetText() });
                Assert.AreEqual(new[] { 0, 0 }, new[] { panel.amountA, panel.amountB });
                Assert.AreEqual(new[] { ",40,,,", "1,6,,," }, UnionBench.SentBeforeFence(server, 11410).Select(UnionBench.Fields).ToArray(), "kind 0 is the field's default and not written");
            }
        }
    }
}
