// Counts a value label up to a target in steps, one step per interval, then calls back once.
using System;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class CountUpLabel : MonoBehaviour
    {
        public const int TitleText = 2027;

        public UITextWidget titleLabel;
        public UITextWidget valueLabel;
        public Action callback;
        public int startValue;
        public int current;
        public int step = 10;
        public int target;
        public float interval;
        public float elapsed;
        public bool running;

        public void Begin(int countTo, Action done)
        {
            SetActive(true);
            target = countTo;
            current = startValue;
            running = true;
            elapsed = 0f;
            if (titleLabel != null)
                titleLabel.SetText(ExlTableSet.LookupText(TitleText));
            ShowCurrent();
            callback = done;
        }

        void Update() { Step(Time.deltaTime); }

        // Each interval passed adds one step; a target below 0 ends the count at 0.
        public void Step(float frameTime)
        {
            if (running)
            {
                elapsed += frameTime;
                if (elapsed > interval)
                {
                    current += step;
                    elapsed -= interval > 0f ? interval : elapsed;
                }
                if (current >= target)
                {
                    current = target < 0 ? 0 : target;
                    running = false;
                }
                ShowCurrent();
            }
            if (running || callback == null)
                return;
            Action done = callback;
            callback = null;
            done();
        }

        void ShowCurrent()
        {
            if (valueLabel != null)
                valueLabel.SetText(current.ToString(CultureInfo.InvariantCulture));
        }

        public void SetActive(bool on)
        {
            running = on;
            GameObjectGetter().SetActive(on);
        }

        public bool IsActive() { return GameObjectGetter().active; }
    }
}
