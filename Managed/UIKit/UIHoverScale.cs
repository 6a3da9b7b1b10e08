// Scales the element while it is hovered or pressed (local scale times the feedback vector).
using TarnuEngine;

namespace UIKit
{
    public class UIHoverScale : UIPointerFeedback
    {
        public Transform target;
        public Vector3 restValue = Vector3.One;
        public Vector3 pressed = new Vector3(1.1f, 1.1f, 1.1f);
        public Vector3 hover = new Vector3(1.05f, 1.05f, 1.05f);

        protected override bool CaptureRest()
        {
            if (target == null)
                target = TransformGetter();
            restValue = target.LocalScaleGetter();
            return true;
        }

        protected override void Begin(bool active, bool pressedValue)
        {
            Vector3 value = restValue;
            if (active)
                value.ScaleInPlace(pressedValue ? pressed : hover);
            EaseInOut(UIScaleTransition.Begin(target.GameObjectGetter(), duration, value));
        }

        // Back to rest at once, without the transition (when the element is switched off).
        void OnDisable()
        {
            if (target == null)
                return;
            target.LocalScaleSetter(restValue);
            UIScaleTransition transition = GetComponent<UIScaleTransition>();
            if (transition != null)
                Object.Destroy(transition, 0.0f);
        }
    }
}
