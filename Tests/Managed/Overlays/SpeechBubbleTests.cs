// Speech bubbles on a server clock the test moves: reuse per key, the busy case, the display time,
// the re-keying of an idle bubble and the background's size from the measured text.
using GameScripts.Overlays;
using GameScripts.SceneKit;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class SpeechBubbleTests
    {
        KitScene scene;
        SpeechBubbleManager manager;
        Transform actor;
        long now;

        // The fixture's one instance serves every case: each starts its server clock anew.
        [SetUp]
        public void MakeBubbles()
        {
            now = 1000;
            scene = new KitScene();
            Transform container = scene.Make(OverlayTexts.BubbleContainerName, null).transform;
            GameObject template = scene.Make("bubble template", null);
            template.AddComponentOfType<SpeechBubble>().background = scene.Make("background", template.transform).transform;
            template.SetActiveRecursively(false);
            manager = scene.Add<SpeechBubbleManager>("bubbles");
            manager.prefab = template;
            manager.Prewarm(2);
            foreach (SpeechBubble bubble in manager.bubbles.Values)
            {
                scene.Keep(bubble.GameObjectGetter());
                bubble.serverTimeMs = () => now;
                Assert.AreSame(container, bubble.TransformGetter().parent, "made under the container");
            }
            actor = scene.Make("actor", null).transform;
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        SpeechBubble Bubble(int depthIndex) { return manager.bubbles[depthIndex]; }

        static void Frame(SpeechBubble bubble) { OverlayScene.Send(bubble, "Update"); }

        [Test]
        public void TheSameKeyReusesItsBubbleAndRestartsItsTime()
        {
            CollectionAssert.AreEqual(new[] { 1, 2 }, manager.bubbles.Keys, "keys run from 1");
            Assert.AreEqual(1, manager.Say(5, "hello", 500, actor, 10, 1));
            Assert.IsTrue(Bubble(1).IsActive);
            now = 1400;
            Assert.AreEqual(1, manager.Say(5, "again", 500, actor, 10, 1), "the key's bubble while it shows");
            Assert.AreEqual(1400, Bubble(1).startTime);
            Assert.IsFalse(Bubble(2).IsActive);
            Assert.AreEqual(0, manager.Say(6, "", 500, actor, 10, 1), "no text");
            Assert.AreEqual(0, manager.Say(6, "x", 0, actor, 10, 1), "no time");
            Assert.AreEqual(2, manager.Say(6, "x", 500, actor, 10, 1));
            Assert.AreEqual(0, manager.Say(7, "x", 500, actor, 10, 1), "every bubble busy");
        }

        [Test]
        public void ABubbleShowsForExactlyItsDurationAndHidesAMillisecondLater()
        {
            manager.Say(5, "hello", 500, actor, 10, 1);
            SpeechBubble bubble = Bubble(1);
            now = 1500;
            Frame(bubble);
            Assert.IsTrue(bubble.IsActive, "500 ms after a 500 ms start");
            now = 1501;
            Frame(bubble);
            Assert.IsFalse(bubble.IsActive);
        }

        [Test]
        public void AnIdleBubbleTakenByANewKeyIsNoLongerTheOldKeys()
        {
            manager.Say(5, "first", 100, actor, 10, 1);
            manager.Say(6, "second", 1000, actor, 10, 1);
            now = 1200;
            Frame(Bubble(1));
            Assert.IsFalse(Bubble(1).IsActive, "key 5's time is over");
            Assert.AreEqual(1, manager.Say(7, "third", 1000, actor, 10, 1), "key 7 takes the idle bubble");
            manager.HideByKey(5);
            Assert.IsTrue(Bubble(1).IsActive, "hiding key 5 leaves key 7's bubble");
            Assert.AreEqual(1, manager.Say(7, "fourth", 1000, actor, 10, 1), "key 7 keeps its bubble");
            Assert.IsTrue(Bubble(2).IsActive);
            manager.HideByKey(7);
            Assert.IsFalse(Bubble(1).IsActive);
            Assert.IsTrue(Bubble(2).IsActive);
            actor.PositionSetter(new Vector3(4, 5, 9));
            Transform samePlace = scene.Make("same place", null).transform;
            samePlace.PositionSetter(new Vector3(4, 5, 0));
            Assert.AreSame(Bubble(2), manager.FindByTarget(samePlace), "found by x and y");
            manager.HideByTarget(actor);
            Assert.IsFalse(Bubble(2).IsActive);
        }

        [Test]
        public void ABubbleStandsOverItsTargetOnScreenInItsOwnDepthSlot()
        {
            // Named as the sample's levels name their interface camera.
            scene.PixelCamera("UI Camera");
            scene.PixelCamera(SceneObjectNames.MainCameraName);
            actor.PositionSetter(new Vector3(10, 20, 0));
            manager.Say(5, "hello", 500, actor, 5, 1);
            manager.Say(6, "there", 500, actor, 5, 1);
            SpeechBubble second = Bubble(2);
            Assert.IsNotNull(second.uiCamera, "found by name when it woke");
            Frame(second);
            Vector3 at = second.TransformGetter().PositionGetter();
            Assert.AreEqual(10.0f, at.x, 0.01f);
            Assert.AreEqual(25.0f, at.y, 0.01f, "raised by its height offset");
            Assert.AreEqual(2.5f + 0.002f, at.z, 1e-3f, "y / 10 plus its slot");
        }

        [Test]
        public void TheBackgroundFitsOneLineOrTakesTheWrappedSize()
        {
            UIBitmapFont font = scene.MakeFont();
            var widget = scene.Add<UITextWidget>("text");
            widget.SetFont(font);
            SpeechBubble bubble = Bubble(1);
            bubble.textWidget = widget;
            float width = font.MeasureText("hi", widget.LineSpacing, widget.SupportEncoding).x;
            Assume.That(width > 0.0f);

            widget.LineWidth = 10000;
            manager.Say(5, "hi", 500, actor, 0, 1);
            Vector3 size = bubble.background.LocalScaleGetter();
            Assert.AreEqual(width * 20 + 30, size.x, 1e-3f);
            Assert.AreEqual(40.0f, size.y);
            manager.Say(5, "hi" + OverlayTexts.TallMarkerA.ToUpperInvariant(), 500, actor, 0, 1);
            Assert.AreEqual(50.0f, bubble.background.LocalScaleGetter().y, "a marker asks for the taller line");

            widget.LineWidth = 1;
            manager.Say(5, "a text far wider than its line", 500, actor, 0, -1);
            size = bubble.background.LocalScaleGetter();
            Assert.AreEqual(new[] { 180f, 50f }, new[] { size.x, size.y }, "wrapped: the fixed size");
        }
    }
}
