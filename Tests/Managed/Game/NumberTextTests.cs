// Amounts and counts as the screens write them, over the bench's text table.
using GameScreenBench;
using GameScripts.Screens.Common;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class NumberTextTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }
        [TearDown] public void Close() { bench.Dispose(); }

        static string Units(long units) { return FixtureTexts.Text(AmountText.TenThousandsText, units); }

        [TestCase(99999, "99999")]
        [TestCase(100000, "T5208|10")]
        [TestCase(129999, "T5208|12")]
        [TestCase(-12345, "T5208|-1")]
        [TestCase(-1234, "-1234")]
        [TestCase(0, "0")]
        [TestCase(int.MinValue, "T5208|-214748")]
        public void AmountTexts(int amount, string shown) { Assert.AreEqual(shown, AmountText.Format(amount)); }

        [Test]
        public void AnAmountWithoutItsTextRowIsEmpty()
        {
            FixtureTexts.Remove(AmountText.TenThousandsText);
            Assert.AreEqual("", AmountText.Format(100000));
        }

        T Label<T>(out UITextWidget text) where T : Component
        {
            GameObject holder = bench.Child("label");
            text = holder.AddComponentOfType<UITextWidget>();
            return holder.AddComponentOfType<T>();
        }

        [TestCase(99999L, "99999", 99999L)]
        [TestCase(100000L, "T5208|10", 100000L)]
        [TestCase(2500000L, "T5208|250", 2500000L)]
        [TestCase(-5L, "0", 0L)]
        [TestCase(0L, "0", 0L)]
        [TestCase(30000000000L, "T5208|3000000", 30000000000L)]
        public void NumberLabels(long value, string shown, long stored)
        {
            UITextWidget text;
            var label = Label<NumberLabel>(out text);
            label.label = text;
            label.SetValue(value);
            Assert.AreEqual(shown, text.GetText());
            Assert.AreEqual(stored, label.GetValue());
        }

        [TestCase(-5L, "0", 0L)]
        [TestCase(2500000L, "2500000", 2500000L)]
        [TestCase(30000000000L, "30000000000", 30000000000L)]
        public void CountLabels(long value, string shown, long stored)
        {
            UITextWidget text;
            var label = Label<CountLabel>(out text);
            label.label = text;
            label.SetValue(value);
            Assert.AreEqual(shown, text.GetText());
            Assert.AreEqual(stored, label.GetValue());
        }

        [Test]
        public void ANumberLabelWritesItsDefaultWhenItStarts()
        {
            UITextWidget text;
            var label = Label<NumberLabel>(out text);
            label.label = text;
            ScriptedInput.Frame();
            Assert.AreEqual("500", text.GetText());
        }
    }
}
