// The box a capture's mask paints over: what the object draws (its widgets and those below it),
// else its collider's box, through the camera that draws it.
using TarnuEngine;
using UIKit;

namespace PlayProbe
{
    public static class CaptureMask
    {
        // Empty when the object has a box on the screen, with that box in pixels from the top left;
        // else why not.
        public static string MaskBox(string path, out float left, out float top, out float width, out float height)
        {
            left = top = width = height = 0;
            GameObject target = GameObject.Find(path);
            if (target == null || !target.activeInHierarchy)
                return "there is no active object at that path";
            bool interfaceCamera;
            Camera camera = ScreenGeometry.CameraDrawing(target, out interfaceCamera);
            if (camera == null)
                return "no camera draws its layer " + target.layer;
            ScreenBox box = ScreenBox.None;
            foreach (UIWidget widget in ScreenGeometry.DrawingWidgets(target))
                box.Add(ScreenGeometry.WidgetBox(widget, camera));
            Collider collider = target.GetComponent<Collider>();
            if (box.IsNone && collider != null && collider.enabled)
                box = ScreenGeometry.ColliderBox(collider, camera);
            if (box.IsNone)
                return "it draws no widget and has no collider";
            left = box.xMin;
            top = Screen.height - box.yMax;
            width = box.Width;
            height = box.Height;
            return "";
        }
    }
}
