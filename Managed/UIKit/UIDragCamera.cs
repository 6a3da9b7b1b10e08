// Moves a camera over a large interface area against the finger, lets it coast on its momentum
// (in real time, so also while the game is paused) and keeps its view inside the bounds of the
// widgets under root, with a spring or at once.
using TarnuEngine;

namespace UIKit
{
    public class UIDragCamera : RealTimeBehaviour
    {
        const float SpringBackStrength = 13.0f;
        const float CoastStrength = 9.0f;
        const float ScrollDecayStrength = 20.0f;
        const float ScrollMomentum = 20.0f;
        const float MomentumThreshold = 0.01f;

        public Transform cameraTransform;
        // The widgets under it bound the camera's view.
        public Transform root;
        public Camera target;
        public Bounds bounds;
        public float scroll;
        public bool pressed;
        public Vector3 momentum = Vector3.Zero;
        public float momentumAmount = 35.0f;
        public float scrollWheelFactor;
        public UIDragEffect dragEffect = UIDragEffect.MomentumAndSpring;
        public Vector2 scale = Vector2.One;

        protected void Start()
        {
            if (target == null)
                target = GetComponent<Camera>();
            if (target == null)
            {
                enabled = false;
                return;
            }
            cameraTransform = target.TransformGetter();
        }

        protected void OnPress(bool isPressed)
        {
            if (root == null)
                return;
            pressed = isPressed;
            if (isPressed)
            {
                bounds = UIKitMath.CalculateRelativeWidgetBounds(root, root);
                momentum = Vector3.Zero;
                scroll = 0.0f;
                StopSpring();
            }
            else if (dragEffect == UIDragEffect.MomentumAndSpring)
            {
                ConstrainToBounds(false);
            }
        }

        // The camera moves against the finger.
        protected void OnDrag(Vector2 delta)
        {
            if (target == null)
                return;
            var offset = new Vector3(delta.x * -scale.x, delta.y * -scale.y, 0.0f);
            cameraTransform.LocalPositionSetter(cameraTransform.LocalPositionGetter() + offset);
            momentum = DragMomentum.Gain(momentum, offset, RealTimeDelta, momentumAmount);
            if (dragEffect != UIDragEffect.MomentumAndSpring && ConstrainToBounds(true))
            {
                momentum = Vector3.Zero;
                scroll = 0.0f;
            }
        }

        protected void OnScroll(float delta)
        {
            if (!enabled || !GameObjectGetter().activeInHierarchy)
                return;
            scroll = DragMomentum.AddScroll(scroll, delta, scrollWheelFactor);
        }

        protected void Update()
        {
            if (target == null)
                return;
            float delta = UpdateRealTimeDelta();
            if (pressed)
            {
                StopSpring();
                scroll = 0.0f;
                return;
            }
            momentum += new Vector3(scale.x, scale.y, 0.0f) * (scroll * ScrollMomentum);
            scroll = UIKitMath.SpringLerp(scroll, 0.0f, ScrollDecayStrength, delta);
            if (momentum.LengthGetter() <= MomentumThreshold)
            {
                scroll = 0.0f;
                return;
            }
            cameraTransform.LocalPositionSetter(cameraTransform.LocalPositionGetter() +
                                                UIKitMath.SpringDampen(ref momentum, CoastStrength, delta));
            if (root != null)
                bounds = UIKitMath.CalculateRelativeWidgetBounds(root, root);
            if (!ConstrainToBounds(dragEffect == UIDragEffect.None))
                StopSpring();
        }

        // Keeps the camera's view (its viewport corners in the world) inside the bounds: at once, or
        // with a spring in real time. True when the camera had to move.
        public bool ConstrainToBounds(bool immediate)
        {
            if (cameraTransform == null || root == null)
                return false;
            Vector3 low = target.ViewportToWorldPoint(Vector3.Zero);
            Vector3 high = target.ViewportToWorldPoint(new Vector3(1.0f, 1.0f, 0.0f));
            Vector3 min = bounds.MinGetter();
            Vector3 max = bounds.MaxGetter();
            Vector2 shift = UIKitMath.ConstrainRect(new Vector4(min.x, min.y, max.x, max.y), new Vector4(low.x, low.y, high.x, high.y));
            var offset = new Vector3(shift.x, shift.y, 0.0f);
            if (Vector3.SquaredLength(offset) <= 0.0f)
                return false;
            if (immediate)
            {
                cameraTransform.PositionSetter(cameraTransform.PositionGetter() - offset);
            }
            else
            {
                SpringMover spring = SpringMover.Begin(target.GameObjectGetter(), cameraTransform.PositionGetter() - offset, SpringBackStrength);
                spring.ignoreTimeScale = true;
                spring.worldSpace = true;
            }
            return true;
        }

        void StopSpring() { DragMomentum.StopSpring(target); }
    }
}
