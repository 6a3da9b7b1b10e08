// The timing behind every timed interface animation: a factor running from 0 to 1 (or back) over
// a duration of unscaled real time, eased, repeated by a style, with an optional wait at the end
// and completion messages sent by name. Subclasses apply the eased factor in Sample.
using TarnuEngine;

namespace UIKit
{
    public enum EasingMethod
    {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        Accelerating = 4,
    }

    public enum RepeatStyle
    {
        Once = 0,
        Loop = 1,
        BounceOnce = 2,
        PingPong = 3,
    }

    public abstract class UITransition : RealTimeBehaviour
    {
        const float HalfPi = 1.5707964f;
        const float TwoPi = 6.2831855f;
        // Messages are sent whether or not a script receives them.
        const int DontRequireReceiver = 1;

        public string endReachedMessage;
        public GameObject eventReceiver;
        public string finishedMessage;
        public float factor;
        public float endDelay;
        public float duration = 1.0f;
        public EasingMethod method = EasingMethod.Linear;
        public RepeatStyle style = RepeatStyle.Once;
        // A transition trigger plays only the transitions of its own group.
        public int group;

        bool waitingAtEnd;
        // The wait still left at the end; endDelay stays as configured for the next play.
        float delayLeft;
        // No duration yet: the first SpeedPerSecond computes the speed, also for a duration of 0.
        float cachedDuration = -1.0f;
        float speed = 1.0f;

        public float Speed { get { return speed; } }
        public bool IsWaitingAtEnd { get { return waitingAtEnd; } }

        // Applies the eased factor to the subclass's target.
        protected abstract void Sample(float easedFactor);

        // The object's transition of type T (added when missing), reset to run forward from 0 once.
        public static T Begin<T>(GameObject target, float duration) where T : UITransition
        {
            T transition = target.GetComponent<T>();
            if (transition == null)
                transition = target.AddComponentOfType<T>();
            transition.duration = duration;
            transition.factor = 0.0f;
            transition.style = RepeatStyle.Once;
            transition.speed = Mathf.Abs(transition.SpeedPerSecond());
            transition.ClearEndWait();
            transition.enabled = true;
            return transition;
        }

        // A changed duration recomputes the speed, and so resets the direction to forward.
        public float SpeedPerSecond()
        {
            if (duration != cachedDuration)
            {
                cachedDuration = duration;
                speed = Mathf.Abs(duration > 0.0f ? 1.0f / duration : 1000.0f);
            }
            return speed;
        }

        public void Play(bool forward) { Animate(forward); }

        public void Animate(bool forward)
        {
            speed = Mathf.Abs(SpeedPerSecond());
            if (!forward)
                speed = -speed;
            ClearEndWait();
            enabled = true;
        }

        // Reverses a transition under way; one at its start runs forward.
        public void Toggle()
        {
            speed = factor > 0.0f ? -SpeedPerSecond() : Mathf.Abs(SpeedPerSecond());
            ClearEndWait();
            enabled = true;
        }

        public void Reset() { factor = speed < 0.0f ? 1.0f : 0.0f; }

        public void Step()
        {
            float delta = UpdateRealTimeDelta();
            if (waitingAtEnd)
            {
                delayLeft -= delta;
                if (delayLeft > 0.0f)
                    return;
                factor = Mathf.ClampToUnit(factor);
                Finish();
                return;
            }

            float advance = SpeedPerSecond() * delta;
            // Accelerating divides by the distance left; a zero advance stays zero at the end
            // instead of becoming 0/0.
            if (method == EasingMethod.Accelerating && advance != 0.0f)
                advance /= 1.0f - factor;
            factor += advance;
            ApplyRepeatStyle();
            Sample(Ease(Mathf.ClampToUnit(factor)));

            if ((style != RepeatStyle.Once && style != RepeatStyle.BounceOnce) || (factor <= 1.0f && factor >= 0.0f))
                return;
            if (endDelay > 0.0f)
            {
                waitingAtEnd = true;
                delayLeft = endDelay;
                if (!string.IsNullOrEmpty(endReachedMessage))
                    Receiver().SendMessage(endReachedMessage, this, DontRequireReceiver);
                return;
            }
            factor = Mathf.ClampToUnit(factor);
            Finish();
        }

        // The first frame already shows the start value.
        public void StartStep() { Step(); }

        protected void Start() { StartStep(); }

        protected void Update() { Step(); }

        void ClearEndWait()
        {
            waitingAtEnd = false;
            delayLeft = endDelay;
        }

        void ApplyRepeatStyle()
        {
            switch (style)
            {
                case RepeatStyle.Loop:
                    if (factor > 1.0f)
                        factor -= Mathf.Floor(factor);
                    break;
                case RepeatStyle.BounceOnce:
                    if (factor > 1.0f)
                        Bounce();
                    break;
                case RepeatStyle.PingPong:
                    if (factor > 1.0f)
                        Bounce();
                    else if (factor < 0.0f)
                    {
                        factor = -factor;
                        factor -= Mathf.Floor(factor);
                        speed = -speed;
                    }
                    break;
            }
        }

        void Bounce()
        {
            factor = 1.0f - (factor - Mathf.Floor(factor));
            speed = -speed;
        }

        float Ease(float s)
        {
            switch (method)
            {
                case EasingMethod.EaseIn: return 1.0f - Mathf.Sin(HalfPi * (1.0f - s));
                case EasingMethod.EaseOut: return Mathf.Sin(HalfPi * s);
                case EasingMethod.EaseInOut: return s - Mathf.Sin(TwoPi * s) / TwoPi;
                default: return s;
            }
        }

        GameObject Receiver() { return eventReceiver != null ? eventReceiver : GameObjectGetter(); }

        // A receiver that reversed or restarted the transition during the message keeps it running.
        void Finish()
        {
            if (string.IsNullOrEmpty(finishedMessage))
            {
                enabled = false;
                return;
            }
            Receiver().SendMessage(finishedMessage, this, DontRequireReceiver);
            if ((factor == 1.0f && speed > 0.0f) || (factor == 0.0f && speed < 0.0f))
                enabled = false;
        }
    }
}
