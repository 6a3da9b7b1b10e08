// Lets the finger drag a target across the plane of the touch; when the finger lifts after a fast
// enough horizontal drag (more than 50 units a second in the target's local x), the receiver hears
// the direction: 1 towards negative x, 0 towards positive x.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class SwipeDrag : MonoBehaviour
    {
        public const string SwipeMessage = "OnSwipe";
        public const float SwipeSpeed = 50f;

        public Component receiver;
        public Transform target;
        public Plane dragPlane;
        public float startX;
        public float startTime;
        public Vector3 lastPoint;

        public void OnPress(bool pressed)
        {
            if (pressed)
            {
                lastPoint = UICamera.lastRaycastHit.PointGetter();
                startTime = Time.timeSinceLevelLoad;
                startX = target != null ? target.LocalPositionGetter().x : 0f;
                dragPlane = DragPlane.FacingInterfaceCamera(lastPoint);
                return;
            }
            float x = target != null ? target.LocalPositionGetter().x : 0f;
            int direction;
            if (SwipeDirection(x - startX, Time.timeSinceLevelLoad - startTime, out direction) && receiver != null)
                receiver.SendMessage(SwipeMessage, direction, UIMessages.DontRequireReceiver);
        }

        // A swipe when |distance / seconds| is above the swipe speed (no time at all is an infinite
        // speed for any movement); its direction 1 for a speed of 0 or less, else 0.
        public static bool SwipeDirection(float distance, float seconds, out int direction)
        {
            float speed = distance / seconds;
            direction = speed <= 0f ? 1 : 0;
            return System.Math.Abs(speed) > SwipeSpeed;
        }

        public void OnDrag(Vector2 delta)
        {
            if (!enabled || !GameObjectGetter().activeInHierarchy || target == null)
                return;
            Vector3 offset;
            DragPlane.Step(dragPlane, ref lastPoint, out offset);
            target.PositionSetter(target.PositionGetter() + offset);
        }
    }
}
