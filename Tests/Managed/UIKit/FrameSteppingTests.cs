// The flip-books' stepping rule: at most one frame per update with the remainder carried, a step
// every update without a frame rate, and the wrap back to the first frame.
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class FrameSteppingTests
    {
        [Test]
        public void SlowUpdatesStepOneFrameEachAndCarryTheRemainder()
        {
            float elapsed = 0.0f;
            int frame = 0;
            for (int update = 1; update <= 5; ++update)
            {
                Assert.AreEqual(FrameStep.Next, FrameStepping.Advance(ref elapsed, ref frame, 100, 30, 0.05f), "update " + update);
                Assert.AreEqual(update, frame, "one frame, never two");
                Assert.AreEqual(update * (0.05f - 1.0f / 30.0f), elapsed, 1e-5f, "the remainder grows");
            }
        }

        [Test]
        public void FastUpdatesWaitForTheFramesTime()
        {
            float elapsed = 0.0f;
            int frame = 0;
            // A quarter-second frame at eighth-second updates: a frame only once more than its time passed.
            var steps = new[] { FrameStep.None, FrameStep.None, FrameStep.Next, FrameStep.None, FrameStep.Next };
            foreach (FrameStep expected in steps)
                Assert.AreEqual(expected, FrameStepping.Advance(ref elapsed, ref frame, 100, 4, 0.125f));
            Assert.AreEqual(2, frame);
        }

        [Test]
        public void WithoutAFrameRateEveryUpdateWithTimeSteps()
        {
            foreach (int rate in new[] { 0, -5 })
            {
                float elapsed = 0.0f;
                int frame = 0;
                Assert.AreEqual(FrameStep.None, FrameStepping.Advance(ref elapsed, ref frame, 3, rate, 0.0f), "no time passed");
                Assert.AreEqual(FrameStep.Next, FrameStepping.Advance(ref elapsed, ref frame, 3, rate, 0.001f));
                Assert.AreEqual(0.0f, elapsed);
                Assert.AreEqual(FrameStep.Next, FrameStepping.Advance(ref elapsed, ref frame, 3, rate, 1.0f));
                Assert.AreEqual(FrameStep.Wrapped, FrameStepping.Advance(ref elapsed, ref frame, 3, rate, 0.001f));
                Assert.AreEqual(0, frame, "back to the first frame");
            }
        }
    }
}
