// The step of a finger across a drag plane, shared by the dragging scripts: the current
// interface camera's ray through the current pointer position, cast against the plane.
using TarnuEngine;

namespace UIKit
{
    public static class DragPlane
    {
        // The plane through the point whose normal is the viewer's backward direction (that of an
        // unturned viewer without one).
        public static Plane Facing(Transform viewer, Vector3 point)
        {
            return new Plane(viewer != null ? viewer.ForwardGetter() * -1.0f : Vector3.NegativeAxisZ, point);
        }

        public static Plane FacingInterfaceCamera(Vector3 point)
        {
            Camera camera = UICamera.activeCamera;
            return Facing(camera != null ? camera.TransformGetter() : null, point);
        }

        // On a hit, the offset from the last point to the hit, which becomes the last point; true
        // when the offset moves in x or y.
        public static bool Step(Plane plane, ref Vector3 lastPoint, out Vector3 offset)
        {
            offset = Vector3.Zero;
            Camera camera = UICamera.activeCamera;
            if (camera == null)
                return false;
            Ray ray = camera.ScreenPointToRay(UICamera.lastPointerPosition);
            float distance;
            if (!plane.RaycastPlane(ray, out distance))
                return false;
            Vector3 hit = ray.PointAt(distance);
            offset = hit - lastPoint;
            lastPoint = hit;
            return offset.x != 0.0f || offset.y != 0.0f;
        }
    }
}
