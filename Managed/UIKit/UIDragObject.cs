// Moves a target object with the finger across a plane facing the viewer, lets it coast on its
// momentum in real time, and optionally keeps it within the clip area of its draw panel (at once
// or with a spring).
using TarnuEngine;

namespace UIKit
{
    public class UIDragObject : RealTimeBehaviour
    {
        const float ScrollMomentum = -0.05f;

        public UIDrawPanel panel;
        public Transform target;
        // Drag notifications since the press; the first one only sets the plane's starting point.
        public int dragCount;
        public bool pressed;
        public Vector3 momentum = Vector3.Zero;
        public float scroll;
        public Bounds bounds;
        Vector3 lastPoint;
        Plane dragPlane;
        public bool restrictWithinPanel;
        public UIDragEffect dragEffect = UIDragEffect.MomentumAndSpring;
        public float momentumAmount = 70.0f;
        // Coasting content is only pulled up to the panel's top edge, not kept inside everywhere.
        public bool keepInside;
        public Vector3 scale = Vector3.One;
        public float scrollWheelFactor;
        // 1: keepInside pulls up content narrower than the clip area whose top lies below it.
        public int constrainMode = 1;

        bool Usable() { return enabled && GameObjectGetter().activeInHierarchy && target != null; }

        protected void OnPress(bool isPressed)
        {
            if (!Usable())
                return;
            pressed = isPressed;
            if (isPressed)
                BeginPress();
            else
                EndPress();
        }

        void BeginPress()
        {
            dragCount = 0;
            if (restrictWithinPanel && panel == null)
            {
                panel = UIDrawPanel.Find(target);
                if (panel == null)
                    restrictWithinPanel = false;
            }
            StopSpring();
            if (restrictWithinPanel)
                bounds = UIKitMath.CalculateRelativeWidgetBounds(panel.GetCachedTransform(), target);
            momentum = Vector3.Zero;
            scroll = 0.0f;
            lastPoint = UICamera.lastRaycastHit.PointGetter();
            dragPlane = panel != null ? DragPlane.Facing(panel.GetCachedTransform(), lastPoint) : DragPlane.FacingInterfaceCamera(lastPoint);
        }

        void EndPress()
        {
            if (restrictWithinPanel && panel.GetClipping() != ClipMode.None && dragEffect == UIDragEffect.MomentumAndSpring)
                panel.ConstrainTargetToBounds(target, false);
            dragCount = 0;
        }

        protected void OnDrag(Vector2 delta)
        {
            if (++dragCount < 2 || !Usable())
                return;
            Vector3 offset;
            if (!DragPlane.Step(dragPlane, ref lastPoint, out offset))
                return;
            offset = target.TransformDirection(Vector3.ComponentProduct(target.InverseTransformDirection(offset), scale));
            momentum = DragMomentum.Gain(momentum, offset, RealTimeDelta, momentumAmount);
            target.PositionSetter(target.PositionGetter() + offset);
            if (!restrictWithinPanel)
                return;
            SendMessage(UIMessages.DragMovedMessage, target.LocalPositionGetter(), UIMessages.DontRequireReceiver);
            panel.ConstrainTargetToBounds(target, true);
        }

        protected void OnScroll(float delta)
        {
            if (!enabled || !GameObjectGetter().activeInHierarchy)
                return;
            scroll = DragMomentum.AddScroll(scroll, delta, scrollWheelFactor);
        }

        protected void Update()
        {
            float delta = UpdateRealTimeDelta();
            if (target == null)
                return;
            if (pressed)
            {
                StopSpring();
                scroll = 0.0f;
                return;
            }
            if (DragMomentum.Coast(target, ref panel, ref momentum, ref scroll, scale, ScrollMomentum, delta)
                && restrictWithinPanel && panel.GetClipping() != ClipMode.None)
                KeepWithinPanel();
        }

        void KeepWithinPanel()
        {
            bounds = UIKitMath.CalculateRelativeWidgetBounds(panel.GetCachedTransform(), target);
            bool immediate = dragEffect == UIDragEffect.None;
            if (keepInside)
            {
                if (constrainMode != 1)
                    return;
                Vector4 clip = panel.GetClipRange();
                bool narrower = bounds.SizeGetter().x < clip.z;
                bool belowTop = bounds.MaxGetter().y < clip.y + clip.w * 0.5f;
                if (narrower && belowTop && !panel.ConstrainTargetToTop(target, ref bounds, immediate))
                    StopSpring();
            }
            else if (!panel.ConstrainTargetToBounds(target, ref bounds, immediate))
            {
                StopSpring();
            }
        }

        void StopSpring() { DragMomentum.StopSpring(target); }
    }
}
