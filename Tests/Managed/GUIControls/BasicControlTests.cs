// Labels, textures, boxes, buttons and toggles: what they draw with the skin's styles, textures by
// scale mode, the repeat button's answers while held, and a toggle released off it.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace GUIControlsTests
{
    [TestFixture]
    public class BasicControlTests : GUIFixture
    {
        static readonly Rect kTarget = new Rect(10, 20, 100, 100);

        [Test]
        public void EachControlDrawsWithItsSkinStyle()
        {
            Run(() => {
                GUI.LabelControl(new Rect(0, 0, 40, 20), "label");
                GUI.BoxControl(new Rect(0, 30, 40, 20), "box");
                GUI.ButtonControl(new Rect(0, 60, 40, 20), "button");
                GUI.ToggleControl(new Rect(0, 90, 40, 20), true, "toggle");
                GUI.RepeatButtonControl(new Rect(0, 120, 40, 20), "repeat");
                return null;
            });
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            GUISkin skin = BuiltInSkin;
            GUIStyle[] styles = { skin.LabelStyleGetter(), skin.BoxStyleGetter(), skin.ButtonStyleGetter(), skin.ToggleStyleGetter(), skin.ButtonStyleGetter() };
            string[] texts = { "label", "box", "button", "toggle", "repeat" };
            Assert.AreEqual(styles.Length, draws.Count, string.Join("; ", draws.ConvertAll(d => d.ToString()).ToArray()));
            for (int k = 0; k < styles.Length; ++k)
            {
                Assert.AreEqual(RecordOf(styles[k]), draws[k].styleRecord, texts[k]);
                Assert.AreEqual(texts[k], draws[k].text);
                AssertRect(0, 30 * k, 40, 20, draws[k].rect, texts[k]);
            }
            Assert.IsTrue(draws[3].on, "the toggle's value is its on state");
            CollectionAssert.IsEmpty(errors);
        }

        [Test]
        public void ANullStyleRaisesBeforeTheNativeCall()
        {
            var raised = new List<string>();
            Action<string, Action> attempt = (name, call) => {
                try { call(); }
                catch (NullReferenceException) { raised.Add(name); }
            };
            Run(() => {
                if (Event.CurrentGetter().type != EventType.Repaint)
                    return null;
                attempt("label", () => GUI.LabelControl(kTarget, "x", (GUIStyle)null));
                attempt("button", () => GUI.ButtonControl(kTarget, "x", (GUIStyle)null));
                attempt("toggle", () => GUI.ToggleControl(kTarget, false, "x", (GUIStyle)null));
                attempt("box", () => GUI.BoxControl(kTarget, "x", (GUIStyle)null));
                attempt("repeat", () => GUI.RepeatButtonControl(kTarget, "x", (GUIStyle)null));
                return null;
            });
            EngineGUI.Frame();
            CollectionAssert.AreEqual(new[] { "label", "button", "toggle", "box", "repeat" }, raised);
        }

        [Test]
        public void BoxesAndRepeatButtonsRefuseOutsideAGUICallback()
        {
            GUIStyle style = new GUIStyle();
            Assert.Throws<ArgumentException>(() => GUI.BoxControl(kTarget, GUIContent.none, style));
            Assert.Throws<ArgumentException>(() => GUI.RepeatButtonControl(kTarget, GUIContent.none, style));
        }

        // 200 x 100 and 100 x 200 textures into a 100 x 100 square.
        [TestCase(200, 100, TextureScaleMode.StretchToFill, 10, 20, 100, 100, 0, 0, 1, 1)]
        [TestCase(200, 100, TextureScaleMode.ScaleAndCrop, 10, 20, 100, 100, 0.25f, 0, 0.5f, 1)]
        [TestCase(200, 100, TextureScaleMode.ScaleToFit, 10, 45, 100, 50, 0, 0, 1, 1)]
        [TestCase(100, 200, TextureScaleMode.ScaleAndCrop, 10, 20, 100, 100, 0, 0.25f, 1, 0.5f)]
        [TestCase(100, 200, TextureScaleMode.ScaleToFit, 35, 20, 50, 100, 0, 0, 1, 1)]
        public void ATextureIsPlacedByItsScaleMode(int width, int height, TextureScaleMode mode, float x, float y, float w, float h,
                                                   float u, float v, float uw, float vh)
        {
            Texture2D texture = new Texture2D(width, height);
            Run(() => {
                GUI.TextureControl(kTarget, texture, mode);
                return null;
            });
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.AreEqual(1, draws.Count);
            Assert.IsTrue(draws[0].isTexture);
            Assert.AreEqual(texture.InstanceIdGetter(), draws[0].imageID);
            AssertRect(x, y, w, h, draws[0].screenRect, "screen rectangle");
            AssertRect(u, v, uw, vh, draws[0].sourceRect, "source rectangle");
            TarnuEngine.Object.DestroyImmediateDefault(texture);
        }

        [Test]
        public void TheTextureRecordCarriesTheTintAndTheMaterialOfItsBlending()
        {
            Texture2D texture = new Texture2D(8, 8);
            Run(() => {
                Color old = GUI.ColorGetter();
                GUI.ColorSetter(new Color(1, 0.5f, 0, 1));
                GUI.TextureControl(kTarget, texture, TextureScaleMode.StretchToFill, true);
                GUI.TextureControl(kTarget, texture, TextureScaleMode.StretchToFill, false, 2.0f);
                GUI.TextureRegionControl(kTarget, texture, new Rect(0.5f, 0.5f, 0.25f, 0.25f), false);
                GUI.ColorSetter(old);
                return null;
            });
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.AreEqual(3, draws.Count);
            Assert.AreEqual(GUI.blendMaterial.InstanceIdGetter(), draws[0].materialID);
            Assert.AreEqual(GUI.blitMaterial.InstanceIdGetter(), draws[1].materialID);
            Assert.AreEqual(GUI.blitMaterial.InstanceIdGetter(), draws[2].materialID);
            Assert.AreEqual(new Color32(255, 127, 0, 255).ToString(), draws[0].color.ToString());
            AssertRect(0.5f, 0.5f, 0.25f, 0.25f, draws[2].sourceRect, "the region as given");
            AssertRect(10, 20, 100, 100, draws[2].screenRect, "the region's screen rectangle");
            TarnuEngine.Object.DestroyImmediateDefault(texture);
        }

        [Test]
        public void OtherScaleModesAndNonRepaintEventsDrawNothing()
        {
            Texture2D texture = new Texture2D(8, 8);
            Run(() => {
                GUI.TextureControl(kTarget, texture, (TextureScaleMode)3);
                GUI.TextureControl(kTarget, null);
                return null;
            });
            EngineGUI.Press(5, 5);
            EngineGUI.Release(5, 5);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            CollectionAssert.IsEmpty(draws);
            Assert.AreEqual(1, warnings.Count, "the null texture is reported by the repaint pass only: " + string.Join("; ", warnings.ToArray()));
            CollectionAssert.IsEmpty(errors);
            TarnuEngine.Object.DestroyImmediateDefault(texture);
        }

        [Test]
        public void AHeldRepeatButtonAnswersOncePerRepaintAndReleasedOutsideGivesFalse()
        {
            Rect button = new Rect(10, 10, 50, 20);
            Run(() => GUI.RepeatButtonControl(button, "repeat"));
            EngineGUI.Press(20, 20);
            EngineGUI.Frame();
            Assert.IsFalse(LastValue<bool>(EventType.MouseDown), "the press itself");
            Assert.AreNotEqual(0, Last(EventType.MouseDown).hotControl, "the press makes it hot");
            for (int frame = 0; frame < 2; ++frame)
            {
                probe.passes.Clear();
                EngineGUI.Frame();
                Assert.AreEqual(1, probe.passes.FindAll(p => (bool)p.value).Count, "true once, in the repaint");
                Assert.IsTrue(LastValue<bool>(EventType.Repaint));
            }
            EngineGUI.Move(200, 200);
            EngineGUI.Frame();
            Assert.IsFalse(LastValue<bool>(EventType.Repaint), "held off the button");

            EngineGUI.Release(200, 200);
            EngineGUI.Frame();
            Assert.IsFalse(LastValue<bool>(EventType.MouseUp));
            Assert.AreEqual(0, Last(EventType.MouseUp).hotControl, "the release clears the hot control");

            EngineGUI.Press(20, 20);
            EngineGUI.Release(21, 21);
            EngineGUI.Frame();
            Assert.IsTrue(LastValue<bool>(EventType.MouseUp), "released on it");
        }

        [Test]
        public void AToggleFlipsOnAClickAndKeepsItsValueReleasedOutside()
        {
            Rect box = new Rect(10, 10, 50, 20);
            bool value = false;
            Run(() => {
                value = GUI.ToggleControl(box, value, "toggle");
                return value;
            });
            EngineGUI.Press(20, 20);
            EngineGUI.Release(200, 200);
            EngineGUI.Frame();
            Assert.IsFalse(value);
            Assert.IsFalse(Last(EventType.MouseUp).changed);
            Assert.AreEqual(0, Last(EventType.MouseUp).hotControl);

            EngineGUI.Press(20, 20);
            EngineGUI.Release(20, 20);
            List<GUIDraw> draws = EngineGUI.RecordFrame();
            Assert.IsTrue(value);
            Assert.IsTrue(Last(EventType.MouseUp).changed);
            Assert.IsTrue(StyleDraws(draws, BuiltInSkin.ToggleStyleGetter())[0].on);
        }
    }
}
