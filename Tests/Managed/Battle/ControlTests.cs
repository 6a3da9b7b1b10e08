using System.Collections.Generic;
using System.Runtime.InteropServices;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The on-screen controls under touches injected as the platform gives them; each frame is one
    // of ActorStage's.
    [TestFixture]
    public class ControlTests
    {
        [DllImport("__Internal")] static extern void TarnuTestHost_Touch(int finger, int phase, float x, float y);
        [DllImport("__Internal")] static extern void TarnuTestHost_CloseTouchFrame();

        const int Began = 0, Stationary = 2, Ended = 3;

        ActorStage stage;
        readonly List<int> down = new List<int>();

        [SetUp]
        public void MakeStage() { stage = new ActorStage(false); }

        [TearDown]
        public void LiftAndDispose()
        {
            foreach (int finger in down)
                TarnuTestHost_Touch(finger, Ended, 0f, 0f);
            down.Clear();
            Frame();
            Frame();
            stage.Dispose();
        }

        void Touch(int finger, int phase, float x, float y)
        {
            TarnuTestHost_Touch(finger, phase, x, y);
            if (phase == Ended)
                down.Remove(finger);
            else if (!down.Contains(finger))
                down.Add(finger);
        }

        void Frame()
        {
            TarnuTestHost_CloseTouchFrame();
            stage.Frames(1);
        }

        static float CentreX { get { return Screen.width / 2f; } }
        static float CentreY { get { return Screen.height / 2f; } }

        // A button in the screen's middle with a 60 x 60 frame: a touch circle of radius 30.
        SkillButton Button()
        {
            GameObject holder = stage.Keep(new GameObject("skill button"));
            holder.transform.PositionSetter(new Vector3(0.5f, 0.5f, 0f));
            var button = holder.AddComponentOfType<SkillButton>();
            button.frameTexture = stage.Keep(new Texture2D(60, 60));
            stage.Frames(1);
            return button;
        }

        // Whether the button fired in each of the frames.
        string FiredOver(SkillButton button, int frames)
        {
            var fired = new System.Text.StringBuilder();
            for (int i = 0; i < frames; i++)
            {
                Frame();
                fired.Append(button.HasFired() ? '1' : '0');
            }
            return fired.ToString();
        }

        [Test]
        public void AHeldTouchFiresOnceAndAgainEveryRepeatInterval()
        {
            SkillButton button = Button();
            Touch(0, Began, CentreX + 10f, CentreY);
            Assert.AreEqual("101010", FiredOver(button, 6), "held is cleared 0.2 s after each firing, frames of 0.125 s");
            Touch(0, Ended, CentreX + 10f, CentreY);
            Frame();
            Assert.AreEqual("00", FiredOver(button, 2), "the lifted finger's last frame behind");
        }

        [Test]
        public void ATouchDuringACooldownDoesNotFireAndAReadyCheckChangesNothing()
        {
            SkillButton button = Button();
            button.StartCooldown(0.5f);
            button.StartCooldownIfReady(9f);
            Assert.AreEqual(0.5f, button.GetCooldownRemaining());
            Assert.AreEqual(0.35f, button.readyFlashRemaining);
            Touch(0, Began, CentreX, CentreY);
            Assert.AreEqual("0000", FiredOver(button, 4), "0.5 s of cooldown");
            Assert.AreEqual("1", FiredOver(button, 1), "the finger still down fires once the cooldown is over");
            Assert.Less(button.readyFlashRemaining, 0.35f, "the ready flash runs after the cooldown");
            button.StartCooldownIfReady(2f);
            Assert.AreEqual(2f, button.GetCooldownRemaining());
            Assert.AreEqual(2f, button.cooldownTotal);
        }

        // (finger 0 x offset, finger 1 x offset, fires): the circle has radius 30.
        [TestCase(30f, 10f, true)]
        [TestCase(10f, 100f, true)]
        [TestCase(30f, 31f, false)]
        public void TheFirstTouchInsideTheCircleCounts(float first, float second, bool fires)
        {
            SkillButton button = Button();
            Touch(0, Began, CentreX + first, CentreY);
            Touch(1, Began, CentreX + second, CentreY);
            Assert.AreEqual(fires ? "1" : "0", FiredOver(button, 1));
        }

        [Test]
        public void SwitchingTouchOffClearsTheFiringAndTheHold()
        {
            SkillButton button = Button();
            Touch(0, Began, CentreX, CentreY);
            Frame();
            Assert.IsTrue(button.HasFired() && button.IsHeld());
            button.SetTouchEnabled(false);
            Assert.IsFalse(button.HasFired() || button.IsHeld());
            Assert.AreEqual("00", FiredOver(button, 2));
        }

        // (flash time remaining, frame shown) of a 0.35 s flash: each frame a quarter of it.
        [TestCase(0.35f, 0)]
        [TestCase(0.27f, 0)]
        [TestCase(0.2f, 1)]
        [TestCase(0.1f, 2)]
        [TestCase(0.05f, 3)]
        public void TheReadyFlashShowsFourFramesOverItsTime(float remaining, int frame)
        {
            SkillButton button = Button();
            button.readyFlashRemaining = remaining;
            Assert.AreEqual(frame, button.ReadyFlashFrame());
        }

        VirtualJoystick Stick()
        {
            GameObject holder = stage.Keep(new GameObject("joystick"));
            holder.transform.PositionSetter(new Vector3(0.5f, 0.5f, 0f));
            var stick = holder.AddComponentOfType<VirtualJoystick>();
            stage.Frames(1);
            return stick;
        }

        [Test]
        public void TheStickTakesTheNearestTouchInsideItsCircleAndKeepsItsDirection()
        {
            VirtualJoystick stick = Stick();
            Assert.AreEqual(new Vector2(0f, 1f), stick.GetDirection());
            Touch(0, Began, CentreX + 80f, CentreY);
            Frame();
            Assert.AreEqual(0f, stick.GetSquaredDistance(), "a touch on the circle is outside");
            Assert.AreEqual(new Vector2(0f, 1f), stick.GetDirection());
            Touch(0, Ended, CentreX + 80f, CentreY);
            Touch(1, Began, CentreX - 30f, CentreY);
            Touch(2, Began, CentreX, CentreY + 30f);
            Frame();
            Assert.AreEqual(900f, stick.GetSquaredDistance());
            Assert.AreEqual(new Vector2(-1f, 0f), stick.GetDirection(), "of two equal distances the earlier touch");
            Touch(1, Ended, CentreX - 30f, CentreY);
            Touch(2, Ended, CentreX, CentreY + 30f);
            Frame();
            Frame();
            Assert.AreEqual(0f, stick.GetSquaredDistance());
            Assert.AreEqual(new Vector2(-1f, 0f), stick.GetDirection(), "kept after the release");
        }

        // The stick's direction (y upwards) turned into the GUI's angle.
        [TestCase(1f, 0f, 90f)]
        [TestCase(0f, 1f, 0f)]
        [TestCase(-1f, 0f, 270f)]
        [TestCase(0f, -1f, 180f)]
        public void TheArrowPointsTheStickDirection(float x, float y, float angle)
        {
            Assert.AreEqual(angle, VirtualJoystick.ArrowAngle(x, -y), 1e-3f);
        }
    }
}
