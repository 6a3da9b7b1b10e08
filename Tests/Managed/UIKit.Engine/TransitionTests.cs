// The timing of timed transitions as tables of fixed real-time steps: repeat styles, easing,
// the end wait, and the finished message with its receiver.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    // A transition that records the eased factors it is given.
    public class RecordingTransition : UITransition
    {
        public readonly List<float> samples = new List<float>();

        protected override void Sample(float f) { samples.Add(f); }

        public float Last { get { return samples[samples.Count - 1]; } }
    }

    // Counts the transition's messages; can reverse the transition when it finishes.
    public class TransitionListener : MonoBehaviour
    {
        public int finished;
        public int endReached;
        public bool toggleOnFinish;

        public void OnFinished(UITransition transition)
        {
            ++finished;
            if (toggleOnFinish)
                transition.Toggle();
        }

        public void OnEndReached(UITransition transition) { ++endReached; }
    }

    [TestFixture]
    public class TransitionTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            KitClock.Start();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        RecordingTransition Make(float duration) { return UITransition.Begin<RecordingTransition>(scene.Make("timed", null), duration); }

        static void StepBy(UITransition transition, double seconds)
        {
            KitClock.Advance(seconds);
            transition.Step();
        }

        [Test]
        public void OnceRunsToTheEndThenFinishesOnTheStepPastIt()
        {
            RecordingTransition timed = Make(1.0f);
            for (int i = 0; i < 4; ++i)
                StepBy(timed, 0.25);
            CollectionAssert.AreEqual(new[] { 0.25f, 0.5f, 0.75f, 1.0f }, timed.samples);
            Assert.IsTrue(timed.enabled, "at exactly 1 the end is not passed yet");
            StepBy(timed, 0.25);
            Assert.AreEqual(1.0f, timed.Last);
            Assert.AreEqual(1.0f, timed.factor, "clamped at the finish");
            Assert.IsFalse(timed.enabled);
        }

        // style, speed sign, factor before, step, factor after, speed sign after, still running
        static readonly object[] Styles =
        {
            new object[] { RepeatStyle.Loop, 1, 0.75f, 0.5, 0.25f, 1, true },
            new object[] { RepeatStyle.PingPong, -1, 0.1f, 0.2, 0.1f, 1, true },
            new object[] { RepeatStyle.PingPong, 1, 0.9f, 0.2, 0.9f, -1, true },
            new object[] { RepeatStyle.BounceOnce, 1, 0.8f, 0.4, 0.8f, -1, true },
            new object[] { RepeatStyle.BounceOnce, -1, 0.1f, 0.2, 0.0f, -1, false },
            new object[] { RepeatStyle.Once, -1, 0.1f, 0.2, 0.0f, -1, false },
        };

        [TestCaseSource("Styles")]
        public void RepeatStylesWrapBounceOrStopAtTheEnds(RepeatStyle style, int direction, float before, double step,
                                                          float after, int directionAfter, bool running)
        {
            RecordingTransition timed = Make(1.0f);
            timed.style = style;
            timed.Play(direction > 0);
            timed.factor = before;
            StepBy(timed, step);
            Assert.AreEqual(after, timed.factor, 1e-5f);
            Assert.AreEqual(directionAfter, System.Math.Sign(timed.Speed));
            Assert.AreEqual(running, timed.enabled);
        }

        [Test]
        public void ZeroDurationFinishesInOneFrame()
        {
            RecordingTransition timed = Make(0.0f);
            StepBy(timed, 1.0 / 60.0);
            Assert.AreEqual(1000.0f, timed.Speed);
            CollectionAssert.AreEqual(new[] { 1.0f }, timed.samples);
            Assert.IsFalse(timed.enabled);
        }

        static readonly object[] Easings =
        {
            new object[] { EasingMethod.Linear, new[] { 0.25f, 0.5f, 0.75f } },
            new object[] { EasingMethod.EaseIn, new[] { 0.0761205f, 0.2928932f, 0.6173166f } },
            new object[] { EasingMethod.EaseOut, new[] { 0.3826834f, 0.7071068f, 0.9238795f } },
            new object[] { EasingMethod.EaseInOut, new[] { 0.0908451f, 0.5f, 0.9091549f } },
            new object[] { EasingMethod.Accelerating, new[] { 0.25f, 0.5f, 0.75f } },
        };

        [TestCaseSource("Easings")]
        public void EasingShapesTheSampledFactor(EasingMethod method, float[] expected)
        {
            RecordingTransition timed = Make(1.0f);
            timed.method = method;
            float[] at = { 0.25f, 0.5f, 0.75f };
            for (int i = 0; i < at.Length; ++i)
            {
                timed.factor = at[i];
                timed.Step();   // no time passed: the factor stays
                Assert.AreEqual(expected[i], timed.Last, 1e-6f, method + " at " + at[i]);
            }
        }

        [Test]
        public void AcceleratingStepsGrowTowardsTheEndAndStopCleanlyThere()
        {
            RecordingTransition timed = Make(1.0f);
            timed.method = EasingMethod.Accelerating;
            timed.factor = 0.5f;
            StepBy(timed, 0.1);
            Assert.AreEqual(0.7f, timed.factor, 1e-5f, "0.1 / (1 - 0.5)");

            timed.factor = 1.0f;
            timed.Step();
            Assert.AreEqual(1.0f, timed.factor, "no time passed at the end: no 0/0");
            Assert.IsTrue(timed.enabled);
            StepBy(timed, 0.1);
            Assert.AreEqual(1.0f, timed.factor, "the infinite step is clamped");
            Assert.AreEqual(1.0f, timed.Last);
            Assert.IsFalse(timed.enabled);
        }

        [Test]
        public void TheFinishedMessageIsSentOnceToTheReceiver()
        {
            GameObject receiver = scene.Make("receiver", null);
            var listener = receiver.AddComponentOfType<TransitionListener>();
            RecordingTransition timed = Make(0.5f);
            timed.eventReceiver = receiver;
            timed.finishedMessage = "OnFinished";
            KitClock.Frame(0.0);
            CollectionAssert.IsNotEmpty(timed.samples, "the first frame steps at start");
            Assert.AreEqual(0.0f, timed.samples[0], "the first frame shows the start value");
            KitClock.Frames(10, 0.1);
            Assert.AreEqual(1, listener.finished);
            Assert.IsFalse(timed.enabled);
        }

        [Test]
        public void AReceiverThatTogglesKeepsTheTransitionRunning()
        {
            RecordingTransition timed = Make(0.5f);
            var listener = timed.GameObjectGetter().AddComponentOfType<TransitionListener>();
            listener.toggleOnFinish = true;
            timed.finishedMessage = "OnFinished";
            StepBy(timed, 0.6);
            Assert.AreEqual(1, listener.finished, "no receiver given: the own object");
            Assert.IsTrue(timed.enabled);
            Assert.Less(timed.Speed, 0.0f);
            StepBy(timed, 0.25);
            Assert.AreEqual(0.5f, timed.factor, 1e-5f, "on its way back");
        }

        [Test]
        public void TheEndDelayWaitsAgainOnEveryPlay()
        {
            RecordingTransition timed = Make(0.5f);
            var listener = timed.GameObjectGetter().AddComponentOfType<TransitionListener>();
            timed.endDelay = 0.5f;
            timed.endReachedMessage = "OnEndReached";
            timed.finishedMessage = "OnFinished";
            for (int play = 0; play < 2; ++play)
            {
                StepBy(timed, 0.6);
                Assert.IsTrue(timed.IsWaitingAtEnd, "play " + play);
                Assert.AreEqual(play + 1, listener.endReached);
                StepBy(timed, 0.3);
                Assert.IsTrue(timed.enabled, "still waiting, play " + play);
                StepBy(timed, 0.3);
                Assert.IsFalse(timed.enabled, "play " + play);
                Assert.AreEqual(play + 1, listener.finished);
                timed.Reset();
                timed.Play(true);
                Assert.IsFalse(timed.IsWaitingAtEnd);
                StepBy(timed, 0.25);
                Assert.AreEqual(0.5f, timed.factor, 1e-5f, "a second play runs its course, play " + play);
                timed.factor = 0.0f;
            }
        }
    }
}
