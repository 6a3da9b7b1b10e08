// What the dragging scripts share: the momentum a drag step adds, the scroll wheel's running
// amount, and stopping the spring that pulls dragged content back.
using TarnuEngine;

namespace UIKit
{
    public static class DragMomentum
    {
        const float CoastStrength = 9.0f;
        const float ScrollDecayStrength = 20.0f;
        const float MomentumThreshold = 0.0001f;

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

        // One frame of coasting for content that is not held: the scroll wheel's amount turns into
        // momentum by the factor and decays, then the target moves by the dampened momentum. True
        // when it moved (the panel, found above the target when missing, is there); false, with the
        // scroll cleared, once the momentum has run out.
        public static bool Coast(Transform target, ref UIDrawPanel panel, ref Vector3 momentum, ref float scroll, Vector3 scale, float scrollFactor, float delta)
        {
            momentum += scale * (scroll * scrollFactor);
            scroll = UIKitMath.SpringLerp(scroll, 0.0f, ScrollDecayStrength, delta);
            if (momentum.LengthGetter() <= MomentumThreshold)
            {
                scroll = 0.0f;
                return false;
            }
            if (panel == null)
                panel = UIDrawPanel.Find(target);
            if (panel == null)
                return false;
            target.PositionSetter(target.PositionGetter() + UIKitMath.SpringDampen(ref momentum, CoastStrength, delta));
            return true;
        }

        public static void StopSpring(Component target)
        {
            SpringMover spring = target != null ? target.GetComponent<SpringMover>() : null;
            if (spring != null)
                spring.enabled = false;
        }
    }
}
