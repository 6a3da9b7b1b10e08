// Moves the element while it is hovered or pressed (local position plus the feedback vector).
using TarnuEngine;

namespace UIKit
{
    public class UIHoverOffset : UIPointerFeedback
    {
        public Transform target;
        public Vector3 restValue;
        public Vector3 pressed = new Vector3(2.0f, -2.0f, 0.0f);
        public Vector3 hover = Vector3.Zero;

        protected override bool CaptureRest()
        {
            if (target == null)
                target = TransformGetter();
            restValue = target.LocalPositionGetter();
            return true;
        }

        protected override void Begin(bool active, bool pressedValue)
        {
            Vector3 value = active ? restValue + (pressedValue ? pressed : hover) : restValue;
            EaseInOut(UIPositionTransition.Begin(target.GameObjectGetter(), duration, value));
        }
    }
}
