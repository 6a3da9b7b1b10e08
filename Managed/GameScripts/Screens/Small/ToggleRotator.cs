// Turns its target to a rotation and back on alternate toggles, with an eased rotation tween.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class ToggleRotator : MonoBehaviour
    {
        public Transform target;
        public Vector3 angles = Vector3.Zero;
        public float duration = 0.2f;
        public bool initialised;
        public bool toward = true;
        public Quaternion startRotation;

        public void Toggle()
        {
            if (!enabled)
                return;
            if (!initialised)
            {
                initialised = true;
                startRotation = target.LocalRotationGetter();
            }
            Quaternion goal = toward ? startRotation * Quaternion.FromEulerDegrees(angles) : startRotation;
            UIRotationTransition.Begin(target.GameObjectGetter(), duration, goal).method = EasingMethod.EaseInOut;
            toward = !toward;
        }
    }
}
