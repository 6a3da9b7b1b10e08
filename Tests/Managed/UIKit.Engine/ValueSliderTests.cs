// The value slider: clamping and half-to-even step snapping, the arrow keys' steps, the inactive
// slider, the thumb of a filled bar, the start-up warning, the change message and a drag through
// scripted touches on the interface stage.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    // Notes each change message with the slider that UIValueSlider.current named while it was sent.
    public class SliderChangeLog : MonoBehaviour
    {
        public readonly List<string> heard = new List<string>();

        void OnSliderChange(float value)
        {
            heard.Add(value.ToString("0.###", System.Globalization.CultureInfo.InvariantCulture) + " from " + UIValueSlider.current.name);
        }
    }

    [TestFixture]
    public class ValueSliderTests
    {
        const int KeyUp = 273, KeyRight = 275, KeyLeft = 276;
        InterfaceStage stage;

        [SetUp]
        public void MakeStage() { stage = new InterfaceStage(); }

        [TearDown]
        public void DropStage() { stage.Dispose(); }

        // A horizontal slider 200 x 20 at the world origin on the high camera's layer, its box
        // collider over the whole bar and a foreground scaled to the full size; started.
        UIValueSlider MakeSlider(string name, bool withForeground)
        {
            GameObject bar = stage.scene.Make(name, null);
            bar.layer = InterfaceStage.HighLayer;
            var box = (BoxCollider)bar.AddComponent("BoxCollider");
            box.SizeSetter(new Vector3(200.0f, 20.0f, 1.0f));
            UIValueSlider slider = bar.AddComponentOfType<UIValueSlider>();
            if (withForeground)
            {
                GameObject fill = stage.scene.Make(name + " fill", bar.transform);
                fill.transform.LocalScaleSetter(new Vector3(200.0f, 20.0f, 1.0f));
                slider.foreground = fill.transform;
            }
            ScriptedInput.Frame();
            return slider;
        }

        [Test]
        public void ValuesAreClampedAndSnappedHalfToEven()
        {
            UIValueSlider slider = MakeSlider("slider", true);
            var cases = new[]
            {
                new { steps = 0, set = 1.7f, shown = 1.0f, raw = 1.0f },
                new { steps = 0, set = -0.2f, shown = 0.0f, raw = 0.0f },
                new { steps = 0, set = 0.3f, shown = 0.3f, raw = 0.3f },
                new { steps = 5, set = 0.3f, shown = 0.25f, raw = 0.3f },
                new { steps = 5, set = 0.375f, shown = 0.5f, raw = 0.375f },
                new { steps = 5, set = 0.625f, shown = 0.5f, raw = 0.625f },
                new { steps = 1, set = 0.3f, shown = 0.3f, raw = 0.3f },
                new { steps = 0, set = float.NaN, shown = 0.0f, raw = 0.0f },
            };
            foreach (var c in cases)
            {
                slider.numberOfSteps = c.steps;
                slider.SetValue(c.set);
                string what = c.set + " with " + c.steps + " steps";
                Assert.AreEqual(c.shown, slider.Value, 1e-6f, what);
                Assert.AreEqual(c.raw, slider.RawValue, 1e-6f, what + ": raw");
                Assert.AreEqual(200.0f * c.shown, slider.foreground.LocalScaleGetter().x, 1e-4f, what + ": foreground");
            }
        }

        [Test]
        public void ArrowKeysStepTheUnsnappedValue()
        {
            UIValueSlider slider = MakeSlider("slider", true);
            var cases = new[]
            {
                new { steps = 0, from = 0.5f, key = KeyRight, to = 0.625f },
                new { steps = 1, from = 0.5f, key = KeyLeft, to = 0.375f },
                new { steps = 0, from = 0.5f, key = KeyUp, to = 0.5f },
                new { steps = 5, from = 0.3f, key = KeyRight, to = 0.5f },
                new { steps = 5, from = 0.3f, key = KeyLeft, to = 0.0f },
                new { steps = 0, from = 1.0f, key = KeyRight, to = 1.0f },
            };
            foreach (var c in cases)
            {
                slider.numberOfSteps = c.steps;
                slider.SetValue(c.from);
                slider.GameObjectGetter().SendMessage(UIMessages.KeyMessage, c.key, UIMessages.DontRequireReceiver);
                Assert.AreEqual(c.to, slider.Value, 1e-6f, "key " + c.key + " from " + c.from + " with " + c.steps + " steps");
            }

            // The dispatcher's own key messages reach the selected slider.
            stage.EnableKeys();
            slider.numberOfSteps = 0;
            slider.SetValue(0.5f);
            UICamera.selection = slider.GameObjectGetter();
            ScriptedInput.Stroke(KeyRight);
            Assert.AreEqual(0.625f, slider.Value, 1e-6f, "right arrow through the dispatcher");
        }

        [Test]
        public void ATouchAndADragMoveTheValueUnlessTheSliderIsInactive()
        {
            UIValueSlider slider = MakeSlider("slider", true);
            slider.SetValue(0.0f);
            // The bar spans screen x 28..228 at the high camera's scale of one pixel a unit.
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, InterfaceStage.Screen(-50.0f, 0.0f));
            ScriptedInput.Frame();
            Assert.AreEqual(0.25f, slider.Value, 1e-3f, "pressed a quarter along");
            ScriptedInput.Drag(0, InterfaceStage.Screen(-50.0f, 0.0f), new Vector2(100.0f, 0.0f), 4);
            Assert.AreEqual(0.75f, slider.Value, 1e-3f, "dragged half the bar to the right");
            ScriptedInput.Drag(0, InterfaceStage.Screen(50.0f, 0.0f), new Vector2(200.0f, 0.0f), 2);
            Assert.AreEqual(1.0f, slider.Value, 1e-6f, "past the end");
            ScriptedInput.Release(0, InterfaceStage.Screen(150.0f, 0.0f));

            slider.SetActiveFlag(false);
            Assert.IsFalse(slider.IsActive);
            Assert.AreEqual(0.0f, slider.Value, "an inactive slider shows 0");
            Vector3 point = ScriptedInput.Press(slider.GameObjectGetter(), 0);
            ScriptedInput.Drag(0, point, new Vector2(60.0f, 0.0f), 3);
            Assert.AreEqual(0.0f, slider.Value, "touches are ignored");
            slider.SetValue(0.4f);
            Assert.AreEqual(0.4f, slider.Value, 1e-6f, "code still sets it");
        }

        [Test]
        public void TheThumbFollowsTheFilledEndOfTheBar()
        {
            GameObject bar = stage.scene.Make("bar", null);
            GameObject fill = stage.scene.Make("fill", bar.transform);
            fill.transform.LocalScaleSetter(new Vector3(200.0f, 20.0f, 1.0f));
            var filled = fill.AddComponentOfType<UIFilledImageWidget>();
            GameObject thumb = stage.scene.Make("thumb", bar.transform);
            thumb.transform.LocalPositionSetter(new Vector3(0.0f, 7.0f, 3.0f));
            UIValueSlider slider = bar.AddComponentOfType<UIValueSlider>();
            slider.foreground = fill.transform;
            slider.thumb = thumb.transform;
            ScriptedInput.Frame();
            var cases = new[]
            {
                new { direction = UIFillDirection.LeftToRight, x = 50.0f, y = 7.0f },
                new { direction = UIFillDirection.RightToLeft, x = 150.0f, y = 7.0f },
                // A horizontal bar keeps its full height: the vertical fills put the thumb at an edge.
                new { direction = UIFillDirection.BottomToTop, x = 150.0f, y = 20.0f },
                new { direction = UIFillDirection.TopToBottom, x = 150.0f, y = 0.0f },
                new { direction = UIFillDirection.RadialFull, x = 150.0f, y = 0.0f },
            };
            foreach (var c in cases)
            {
                filled.SetFillDirection(c.direction);
                slider.SetValue(0.25f);
                string what = c.direction.ToString();
                Assert.AreEqual(0.25f, filled.GetFillAmount(), 1e-6f, what + ": fill amount");
                Assert.AreEqual(new Vector3(200.0f, 20.0f, 1.0f), fill.transform.LocalScaleGetter(), what + ": the filled widget keeps its scale");
                Vector3 p = thumb.transform.LocalPositionGetter();
                Assert.AreEqual(c.x, p.x, 1e-4f, what + ": thumb x");
                Assert.AreEqual(c.y, p.y, 1e-4f, what + ": thumb y");
                Assert.AreEqual(3.0f, p.z, what + ": thumb z kept");
            }
        }

        [Test]
        public void ASliderWithNothingToSizeByWarnsOnceAndStillTakesValues()
        {
            GameObject bare = stage.scene.Make("bare", null);
            GameObject thumb = stage.scene.Make("thumb", bare.transform);
            UIValueSlider slider = bare.AddComponentOfType<UIValueSlider>();
            slider.fullSize = new Vector2(80.0f, 10.0f);
            slider.thumb = thumb.transform;
            var log = bare.AddComponentOfType<SliderChangeLog>();
            slider.eventReceiver = bare;
            stage.scene.messages.Clear();
            ScriptedInput.Frames(3);
            Assert.AreEqual(1, stage.scene.messages.FindAll(m => m.Contains("value slider")).Count, string.Join("\n", stage.scene.messages.ToArray()));

            slider.SetValue(0.5f);
            Assert.AreEqual(40.0f, thumb.transform.LocalPositionGetter().x, 1e-4f, "the thumb moves");
            Assert.AreEqual(new[] { "1 from bare", "0.5 from bare" }, log.heard.ToArray(), "the start-up value, then the new one, each naming the slider");
            Assert.IsNull(UIValueSlider.current, "only set while the message is sent");

            slider.functionName = "";
            slider.SetValue(0.25f);
            slider.functionName = UIMessages.SliderChangeMessage;
            slider.eventReceiver = null;
            slider.SetValue(0.75f);
            Assert.AreEqual(2, log.heard.Count, "no message without a name or a receiver");
        }
    }
}
