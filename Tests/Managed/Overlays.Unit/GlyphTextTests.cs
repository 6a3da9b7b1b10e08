// Numbers in glyph codes: the digit rule, the two-digit form and the timer's centiseconds.
using GameScripts.Overlays;
using NUnit.Framework;

namespace OverlaysUnitTests
{
    [TestFixture]
    public class GlyphTextTests
    {
        static readonly string[] Plain = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };

        [Test]
        public void DigitsRunMostSignificantFirstAndANegativeValueReadsAsZero()
        {
            var cases = new[]
            {
                new { n = 0, digits = "0", two = "00" },
                new { n = 7, digits = "7", two = "07" },
                new { n = 12, digits = "12", two = "12" },
                new { n = 305, digits = "305", two = "305" },
                new { n = -4, digits = "0", two = "00" },
                new { n = int.MinValue, digits = "0", two = "00" },
            };
            foreach (var c in cases)
            {
                Assert.AreEqual(c.digits, TimerCounterDisplay.Digits(c.n, Plain), "digits of " + c.n);
                Assert.AreEqual(c.two, TimerCounterDisplay.TwoDigits(c.n, Plain), "two digits of " + c.n);
            }
            Assert.IsNull(TimerCounterDisplay.Digits(5, null), "no digit array, no text");
            Assert.AreEqual("bag", TimerCounterDisplay.Digits(106, OverlayTexts.TimerDigits), "each font its own codes");
        }

        [Test]
        public void TheTimerShowsMinutesSecondsAndCentiseconds()
        {
            var cases = new[]
            {
                new { seconds = 75.5f, text = "01:15.50" },
                new { seconds = 1.0625f, text = "00:01.06" },
                new { seconds = 1.1f, text = "00:01.10" },
                new { seconds = 0.999f, text = "00:00.99" },
                new { seconds = 0.0f, text = "00:00.00" },
                new { seconds = 605.0f, text = "10:05.00" },
                new { seconds = -3.0f, text = "00:00.00" },
            };
            foreach (var c in cases)
                Assert.AreEqual(c.text, TimerCounterDisplay.TimeText(c.seconds, Plain, ":", "."), c.seconds + " s");
        }
    }
}
