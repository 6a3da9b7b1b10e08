// The sample battle overlay: its prefab loads with its three renderers wired to the sample digit
// font, starts hidden, and lays the counter out in the font's glyphs.
using GameScripts.Overlays;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class BattleOverlayTests
    {
        [Test]
        public void TheSampleOverlayCountsInTheDigitFontsGlyphs()
        {
            var prefab = Resources.LoadByPath("ui/battle/overlay") as GameObject;
            Assert.IsNotNull(prefab, "the sample overlay");
            var overlay = (GameObject)Object.Clone(prefab);
            try
            {
                var display = overlay.GetComponent<TimerCounterDisplay>();
                Assert.IsNotNull(display);
                Assert.IsFalse(display.IsShown, "hidden until shown");
                BitmapFont font = display.countRenderer.font;
                Assert.IsNotNull(font, "the digit font through the font path");
                Assert.AreSame(font, display.timerRenderer.font);
                CollectionAssert.AreEqual(OverlayTexts.CountDigits, display.countDigits, "the shared glyph codes");

                display.ShowCountA(12);
                display.SetCountA(7);
                Assert.IsTrue(display.IsShown);
                BitmapFontTextRenderer count = display.countRenderer;
                Assert.AreEqual("07" + OverlayTexts.CountSeparator + "12", count.Text);
                Assert.AreEqual(4, count.UsedCount, "a glyph for each digit; the font has no separator");
                string digits = "0712";
                for (int i = 0; i < digits.Length; i++)
                    Assert.AreSame(font.GetChar(digits[i]).sprite, count.SpriteOf(i), "glyph " + i);
            }
            finally
            {
                Object.DestroyImmediateDefault(overlay);
            }
        }
    }
}
