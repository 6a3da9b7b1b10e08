// The sample settings screen loaded by its resource path and worked through an interface camera:
// the language drop-down filled from the language table and switching it, a localizing list, the
// volume slider following touches on the bar and on its thumb, a hit on the health bar drawn
// offscreen and read back, and the name field typed into on the on-screen keyboard.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SampleSettingsTests
    {
        GameObject screen;
        GameObject cameraObject;

        [SetUp]
        public void LoadScreen()
        {
            ScriptedInput.Start();
            PlayerPrefs.DeleteKey(LanguageTable.PreferenceKey);
            Object prefab = Resources.Load("ui/sample settings", typeof(GameObject));
            Assert.IsNotNull(prefab, "the sample settings screen is a resource");
            screen = (GameObject)Object.Clone(prefab);
            // One unit per pixel on the 256 x 256 surface, the panel's origin at its centre.
            cameraObject = new GameObject("interface camera");
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            cameraObject.AddComponentOfType<UICamera>();
            ScriptedInput.Frames(2);
        }

        [TearDown]
        public void DropScreen()
        {
            ScriptedInput.ReleaseAll();
            UICamera.selection = null;
            foreach (UIDrawBatch batch in screen.GetComponent<UIDrawPanel>().GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(screen, false);
            Object.DestroyImmediate(cameraObject, false);
            PlayerPrefs.DeleteKey(LanguageTable.PreferenceKey);
            ScriptedInput.Frame();
            ScriptedInput.Stop();
        }

        GameObject Part(string name) { return screen.transform.Find(name).GameObjectGetter(); }

        static Vector3 Screen(float x, float y) { return new Vector3(128.0f + x, 128.0f + y, 0.0f); }

        [Test]
        public void TheLanguageListFillsFromTheTableAndSwitchesIt()
        {
            var table = screen.GetComponent<LanguageTable>();
            var list = Part("language").GetComponent<UIDropDownList>();
            UITextWidget chosen = Part("chosen").GetComponent<UITextWidget>();
            Assert.AreEqual(new[] { "English", "Deutsch", "Français" }, list.items.ToArray());
            Assert.AreEqual("English", list.Selection, "the table's current language");
            Assert.AreEqual("Hello", table.Get("greeting"));

            ScriptedInput.Tap(Part("language"));
            Assert.IsTrue(list.IsOpen);
            ScriptedInput.Frame(0.2);
            UITextWidget french = list.Labels[2];
            Assert.AreEqual("Français", french.GetText());
            ScriptedInput.Tap(french.GameObjectGetter());
            Assert.AreEqual("Français", table.CurrentLanguage, "picked from the list");
            Assert.AreEqual("Bonjour", table.Get("greeting"));
            Assert.AreEqual("Français", chosen.GetText());
            Assert.AreEqual("Français", PlayerPrefs.GetString(LanguageTable.PreferenceKey), "remembered");
            Assert.IsFalse(list.IsOpen);
        }

        [Test]
        public void ALocalizingListShowsItsItemsAndChoiceThroughTheLanguageTable()
        {
            var table = screen.GetComponent<LanguageTable>();
            var list = Part("language").GetComponent<UIDropDownList>();
            UITextWidget chosen = Part("chosen").GetComponent<UITextWidget>();
            list.eventReceiver = null;
            list.localize = true;
            list.items.Clear();
            list.items.AddRange(new[] { "greeting", "flag" });
            list.SetSelection("greeting");
            Assert.AreEqual("Hello", chosen.GetText());
            table.SetLanguage("Deutsch");
            Assert.AreEqual("Hallo", chosen.GetText(), "the label follows the language");
            Assert.AreEqual("greeting", list.Selection, "the choice itself is the key");
            list.Open();
            Assert.AreEqual(new[] { "Hallo", "blue" }, list.Labels.ConvertAll(label => label.GetText()).ToArray());
            list.Close();
        }

        [Test]
        public void TheVolumeSliderFollowsTouchesOnTheBarAndOnItsThumb()
        {
            var slider = Part("volume").GetComponent<UIValueSlider>();
            Transform thumb = Part("volume").transform.Find("thumb");
            var fill = Part("volume").transform.Find("fill").GetComponent<UIFilledImageWidget>();
            Assert.AreEqual(0.5f, slider.Value, 1e-6f);
            Assert.AreEqual(0.5f, fill.GetFillAmount(), 1e-6f);
            Assert.AreEqual(80.0f, thumb.LocalPositionGetter().x, 1e-3f);

            // The bar spans world x -80..80 at y 84..100.
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, Screen(-40.0f, 90.0f));
            ScriptedInput.Frame();
            Assert.AreEqual(0.25f, slider.Value, 1e-3f, "pressed a quarter along");
            Assert.AreEqual(40.0f, thumb.LocalPositionGetter().x, 1e-3f, "the thumb at the end of the fill");
            ScriptedInput.Drag(0, Screen(-40.0f, 90.0f), new Vector2(80.0f, 0.0f), 2);
            Assert.AreEqual(0.75f, slider.Value, 1e-3f, "dragged");
            ScriptedInput.Release(0, Screen(40.0f, 90.0f));

            // The thumb's own collider stands in front of the bar; its relay drives the slider.
            Vector3 onThumb = ScriptedInput.Press(thumb.GameObjectGetter(), 0);
            Assert.AreEqual(0.75f, slider.Value, 1e-2f, "pressing the thumb keeps the value");
            ScriptedInput.Drag(0, onThumb, new Vector2(-32.0f, 0.0f), 2);
            Assert.AreEqual(0.55f, slider.Value, 1e-2f, "dragging the thumb moves it");
            ScriptedInput.Release(0, onThumb + new Vector3(-32.0f, 0.0f, 0.0f));
        }

        [Test]
        public void AHitShowsTheLossOnTheHealthBarAndRecoloursIt()
        {
            var slider = Part("health").GetComponent<UIValueSlider>();
            var loss = Part("health").transform.Find("loss").GetComponent<UIBarLossEffect>();
            var fill = Part("health").transform.Find("fill").GetComponent<UIFilledImageWidget>();
            Assert.AreEqual(1.0f, slider.Value);
            Assert.AreEqual(new Color(0.0f, 1.0f, 0.0f, 1.0f), fill.GetColor(), "green when full");

            bool done = false;
            loss.AnimateTo(0.5f, () => done = true);
            Color tint = fill.GetColor();
            Assert.AreEqual(1.0f, tint.r, 1e-4f, "yellow at half");
            Assert.AreEqual(235.0f / 255.0f, tint.g, 1e-4f);
            ScriptedInput.Frame(0.0);
            // Pixels at world x -60 (the fill) and 20 (the lost part), y 52.
            int[] xs = { -60, 20 };
            int[] ys = { 52, 52 };
            byte[][] hit = SamplePixels.DrawAndRead(xs, ys);
            Assert.AreEqual(0, hit[0][0], 2, "the fill: the green sprite tinted yellow");
            Assert.AreEqual(235, hit[0][1], 3);
            Assert.AreEqual(255, hit[1][0], 2, "the loss overlay is red");
            Assert.AreEqual(0, hit[1][1], 2);

            ScriptedInput.Frame(0.3);
            ScriptedInput.Frame(0.3);
            Assert.IsTrue(done, "the overlay's end calls back");
            byte[][] after = SamplePixels.DrawAndRead(xs, ys);
            Assert.AreEqual(235, after[0][1], 3, "the fill stays");
            Assert.AreEqual(0, after[1][0], 2, "the overlay has shrunk away");
        }

        [Test]
        public void TheNameFieldTakesTheOnScreenKeyboardsText()
        {
            var field = Part("name").GetComponent<UITextInput>();
            UITextWidget label = field.label;
            Assert.AreEqual("Your name", field.text);
            ScriptedInput.Tap(Part("name"));
            Assert.IsTrue(field.selected);
            Assert.AreEqual(new Color(1.0f, 1.0f, 0.0f, 1.0f), label.GetColor(), "yellow while typed into");
            Assert.IsNotNull(field.keyboard);
            ScriptedInput.TypeOnKeyboard(" of the player, far too long", true);
            Assert.AreEqual("Your name of", field.text, "cut to twelve characters");
            Assert.AreEqual("Your name of", label.GetText());
            Assert.IsFalse(field.selected, "the keyboard's return submits and lets go");
        }
    }
}
