// Clips driven in real time forwards and backwards on a real animation component, and the
// curve-driven scale pulse on the game's scaled time.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    public class ClipsListener : MonoBehaviour
    {
        public int done;

        public void OnClipsDone() { ++done; }
    }

    [TestFixture]
    public class AnimationDriverTests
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

        // A one-second clip "slide" moving the object's x from 0 to 2.
        Animation MakeSlider()
        {
            GameObject slid = scene.Make("slid", null);
            var animation = (Animation)slid.AddComponent("Animation");
            var clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "m_LocalPosition.x", AnimationCurve.StraightLine(0.0f, 0.0f, 1.0f, 2.0f));
            animation.AddClip(clip, "slide");
            return animation;
        }

        static float X(Animation animation) { return animation.TransformGetter().LocalPositionGetter().x; }

        [Test]
        public void ClipsAdvanceOnRealTimeWhileTheGameIsPaused()
        {
            Animation animation = MakeSlider();
            Time.timeScale = 0.0f;
            UIAnimationDriver driver = UIAnimationDriver.Play(animation, "slide", PlayDirection.Forward);
            Assert.IsFalse(animation.enabled, "the driver samples the clip itself");
            KitClock.Frame(0.25);
            Assert.AreEqual(0.5f, X(animation), 1e-4f);
            KitClock.Frames(4, 0.25);
            Assert.AreEqual(2.0f, X(animation), 1e-4f);
            Assert.IsFalse(driver.enabled, "ended");
        }

        [Test]
        public void ToggleAlternatesAndReverseFromTheStartBeginsAtTheEnd()
        {
            Animation animation = MakeSlider();
            UIAnimationDriver driver = UIAnimationDriver.Play(animation, "slide", PlayDirection.Reverse);
            AnimationState slide = animation.StateByName("slide");
            Assert.AreEqual(1.0f, slide.time, "a reverse play at time 0 starts from the end");
            Assert.Less(slide.speed, 0.0f);
            KitClock.Frame(0.25);
            Assert.AreEqual(1.5f, X(animation), 1e-4f);

            UIAnimationDriver.Play(animation, "slide", PlayDirection.Toggle);
            Assert.AreEqual(PlayDirection.Forward, driver.LastDirection);
            Assert.Greater(slide.speed, 0.0f);
            Assert.AreEqual(0.75f, slide.time, 1e-4f, "a play under way keeps its position");
            UIAnimationDriver.Play(animation, "slide", PlayDirection.Toggle);
            Assert.AreEqual(PlayDirection.Reverse, driver.LastDirection);
        }

        [Test]
        public void AnInactiveObjectIsNotPlayedUnlessItMayBeActivated()
        {
            Animation animation = MakeSlider();
            GameObject slid = animation.GameObjectGetter();
            slid.SetActive(false);
            Assert.IsNull(UIAnimationDriver.Play(animation, "slide", PlayDirection.Forward));
            Assert.IsFalse(slid.activeSelf);
            Assert.IsNull(slid.GetComponent<UIAnimationDriver>());

            Assert.IsNotNull(UIAnimationDriver.Play(animation, "slide", PlayDirection.Forward, EnableCondition.ActivateThenPlay,
                                                    DisableCondition.Never));
            Assert.IsTrue(slid.activeSelf);
        }

        [Test]
        public void TheEndIsReportedOnceAndDeactivatesOnlyAfterTheChosenDirection()
        {
            Animation animation = MakeSlider();
            GameObject slid = animation.GameObjectGetter();
            var listener = slid.AddComponentOfType<ClipsListener>();
            UIAnimationDriver driver = UIAnimationDriver.Play(animation, "slide", PlayDirection.Forward,
                                                              EnableCondition.DoNotPlayWhenInactive, DisableCondition.AfterReverse);
            driver.finishMessage = "OnClipsDone";
            KitClock.Frames(8, 0.25);
            Assert.AreEqual(1, listener.done);
            Assert.IsTrue(slid.activeSelf, "played forward");

            UIAnimationDriver.Play(animation, "slide", PlayDirection.Reverse, EnableCondition.DoNotPlayWhenInactive,
                                   DisableCondition.AfterReverse);
            KitClock.Frames(3, 0.25);
            Assert.IsTrue(slid.activeSelf, "still playing");
            Assert.AreEqual(1, listener.done);
            KitClock.Frames(3, 0.25);
            Assert.AreEqual(2, listener.done);
            Assert.IsFalse(slid.activeSelf, "played in reverse");
            Assert.AreEqual(0.0f, X(animation), 1e-4f);
        }

        UICurveScale MakePulse()
        {
            GameObject pulsed = scene.Make("pulsed", null);
            pulsed.transform.LocalScaleSetter(new Vector3(1.0f, 1.0f, 5.0f));
            var pulse = pulsed.AddComponentOfType<UICurveScale>();
            pulse.curve = AnimationCurve.StraightLine(0.0f, 1.0f, 0.3f, 2.5f);
            KitClock.Frame(0.0);
            return pulse;
        }

        [Test]
        public void APulseFollowsTheCurveThenRestsAtUnitScale()
        {
            UICurveScale pulse = MakePulse();
            Transform pulsed = pulse.TransformGetter();
            pulse.Play();
            KitClock.Frame(0.1);
            Assert.AreEqual(1.5f, pulsed.LocalScaleGetter().x, 1e-3f);
            Assert.AreEqual(5.0f, pulsed.LocalScaleGetter().z, "z kept from the start");
            KitClock.Frame(0.1);
            pulse.Play();
            KitClock.Frame(0.1);
            Assert.AreEqual(1.5f, pulsed.LocalScaleGetter().y, 1e-3f, "Play restarted the pulse");
            KitClock.Frames(3, 0.1);
            Assert.IsFalse(pulse.IsPlaying);
            Assert.AreEqual(new Vector3(1.0f, 1.0f, 1.0f), pulsed.LocalScaleGetter(), "unit scale although the curve ends at 2.5");
        }

        [Test]
        public void APulseHoldsWhileTheGameIsPaused()
        {
            UICurveScale pulse = MakePulse();
            pulse.Play();
            KitClock.Frame(0.1);
            Time.timeScale = 0.0f;
            KitClock.Frames(5, 0.1);
            Assert.AreEqual(1.5f, pulse.TransformGetter().LocalScaleGetter().x, 1e-3f);
            Assert.IsTrue(pulse.IsPlaying);
        }
    }
}
