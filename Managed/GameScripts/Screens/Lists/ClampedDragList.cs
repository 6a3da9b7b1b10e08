// The drag handle of a vertical list: dragging it moves its parent (the list's grid) up and down
// with momentum, the scroll wheel adds momentum, and every frame the list's local height is kept
// between its start height and the height at which the last row becomes visible.
// Built on the kit's real-time base and its drag helpers rather than on UIDragObject: the list
// keeps fields of the same names, gains momentum without the frame time and moves from the first
// drag on.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Lists
{
    public class ClampedDragList : RealTimeBehaviour
    {
        const float ScrollMomentum = 0.05f;

        public float dragFactor;
        public Transform target;
        public UIDrawPanel panel;
        public int dragEffect = (int)UIDragEffect.MomentumAndSpring;
        public float momentumAmount = 35f;
        public bool altConstraint;
        public float minY;
        public float maxY;
        public Vector3 scale = Vector3.One;
        public float scrollWheelFactor;
        public float rowHeight;
        public float rowCount;
        public int visibleRows;
        public bool restrictWithinPanel;
        public Vector3 momentum = Vector3.Zero;
        public float scroll;
        Plane plane;
        Vector3 lastPosition;
        public bool pressed;
        Bounds bounds;

        void Start()
        {
            target = TransformGetter().parent;
            if (target == null)
                return;
            minY = target.LocalPositionGetter().y;
            UpdateExtent();
        }

        // The rows below the visible ones set how far up the list may go.
        public void UpdateExtent()
        {
            if (target == null)
                return;
            rowCount = target.childCount;
            var grid = target.GetComponent(typeof(UIGridLayout)) as UIGridLayout;
            rowHeight = grid != null ? grid.cellHeight : 0f;
            maxY = visibleRows >= rowCount ? minY : minY + (rowCount - visibleRows) * rowHeight;
        }

        bool Usable() { return enabled && GameObjectGetter().activeInHierarchy && target != null; }

        void Update()
        {
            UpdateExtent();
            float delta = UpdateRealTimeDelta();
            if (target == null)
                return;
            Clamp();
            if (pressed)
            {
                DragMomentum.StopSpring(target);
                scroll = 0f;
                return;
            }
            if (DragMomentum.Coast(target, ref panel, ref momentum, ref scroll, scale, ScrollMomentum, delta)
                && restrictWithinPanel && panel.GetClipping() != ClipMode.None)
                Constrain();
        }

        void Clamp()
        {
            Vector3 local = target.LocalPositionGetter();
            if (local.y > maxY)
                target.LocalPositionSetter(new Vector3(local.x, maxY, local.z));
            else if (local.y < minY)
                target.LocalPositionSetter(new Vector3(local.x, minY, local.z));
        }

        void Constrain()
        {
            bounds = UIKitMath.CalculateRelativeWidgetBounds(panel.GetCachedTransform(), target);
            bool immediate = dragEffect == (int)UIDragEffect.None;
            bool moved = altConstraint ? panel.ConstrainTargetToTop(target, ref bounds, immediate) : panel.ConstrainTargetToBounds(target, ref bounds, immediate);
            if (!moved)
                DragMomentum.StopSpring(target);
        }

        void OnPress(bool isPressed)
        {
            if (!Usable())
                return;
            pressed = isPressed;
            if (isPressed)
                BeginPress();
            else if (restrictWithinPanel && panel.GetClipping() != ClipMode.None && dragEffect == (int)UIDragEffect.MomentumAndSpring)
                panel.ConstrainTargetToBounds(target, false);
        }

        void BeginPress()
        {
            if (panel == null)
                panel = UIDrawPanel.Find(target);
            if (panel == null)
                restrictWithinPanel = false;
            if (restrictWithinPanel)
                bounds = UIKitMath.CalculateRelativeWidgetBounds(panel.GetCachedTransform(), target);
            momentum = Vector3.Zero;
            scroll = 0f;
            DragMomentum.StopSpring(target);
            lastPosition = UICamera.lastRaycastHit.PointGetter();
            plane = panel != null ? DragPlane.Facing(panel.GetCachedTransform(), lastPosition) : DragPlane.FacingInterfaceCamera(lastPosition);
        }

        void OnDrag(Vector2 delta)
        {
            if (!Usable())
                return;
            Vector3 offset;
            if (!DragPlane.Step(plane, ref lastPosition, out offset))
                return;
            offset = target.TransformDirection(Vector3.ComponentProduct(target.InverseTransformDirection(offset), scale));
            offset.x = 0f;
            momentum = Vector3.LerpClamped(momentum, offset * (dragFactor * momentumAmount), 0.5f);
            target.PositionSetter(target.PositionGetter() + offset);
            if (!restrictWithinPanel)
                return;
            bounds.CentreSetter(bounds.CentreGetter() + offset);
            panel.ConstrainTargetToBounds(target, ref bounds, true);
        }

        void OnScroll(float delta)
        {
            if (!enabled || !GameObjectGetter().activeInHierarchy)
                return;
            scroll = DragMomentum.AddScroll(scroll, delta, scrollWheelFactor);
        }
    }
}
