// The overhead bar of the sample prefab on the bench, with the server clock moved by the test: the
// value clamps, the marker's blink of ever shorter steps that ends with the bar hidden, the
// portrait, and the bar drawn offscreen at full and half fill.
using GameScreenBench;
using GameScripts.Battle;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class OverheadBarTests
    {
        public const string BarPrefab = "battle/ui/overhead bar";

        ScreenBench bench;
        UIPlayerData_kx bar;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            bar = Spawn<UIPlayerData_kx>(bench, BarPrefab);
        }

        [TearDown] public void Close() { bench.Dispose(); }

        public static T Spawn<T>(ScreenBench bench, string path) where T : Component
        {
            var made = (GameObject)TarnuEngine.Object.Clone(Resources.LoadByPath(path));
            made.transform.parent = bench.root.transform;
            ScriptedInput.Frame();
            return made.GetComponent<T>();
        }

        // Server time and frame time move on together.
        public static void Pass(ScreenBench bench, int ms)
        {
            bench.clock.Advance(ms / 1000.0);
            ScriptedInput.Frame(ms / 1000.0);
        }

        bool MarkerShown { get { return bar.marker.GameObjectGetter().active; } }

        [TestCase(0.01f, 0.05f)]
        [TestCase(0.05f, 0.05f)]
        [TestCase(0.3f, 0.3f)]
        [TestCase(0f, 0f)]
        [TestCase(-0.3f, -0.3f)]
        public void ASmallPositiveSecondValueIsDrawnAtTheSmallestFill(float second, float drawn)
        {
            Assert.AreEqual(0.05f, bar.minFill);
            bar.SetBarValue(0.8f, second);
            Assert.AreEqual(drawn, bar.lastSecondValue);
            Assert.AreEqual(Mathf.Max(drawn, 0f), bar.dualBar.slider.Value, 1e-6f, "the bar ends at the second value");
        }

        [Test]
        public void OnlyAPositiveSecondValueStopsARunningBlink()
        {
            bar.ShowBar(0.5f);
            bar.SetBarValue(0.5f, 0f);
            bar.SetBarValue(0.5f, -0.3f);
            Assert.IsTrue(bar.blinking);
            bar.SetBarValue(0.5f, 0.2f);
            Assert.IsFalse(bar.blinking);
        }

        [TestCase(0f, 0f)]
        [TestCase(0.04f, 0.05f)]
        [TestCase(0.06f, 0.06f)]
        public void TheFillClampsASmallPositiveValue(float value, float shown)
        {
            bar.SetFill(value);
            Assert.AreEqual(shown, bar.fillValue);
            Assert.AreEqual(shown, bar.fillSlider.Value, 1e-6f);
        }

        [Test]
        public void HidingTheMarkerLeavesTheFillJustBelowFull()
        {
            bar.ShowWithMarker(0.7f);
            Assert.IsTrue(MarkerShown && bar.markerShown);
            bar.HideMarker();
            Assert.IsFalse(MarkerShown || bar.markerShown);
            Assert.AreEqual(0.9999f, bar.fillValue);
            Assert.AreEqual(0.9999f, bar.fillSlider.Value, 1e-6f);
        }

        // Each step waits longer than 120 ms times the steps left: 360, 240, 240, 120, 120 ms.
        [Test]
        public void TheBlinkShowsTheMarkerThreeTimesInShorterStepsThenHidesTheBar()
        {
            bar.ShowBar(0.4f);
            bar.lastToggleMs = GameScripts.GameState.GameEventHub.GetServerTimeMs();
            int[] waits = { 360, 240, 240, 120, 120 };
            bool shown = false;
            foreach (int wait in waits)
            {
                Pass(bench, wait);
                Assert.AreEqual(shown, MarkerShown, "not after exactly " + wait + " ms");
                Pass(bench, 1);
                shown = !shown;
                Assert.AreEqual(shown, MarkerShown, "just after " + wait + " ms");
            }
            Assert.AreEqual(0, bar.blinkCount);
            Assert.IsTrue(bar.IsVisible(), "the last show step is drawn for a frame");
            Pass(bench, 16);
            Assert.IsFalse(bar.IsVisible());
            Assert.IsFalse(bar.blinking);
        }

        [Test]
        public void TheFirstBlinkStepComesAtOnceWhenTheLastStepLiesFarBack()
        {
            bar.ShowBar(0.4f);
            Pass(bench, 16);
            Assert.IsTrue(MarkerShown);
            Assert.AreEqual(2, bar.blinkCount);
        }

        [Test]
        public void ABarWithoutMarkerHidesAtOnceOnShowBar()
        {
            bar.marker = null;
            bar.ShowBar(0.4f);
            Assert.IsFalse(bar.IsVisible());
            Assert.IsFalse(bar.blinking);
        }

        [Test]
        public void ThePortraitTakesTheNamedTextureAtDepth15AndAnEmptyNameChangesNothing()
        {
            Material before = bar.portrait.GetMaterial();
            bar.SetPortrait("");
            Assert.AreSame(before, bar.portrait.GetMaterial());
            Assert.IsFalse(bar.ownsTexture);
            bar.SetPortrait("portrait/fixture");
            Assert.AreNotSame(before, bar.portrait.GetMaterial());
            Assert.AreEqual(15, bar.portrait.GetDepth());
            Assert.IsTrue(bar.ownsTexture);
        }

        [Test]
        public void TheTextsAndTheStampTime()
        {
            bar.SetNameLine(12, "Fixture");
            bar.SetValueText(-40);
            bar.StampTime();
            Assert.AreEqual("Lv.12 Fixture", bar.nameLabel.GetText());
            Assert.AreEqual("-40", bar.valueLabel.GetText());
            Assert.AreEqual(GameScripts.GameState.GameEventHub.GetServerTimeMs(), bar.stampMs);
        }

        [Test]
        public void DestroyAllTakesEveryPartAndTheBar()
        {
            GameObject own = bar.GameObjectGetter();
            GameObject value = bar.valueLabel.GameObjectGetter();
            bar.DestroyAll();
            Assert.IsNull(bar.valueLabel);
            Assert.IsNull(bar.portrait);
            ScriptedInput.Frame();
            Assert.IsTrue(own == null && value == null);
        }

        // Green pixels along the bar's middle row: the fill of the two-value bar.
        static int GreenAlongTheBar(UIPlayerData_kx drawn, Camera camera)
        {
            ScreenPictures.Draw(drawn.GameObjectGetter(), camera);
            Vector3 origin = drawn.dualBar.slider.TransformGetter().PositionGetter();
            int green = 0;
            for (int x = 0; x < 100; ++x)
            {
                byte[] pixel = SurfacePixels.Read(128 + (int)origin.x + x, 128 + (int)origin.y - 5);
                // The sprite's filtered edges are green-tinted too.
                green += pixel[1] > 60 && pixel[1] > pixel[0] + 40 ? 1 : 0;
            }
            return green;
        }

        [Test]
        public void TheBarIsDrawnAtFullAndHalfFill()
        {
            Camera camera = SurfacePixels.AddPixelCamera(bench.Child("bar camera"));
            bar.SetBarValue(1f, 1f);
            int full = GreenAlongTheBar(bar, camera);
            // The fill's face has a dark edge of a pixel or two at each end.
            Assert.AreEqual(100, full, 5, "full");
            bar.SetBarValue(0.5f, 0.5f);
            Assert.AreEqual(full / 2.0, GreenAlongTheBar(bar, camera), 2, "half");
            ScreenPictures.RemoveBatches(bar.GameObjectGetter());
        }
    }
}
