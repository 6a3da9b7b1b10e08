// The development build's log consoles drawn by the GUI (newest line first, the show/hide and
// clear buttons, the net console's start, the line cap), their absence from a player build, the
// text log feeder and the depth band's overlay.
using System;
using System.Collections.Generic;
using GameScripts.Debugging;
using GameScripts.SceneKit;
using GUIControlsTests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class DebugDisplayTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            LogConsole.Lines.Clear();
            NetLogConsole.Lines.Clear();
            NetLogConsole.Active = false;
        }

        [TearDown]
        public void DropScene()
        {
            if (LogConsole.Instance != null)
                TarnuEngine.Object.DestroyImmediateDefault(LogConsole.Instance.GameObjectGetter());
            scene.Dispose();
            EngineGUI.Frame();
            GUIUtility.HotControlSetter(0);
        }

        static List<string> Texts(List<GUIDraw> draws)
        {
            var texts = new List<string>();
            foreach (GUIDraw draw in draws)
                if (!string.IsNullOrEmpty(draw.text))
                    texts.Add(draw.text);
            return texts;
        }

        static void Click(float x, float y)
        {
            EngineGUI.Press(x, y);
            EngineGUI.Release(x, y);
            EngineGUI.Frame();
        }

        [Test]
        public void TheConsoleShowsTheNewestLineFirstAndItsButtonsHideAndClearIt()
        {
            LogConsole.Log("first");
            LogConsole.Log("second");
            Assert.IsNotNull(LogConsole.Instance, "made on demand");
            Assert.AreEqual(LogConsole.ObjectName, LogConsole.Instance.GameObjectGetter().name);
            Assert.AreEqual("second\nfirst", LogConsole.Text);
            Assert.Contains("second", scene.messages, "passed to the engine's log");
            OverlayScene.Send(LogConsole.Instance, "Start");

            List<string> texts = Texts(EngineGUI.RecordFrame());
            CollectionAssert.Contains(texts, "second\nfirst");
            CollectionAssert.Contains(texts, ConsoleView.ShowHideLabel);
            CollectionAssert.Contains(texts, ConsoleView.ClearLabel);

            Click(ConsoleView.ButtonsLeft + 10, 10);
            Assert.IsFalse(LogConsole.Instance.Shown);
            texts = Texts(EngineGUI.RecordFrame());
            CollectionAssert.DoesNotContain(texts, "second\nfirst", "the text box hidden");
            CollectionAssert.Contains(texts, ConsoleView.ShowHideLabel, "both buttons kept");
            CollectionAssert.Contains(texts, ConsoleView.ClearLabel);

            Click(ConsoleView.ButtonsLeft + ConsoleView.ButtonStep + 10, 10);
            Assert.AreEqual("", LogConsole.Text, "cleared");
        }

        [Test]
        public void TheNetConsoleRecordsOnlyOnceOneStartedAndDrawsOnlyWhenVisible()
        {
            NetLogConsole.Log("before");
            Assert.AreEqual("", NetLogConsole.Text, "nothing before a console started");
            var console = scene.Add<NetLogConsole>("net console");
            OverlayScene.Send(console, "Start");
            NetLogConsole.Log("connected");
            NetLogConsole.Log("closed");
            Assert.AreEqual("closed\nconnected", NetLogConsole.Text);
            CollectionAssert.DoesNotContain(Texts(EngineGUI.RecordFrame()), ConsoleView.ClearLabel, "not visible: nothing drawn");
            console.Visible = true;
            CollectionAssert.Contains(Texts(EngineGUI.RecordFrame()), "closed\nconnected");

            for (int i = 0; i < LogLines.DefaultCap + 50; i++)
                NetLogConsole.Log("line " + i);
            Assert.AreEqual(LogLines.DefaultCap, NetLogConsole.Lines.Count, "capped");
        }

        [Test]
        public void ThePlayersScriptsHaveTheConsolesOnlyInADevelopmentBuild()
        {
            bool development = Environment.GetEnvironmentVariable("TARNU_DEVELOPMENT_BUILD") == "ON";
            var scripts = typeof(BandOverlayTexture).Assembly;
            foreach (string name in new[] { "GameScripts.Debugging.LogConsole", "GameScripts.Debugging.NetLogConsole", "GameScripts.Debugging.ConsoleView" })
                Assert.AreEqual(development, scripts.GetType(name) != null, name + " in the game's scripts");
            Assert.IsNotNull(scripts.GetType("GameScripts.Debugging.TextLogFeeder"), "the feeder is in every build");
        }

        [Test]
        public void TheFeederReplaysItsLinesIntoItsLogWhenItStarts()
        {
            TextLogFeeder.Lines.Clear();
            TextLogFeeder.Log("one");
            TextLogFeeder.Log("two");
            TextLogFeeder.Log("three");
            var log = scene.Add<UITextLog>("log");
            var feeder = scene.Add<TextLogFeeder>("feeder");
            feeder.Target = log;
            OverlayScene.Send(feeder, "Start");
            CollectionAssert.AreEqual(new[] { "one", "two", "three" }, log.Entries.ConvertAll(e => e.text));
            feeder.Clear();
            Assert.AreEqual(0, log.Entries.Count);
        }

        [Test]
        public void TheBandIsPaintedOnlyWhileShown()
        {
            var guide = scene.Add<DepthBandGuide>("band");
            Assert.IsFalse(EngineGUI.RecordFrame().Exists(d => d.isTexture), "hidden: nothing drawn");
            Assert.IsNull(guide.overlayTexture, "and no texture made");
            guide.show = true;
            GUIDraw draw = EngineGUI.RecordFrame().Find(d => d.isTexture);
            Assert.IsNotNull(draw);
            Assert.AreEqual(new[] { 0f, 0f, 3600f, 700f }, new[] { draw.rect.XGetter(), draw.rect.YGetter(), draw.rect.WidthGetter(), draw.rect.HeightGetter() });
            scene.Keep(guide.overlayTexture);
            Color pixel = guide.overlayTexture.GetPixels(0, 0, 1, 1)[0];
            Assert.AreEqual(1.0f, Mathf.Min(pixel.r, pixel.g, pixel.b), 0.01f, "white");
            Assert.AreEqual(0.3f, pixel.a, 0.01f);
        }
    }
}
