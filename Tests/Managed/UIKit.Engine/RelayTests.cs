// The small relays: keyboard navigation between elements, forwarded notifications, the target
// hider and the text setter.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    [TestFixture]
    public class RelayTests
    {
        const int KeyTab = 9, KeyReturn = 13, KeyUp = 273, KeyDown = 274, KeyRight = 275, KeyLeft = 276;
        InterfaceStage stage;

        [SetUp]
        public void MakeStage() { stage = new InterfaceStage(); }

        [TearDown]
        public void DropStage() { stage.Dispose(); }

        UIKeyNavigator MakeNavigator(string name, float x)
        {
            GameObject target = stage.MakeTarget(name, x, 0.0f, 30.0f, 30.0f, InterfaceStage.HighLayer);
            return target.AddComponentOfType<UIKeyNavigator>();
        }

        static void Send(Component target, string message, object argument)
        {
            target.GameObjectGetter().SendMessage(message, argument, UIMessages.DontRequireReceiver);
        }

        [Test]
        public void KeysAndClicksMoveTheSelectionToTheNeighbourThatIsSet()
        {
            UIKeyNavigator a = MakeNavigator("a", -60.0f), b = MakeNavigator("b", 0.0f), c = MakeNavigator("c", 60.0f);
            a.onDown = b;
            b.onRight = c;
            b.onDown = a;
            b.onLeft = a;
            c.onUp = b;
            c.onClick = a;
            ScriptedInput.Frame();
            var cases = new[]
            {
                new { from = a, key = KeyTab, to = b, what = "tab goes down when nothing is on the right" },
                new { from = b, key = KeyTab, to = c, what = "tab prefers the right" },
                new { from = a, key = KeyRight, to = a, what = "no neighbour on that side" },
                new { from = a, key = KeyReturn, to = a, what = "other keys are ignored" },
                new { from = b, key = 100, to = b, what = "letters are ignored" },
                new { from = c, key = KeyUp, to = b, what = "up" },
                new { from = b, key = KeyLeft, to = a, what = "left" },
                new { from = b, key = KeyDown, to = a, what = "down" },
            };
            foreach (var k in cases)
            {
                UICamera.selection = k.from.GameObjectGetter();
                Send(k.from, UIMessages.KeyMessage, k.key);
                Assert.AreSame(k.to.GameObjectGetter(), UICamera.selection, k.what);
            }

            b.enabled = false;
            UICamera.selection = b.GameObjectGetter();
            Send(b, UIMessages.KeyMessage, KeyTab);
            Assert.AreSame(b.GameObjectGetter(), UICamera.selection, "a disabled navigator does nothing");

            // Through the dispatcher: the tab key, then a click on c that hands the selection to a.
            stage.EnableKeys();
            UICamera.selection = a.GameObjectGetter();
            ScriptedInput.Stroke(KeyTab);
            Assert.AreSame(b.GameObjectGetter(), UICamera.selection, "the dispatcher's tab");
            stage.Log.Clear();
            ScriptedInput.Tap(c.GameObjectGetter());
            Assert.AreSame(a.GameObjectGetter(), UICamera.selection, "a click moves to onClick");
            Assert.Contains("c Select(False)", stage.Log);
            Assert.Contains("a Select(True)", stage.Log);
        }

        [Test]
        public void ANavigatorThatStartsSelectedTakesAnEmptySelection()
        {
            UIKeyNavigator first = MakeNavigator("first", -60.0f);
            first.startsSelected = true;
            ScriptedInput.Frame();
            Assert.AreSame(first.GameObjectGetter(), UICamera.selection);
            UIKeyNavigator second = MakeNavigator("second", 60.0f);
            second.startsSelected = true;
            ScriptedInput.Frame();
            Assert.AreSame(first.GameObjectGetter(), UICamera.selection, "an active selection stays");
        }

        [Test]
        public void TheForwarderPassesOnOnlyTheNotificationsWhoseFlagIsSet()
        {
            GameObject target = stage.MakeTarget("target", 60.0f, 0.0f, 10.0f, 10.0f, InterfaceStage.LowLayer);
            GameObject source = stage.scene.Make("source", null);
            var forwarder = source.AddComponentOfType<UIEventForwarder>();
            forwarder.target = target;
            forwarder.forwardClick = true;
            forwarder.forwardDrag = true;
            forwarder.forwardSubmit = true;
            forwarder.forwardInput = true;
            Send(forwarder, UIMessages.ClickMessage, source);
            Send(forwarder, UIMessages.HoverMessage, true);
            Send(forwarder, UIMessages.PressMessage, true);
            Send(forwarder, UIMessages.SelectMessage, false);
            Send(forwarder, UIMessages.DragMessage, new Vector2(3.0f, -1.0f));
            Send(forwarder, UIMessages.DropMessage, source);
            Send(forwarder, UIMessages.InputMessage, "typed");
            Send(forwarder, UIMessages.SubmitMessage, null);
            Assert.AreEqual(new[] { "target Click(source)", "target Drag(" + new Vector2(3.0f, -1.0f) + ")", "target Input(typed)", "target Submit()" },
                            stage.Log.ToArray());

            stage.Log.Clear();
            forwarder.forwardHover = forwarder.forwardPress = forwarder.forwardSelect = forwarder.forwardDrop = true;
            forwarder.forwardClick = false;
            Send(forwarder, UIMessages.ClickMessage, source);
            Send(forwarder, UIMessages.HoverMessage, true);
            Send(forwarder, UIMessages.PressMessage, false);
            Send(forwarder, UIMessages.SelectMessage, true);
            Send(forwarder, UIMessages.DropMessage, source);
            Assert.AreEqual(new[] { "target Hover(True)", "target Press(False)", "target Select(True)", "target Drop(source)" }, stage.Log.ToArray());

            stage.Log.Clear();
            forwarder.target = null;
            Send(forwarder, UIMessages.HoverMessage, true);
            Assert.IsEmpty(stage.Log, "nothing without a target");
        }

        [Test]
        public void TheHiderChangesOnlyATargetInTheOtherState()
        {
            GameObject target = stage.scene.Make("target", null);
            GameObject hiddenChild = stage.scene.Make("hidden child", target.transform);
            hiddenChild.SetActive(false);
            var hider = stage.scene.Make("hider", null).AddComponentOfType<UITargetHider>();
            hider.target = target;

            hider.SetShown(true);
            Assert.IsFalse(hiddenChild.activeSelf, "already shown: nothing changes below it either");
            Send(hider, UIMessages.ClickMessage, hider.GameObjectGetter());
            Assert.IsFalse(target.activeSelf, "a click hides");
            hider.SetShown(true);
            Assert.IsTrue(target.activeSelf);
            Assert.IsTrue(hiddenChild.activeSelf, "shown with all its children");
        }

        [Test]
        public void TheTextSetterFindsItsLabel()
        {
            GameObject holder = stage.scene.Make("holder", null);
            var label = holder.AddComponentOfType<UITextWidget>();
            var setter = holder.AddComponentOfType<UITextSetter>();
            ScriptedInput.Frame();
            Assert.AreSame(label, setter.textWidget);
            setter.SetText("set");
            Assert.AreEqual("set", label.GetText());
        }
    }
}
