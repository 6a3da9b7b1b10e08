// The resource bar: the abbreviation thresholds of its three amounts, the energy line before and
// after the full player data gives its cap, each line following its own hub event, and nothing
// written without a player record.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Common;
using NUnit.Framework;
using socket_struct;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class PlayerStatsBarTests
    {
        static NumberLabel Label(CharacterBench bench, string name)
        {
            var label = bench.bench.Child(name).AddComponentOfType<NumberLabel>();
            label.label = UIKitTools.AddWidget<UITextWidget>(label.GameObjectGetter());
            return label;
        }

        static PlayerStatsBar Bar(CharacterBench bench)
        {
            var bar = bench.Script<PlayerStatsBar>("stats bar");
            bar.primaryLabel = Label(bench, "primary");
            bar.amountALabel = Label(bench, "amount A");
            bar.amountBLabel = Label(bench, "amount B");
            bar.energyText = bench.Text("energy");
            return bar;
        }

        [TestCase(99999L, 0L, 0L, "99999", "0", TestName = "ThePrimaryCurrencyInFullBelowOneHundredThousand")]
        [TestCase(100000L, 99999999L, 99999999L, "T5208|10", "99999999", TestName = "ThePrimaryCurrencyAbbreviatedFromOneHundredThousand")]
        [TestCase(0L, 100000000L, 100000000L, "0", "T5208|10000", TestName = "TheAmountsAbbreviatedFromOneHundredMillion")]
        public void Thresholds(long primary, long amountA, long amountB, string primaryText, string amountText)
        {
            using (var bench = new CharacterBench())
            {
                SocketStruct102 player = CharacterBench.Player("Aster", 10);
                player.Field12 = primary;
                player.Field30 = amountA;
                player.Field14 = amountB;
                PlayerStatsBar bar = Bar(bench);
                CharacterBench.Enable(bar);
                Assert.AreEqual(primaryText, bar.primaryLabel.label.GetText());
                Assert.AreEqual(amountText, bar.amountALabel.label.GetText());
                Assert.AreEqual(amountText, bar.amountBLabel.label.GetText());
            }
        }

        [Test]
        public void EachLineFollowsItsEventAndTheEnergyGetsItsCapWithThePlayerData()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.UseTitles();
                SocketStruct102 player = CharacterBench.Player("Aster", 10);
                player.Field6 = 37;
                PlayerStatsBar bar = Bar(bench);
                CharacterBench.Enable(bar);
                Assert.AreEqual("37", bar.energyText.GetText(), "the initial format");

                player.Field34 = new SocketStruct150 { Field2 = 3 };
                GameEventHub.RaiseSignal173();
                Assert.AreEqual("37/250", bar.energyText.GetText(), "200 and the title's cap");
                GameEventHub.SetSelfStat(42);
                Assert.AreEqual("42/250", bar.energyText.GetText());
                player.Field12 = 5;
                GameEventHub.RaiseSignal141();
                Assert.AreEqual("5", bar.primaryLabel.label.GetText());
                player.Field30 = 6;
                GameEventHub.RaiseSignal135();
                Assert.AreEqual("6", bar.amountALabel.label.GetText());
                player.Field14 = 7;
                GameEventHub.RaiseSignal136();
                Assert.AreEqual("7", bar.amountBLabel.label.GetText());

                bar.GameObjectGetter().SetActive(false);
                player.Field12 = 8;
                GameEventHub.RaiseSignal141();
                Assert.AreEqual("5", bar.primaryLabel.label.GetText(), "disabled: unsubscribed");
            }
        }

        [Test]
        public void WithoutAPlayerRecordEnablingWritesNothing()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.Hub.selfInfo = null;
                PlayerStatsBar bar = Bar(bench);
                bar.energyText.SetText("before");
                CharacterBench.Enable(bar);
                Assert.AreEqual("before", bar.energyText.GetText());
                Assert.AreEqual("", bar.primaryLabel.label.GetText() ?? "");
            }
        }
    }
}
