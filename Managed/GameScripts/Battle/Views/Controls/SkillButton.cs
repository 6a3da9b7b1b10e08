// A round on-screen button of the battle, drawn in the immediate-mode GUI: icon, frame, a highlight
// that fades in while it is held, a cooldown mask while the skill recharges and a four-frame flash
// when it is ready again. It reads the touches itself every frame and fires once per touch, then
// again every repeatInterval while the finger stays, never while a cooldown runs.
using System.Collections.Generic;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class SkillButton : MonoBehaviour
    {
        public const string IconFolder = "battle/skill icons/";
        public const int FlashFrameCount = 4;

        public Texture cooldownMask;
        public Texture icon;
        public Texture frameTexture;
        public Texture highlightTexture;
        public List<Texture> readyFlashFrames;
        public bool held;
        public bool fired;
        public bool touchEnabled = true;
        public bool drawEnabled = true;
        public float highlightScaleFrom = 1.0f;
        public float highlightScaleTo = 1.0f;
        public float highlightTime = 3.0f;
        public float repeatInterval = 0.2f;
        public float repeatTimer;
        public float highlightTimer;
        public float cooldownRemaining;
        public float cooldownTotal;
        public float readyFlashTime = 0.35f;
        public float readyFlashRemaining;

        static float Scale { get { return UIKitTools.guiScale; } }

        void Update() { PollTouch(); }

        void OnGUI() { Draw(); }

        public bool PollTouch()
        {
            float dt = Time.deltaTime;
            bool cooling = TickTimers(dt);
            fired = false;
            if (!touchEnabled)
                return fired;
            int count = Input.touchCount;
            for (int i = 0; i < count; i++)
            {
                if (cooling)
                    continue;
                Vector2 at = Input.GetTouch(i).PositionGetter();
                if (!HitTest(at.x, at.y))
                    continue;
                if (!held)
                {
                    repeatTimer = 0f;
                    fired = true;
                }
                held = true;
                break;
            }
            repeatTimer += dt;
            if (repeatTimer >= repeatInterval)
                held = false;
            return fired;
        }

        // Whether a cooldown runs; the ready flash counts down once it has ended.
        bool TickTimers(float dt)
        {
            if (cooldownRemaining > 0f)
            {
                cooldownRemaining = Mathf.Max(cooldownRemaining - dt, 0f);
                return true;
            }
            if (readyFlashRemaining > 0f)
                readyFlashRemaining -= dt;
            return false;
        }

        // In screen pixels from the bottom left.
        public Vector2 PixelCentre()
        {
            Vector3 p = TransformGetter().PositionGetter();
            return new Vector2(p.x * Screen.width, p.y * Screen.height);
        }

        // The radius, in pixels, of the circle that takes the button's touches; 0 without a face.
        public float PixelRadius()
        {
            if (frameTexture == null)
                return 0f;
            float a = frameTexture.WidthGetter() / 2 * Scale, b = frameTexture.HeightGetter() / 2 * Scale;
            return Mathf.Sqrt(a * b);
        }

        // Inside the circle of half the frame's size (times the interface scale).
        public bool HitTest(float px, float py)
        {
            if (frameTexture == null)
                return false;
            Vector2 c = PixelCentre();
            float dx = px - c.x, dy = py - c.y, r = PixelRadius();
            return dx * dx + dy * dy < r * r;
        }

        public SkillButton StartCooldown(float seconds)
        {
            cooldownRemaining = cooldownTotal = seconds;
            readyFlashRemaining = readyFlashTime;
            return this;
        }

        public SkillButton StartCooldownIfReady(float seconds)
        {
            if (cooldownRemaining <= 0f)
                cooldownRemaining = cooldownTotal = seconds;
            return this;
        }

        public float GetCooldownRemaining() { return cooldownRemaining; }

        public SkillButton SetCooldownRemaining(float seconds)
        {
            cooldownRemaining = seconds;
            return this;
        }

        public bool IsTouchEnabled() { return touchEnabled; }
        public bool IsHeld() { return held; }
        public bool HasFired() { return fired; }

        public void SetTouchEnabled(bool on)
        {
            if (on == touchEnabled)
                return;
            if (!on)
            {
                fired = false;
                held = false;
            }
            touchEnabled = on;
        }

        public void SetIcon(string name)
        {
            if (string.IsNullOrEmpty(name))
                return;
            icon = Resources.LoadByPath(IconFolder + name) as Texture2D;
        }

        public void Remove()
        {
            cooldownMask = null;
            icon = null;
            frameTexture = null;
            highlightTexture = null;
            Object.DestroyNoDelay(GameObjectGetter());
        }

        // The flash frame shown with the remaining flash time: each of the four for a quarter of it.
        public int ReadyFlashFrame()
        {
            float quarter = readyFlashTime / FlashFrameCount;
            if (readyFlashRemaining > 3f * quarter)
                return 0;
            if (readyFlashRemaining > 2f * quarter)
                return 1;
            return readyFlashRemaining > quarter ? 2 : 3;
        }

        public void Draw()
        {
            Vector2 c = PixelCentre();
            float x = c.x, y = Screen.height - c.y;
            DrawHighlight(x, y, Time.deltaTime);
            if (icon != null)
                ScreenDrawTools.DrawCentered(x, y, icon);
            if (cooldownRemaining > 0f)
            {
                float fill = Mathf.LerpClamped(1f, 0f, cooldownRemaining / cooldownTotal);
                if (fill > 0f && cooldownMask != null && icon != null)
                    DrawFill(cooldownMask, x, y, icon, fill);
            }
            else if (readyFlashRemaining > 0f && readyFlashFrames != null && readyFlashFrames.Count >= FlashFrameCount)
            {
                Texture frame = readyFlashFrames[ReadyFlashFrame()];
                if (frame != null)
                    ScreenDrawTools.DrawCentered(x, y, frame);
            }
            if (frameTexture != null)
                ScreenDrawTools.DrawCentered(x, y, frameTexture);
        }

        void DrawHighlight(float x, float y, float dt)
        {
            if (highlightTime <= 0f)
                return;
            highlightTimer = held ? Mathf.Min(highlightTimer + dt, highlightTime) : Mathf.Max(highlightTimer - dt, 0f);
            if (highlightTimer <= 0f || highlightTexture == null)
                return;
            float share = Mathf.ClampToUnit(highlightTimer / highlightTime);
            Color colour = GUI.ColorGetter();
            colour.a = share;
            GUI.ColorSetter(colour);
            float scale = Mathf.LerpClamped(highlightScaleFrom, highlightScaleTo, share);
            ScreenDrawTools.DrawScaled(highlightTexture, x, y, highlightTexture.WidthGetter() / 2f, highlightTexture.HeightGetter() / 2f, scale);
            colour.a = 1f;
            GUI.ColorSetter(colour);
        }

        // The mask over the lower fill share of the icon's area.
        static void DrawFill(Texture mask, float x, float y, Texture under, float fill)
        {
            float w = under.WidthGetter() * Scale, h = under.HeightGetter() * Scale;
            float top = y - h / 2f + h * (1f - fill);
            GUI.TextureControl(new Rect(x - w / 2f, top, w, h * fill), mask);
        }
    }
}
