// The slider's bar companions: the loss overlay that shrinks over the lost part of a bar, and the
// bar colour that follows the value.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class BarCompanionTests
    {
        KitScene scene;
        UIValueSlider slider;
        UIFilledImageWidget fill;
        QuadWidget overlay;
        UIBarLossEffect effect;
        int completions;

        [SetUp]
        public void MakeBar()
        {
            scene = new KitScene();
            KitClock.Start();
            completions = 0;
            GameObject bar = scene.Make("bar", null);
            GameObject fillObject = scene.Make("fill", bar.transform);
            fillObject.transform.LocalPositionSetter(new Vector3(-100.0f, 12.0f, 0.0f));
            fillObject.transform.LocalScaleSetter(new Vector3(200.0f, 24.0f, 1.0f));
            fill = fillObject.AddComponentOfType<UIFilledImageWidget>();
            overlay = scene.Make("overlay", bar.transform).AddComponentOfType<QuadWidget>();
            slider = bar.AddComponentOfType<UIValueSlider>();
            slider.foreground = fillObject.transform;
            effect = bar.AddComponentOfType<UIBarLossEffect>();
            effect.overlay = overlay;
            KitClock.Frame(0.0);
            slider.SetValue(0.8f);
        }

        [TearDown]
        public void DropBar()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        void Done() { ++completions; }

        static void AssertVector(Vector3 expected, Vector3 actual, string what)
        {
            Assert.AreEqual(expected.x, actual.x, 1e-3f, what + " x");
            Assert.AreEqual(expected.y, actual.y, 1e-3f, what + " y");
            Assert.AreEqual(expected.z, actual.z, 1e-3f, what + " z");
        }

        void Configure()
        {
            effect.fillWidget = fill;
            effect.overlayWidget = overlay;
            effect.slider = slider;
        }

        [Test]
        public void TheOverlayCoversTheLostPartAndShrinksToNothing()
        {
            effect.AnimateTo(0.5f, Done);
            Assert.AreEqual(0.8f, slider.Value, 1e-6f, "without its configured fill widget the effect does nothing");

            Configure();
            effect.AnimateTo(0.5f, Done);
            Assert.AreEqual(0.5f, slider.Value, 1e-6f, "the bar jumps to its new value");
            Transform placed = overlay.GetCachedTransform();
            Assert.AreEqual(0.0f, placed.LocalPositionGetter().x, 1e-3f, "at the fill's x plus the new width");
            AssertVector(new Vector3(60.0f, 30.0f, 1.0f), placed.LocalScaleGetter(), "the lost 0.3 of 200");
            UIScaleTransition shrink = overlay.GetComponent<UIScaleTransition>();
            Assert.AreEqual(EasingMethod.Linear, shrink.method);

            KitClock.Frame(0.25);
            AssertVector(new Vector3(30.0f, 30.0f, 1.0f), placed.LocalScaleGetter(), "half way");
            Assert.AreEqual(0, completions);
            KitClock.Frame(0.3);
            AssertVector(new Vector3(0.0f, 30.0f, 1.0f), placed.LocalScaleGetter(), "gone after 0.5 s");
            Assert.AreEqual(1, completions, "called when the overlay's transition ends");
            KitClock.Frames(5, 0.1);
            Assert.AreEqual(1, completions, "and only once");
        }

        [Test]
        public void AnimateToTheCurrentValueDoesNothing()
        {
            Configure();
            Vector3 before = overlay.GetCachedTransform().LocalScaleGetter();
            effect.AnimateTo(0.8f, Done);
            Assert.IsNull(overlay.GetComponent<UIScaleTransition>());
            AssertVector(before, overlay.GetCachedTransform().LocalScaleGetter(), "overlay scale");
            KitClock.Frames(40, 0.02);
            Assert.AreEqual(0, completions, "the callback is never called");
        }

        [Test]
        public void TheGeneralFormFindsItsWidgetsAndServesBarsFillingFromTheRight()
        {
            fill.SetFillDirection(UIFillDirection.RightToLeft);
            effect.AnimateFromTo(0.9f, 0.5f, Done);
            Assert.AreSame(fill, effect.fillWidget, "found through the slider's foreground");
            Assert.AreSame(overlay, effect.overlayWidget);
            Assert.AreEqual(AnchorPoint.TopRight, overlay.GetAnchorPoint());
            Transform placed = overlay.GetCachedTransform();
            AssertVector(new Vector3(0.0f, 12.0f, 0.0f), placed.LocalPositionGetter(), "fill x + 200 x (1 - 0.5), the fill's y");
            AssertVector(new Vector3(80.0f, 24.0f, 1.0f), placed.LocalScaleGetter(), "0.4 of 200, the fill's height");
            KitClock.Frames(3, 0.2);
            AssertVector(new Vector3(0.0f, 24.0f, 1.0f), placed.LocalScaleGetter(), "shrunk");
            Assert.AreEqual(1, completions);

            fill.SetFillDirection(UIFillDirection.LeftToRight);
            effect.AnimateFromTo(0.25f, 0.75f, null);
            Assert.AreEqual(AnchorPoint.TopLeft, overlay.GetAnchorPoint());
            Assert.AreEqual(50.0f, placed.LocalPositionGetter().x, 1e-3f, "fill x + the new width");
            Assert.AreEqual(-100.0f, placed.LocalScaleGetter().x, 1e-3f, "an increase starts negative");
            KitClock.Frames(3, 0.2);
            Assert.AreEqual(0.0f, placed.LocalScaleGetter().x, 1e-3f, "and comes back to 0");
        }

        [Test]
        public void TheBarColourFollowsTheValueAndKeepsTheWidgetsAlpha()
        {
            var tint = slider.GameObjectGetter().AddComponentOfType<UIBarColorByValue>();
            tint.widget = fill;
            fill.SetColor(new Color(0.2f, 0.2f, 0.2f, 0.5f));
            KitClock.Frame(0.0);
            Assert.AreSame(slider, tint.slider, "found at start");
            var cases = new[]
            {
                new { value = 0.0f, colour = new Color(1.0f, 0.0f, 0.0f, 0.5f) },
                new { value = 0.25f, colour = new Color(1.0f, 235.0f / 510.0f, 2.0f / 255.0f, 0.5f) },
                new { value = 0.5f, colour = new Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 0.5f) },
                new { value = 1.0f, colour = new Color(0.0f, 1.0f, 0.0f, 0.5f) },
            };
            foreach (var c in cases)
            {
                slider.SetValue(c.value);
                tint.UpdateColor();
                Color shown = fill.GetColor();
                string what = "value " + c.value;
                Assert.AreEqual(c.colour.r, shown.r, 1e-4f, what + " red");
                Assert.AreEqual(c.colour.g, shown.g, 1e-4f, what + " green");
                Assert.AreEqual(c.colour.b, shown.b, 1e-4f, what + " blue");
                Assert.AreEqual(0.5f, shown.a, 1e-6f, what + " alpha kept");
            }

            tint.colors = new Color[0];
            slider.SetValue(0.0f);
            tint.UpdateColor();
            Assert.AreEqual(0.0f, fill.GetColor().r, 1e-6f, "no colours leave the widget alone");
        }
    }
}
