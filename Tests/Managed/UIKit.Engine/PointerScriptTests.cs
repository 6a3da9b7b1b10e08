// The scripts that answer the dispatcher's messages: the state button, the event relay, the toggle
// with its radio group and followers, and the hover and press feedback.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    // Notes each toggle change with the toggle that UIToggleGuard.current named while it was sent.
    public class ToggleChangeLog : MonoBehaviour
    {
        public static readonly List<string> log = new List<string>();

        void OnToggleChanged(bool isChecked)
        {
            log.Add(name + " " + isChecked + " current " + UIToggleGuard.current.name);
        }
    }

    // An image widget that counts the pixel-perfect steps asked of it.
    public class CountingImage : UIImageWidget
    {
        public int snaps;

        public override void SnapToPixels()
        {
            ++snaps;
            base.SnapToPixels();
        }
    }

    [TestFixture]
    public class PointerScriptTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            KitClock.Start();
            ToggleChangeLog.log.Clear();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        static void Send(GameObject target, string message, object argument)
        {
            target.SendMessage(message, argument, UIMessages.DontRequireReceiver);
        }

        static void AssertVector(Vector3 expected, Vector3 actual, string what)
        {
            Assert.AreEqual(expected.x, actual.x, 1e-4f, what);
            Assert.AreEqual(expected.y, actual.y, 1e-4f, what);
            Assert.AreEqual(expected.z, actual.z, 1e-4f, what);
        }

        [Test]
        public void TheStateButtonShowsTheSpriteOfItsStateAndIsUntouchableWhileDisabled()
        {
            UISpriteAtlas atlas = scene.MakeAtlas("atlas", KitScene.Sprite("normal", new Rect(0, 0, 10, 10)),
                                                  KitScene.Sprite("hover", new Rect(10, 0, 12, 12)),
                                                  KitScene.Sprite("pressed", new Rect(22, 0, 14, 14)),
                                                  KitScene.Sprite("disabled", new Rect(36, 0, 16, 16)));
            atlas.SetMaterial(scene.MakeTexturedMaterial(64, 16));
            GameObject holder = scene.Make("button", scene.MakePanel("panel").TransformGetter());
            var image = holder.AddComponentOfType<CountingImage>();
            image.SetAtlas(atlas);
            image.SetSpriteName("normal");
            var box = (BoxCollider)holder.AddComponent("BoxCollider");
            var button = holder.AddComponentOfType<UIStateButton>();
            button.normalSprite = "normal";
            button.hoverSprite = "hover";
            button.pressedSprite = "pressed";
            button.disabledSprite = "disabled";
            KitClock.Frame(0.02);
            Assert.AreSame(image, button.image, "the start finds the image on the button");

            // message (none: SetEnabled with the flag), its flag, the sprite shown, pixel steps so far
            var steps = new[]
            {
                new { message = UIMessages.HoverMessage, flag = true, sprite = "hover", snaps = 1 },
                new { message = UIMessages.PressMessage, flag = true, sprite = "pressed", snaps = 2 },
                new { message = UIMessages.PressMessage, flag = false, sprite = "normal", snaps = 3 },
                new { message = (string)null, flag = false, sprite = "disabled", snaps = 4 },
                new { message = UIMessages.HoverMessage, flag = true, sprite = "disabled", snaps = 4 },
                new { message = UIMessages.PressMessage, flag = true, sprite = "disabled", snaps = 4 },
                new { message = (string)null, flag = true, sprite = "normal", snaps = 5 },
            };
            image.snaps = 0;
            foreach (var step in steps)
            {
                string what = (step.message ?? "SetEnabled") + " " + step.flag;
                if (step.message == null)
                {
                    button.SetEnabled(step.flag);
                    Assert.AreEqual(step.flag, box.enabled, what);
                    Assert.AreEqual(step.flag, button.IsEnabled, what);
                }
                else
                    Send(holder, step.message, step.flag);
                Assert.AreEqual(step.sprite, image.GetSpriteName(), what);
                Assert.AreEqual(step.snaps, image.snaps, what);
            }
        }

        [Test]
        public void TheRelayCallsItsHandlersInTheOrderAdded()
        {
            GameObject holder = scene.Make("relayed", null);
            UIEventRelay relay = UIEventRelay.Get(holder);
            Assert.AreSame(relay, UIEventRelay.Get(holder));
            Assert.AreEqual(1, holder.ComponentsOfType<UIEventRelay>().Length);

            var calls = new List<string>();
            Send(holder, UIMessages.PressMessage, true);
            relay.onPress += (source, pressed) => calls.Add("first " + source.name + " " + pressed);
            relay.onPress += (source, pressed) => calls.Add("second " + source.name + " " + pressed);
            relay.onDrag += (source, delta) => calls.Add("drag " + delta);
            relay.onObject1 += (source, dragged) => calls.Add("drop " + dragged.name);
            relay.onAmount += (source, amount) => calls.Add("scroll " + amount);
            Send(holder, UIMessages.PressMessage, false);
            Send(holder, UIMessages.DragMessage, new Vector2(1.0f, 2.0f));
            Send(holder, UIMessages.DropMessage, holder);
            Send(holder, UIMessages.ScrollMessage, 0.5f);
            Send(holder, UIMessages.HoverMessage, true);
            CollectionAssert.AreEqual(new[] { "first relayed False", "second relayed False", "drag (1.0, 2.0)", "drop relayed", "scroll 0.5" }, calls);
        }

        UIToggleGuard MakeToggle(string name, Transform parent, bool startsChecked)
        {
            GameObject holder = scene.Make(name, parent);
            holder.AddComponentOfType<ToggleChangeLog>();
            var toggle = holder.AddComponentOfType<UIToggleGuard>();
            toggle.exclusive = true;
            toggle.startsChecked = startsChecked;
            return toggle;
        }

        [Test]
        public void ARadioGroupChecksOneAndUnchecksItsSiblingsEachReportingItself()
        {
            Transform group = scene.Make("group", null).transform;
            UIToggleGuard first = MakeToggle("first", group, true);
            UIToggleGuard second = MakeToggle("second", group, false);
            UIToggleGuard third = MakeToggle("third", group, false);
            GameObject shown = scene.Make("shown", null);
            var activator = second.GameObjectGetter().AddComponentOfType<UIToggleActivator>();
            activator.target = shown;
            activator.inverse = true;
            var follower = shown.AddComponentOfType<ToggleChangeLog>();
            var enabler = second.GameObjectGetter().AddComponentOfType<UIToggleEnabler>();
            enabler.target = follower;
            KitClock.Frame(0.02);
            // Created checked, the unchecked ones report their start state.
            CollectionAssert.AreEqual(new[] { "second False current second", "third False current third" }, ToggleChangeLog.log);
            Assert.IsTrue(shown.activeSelf);
            Assert.IsFalse(follower.enabled);

            ToggleChangeLog.log.Clear();
            Send(second.GameObjectGetter(), UIMessages.ClickMessage, second.GameObjectGetter());
            CollectionAssert.AreEqual(new[] { "first False current first", "second True current second" }, ToggleChangeLog.log);
            Assert.IsFalse(first.IsChecked);
            Assert.IsTrue(second.IsChecked);
            Assert.IsFalse(third.IsChecked);
            Assert.IsFalse(shown.activeSelf, "the inverse activator hides its target while checked");
            Assert.IsTrue(follower.enabled, "the enabler switches its script on while checked");

            // A checked exclusive toggle stays on: neither a click nor a direct request turns it off.
            ToggleChangeLog.log.Clear();
            Send(second.GameObjectGetter(), UIMessages.ClickMessage, second.GameObjectGetter());
            second.SetState = false;
            second.Set(true);
            Assert.IsTrue(second.IsChecked);
            CollectionAssert.IsEmpty(ToggleChangeLog.log);
            second.allowNone = true;
            second.SetState = false;
            CollectionAssert.AreEqual(new[] { "second False current second" }, ToggleChangeLog.log);
        }

        [Test]
        public void ACheckBoxFlipsOnEveryClickAndFadesItsCheckMark()
        {
            UIToggleGuard box = MakeToggle("box", null, true);
            box.exclusive = false;
            UIWidget mark = scene.Make("mark", box.TransformGetter()).AddComponentOfType<QuadWidget>();
            box.checkMark = mark;
            KitClock.Frame(0.02);
            Send(box.GameObjectGetter(), UIMessages.ClickMessage, box.GameObjectGetter());
            Send(box.GameObjectGetter(), UIMessages.ClickMessage, box.GameObjectGetter());
            Send(box.GameObjectGetter(), UIMessages.ClickMessage, box.GameObjectGetter());
            CollectionAssert.AreEqual(new[] { "box False current box", "box True current box", "box False current box" }, ToggleChangeLog.log);
            KitClock.Frames(20, 0.02);
            Assert.AreEqual(0.0f, mark.GetColor().a, 1e-5f);
        }

        GameObject MakeElement(string name, Vector3 localPosition)
        {
            GameObject element = scene.Make(name, scene.Make(name + " parent", null).transform);
            element.transform.LocalPositionSetter(localPosition);
            return element;
        }

        // Presses, then after a step of the given length reads the value; then releases likewise.
        delegate Vector3 Reading();

        static Vector3[] PressAndRelease(GameObject element, Reading read)
        {
            Send(element, UIMessages.PressMessage, true);
            KitClock.Frames(15, 0.02);
            Vector3 pressed = read();
            Send(element, UIMessages.PressMessage, false);
            KitClock.Frames(15, 0.02);
            return new[] { pressed, read() };
        }

        [Test]
        public void PressFeedbackMovesToItsValueAndBackToTheCapturedRest()
        {
            GameObject scaled = MakeElement("scaled", Vector3.Zero);
            scaled.transform.LocalScaleSetter(new Vector3(2.0f, 2.0f, 1.0f));
            var scale = scaled.AddComponentOfType<UIHoverScale>();
            GameObject moved = MakeElement("moved", new Vector3(10.0f, 0.0f, 0.0f));
            var offset = moved.AddComponentOfType<UIHoverOffset>();
            Assert.AreEqual(0.2f, scale.duration);
            Assert.AreEqual(0.2f, offset.duration);

            Vector3[] scales = PressAndRelease(scaled, () => scaled.transform.LocalScaleGetter());
            AssertVector(new Vector3(2.2f, 2.2f, 1.1f), scales[0], "pressed scale");
            AssertVector(new Vector3(2.0f, 2.0f, 1.0f), scales[1], "released scale");
            Assert.AreEqual(EasingMethod.EaseInOut, scaled.GetComponent<UIScaleTransition>().method);

            Vector3[] positions = PressAndRelease(moved, () => moved.transform.LocalPositionGetter());
            AssertVector(new Vector3(12.0f, -2.0f, 0.0f), positions[0], "pressed offset");
            AssertVector(new Vector3(10.0f, 0.0f, 0.0f), positions[1], "released offset");

            // Hover ending returns to rest although the press is held.
            Send(scaled, UIMessages.PressMessage, true);
            Send(scaled, UIMessages.HoverMessage, false);
            KitClock.Frames(15, 0.02);
            AssertVector(new Vector3(2.0f, 2.0f, 1.0f), scaled.transform.LocalScaleGetter(), "hover ended");
            Send(scaled, UIMessages.HoverMessage, true);
            KitClock.Frames(15, 0.02);
            AssertVector(new Vector3(2.1f, 2.1f, 1.05f), scaled.transform.LocalScaleGetter(), "hovered");
        }

        [Test]
        public void ADisabledFeedbackCapturesItsRestButStartsNothing()
        {
            GameObject element = MakeElement("element", new Vector3(3.0f, 4.0f, 0.0f));
            var offset = element.AddComponentOfType<UIHoverOffset>();
            offset.enabled = false;
            Send(element, UIMessages.PressMessage, true);
            Assert.IsTrue(offset.started);
            AssertVector(new Vector3(3.0f, 4.0f, 0.0f), offset.restValue, "captured rest");
            Assert.IsNull(element.GetComponent<UIPositionTransition>());
        }

        [Test]
        public void TheTintTakesTheWidgetColourAndSwitchesOffWithoutAnythingToTint()
        {
            GameObject element = MakeElement("tinted", Vector3.Zero);
            var widget = element.AddComponentOfType<QuadWidget>();
            widget.SetColor(new Color(1.0f, 1.0f, 1.0f, 1.0f));
            element.AddComponentOfType<UIHoverTint>();
            Send(element, UIMessages.PressMessage, true);
            KitClock.Frames(15, 0.02);
            Color pressed = widget.GetColor();
            Assert.AreEqual(0.5f, pressed.r, 1e-4f);
            Assert.AreEqual(0.5f, pressed.b, 1e-4f);
            Send(element, UIMessages.HoverMessage, true);
            KitClock.Frames(15, 0.02);
            Assert.AreEqual(0.6f, widget.GetColor().r, 1e-4f);
            Assert.AreEqual(0.2f, widget.GetColor().b, 1e-4f);

            GameObject bare = MakeElement("bare", Vector3.Zero);
            var tint = bare.AddComponentOfType<UIHoverTint>();
            Send(bare, UIMessages.HoverMessage, true);
            Assert.IsFalse(tint.enabled);
            Assert.IsNull(bare.GetComponent<UIColorTransition>());
            Assert.AreEqual(1, scene.messages.FindAll(m => m.Contains("bare parent/bare")).Count, string.Join("\n", scene.messages.ToArray()));
        }
    }
}
