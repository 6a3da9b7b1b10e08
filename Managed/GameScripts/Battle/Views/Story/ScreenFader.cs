// Fades a full-screen widget in (mode 0: alpha 0 to 1, callback when the fade ends) or out (mode 1:
// alpha 1 to 0, callback once a separate delay has passed while the fade goes on). Any other mode
// only runs the timer. A new fade replaces the running one and its callback.
using System;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class ScreenFader : ScreenFaderBase
    {
        public UIWidget widget;
        public Action callback;
        public float duration = 5.0f;
        public float remaining;
        public float callbackDelay = 2.5f;
        public float delayRemaining;
        public bool done = true;
        public bool callbackFired;
        public int mode;
        public int width = 2000;
        public int height = 720;

        void Start()
        {
            if (widget == null)
                return;
            Transform placed = widget.TransformGetter();
            placed.LocalPositionSetter(Vector3.Zero);
            placed.LocalScaleSetter(new Vector3(width, height, 1f));
        }

        void Update() { Step(Time.deltaTime); }

        public override void StartFade(int newMode, Action newCallback)
        {
            if (newMode == CoverMode || newMode == UncoverMode)
                SetAlpha(newMode == CoverMode ? 0f : 1f);
            mode = newMode;
            remaining = duration;
            callback = newCallback;
            delayRemaining = callbackDelay;
            callbackFired = false;
            done = false;
        }

        // One frame of the fade; the ending frame still runs the delay and alpha steps, which puts
        // the alpha at its end value.
        public void Step(float deltaTime)
        {
            if (done)
                return;
            if (remaining > 0f)
                remaining -= deltaTime;
            else
            {
                if (mode == CoverMode && callback != null)
                    callback();
                done = true;
            }
            if (mode == UncoverMode)
            {
                if (delayRemaining > 0f)
                    delayRemaining -= deltaTime;
                else if (!callbackFired)
                {
                    callbackFired = true;
                    if (callback != null)
                        callback();
                }
            }
            if (mode == UncoverMode)
                ApplyUncoverAlpha();
            else if (mode == CoverMode)
                ApplyCoverAlpha();
        }

        public void ApplyUncoverAlpha() { SetAlpha(Mathf.LerpClamped(0f, 1f, TimeFactor())); }

        public void ApplyCoverAlpha() { SetAlpha(Mathf.LerpClamped(1f, 0f, TimeFactor())); }

        // A duration of 0 or below counts as a fade already over.
        float TimeFactor() { return duration > 0f ? remaining / duration : 0f; }

        void SetAlpha(float alpha)
        {
            if (widget == null)
                return;
            Color c = widget.GetColor();
            widget.SetColor(new Color(c.r, c.g, c.b, alpha));
        }
    }
}
