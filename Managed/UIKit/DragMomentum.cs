// What the dragging scripts share: the momentum a drag step adds, the scroll wheel's running
// amount, and stopping the spring that pulls dragged content back.
using TarnuEngine;

namespace UIKit
{
    public static class DragMomentum
    {
        // Half-way towards the momentum plus the step's offset scaled by the frame's real time.
        public static Vector3 Gain(Vector3 momentum, Vector3 offset, float realTimeDelta, float amount)
        {
            return Vector3.LerpClamped(momentum, momentum + offset * (realTimeDelta * amount), 0.5f);
        }

        // A turn of the wheel the other way starts the amount afresh.
        public static float AddScroll(float scroll, float delta, float factor)
        {
            if (Mathf.Sign(scroll) != Mathf.Sign(delta))
                scroll = 0.0f;
            return scroll + delta * factor;
        }

        public static void StopSpring(Component target)
        {
            SpringMover spring = target != null ? target.GetComponent<SpringMover>() : null;
            if (spring != null)
                spring.enabled = false;
        }
    }
}
