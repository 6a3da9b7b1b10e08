// The draw depth that follows a sprite's height on the bench: clamped to the map's top and scaled to
// 0..500 by the map's depth band, the raw height without the clamp, and the one error without a map.
using GameNetTests;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.SceneKit;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class DepthByHeightTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown] public void Close() { bench.Dispose(); }

        SpriteRenderer Sprite(float y, bool clamp)
        {
            GameObject holder = bench.Child("sprite");
            holder.transform.PositionSetter(new Vector3(0f, y, 0f));
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            renderer.depthOrder = -7;
            holder.AddComponentOfType<DepthByHeight>().clampToLimit = clamp;
            return renderer;
        }

        [TestCase(200f, true, 250)]
        [TestCase(399.9f, true, 498)]
        [TestCase(650f, true, 500)]
        [TestCase(-30f, true, 0)]
        [TestCase(123.7f, false, 123)]
        [TestCase(-5.5f, false, -5)]
        public void TheDepthOfAHeight(float y, bool clamp, int depth)
        {
            GameObject map = bench.Child(DepthByHeight.ManagerObjectName);
            map.AddComponentOfType<MapBounds>().top = 400;
            map.AddComponentOfType<DepthBandGuide>().bandHeight = 400;
            SpriteRenderer renderer = Sprite(y, clamp);
            ScriptedInput.Frames(2);
            Assert.AreEqual(depth, renderer.depthOrder);
        }

        [Test]
        public void WithoutTheMapTheErrorIsLoggedOnceAndTheDepthNeverWritten()
        {
            var log = new LogRecorder();
            log.Start();
            try
            {
                SpriteRenderer renderer = Sprite(100f, true);
                ScriptedInput.Frames(3);
                Assert.AreEqual(-7, renderer.depthOrder);
                Assert.AreEqual(1, log.messages.FindAll(m => m.Contains(DepthByHeight.NoManagerLine)).Count);
            }
            finally
            {
                log.Stop();
            }
        }
    }
}
