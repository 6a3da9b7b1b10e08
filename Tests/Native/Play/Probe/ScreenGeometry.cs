// Where objects show on the screen: the camera that draws an object, the boxes of widgets, texts and
// colliders through it, and the widgets that draw something a player can see.
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace PlayProbe
{
    public static class ScreenGeometry
    {
        // The interface camera that draws the object's layer, else the deepest enabled camera that
        // does (a scene object); none when no camera draws it.
        public static Camera CameraDrawing(GameObject target, out bool interfaceCamera)
        {
            UICamera ui = UICamera.FindForLayer(target.layer);
            interfaceCamera = ui != null && ui.cameraComponent != null;
            if (interfaceCamera)
                return ui.cameraComponent;
            Camera best = null;
            int bit = 1 << (target.layer & 31);
            foreach (Camera camera in Camera.allCameras)
                if (camera.enabled && (camera.cullingMask & bit) != 0 && (best == null || camera.depth > best.depth))
                    best = camera;
            return best;
        }

        public static Vector3[] WorldCorners(Transform placed, float xMin, float yMin, float xMax, float yMax)
        {
            return new[] { placed.TransformPoint(xMin, yMin, 0), placed.TransformPoint(xMax, yMin, 0),
                           placed.TransformPoint(xMax, yMax, 0), placed.TransformPoint(xMin, yMax, 0) };
        }

        public static ScreenBox Project(Camera camera, Vector3[] corners)
        {
            ScreenBox box = ScreenBox.None;
            foreach (Vector3 corner in corners)
                box.Add(camera.WorldToScreenPoint(corner));
            return box;
        }

        // The widget's unit box with its anchor applied, in its transform's space: x and y ranges.
        static void LocalBox(UIWidget widget, out float xMin, out float yMin, out float xMax, out float yMax)
        {
            Vector2 pivot = widget.GetPivotOffset();
            Vector2 size = widget.GetUnitSize();
            xMin = pivot.x * size.x;
            yMax = pivot.y * size.y;
            xMax = xMin + size.x;
            yMin = yMax - size.y;
        }

        public static Vector3[] WidgetCorners(UIWidget widget)
        {
            float xMin, yMin, xMax, yMax;
            LocalBox(widget, out xMin, out yMin, out xMax, out yMax);
            return WorldCorners(widget.GetCachedTransform(), xMin, yMin, xMax, yMax);
        }

        public static ScreenBox WidgetBox(UIWidget widget, Camera camera) { return Project(camera, WidgetCorners(widget)); }

        // Where the widget's last filled geometry lies (a sliced picture's borders keep their size in
        // its own units, so it may draw beyond its box); its box when it has none.
        public static ScreenBox DrawnBox(UIWidget widget, Camera camera)
        {
            GrowList<Vector3> positions = widget.GetGeometry().positions;
            if (positions.count == 0)
                return WidgetBox(widget, camera);
            Transform placed = widget.GetCachedTransform();
            ScreenBox box = ScreenBox.None;
            for (int i = 0; i < positions.count; ++i)
                box.Add(camera.WorldToScreenPoint(placed.TransformPoint(positions.items[i])));
            return box;
        }

        // Where a text's letters lie: its measured lines placed in its box as its anchor aligns them.
        public static ScreenBox TextBox(UITextWidget text, Camera camera)
        {
            UIBitmapFont font = text.GetFont();
            string shown = text.GetProcessedText();
            if (font == null || string.IsNullOrEmpty(shown))
                return ScreenBox.None;
            // Leading line breaks push the letters down without drawing: the box starts below them.
            string inked = shown.TrimStart('\n');
            if (inked.Trim().Length == 0)
                return ScreenBox.None;
            Vector2 measured = font.MeasureText(inked, text.LineSpacing, text.SupportEncoding);
            float skipped = font.MeasureText(shown, text.LineSpacing, text.SupportEncoding).y - measured.y;
            float xMin, yMin, xMax, yMax;
            LocalBox(text, out xMin, out yMin, out xMax, out yMax);
            yMax -= skipped;
            int column = (int)text.GetAnchorPoint() % 3;
            float spare = xMax - xMin - measured.x;
            float left = xMin + (column == 1 ? spare * 0.5f : column == 2 ? spare : 0);
            return Project(camera, WorldCorners(text.GetCachedTransform(), left, yMax - measured.y, left + measured.x, yMax));
        }

        // The panel's clip rectangle on the screen; unbounded when it clips nothing.
        public static ScreenBox ClipBox(UIDrawPanel panel, Camera camera)
        {
            if (panel == null || panel.GetClipping() == ClipMode.None)
                return ScreenBox.Unbounded;
            panel.UpdateTransformMatrix();
            Vector2 min = panel.GetClipMin(), max = panel.GetClipMax();
            return Project(camera, WorldCorners(panel.GetCachedTransform(), min.x, min.y, max.x, max.y));
        }

        public static ScreenBox ColliderBox(Collider collider, Camera camera)
        {
            Bounds bounds = collider.BoundsGetter();
            Vector3 min = bounds.MinGetter(), max = bounds.MaxGetter();
            ScreenBox box = ScreenBox.None;
            for (int i = 0; i < 8; ++i)
                box.Add(camera.WorldToScreenPoint(new Vector3((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y,
                                                              (i & 4) != 0 ? max.z : min.z)));
            return box;
        }

        // Whether the widget puts anything on the screen apart from its colour's alpha: enabled, on an
        // active object, with a material and something to fill (a text, a sprite, a texture: a
        // picture's material without one draws nothing), and not clipped away by its panel.
        public static bool Draws(UIWidget widget)
        {
            if (!widget.enabled || !widget.GameObjectGetter().activeInHierarchy || widget.GetMaterial() == null)
                return false;
            var text = widget as UITextWidget;
            if (text != null && (text.GetFont() == null || string.IsNullOrEmpty(text.GetProcessedText().Trim())))
                return false;
            if (text == null && widget.GetMaterial().MainTextureGetter() == null)
                return false;
            var image = widget as UIImageWidget;
            if (image != null && image.GetSprite() == null)
                return false;
            UIDrawPanel panel = widget.GetPanel();
            if (panel == null)
                return false;
            if (panel.GetClipping() == ClipMode.None)
                return true;
            Vector3[] c = WidgetCorners(widget);
            return panel.IsVisible(c[0], c[1], c[2], c[3]);
        }

        public static bool Opaque(UIWidget widget) { return widget.GetColor().a >= 0.001f; }

        // The widgets of the object and its children that draw, seen or fully transparent.
        public static List<UIWidget> DrawingWidgets(GameObject target)
        {
            var found = new List<UIWidget>();
            foreach (UIWidget widget in target.ComponentsInChildren<UIWidget>())
                if (Draws(widget))
                    found.Add(widget);
            return found;
        }

        public static string PathOf(Transform placed)
        {
            string path = placed.name;
            for (Transform above = placed.parent; above != null; above = above.parent)
                path = above.name + "/" + path;
            return path;
        }
    }
}
