// Plays a short list of colour fades on its own object, one after the other, sharing the total
// duration equally, and reports each step reached to the caller's callback (1 to n).
using System;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class SequencePlayer : MonoBehaviour
    {
        [Serializable]
        public class ColorFadeStep
        {
            public Color fromColor = Color.White;
            public Color toColor = Color.White;
        }

        [NonSerialized] public Action<int> callback;
        public ColorFadeStep[] steps;
        public int index;
        public bool hideWhenDone = true;
        public float totalDuration;

        // Without steps the callback hears 1 at once and nothing is animated; a Play during a
        // sequence restarts it.
        public void Play(Action<int> done)
        {
            if (steps == null || steps.Length == 0)
            {
                if (done != null)
                    done(1);
                return;
            }
            index = 0;
            SetShown(true);
            callback = done;
            ShowStep(steps[0], StepDuration());
        }

        public void ShowStep(ColorFadeStep step, float duration)
        {
            UIColorTransition fade = UIColorTransition.Begin(GameObjectGetter(), duration, step.toColor);
            fade.fromValue = step.fromColor;
            fade.finishedMessage = "OnStepFinished";
        }

        public void OnStepFinished()
        {
            index += 1;
            if (index < steps.Length)
            {
                if (callback != null)
                    callback(index);
                ShowStep(steps[index], StepDuration());
                return;
            }
            Action<int> last = callback;
            callback = null;
            if (last != null)
                last(index);
            if (hideWhenDone)
                SetShown(false);
        }

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        public void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        float StepDuration() { return totalDuration / steps.Length; }
    }
}
