// The sprite effects and tweens: the pop's phases, the count pulse, the marker's end, the colour
// fade's turns and the scale pulse's snapping and restore.
using GameScripts.Overlays;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class SpriteEffectTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        [Test]
        public void ThePopGrowsOverThreeUpdatesSettlesFadesAndEndsHidden()
        {
            GameObject holder = scene.Make("pop", null);
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            var pop = holder.AddComponentOfType<SpritePopEffect>();
            Assert.AreSame(renderer, pop.renderer, "taken at wake-up");
            pop.ShowAt(30, 40);
            Assert.AreEqual(30.0f, holder.transform.PositionGetter().x);
            Assert.AreEqual(0.0f, renderer.uniformScale);
            pop.Step(0.05f);
            pop.Step(0.05f);
            Assert.AreEqual(SpritePopEffect.Grow, pop.phase);
            pop.Step(0.05f);
            Assert.AreEqual(2.5f, renderer.uniformScale, 1e-6f, "the peak on the third update");
            Assert.AreEqual(SpritePopEffect.Settle, pop.phase);
            Assert.AreEqual(0.0f, pop.elapsed);
            Assert.That(StepsWhile(pop, SpritePopEffect.Settle), Is.InRange(4, 5), "0.2 s settling");
            Assert.AreEqual(1.0f, renderer.uniformScale, 1e-5f, "settled at the end scale");
            Assert.That(StepsWhile(pop, SpritePopEffect.Fade), Is.InRange(8, 9), "0.4 s fading");
            Assert.LessOrEqual(renderer.color.a, 0.0f + 1e-5f);
            pop.Step(0.05f);
            Assert.IsFalse(holder.activeSelf);
            Assert.IsFalse(pop.Shown);
            pop.ShowAt(0, 0);
            Assert.AreEqual(SpritePopEffect.Grow, pop.phase, "a new show restarts it");
            Assert.AreEqual(1.0f, renderer.color.a);
        }

        static int StepsWhile(SpritePopEffect pop, int phase)
        {
            int steps = 0;
            while (pop.phase == phase && steps < 20)
            {
                pop.Step(0.05f);
                steps++;
            }
            return steps;
        }

        [Test]
        public void TheFadeStepLowersTheAlphaOnceAndEndsTheEffectAtZero()
        {
            GameObject holder = scene.Make("pop", null);
            holder.AddComponentOfType<SpriteRenderer>();
            var pop = holder.AddComponentOfType<SpritePopEffect>();
            pop.SetAlpha(0.5f);
            var step = pop.FadeStep();
            Assert.IsTrue(step.MoveNext());
            Assert.IsFalse(step.MoveNext(), "yields once");
            Assert.AreEqual(0.48f, pop.renderer.color.a, 1e-6f);
            pop.SetAlpha(0.01f);
            pop.FadeStep().MoveNext();
            Assert.AreEqual(0.0f, pop.renderer.color.a);
            Assert.AreEqual(SpritePopEffect.Done, pop.phase);
        }

        [Test]
        public void ACountOfTwoPulsesOneDoesNotAndZeroHidesEverything()
        {
            GameObject holder = scene.Make("count", null);
            var pulse = holder.AddComponentOfType<SpriteCountPulse>();
            pulse.digits = scene.Text("digits", holder.transform);
            pulse.icon = scene.Add<SpriteRenderer>("icon", holder.transform);
            pulse.Show(1);
            Assert.AreEqual("1", pulse.digits.Text);
            pulse.Step(0.1f);
            Assert.AreEqual(1.0f, pulse.digits.uniformScale, "no pulse for a count of one");

            pulse.Show(2);
            Assert.AreEqual("2", pulse.digits.Text);
            Assert.IsTrue(pulse.icon.Visible);
            pulse.Step(0.25f - 1e-4f);
            Assert.AreEqual(1.05f, pulse.digits.uniformScale, 1e-3f, "5 % at the half period");
            pulse.Step(0.125f);
            Assert.AreEqual(1.025f, pulse.digits.uniformScale, 1e-3f, "on its way back");
            float held = pulse.digits.uniformScale;
            pulse.Show(0);
            Assert.IsFalse(holder.activeSelf);
            Assert.IsFalse(pulse.digits.Visible || pulse.icon.Visible);
            pulse.Step(0.1f);
            Assert.AreEqual(held, pulse.digits.uniformScale, "the pulse stops where it was");
        }

        [Test]
        public void AMarkerWithoutAPlayingAnimationHidesItselfOnTheNextUpdate()
        {
            GameObject holder = scene.Make("marker", null);
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            var marker = holder.AddComponentOfType<SpriteMarker>();
            marker.Show();
            Assert.IsTrue(holder.activeSelf && marker.shown && renderer.Visible);
            OverlayScene.Send(marker, "Update");
            Assert.IsFalse(holder.activeSelf);
            Assert.IsFalse(renderer.Visible);
            Assert.IsTrue(marker.shown, "the flag is left as it was");
        }

        [Test]
        public void TheColourFadeRunsTheAlphaDownAndBackAndStopsPastTheEndWithoutPingPong()
        {
            var cases = new[] { new { pingPong = true }, new { pingPong = false } };
            foreach (var c in cases)
            {
                GameObject holder = scene.Make("fade", null);
                var renderer = holder.AddComponentOfType<SpriteRenderer>();
                var fade = holder.AddComponentOfType<SpriteColorFade>();
                fade.PingPong = c.pingPong;
                OverlayScene.Send(fade, "Start");
                Assert.AreEqual(1.0f, renderer.color.a);
                float lowest = 1.0f, highest = 0.0f;
                int turns = 0, direction = fade.Direction;
                for (int frame = 0; frame < 120; frame++)
                {
                    fade.Step(0.3f);
                    lowest = Mathf.Min(lowest, renderer.color.a);
                    highest = Mathf.Max(highest, renderer.color.a);
                    if (fade.Direction != direction)
                    {
                        turns++;
                        direction = fade.Direction;
                    }
                    Assert.AreEqual(new[] { 1f, 1f, 1f }, new[] { renderer.color.r, renderer.color.g, renderer.color.b }, "only the alpha moves");
                }
                Assert.Less(lowest, 0.0f, "past the end by a step");
                Assert.GreaterOrEqual(lowest, -0.12f - 1e-4f, "by at most two frames' steps");
                if (c.pingPong)
                {
                    Assert.GreaterOrEqual(turns, 3, "it turns at both ends");
                    Assert.Greater(highest, 1.0f);
                }
                else
                {
                    Assert.AreEqual(0, turns);
                    float stopped = renderer.color.a;
                    fade.Step(0.3f);
                    Assert.AreEqual(stopped, renderer.color.a, "stopped just past the end");
                }
            }
        }

        [Test]
        public void TheScalePulseSnapsToEachEndAndStoppedPutsBackTheScaleItHad()
        {
            GameObject holder = scene.Make("pulse", null);
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            var pulse = holder.AddComponentOfType<SpriteScalePulse>();
            OverlayScene.Send(pulse, "Start");
            Assert.AreEqual(1.2f, renderer.uniformScale);
            int frames = 0;
            while (renderer.uniformScale != 0.8f && frames++ < 10)
                pulse.Step(0.1f);
            Assert.AreEqual(0.8f, renderer.uniformScale, "snapped to exactly 0.8");
            Assert.LessOrEqual(frames, 6, "in half a second");
            frames = 0;
            while (renderer.uniformScale != 1.2f && frames++ < 10)
                pulse.Step(0.1f);
            Assert.AreEqual(1.2f, renderer.uniformScale, "and back to exactly 1.2");

            GameObject stopped = scene.Make("stopped", null);
            var held = stopped.AddComponentOfType<SpriteRenderer>();
            held.uniformScale = 1.7f;
            var idle = stopped.AddComponentOfType<SpriteScalePulse>();
            idle.Running = false;
            OverlayScene.Send(idle, "Start");
            Assert.AreEqual(1.2f, held.uniformScale);
            idle.Step(0.1f);
            Assert.AreEqual(1.7f, held.uniformScale, "the scale from before the start");
            idle.Step(0.1f);
            Assert.AreEqual(1.7f, held.uniformScale);
        }
    }
}
