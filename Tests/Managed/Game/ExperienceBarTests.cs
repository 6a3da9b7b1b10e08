// The experience bar over a level table of its own: the share of the level's need, the full bar at
// the cap (60, or the settings' cap once it is loaded), a level whose need is 0, and the refresh by an
// experience change with the bar length from its length source.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ExperienceBarTests
    {
        static ExperienceBar Bar(CharacterBench bench)
        {
            var bar = bench.Script<ExperienceBar>("experience bar");
            bar.bar = bench.bench.Child("slider").AddComponentOfType<UIValueSlider>();
            bar.lengthSource = bench.bench.Child("length");
            bar.lengthSource.transform.LocalScaleSetter(new Vector3(250, 1, 1));
            bar.percentLabel = bench.Text("percent");
            return bar;
        }

        [TestCase(10, 2500L, null, "50%", 0.5f, TestName = "HalfTheNeedShowsFifty")]
        [TestCase(12, 8000L, null, "100%", 1.0f, TestName = "TheWholeNeedShowsAHundred")]
        [TestCase(60, 12L, null, "MAX", 1.0f, TestName = "AtTheDefaultCapTheBarIsFull")]
        [TestCase(12, 0L, "12", "MAX", 1.0f, TestName = "ALoadedCapComesFromTheSettings")]
        [TestCase(60, 0L, "no number", "MAX", 1.0f, TestName = "ASettingThatIsNoNumberKeepsTheDefaultCap")]
        [TestCase(11, 300L, null, "0%", 0.0f, TestName = "ALevelThatNeedsNothingShowsAnEmptyBar")]
        public void TheShareOfTheLevel(int level, long experience, string loadedCap, string text, float value)
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.UseLevels();
                // A settings cap that is not loaded leaves the bar at the default cap.
                CharacterBench.UseLevelCap(loadedCap ?? "12");
                CharacterBench.Player("Aster", level).Field4 = experience;
                ExperienceBar bar = Bar(bench);
                if (loadedCap != null)
                    bar.LoadLevelCap();
                CharacterBench.Enable(bar);
                Assert.AreEqual(text, bar.percentLabel.GetText());
                Assert.AreEqual(value, bar.bar.Value, 1e-6);
                Assert.IsFalse(float.IsNaN(bar.bar.RawValue));
            }
        }

        [Test]
        public void AnExperienceChangeRefreshesTheBarAtItsSourcesLength()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.UseLevels();
                CharacterBench.UseLevelCap("60");
                SocketStruct102 player = CharacterBench.Player("Aster", 10);
                ExperienceBar bar = Bar(bench);
                CharacterBench.Enable(bar);
                Assert.AreEqual("0%", bar.percentLabel.GetText());
                Assert.AreEqual(250f, bar.bar.fullSize.x);
                player.Field4 = 1000;
                bar.lengthSource.transform.LocalScaleSetter(new Vector3(300, 1, 1));
                GameEventHub.RaiseSignal140(false);
                Assert.AreEqual("20%", bar.percentLabel.GetText());
                Assert.AreEqual(300f, bar.bar.fullSize.x);
                Assert.AreEqual(1000L, bar.experience);
                Assert.AreEqual(10L, bar.level);

                bar.GameObjectGetter().SetActive(false);
                player.Field4 = 2000;
                GameEventHub.RaiseSignal140(false);
                Assert.AreEqual("20%", bar.percentLabel.GetText(), "disabled: unsubscribed");
            }
        }
    }
}
