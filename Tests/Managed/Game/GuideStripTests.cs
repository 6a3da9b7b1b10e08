// The guide's button strip on the screen bench: the row packed to the left without the hidden
// buttons, the column downwards with its always-placed button, an unlock of a shared name, and the
// buttons the guide has marked taking part from the start.
using GameScreenBench;
using GameScripts.Screens.Guides;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class GuideStripTests
    {
        static GuideButtonStrip Strip(ScreenBench bench, int layout, params object[] entries)
        {
            GameObject holder = bench.Child("strip");
            var strip = holder.AddComponentOfType<GuideButtonStrip>();
            strip.layout = layout;
            strip.entries = new StripEntry[entries.Length / 3];
            for (int i = 0; i < strip.entries.Length; i++)
            {
                GameObject button = UIKitTools.AddChild(holder);
                button.name = (string)entries[3 * i];
                button.transform.LocalPositionSetter(new Vector3(5f, 7f, 9f));
                strip.entries[i] = new StripEntry { target = button, shown = (bool)entries[3 * i + 1], size = (float)entries[3 * i + 2], gap = layout == 0 ? 10f : 6f };
            }
            return strip;
        }

        static Vector3 At(StripEntry entry) { return entry.target.transform.LocalPositionGetter(); }

        [Test]
        public void ARowPacksTheShownButtonsToTheLeftAndSkipsTheHiddenOne()
        {
            using (var bench = new ScreenBench())
            {
                GuideButtonStrip strip = Strip(bench, 0, "a", true, 80f, "b", false, 60f, "c", true, 80f, GuideButtonStrip.RowExemptNames[0], true, 50f);
                strip.Layout();
                Assert.AreEqual(new Vector3(-80f, 7f, 9f), At(strip.entries[0]));
                Assert.IsFalse(strip.entries[1].target.activeSelf);
                Assert.AreEqual(new Vector3(-170f, 7f, 9f), At(strip.entries[2]));
                Assert.AreEqual(new Vector3(5f, 7f, 9f), At(strip.entries[3]), "an exempt button is shown in place");
                Assert.IsTrue(strip.entries[3].target.activeSelf);

                strip.Unlock("b");
                Assert.AreEqual(new Vector3(-150f, 7f, 9f), At(strip.entries[1]), "the unlocked button takes its place at once");
                Assert.AreEqual(new Vector3(-240f, 7f, 9f), At(strip.entries[2]));
            }
        }

        [Test]
        public void AColumnGrowsDownwardsAndPlacesTheAlwaysPlacedButton()
        {
            using (var bench = new ScreenBench())
            {
                GuideButtonStrip strip = Strip(bench, 1, "a", true, 40f, "b", true, 40f, GuideButtonStrip.AlwaysPlacedName, false, 40f, "d", false, 40f);
                strip.dirty = true;
                UIKitTestSupport.ScriptedInput.Frame();
                Assert.IsFalse(strip.dirty);
                Assert.AreEqual(new Vector3(5f, -26f, 9f), At(strip.entries[0]));
                Assert.AreEqual(new Vector3(5f, -66f, 9f), At(strip.entries[1]));
                Assert.AreEqual(new Vector3(5f, -106f, 9f), At(strip.entries[2]));
                Assert.IsTrue(strip.entries[2].target.activeSelf);
                Assert.IsFalse(strip.entries[3].target.activeSelf);
            }
        }

        [Test]
        public void AnUnlockShowsOnlyTheFirstOfTwoButtonsOfTheNameAndTheGuidesMarksTakePart()
        {
            using (var bench = new ScreenBench())
            {
                ScreenBench.Hub.guidePopUpManager.markedObjectNames.Add("marked");
                try
                {
                    GuideButtonStrip strip = Strip(bench, 0, "twin", false, 80f, "twin", false, 80f, "marked", false, 80f);
                    strip.Begin();
                    Assert.IsTrue(strip.entries[2].shown);
                    strip.Unlock("twin");
                    Assert.IsTrue(strip.entries[0].shown);
                    Assert.IsFalse(strip.entries[1].shown);
                    Assert.AreEqual(new Vector3(-170f, 7f, 9f), At(strip.entries[2]));
                }
                finally
                {
                    ScreenBench.Hub.guidePopUpManager.markedObjectNames.Clear();
                }
            }
        }
    }
}
