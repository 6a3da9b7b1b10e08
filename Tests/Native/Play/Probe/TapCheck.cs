// Whether a player could tap the object at a scene path, and where: its box on the screen through
// the camera that draws it, refused when the player could not see or reach it. The native driver
// calls these before a frame and sends the touch itself, through the platform's input path.
using System.Globalization;
using GameScripts.Screens.Guides;
using TarnuEngine;
using UIKit;

namespace PlayProbe
{
    public static class TapCheck
    {
        // Empty when the object can be tapped, with the point (0..1 from the top left of the view);
        // else why not.
        public static string TapPoint(string path, out float x, out float y)
        {
            x = y = 0;
            GameObject target = GameObject.Find(path);
            if (target == null)
                return "there is no object at that path";
            ScreenBox box;
            string refusal = Visibility(target, out box);
            if (refusal.Length > 0)
                return refusal;
            refusal = Reach(target, box.CentreX, box.CentreY);
            if (refusal.Length > 0)
                return refusal;
            x = box.CentreX / Screen.width;
            y = 1.0f - box.CentreY / Screen.height;
            return "";
        }

        // Empty when the text field that has the focus is one a player sees; else why not.
        public static string FocusedField()
        {
            GameObject focused = UICamera.selection;
            if (focused == null || focused.GetComponent<UITextInput>() == null)
                return "no text field has the focus";
            ScreenBox box;
            string refusal = Visibility(focused, out box);
            return refusal.Length == 0 ? "" : "the focused field \"" + ScreenGeometry.PathOf(focused.transform) + "\": " + refusal;
        }

        // Empty when the object shows on the screen, with its box (its collider's, else what it draws).
        public static string Visibility(GameObject target, out ScreenBox box)
        {
            box = ScreenBox.None;
            if (!target.activeInHierarchy)
                return "it is inactive";
            bool interfaceCamera;
            Camera camera = ScreenGeometry.CameraDrawing(target, out interfaceCamera);
            if (camera == null)
                return "no camera draws its layer " + target.layer;
            Collider collider = target.GetComponent<Collider>();
            bool hasCollider = collider != null && collider.enabled;
            if (hasCollider)
                box = ScreenGeometry.ColliderBox(collider, camera);
            if (!interfaceCamera)
                return SceneObjectVisibility(target, box, hasCollider);
            var drawing = ScreenGeometry.DrawingWidgets(target);
            if (!hasCollider)
                foreach (UIWidget widget in drawing)
                    box.Add(ScreenGeometry.WidgetBox(widget, camera));
            if (drawing.Count == 0)
                return "it draws nothing (no visible drawable in it or its children)";
            string placing = Placing(box);
            if (placing.Length > 0)
                return placing;
            foreach (UIWidget widget in drawing)
                if (ScreenGeometry.Opaque(widget))
                    return "";
            return "it is fully transparent";
        }

        static string SceneObjectVisibility(GameObject target, ScreenBox box, bool hasCollider)
        {
            bool renders = false;
            foreach (Renderer renderer in target.ComponentsInChildren<Renderer>())
                renders |= renderer.enabled;
            if (!renders)
                return "it draws nothing (no enabled renderer in it or its children)";
            if (!hasCollider)
                return "it has no collider to touch";
            return Placing(box);
        }

        static string Placing(ScreenBox box)
        {
            if (box.Width < 1 || box.Height < 1)
                return "it is of zero size (" + box + ")";
            ScreenBox screen = ScreenBox.Screen;
            if (!box.Overlaps(screen, 0))
                return "it is off screen (" + box + " on a screen of " + Screen.width + "x" + Screen.height + ")";
            if (!screen.Contains(box.CentreX, box.CentreY))
                return "its centre is off screen (" + box + " on a screen of " + Screen.width + "x" + Screen.height + ")";
            return "";
        }

        // Empty when the interface's own hit test at the point reaches the object, a part of it (a
        // cell's touch catcher), an object above it (which a tap on it reaches as well) or the guide's
        // mask that forwards its touches to it; else what takes the touch there. A scene object is reached when no widget takes the touch.
        public static string Reach(GameObject target, float x, float y)
        {
            bool interfaceCamera;
            ScreenGeometry.CameraDrawing(target, out interfaceCamera);
            Camera active = UICamera.activeCamera;
            RaycastHit kept = UICamera.lastRaycastHit;
            RaycastHit hit = new RaycastHit();
            bool hitSomething = UICamera.RaycastInterface(new Vector3(x, y, 0), ref hit);
            UICamera.activeCamera = active;
            UICamera.lastRaycastHit = kept;
            GameObject under = hitSomething ? hit.ColliderGetter().GameObjectGetter() : null;
            string at = string.Format(CultureInfo.InvariantCulture, " at {0:0},{1:0}", x, Screen.height - y);
            if (!interfaceCamera)
                return under == null ? "" : "it is covered by \"" + ScreenGeometry.PathOf(under.transform) + "\"" + at;
            if (under == null)
                return "no widget takes a touch" + at;
            if (under == target || under.transform.IsChildOf(target.transform) || target.transform.IsChildOf(under.transform) ||
                ForwardsTo(under, target))
                return "";
            return "it is covered by \"" + ScreenGeometry.PathOf(under.transform) + "\"" + at;
        }

        static bool ForwardsTo(GameObject under, GameObject target)
        {
            GuideMask mask = under.GetComponent<GuideMask>();
            return mask != null && mask.target != null && (mask.target == target || target.transform.IsChildOf(mask.target.transform));
        }
    }
}
