// The shape the four hover and press feedback scripts share: the rest value is captured from the
// target on the first notification (also while the script is disabled), then every hover or press
// notification starts the script's transition towards the feedback value or back to rest.
using TarnuEngine;

namespace UIKit
{
    public abstract class UIPointerFeedback : MonoBehaviour
    {
        public bool started;
        public float duration = 0.2f;

        // Fills the target when unset and reads its rest value; false switches the script off.
        protected abstract bool CaptureRest();
        // Starts the transition to the feedback value (active) or the rest value.
        protected abstract void Begin(bool active, bool pressedValue);

        void OnHover(bool isOver) { Respond(isOver, false); }

        void OnPress(bool isPressed) { Respond(isPressed, true); }

        void Respond(bool active, bool pressedValue)
        {
            if (!started)
            {
                started = true;
                if (!CaptureRest())
                    enabled = false;
            }
            if (!enabled)
                return;
            Begin(active, pressedValue);
        }

        protected static void EaseInOut(UITransition transition) { transition.method = EasingMethod.EaseInOut; }
    }
}
