// The highlight fader: 0.5 s in to full alpha, 0.1 s out to none, the colour of each fade the
// widget's own; a destroyed second widget is left out.
using GameScreenBench;
using GameScripts.Screens.Effects;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class HighlightFaderTests
    {
        ScreenBench bench;
        HighlightFader fader;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            fader = bench.Child("fader").AddComponentOfType<HighlightFader>();
            fader.firstWidget = bench.Child("first").AddComponentOfType<UIWidget>();
            fader.firstWidget.SetColor(new Color(1f, 0f, 0f, 0.3f));
            fader.secondWidget = bench.Child("second").AddComponentOfType<UIWidget>();
            fader.secondWidget.SetColor(new Color(0f, 0f, 1f, 0.3f));
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static float[] Target(UIWidget widget)
        {
            Color c = widget.GetComponent<UIColorTransition>().toValue;
            return new[] { c.r, c.g, c.b, c.a };
        }

        [Test]
        public void FadesInAndOutKeepingEachWidgetsColour()
        {
            fader.FadeIn();
            Assert.AreEqual(new[] { 1f, 0f, 0f, 1f }, Target(fader.firstWidget));
            Assert.AreEqual(new[] { 0f, 0f, 1f, 1f }, Target(fader.secondWidget));
            Assert.AreEqual(0.5f, fader.firstWidget.GetComponent<UIColorTransition>().duration);
            BenchScreen.Run(0.45);
            Assert.Less(fader.firstWidget.GetColor().a, 1f, "still fading in");
            BenchScreen.Run(0.1);
            Assert.AreEqual(1f, fader.secondWidget.GetColor().a);
            fader.FadeOut();
            Assert.AreEqual(new[] { 1f, 0f, 0f, 0f }, Target(fader.firstWidget));
            Assert.AreEqual(0.1f, fader.secondWidget.GetComponent<UIColorTransition>().duration);
            Assert.AreEqual(new Color(0f, 0f, 1f, 0f), fader.hiddenColor, "the last widget's");
            BenchScreen.Run(0.15);
            Assert.AreEqual(0f, fader.firstWidget.GetColor().a);
        }

        [Test]
        public void ADestroyedSecondWidgetIsLeftOut()
        {
            GameObject second = fader.secondWidget.GameObjectGetter();
            Object.DestroyImmediateDefault(fader.secondWidget);
            fader.FadeIn();
            Assert.AreEqual(new[] { 1f, 0f, 0f, 1f }, Target(fader.firstWidget));
            Assert.IsNull(second.GetComponent<UIColorTransition>());
            fader.Reset();
            Assert.AreEqual(-1, fader.index);
        }
    }
}
