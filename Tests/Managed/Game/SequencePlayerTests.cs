// The colour fade sequence: each step's own start colour, the total shared by the steps, the
// callback at the end of each step, the object hidden at the end.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Screens.Effects;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class SequencePlayerTests
    {
        ScreenBench bench;
        SequencePlayer player;
        UIWidget widget;
        readonly List<int> heard = new List<int>();

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            GameObject flash = bench.Child("flash");
            widget = flash.AddComponentOfType<UIWidget>();
            player = flash.AddComponentOfType<SequencePlayer>();
            heard.Clear();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static SequencePlayer.ColorFadeStep Step(float fromAlpha, float toAlpha)
        {
            return new SequencePlayer.ColorFadeStep { fromColor = new Color(1f, 1f, 1f, fromAlpha), toColor = new Color(1f, 1f, 1f, toAlpha) };
        }

        [Test]
        public void WithoutStepsTheCallbackHearsOneAtOnce()
        {
            player.Play(heard.Add);
            player.steps = new SequencePlayer.ColorFadeStep[0];
            player.Play(heard.Add);
            Assert.AreEqual(new[] { 1, 1 }, heard.ToArray());
            Assert.IsNull(player.GetComponent<UIColorTransition>(), "nothing animated");
            Assert.IsTrue(player.IsShown());
        }

        [Test]
        public void OneStepFadesForTheWholeDurationThenHides()
        {
            player.steps = new[] { Step(0f, 1f) };
            player.totalDuration = 2f;
            player.SetShown(false);
            player.Play(heard.Add);
            Assert.IsTrue(player.IsShown());
            var fade = player.GetComponent<UIColorTransition>();
            Assert.AreEqual(2f, fade.duration);
            BenchScreen.Run(1.0);
            Assert.AreEqual(0.5f, widget.GetColor().a, 0.05f, "from the step's own colour");
            BenchScreen.Run(0.9);
            Assert.AreEqual(0, heard.Count);
            BenchScreen.Run(0.2);
            Assert.AreEqual(new[] { 1 }, heard.ToArray());
            Assert.IsFalse(player.IsShown());
            Assert.IsNull(player.callback);
        }

        [Test]
        public void ThreeStepsShareTheTotalAndReportOneTwoThree()
        {
            player.steps = new[] { Step(0f, 1f), Step(1f, 0f), Step(0.5f, 1f) };
            player.totalDuration = 1.5f;
            player.hideWhenDone = false;
            player.Play(heard.Add);
            Assert.AreEqual(0.5f, player.GetComponent<UIColorTransition>().duration);
            BenchScreen.Run(0.6);
            Assert.AreEqual(new[] { 1 }, heard.ToArray());
            BenchScreen.Run(0.6);
            Assert.AreEqual(new[] { 1, 2 }, heard.ToArray());
            Assert.AreEqual(0.5f, player.GetComponent<UIColorTransition>().fromValue.a, "the third step starts from its own colour");
            BenchScreen.Run(0.6);
            Assert.AreEqual(new[] { 1, 2, 3 }, heard.ToArray());
            Assert.IsTrue(player.IsShown(), "kept shown");
        }
    }
}
