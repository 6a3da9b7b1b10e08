// Real-time deltas, the single-precision JIT the kit's float constants need, and the spring mover.
using System;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    public class RealTimeProbe : RealTimeBehaviour
    {
        public float Measure() { return UpdateRealTimeDelta(); }
    }

    [TestFixture]
    public class RealTimeTests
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

        [Test]
        public void DeltasMeasureRealTimeFromStartUpWhateverTheTimeScale()
        {
            KitClock.Advance(3.0);
            var probe = scene.Make("probe", null).AddComponentOfType<RealTimeProbe>();
            KitClock.Advance(0.5);
            Assert.AreEqual(0.5f, probe.Measure(), 1e-4f, "measured from the start-up handlers, not from the launch");
            Assert.AreEqual(0.0f, probe.Measure(), "a second call in the same instant");
            Time.timeScale = 0.0f;
            KitClock.Frame(0.25);
            Assert.AreEqual(0.0f, Time.deltaTime, "the game is paused");
            Assert.AreEqual(0.25f, probe.Measure(), 1e-4f);
            Assert.AreEqual(0.25f, probe.RealTimeDelta, 1e-4f);

            // Re-enabling restamps: an idle spell is not one long delta.
            probe.enabled = false;
            KitClock.Advance(10.0);
            probe.enabled = true;
            KitClock.Advance(0.125);
            Assert.AreEqual(0.125f, probe.Measure(), 1e-4f);
        }

        // 17 steps at strength 10 as single-precision arithmetic gives them; intermediate results
        // kept in double precision give 0x3e20d380.
        [Test]
        public void TheHostJitComputesInSinglePrecision()
        {
            float big = 16777216.0f;
            float one = 1.0f;
            Assert.AreEqual(0.0f, big + one - big, "2^24 + 1 rounds to 2^24 in single precision");
            float factor = UIKitMath.SpringFactor(10.0f, 0.0166f);
            Assert.AreEqual(0x3e20d381, BitConverter.ToInt32(BitConverter.GetBytes(factor), 0));
        }

        [Test]
        public void SpringMoverConvergesWithinItsThresholdAndSwitchesOff()
        {
            GameObject moved = scene.Make("moved", null);
            SpringMover mover = SpringMover.Begin(moved, new Vector3(10.0f, 0.0f, -20.0f), 10.0f);
            int frames = 0;
            while (mover.enabled && frames < 1000)
            {
                KitClock.Frame(1.0 / 60.0);
                ++frames;
            }
            Assert.IsFalse(mover.enabled);
            Assert.Greater(frames, 10);
            Vector3 at = moved.transform.LocalPositionGetter();
            float left = Vector3.Distance(new Vector3(10.0f, 0.0f, -20.0f), at);
            Assert.LessOrEqual(left, Vector3.Distance(Vector3.Zero, new Vector3(10.0f, 0.0f, -20.0f)) * 0.005f);
            Assert.Greater(left, 0.0f, "not snapped onto the target");

            // Started again from there: a new threshold from the new distance.
            SpringMover.Begin(moved, new Vector3(10.0f, 1.0f, -20.0f), 10.0f);
            Assert.AreEqual(0.0f, mover.threshold);
            KitClock.Frame(1.0 / 60.0);
            Assert.AreEqual(Vector3.Distance(at, new Vector3(10.0f, 1.0f, -20.0f)) * 0.005f, mover.threshold, 1e-5f);
        }

        [Test]
        public void SpringMoverAtItsTargetStopsAtTheFirstStep()
        {
            GameObject still = scene.Make("still", null);
            still.transform.LocalPositionSetter(new Vector3(1.0f, 2.0f, 3.0f));
            SpringMover mover = SpringMover.Begin(still, new Vector3(1.0f, 2.0f, 3.0f), 10.0f);
            KitClock.Frame(1.0 / 60.0);
            Assert.IsFalse(mover.enabled);
            Assert.AreEqual(new Vector3(1.0f, 2.0f, 3.0f), still.transform.LocalPositionGetter());
        }

        [TestCase(true, true)]
        [TestCase(false, false)]
        public void SpringMoverAtTimeScaleZeroMovesOnlyOnRealTime(bool ignoreTimeScale, bool moves)
        {
            GameObject moved = scene.Make("moved", null);
            moved.transform.LocalPositionSetter(new Vector3(0.0f, 0.0f, 0.0f));
            SpringMover mover = SpringMover.Begin(moved, new Vector3(10.0f, 0.0f, 0.0f), 10.0f);
            mover.ignoreTimeScale = ignoreTimeScale;
            Time.timeScale = 0.0f;
            KitClock.Frames(3, 0.05);
            float x = moved.transform.LocalPositionGetter().x;
            if (moves)
                Assert.Greater(x, 1.0f);
            else
                Assert.AreEqual(0.0f, x);
        }
    }
}
