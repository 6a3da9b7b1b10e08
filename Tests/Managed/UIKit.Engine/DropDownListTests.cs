// The drop-down list: its layout (the worked example of margins 4, font size 20 and three items),
// a list wider than its items, opening above in the lower half of the screen, the items picked by
// touch and by keys, the selection message, and opening and closing with and without transitions.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    // Notes each selection message.
    public class SelectionLog : MonoBehaviour
    {
        public readonly List<string> heard = new List<string>();

        void OnSelectionChange(string item) { heard.Add(item); }
    }

    [TestFixture]
    public class DropDownListTests
    {
        const int KeyEscape = 27, KeyUp = 273, KeyDown = 274;
        InterfaceStage stage;
        UIDrawPanel panel;
        UIBitmapFont font;
        UISpriteAtlas atlas;
        UITextWidget shown;
        SelectionLog log;

        [SetUp]
        public void MakeStage()
        {
            stage = new InterfaceStage();
            panel = stage.scene.MakePanel("panel");
            panel.GameObjectGetter().layer = InterfaceStage.HighLayer;
            font = stage.scene.MakeFont();
            atlas = stage.scene.MakeAtlas("atlas", KitScene.Sprite("back", new Rect(0, 0, 16, 16)), KitScene.Sprite("bar", new Rect(16, 0, 16, 16)));
            atlas.SetMaterial(stage.scene.MakeTexturedMaterial(32, 16));
            log = stage.scene.Make("receiver", null).AddComponentOfType<SelectionLog>();
        }

        [TearDown]
        public void DropStage()
        {
            foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            stage.Dispose();
        }

        // An element of the given width and 20 high centred at (0, y) on the panel, with a collider
        // and a label showing the choice; started.
        UIDropDownList MakeList(float width, float y, bool animated, params string[] items)
        {
            GameObject element = stage.scene.Make("choice", panel.TransformGetter());
            element.layer = InterfaceStage.HighLayer;
            element.transform.LocalPositionSetter(new Vector3(0.0f, y, 0.0f));
            element.transform.LocalScaleSetter(new Vector3(width, 20.0f, 1.0f));
            element.AddComponentOfType<QuadWidget>();
            ((BoxCollider)element.AddComponent("BoxCollider")).SizeSetter(new Vector3(1.0f, 1.0f, 1.0f));
            shown = stage.scene.Make("shown", null).AddComponentOfType<UITextWidget>();
            var list = element.AddComponentOfType<UIDropDownList>();
            list.atlas = atlas;
            list.font = font;
            list.textLabel = shown;
            list.backgroundSprite = "back";
            list.highlightSprite = "bar";
            list.isAnimated = animated;
            list.eventReceiver = log.GameObjectGetter();
            list.items.AddRange(items);
            ScriptedInput.Frame();
            return list;
        }

        static Vector3 ScaleOf(Component widget) { return widget.TransformGetter().LocalScaleGetter(); }

        static Vector3 PositionOf(Component widget) { return widget.TransformGetter().LocalPositionGetter(); }

        static void AssertVector(Vector3 expected, Vector3 actual, string what)
        {
            Assert.AreEqual(expected.x, actual.x, 1e-3f, what + " x");
            Assert.AreEqual(expected.y, actual.y, 1e-3f, what + " y");
            Assert.AreEqual(expected.z, actual.z, 1e-3f, what + " z");
        }

        // The list's background and highlight: the first two widgets made under the list object.
        static UIImageWidget[] Images(UIDropDownList list) { return list.ListObject.ComponentsInChildren<UIImageWidget>(); }

        [Test]
        public void TheListIsLaidOutBelowTheElementAroundItsWidestLabel()
        {
            UIDropDownList list = MakeList(40.0f, 50.0f, false, "English", "Deutsch", "Français");
            Assert.AreEqual("English", list.Selection, "the first item is chosen at start");
            Assert.AreEqual("English", shown.GetText());
            Assert.AreEqual(new[] { "English" }, log.heard.ToArray());

            list.Open();
            Assert.IsTrue(list.IsOpen);
            Assert.AreEqual(UIMessages.DropDownListName, list.ListObject.name);
            Assert.AreSame(panel.TransformGetter(), list.ListObject.transform.parent, "beside the element");
            AssertVector(new Vector3(-20.0f, 40.0f, 0.0f), list.ListObject.transform.LocalPositionGetter(), "at the element's lower left corner");
            float widest = 0.0f;
            List<UITextWidget> labels = list.Labels;
            Assert.AreEqual(3, labels.Count);
            for (int i = 0; i < 3; ++i)
            {
                AssertVector(new Vector3(4.0f, -4.0f - 20.0f * i, 0.0f), PositionOf(labels[i]), "label " + i);
                Assert.AreEqual(AnchorPoint.TopLeft, labels[i].GetAnchorPoint());
                widest = Mathf.Max(widest, labels[i].GetUnitSize().x * 20.0f);
            }
            Assume.That(widest > 32.0f, "the labels are wider than the element");
            UIImageWidget[] images = Images(list);
            AssertVector(new Vector3(widest + 8.0f, 68.0f, 1.0f), ScaleOf(images[0]), "background");
            AssertVector(new Vector3(widest + 8.0f, 28.0f, 1.0f), ScaleOf(images[1]), "highlight");
            Assert.AreEqual(new Color(152.0f / 255.0f, 1.0f, 51.0f / 255.0f, 1.0f), images[1].GetColor());
            AssertVector(new Vector3(0.0f, 0.0f, 0.0f), PositionOf(images[1]), "the highlight over the selected first label");
            Assert.AreEqual(1, images[0].GetDepth(), "in front of the panel's widgets");
            var box = labels[2].GetComponent<BoxCollider>();
            AssertVector(new Vector3(widest * 0.5f / 20.0f, -0.5f, box.CenterGetter().z), box.CenterGetter(), "row collider centre");
            AssertVector(new Vector3(widest / 20.0f, 1.0f, 1.0f), box.SizeGetter(), "each row clickable across the list");
        }

        [Test]
        public void AListWiderThanItsItemsTakesTheElementsWidth()
        {
            UIDropDownList list = MakeList(120.0f, 50.0f, false, "a", "b");
            list.Open();
            Assert.AreEqual(120.0f, ScaleOf(Images(list)[0]).x, 1e-3f);
            Assert.AreEqual(112.0f / 20.0f, list.Labels[0].GetComponent<BoxCollider>().SizeGetter().x, 1e-3f);
        }

        [Test]
        public void AListThatCannotShowNeverOpens()
        {
            UIDropDownList single = MakeList(40.0f, 50.0f, false, "only");
            single.Open();
            Assert.IsFalse(single.IsOpen, "one item");
            single.items.Add("second");
            single.font = null;
            single.Open();
            Assert.IsFalse(single.IsOpen, "no font");
        }

        [Test]
        public void InTheLowerHalfAnAutomaticListOpensAbove()
        {
            UIDropDownList list = MakeList(40.0f, -60.0f, false, "a", "b", "c");
            list.Open();
            AssertVector(new Vector3(-20.0f, -50.0f + 68.0f, 0.0f), list.ListObject.transform.LocalPositionGetter(), "its bottom on the element's top");
            list.Close();
            list.position = UIDropDownPosition.Below;
            list.Open();
            Assert.AreEqual(-70.0f, list.ListObject.transform.LocalPositionGetter().y, 1e-3f, "below when asked");
        }

        [Test]
        public void KeysMoveTheChoiceWithinTheListAndEscapeClosesIt()
        {
            UIDropDownList list = MakeList(40.0f, 50.0f, false, "a", "b", "c");
            GameObject element = list.GameObjectGetter();
            var navigator = element.AddComponentOfType<UIKeyNavigator>();
            list.Open();
            Assert.IsFalse(navigator.enabled, "the element's navigator rests while the list is open");
            var cases = new[]
            {
                new { key = KeyUp, selection = "a" },
                new { key = KeyDown, selection = "b" },
                new { key = KeyDown, selection = "c" },
                new { key = KeyDown, selection = "c" },
                new { key = KeyUp, selection = "b" },
            };
            foreach (var c in cases)
                element.SendMessage(UIMessages.KeyMessage, c.key, UIMessages.DontRequireReceiver);
            Assert.AreEqual(new[] { "a", "b", "c", "b" }, log.heard.ToArray(), "nothing at the ends");
            Assert.AreSame(list.Labels[1], list.HighlightedLabel);
            AssertVector(new Vector3(0.0f, -20.0f, 0.0f), PositionOf(Images(list)[1]), "the highlight moved at once");

            element.SendMessage(UIMessages.KeyMessage, KeyEscape, UIMessages.DontRequireReceiver);
            Assert.IsFalse(list.IsOpen);
            Assert.IsTrue(navigator.enabled);
            ScriptedInput.Frame();
            Assert.IsNull(panel.TransformGetter().Find(UIMessages.DropDownListName), "destroyed at once without transitions");

            list.SetSelection("b");
            Assert.AreEqual(4, log.heard.Count, "the current value sends nothing");
        }

        [Test]
        public void ItemsArePickedByTouchAndTheListFadesAway()
        {
            UIDropDownList list = MakeList(40.0f, 50.0f, true, "a", "b", "c");
            GameObject element = list.GameObjectGetter();
            ScriptedInput.Tap(element);
            Assert.IsTrue(list.IsOpen, "a click opens");
            UIImageWidget background = Images(list)[0];
            Assert.AreEqual(28.0f, ScaleOf(background).y, 1e-3f, "the background grows from one row");
            Assert.AreEqual(0.0f, list.Labels[1].GetColor().a, 1e-3f, "the labels fade in");
            ScriptedInput.Frame(0.2);
            Assert.AreEqual(68.0f, ScaleOf(background).y, 1e-3f, "grown after 0.15 s");
            Assert.AreEqual(1.0f, list.Labels[1].GetColor().a, 1e-3f);
            AssertVector(new Vector3(4.0f, -24.0f, 0.0f), PositionOf(list.Labels[1]), "slid into place");

            GameObject open = list.ListObject;
            GameObject second = list.Labels[1].GameObjectGetter();
            ScriptedInput.Tap(second);
            Assert.AreEqual("b", list.Selection, "picked by touch");
            Assert.AreEqual("b", shown.GetText());
            Assert.IsFalse(list.IsOpen, "the press elsewhere took the selection and closed the list");
            Assert.IsFalse(second.GetComponent<Collider>().enabled, "its rows take no more touches");
            Assert.IsTrue(open != null, "still fading");
            ScriptedInput.Frames(3);
            Assert.IsTrue(open != null, "kept for the fade");
            ScriptedInput.Frame(0.2);
            ScriptedInput.Frame();
            Assert.IsTrue(open == null, "destroyed after the fade");

            ScriptedInput.Tap(element);
            Assert.IsTrue(list.IsOpen);
            ScriptedInput.Tap(element);
            Assert.IsFalse(list.IsOpen, "a second click closes");
        }
    }
}
