using System.Collections.Generic;
using GameScripts.Battle;
using GUIControlsTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // What the on-screen controls draw, from the GUI's draw recording: the texture rectangles in
    // drawing order, on the test host's screen with the controls in its middle.
    [TestFixture]
    public class ControlDrawTests
    {
        readonly List<Object> made = new List<Object>();

        [TearDown]
        public void DestroyMade()
        {
            for (int i = made.Count - 1; i >= 0; --i)
                if (made[i] != null)
                    Object.DestroyImmediateDefault(made[i]);
            made.Clear();
            EngineGUI.Frame();
        }

        T Keep<T>(T thing) where T : Object
        {
            made.Add(thing);
            return thing;
        }

        Texture2D Texture(int w, int h) { return Keep(new Texture2D(w, h)); }

        static string Rects(List<GUIDraw> draws)
        {
            var text = new List<string>();
            foreach (GUIDraw draw in draws)
                if (draw.isTexture)
                    text.Add(draw.rect.XGetter() + "," + draw.rect.YGetter() + "," + draw.rect.WidthGetter() + "," + draw.rect.HeightGetter());
            return string.Join(" ", text.ToArray());
        }

        SkillButton Button()
        {
            GameObject holder = Keep(new GameObject("skill button"));
            holder.transform.PositionSetter(new Vector3(0.5f, 0.5f, 0f));
            var button = holder.AddComponentOfType<SkillButton>();
            button.icon = Texture(40, 40);
            button.frameTexture = Texture(60, 60);
            button.cooldownMask = Texture(8, 8);
            button.highlightTime = 0f;
            button.readyFlashFrames = new List<Texture> { Texture(10, 10), Texture(12, 12), Texture(14, 14), Texture(16, 16) };
            return button;
        }

        [Test]
        public void ACoolingButtonDrawsItsIconTheMaskOverTheRechargedShareAndItsFrame()
        {
            SkillButton button = Button();
            float x = Screen.width / 2f, y = Screen.height / 2f;
            button.cooldownTotal = 1f;
            button.cooldownRemaining = 0.25f;
            // A fill of three quarters covers the icon's lower 30 of 40.
            string expected = string.Format("{0},{1},40,40 {0},{2},40,30 {3},{4},60,60", x - 20f, y - 20f, y - 10f, x - 30f, y - 30f);
            Assert.AreEqual(expected, Rects(EngineGUI.RecordFrame()));
        }

        [Test]
        public void AReadyButtonFlashesTheFrameOfTheRemainingFlashTime()
        {
            SkillButton button = Button();
            float x = Screen.width / 2f, y = Screen.height / 2f;
            button.readyFlashRemaining = 0.2f;
            string expected = string.Format("{0},{1},40,40 {2},{3},12,12 {4},{5},60,60", x - 20f, y - 20f, x - 6f, y - 6f, x - 30f, y - 30f);
            Assert.AreEqual(expected, Rects(EngineGUI.RecordFrame()));
            button.readyFlashRemaining = 0f;
            Assert.AreEqual(string.Format("{0},{1},40,40 {2},{3},60,60", x - 20f, y - 20f, x - 30f, y - 30f), Rects(EngineGUI.RecordFrame()));
        }

        [Test]
        public void TheStickDrawsItsBaseTheTurnedArrowAndItsKnobUnlessHidden()
        {
            GameObject holder = Keep(new GameObject("joystick"));
            holder.transform.PositionSetter(new Vector3(0.5f, 0.5f, 0f));
            var stick = holder.AddComponentOfType<VirtualJoystick>();
            stick.baseTexture = Texture(100, 100);
            stick.arrowTexture = Texture(20, 10);
            stick.knobTexture = Texture(30, 30);
            int x = Screen.width / 2, y = Screen.height / 2;
            string expected = string.Format("{0},{1},100,100 {2},{3},20,10 {4},{5},30,30", x - 50, y - 50, x - 10, y - 5, x - 15, y - 15);
            Assert.AreEqual(expected, Rects(EngineGUI.RecordFrame()));
            stick.joystickVisible = false;
            Assert.AreEqual("", Rects(EngineGUI.RecordFrame()));
        }
    }
}
