// Turns the element while it is hovered or pressed (local rotation followed by the feedback angles).
using TarnuEngine;

namespace UIKit
{
    public class UIHoverTurn : UIPointerFeedback
    {
        public Transform target;
        public Quaternion restValue = Quaternion.IdentityGetter();
        public Vector3 pressed = Vector3.Zero;
        public Vector3 hover = Vector3.Zero;

        protected override bool CaptureRest()
        {
            if (target == null)
                target = TransformGetter();
            restValue = target.LocalRotationGetter();
            return true;
        }

        protected override void Begin(bool active, bool pressedValue)
        {
            Quaternion value = active ? restValue * Quaternion.FromEulerDegrees(pressedValue ? pressed : hover) : restValue;
            EaseInOut(UIRotationTransition.Begin(target.GameObjectGetter(), duration, value));
        }
    }
}
