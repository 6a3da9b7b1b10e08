// Keeps its object pinned to a corner, the middle of a side or the centre of a camera's view
// whatever the screen size; in fill mode it anchors at the top-left corner and scales the object
// to cover the whole view (full-screen backgrounds).
using TarnuEngine;

namespace UIKit
{
    public class UIScreenAnchor : MonoBehaviour
    {
        // The camera object looked up when none is set: the game's interface camera. Without it the
        // first camera drawing the layer is taken, which in a scene with a world camera is that one.
        public const string InterfaceCameraName = "UI Camera";

        public Camera uiCamera;
        public bool halfPixelPlatform;
        public bool halfPixelOffset = true;
        public bool stretchToFill;
        public ScreenSide side = ScreenSide.Center;
        Transform cachedTransform;

        protected void Awake() { Setup(); }

        protected void Start() { StartHandler(); }

        protected void Update() { UpdateHandler(); }

        public void Setup()
        {
            if (uiCamera == null)
            {
                GameObject named = GameObject.Find(InterfaceCameraName);
                if (named != null)
                    uiCamera = named.GetComponent<Camera>();
            }
            cachedTransform = TransformGetter();
            halfPixelPlatform = UIKitMath.NeedsHalfPixelOffset();
            if (uiCamera == null)
                uiCamera = UIKitTools.FindCameraForLayer(GameObjectGetter().layer);
        }

        public void StartHandler()
        {
            if (stretchToFill)
                AnchorWidgetTopLeft();
            Reposition();
        }

        public void UpdateHandler() { Reposition(); }

        public void AnchorWidgetTopLeft()
        {
            UIWidget widget = GetComponent<UIWidget>();
            if (widget != null)
                widget.SetAnchorPoint(AnchorPoint.TopLeft);
        }

        public void Reposition()
        {
            if (uiCamera == null)
                return;
            if (stretchToFill)
            {
                side = ScreenSide.TopLeft;
                if (!Application.isPlaying)
                    AnchorWidgetTopLeft();
            }
            Vector3 point = ScreenPoint(side, uiCamera.ViewportRectGetter(), Screen.width, Screen.height);
            if (uiCamera.orthographic && halfPixelOffset && halfPixelPlatform)
            {
                point.x -= 0.5f;
                point.y += 0.5f;
            }
            Vector3 world = uiCamera.ScreenToWorldPoint(point);
            Vector3 current = cachedTransform.PositionGetter();
            world.z = current.z;
            if (world.x != current.x || world.y != current.y || world.z != current.z)
                cachedTransform.PositionSetter(world);
            if (!stretchToFill)
                return;
            Vector3 local = cachedTransform.LocalPositionGetter();
            var cover = new Vector3(Mathf.Abs(local.x) * 2.0f, Mathf.Abs(local.y) * 2.0f, 1.0f);
            Vector3 scale = cachedTransform.LocalScaleGetter();
            if (cover.x != scale.x || cover.y != scale.y || cover.z != scale.z)
                cachedTransform.LocalScaleSetter(cover);
        }

        // The point of the camera's view rectangle (normalised, times the screen's pixels); the
        // middle column and row lie at the rectangle's own middle.
        public static Vector3 ScreenPoint(ScreenSide side, Rect viewport, float width, float height)
        {
            float left = width * viewport.XGetter();
            float centreX = width * (viewport.XGetter() + viewport.WidthGetter() * 0.5f);
            float right = width * (viewport.XGetter() + viewport.WidthGetter());
            float bottom = height * viewport.YGetter();
            float middle = height * (viewport.YGetter() + viewport.HeightGetter() * 0.5f);
            float top = height * (viewport.YGetter() + viewport.HeightGetter());
            switch (side)
            {
                case ScreenSide.BottomLeft: return new Vector3(left, bottom, 0.0f);
                case ScreenSide.Left: return new Vector3(left, middle, 0.0f);
                case ScreenSide.TopLeft: return new Vector3(left, top, 0.0f);
                case ScreenSide.Top: return new Vector3(centreX, top, 0.0f);
                case ScreenSide.TopRight: return new Vector3(right, top, 0.0f);
                case ScreenSide.Right: return new Vector3(right, middle, 0.0f);
                case ScreenSide.BottomRight: return new Vector3(right, bottom, 0.0f);
                case ScreenSide.Bottom: return new Vector3(centreX, bottom, 0.0f);
                default: return new Vector3(centreX, middle, 0.0f);
            }
        }
    }
}
