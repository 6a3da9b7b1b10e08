// The game's small coroutines stepped through MoveNext and Current, and on the stepped frame clock:
// the pop effect's three steps and the timed object sweeper.
using System;
using System.Collections;
using GameScreenBench;
using GameScripts.Effects;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class GameRoutineTests
    {
        ScreenBench bench;

        [SetUp]
        public void Open() { bench = new ScreenBench(); }

        [TearDown]
        public void Close() { bench.Dispose(); }

        PopEffect Pop(float scale, float alpha, int phase)
        {
            var effect = bench.Child("pop").AddComponentOfType<PopEffect>();
            effect.target = effect.GameObjectGetter().AddComponentOfType<SpriteRenderer>();
            effect.target.uniformScale = scale;
            effect.target.color = new Color(1.0f, 0.5f, 0.25f, alpha);
            effect.phase = phase;
            return effect;
        }

        // One step: a frame's wait (a boxed 1), then the end.
        static void StepOnce(IEnumerator routine)
        {
            Assert.IsTrue(routine.MoveNext());
            Assert.AreEqual(1, routine.Current);
            Assert.IsFalse(routine.MoveNext());
            Assert.Throws<NotSupportedException>(routine.Reset);
        }

        static readonly object[] StepCases =
        {
            new object[] { "grow", 2.2f, 2.6f, PopEffect.ShrinkPhase },
            new object[] { "grow", 2.1f, 2.5f, PopEffect.GrowPhase },
            new object[] { "shrink", 1.2f, 0.9f, PopEffect.FadePhase },
            new object[] { "shrink", 1.5f, 1.2f, PopEffect.GrowPhase },
        };

        [TestCaseSource("StepCases")]
        public void GrowAndShrinkChangePhaseOnlyPastTheirLimits(string step, float scale, float expected, int phase)
        {
            PopEffect effect = Pop(scale, 1.0f, PopEffect.GrowPhase);
            StepOnce(step == "grow" ? effect.GrowStep() : effect.ShrinkStep());
            Assert.AreEqual(expected, effect.target.uniformScale, 1e-5f);
            Assert.AreEqual(phase, effect.phase);
        }

        [TestCase(0.03f, 0.0f, PopEffect.DonePhase)]
        [TestCase(0.04f, 0.0f, PopEffect.FadePhase)]
        [TestCase(0.5f, 0.46f, PopEffect.FadePhase)]
        public void FadeLowersTheAlphaAndEndsBelowZero(float alpha, float expected, int phase)
        {
            PopEffect effect = Pop(1.0f, alpha, PopEffect.FadePhase);
            StepOnce(effect.FadeStep());
            Assert.AreEqual(expected, effect.target.color.a, 1e-6f);
            Assert.AreEqual(0.5f, effect.target.color.g, "only the alpha changes");
            Assert.AreEqual(phase, effect.phase);
        }

        [Test]
        public void TheSweeperDestroysEntriesWhenTheirTimeIsUpAndThenItself()
        {
            GameObject holder = bench.Child("sweeper");
            var sweeper = holder.AddComponentOfType<TimedObjectSweeper>();
            GameObject first = bench.Child("first"), second = bench.Child("second");
            sweeper.Add(0, first, 1.0f);
            sweeper.Add(3, second, 3.0f);
            ScriptedInput.Frame();
            Assert.IsTrue(sweeper.Sweep(), "swept again at once: nothing changes");
            ScriptedInput.Frame(1.0);
            ScriptedInput.Frame();
            Assert.IsTrue(first == null, "the first entry's time is up");
            Assert.IsFalse(second == null);
            Assert.IsFalse(holder == null, "entries left: the sweeper stays");
            ScriptedInput.Frame(2.0);
            ScriptedInput.Frame();
            Assert.IsTrue(second == null);
            Assert.IsTrue(holder == null, "nothing left: the sweeper destroyed its object");
        }

        [Test]
        public void TheSweepLoopEndsOnceTheSweeperIsEmpty()
        {
            var sweeper = bench.Child("sweeper").AddComponentOfType<TimedObjectSweeper>();
            // Stepped here only: its own start would run a loop beside this one.
            sweeper.enabled = false;
            sweeper.Add(1, bench.Child("entry"), 0.5f);
            IEnumerator loop = sweeper.SweepLoop();
            sweeper.lastSweepTime = Time.realtimeSinceStartup;
            Assert.IsTrue(loop.MoveNext());
            Assert.IsNull(loop.Current, "a frame's wait");
            ScriptedInput.Frame(1.0);
            Assert.IsFalse(loop.MoveNext(), "the last entry went and the loop ended");
        }
    }
}
