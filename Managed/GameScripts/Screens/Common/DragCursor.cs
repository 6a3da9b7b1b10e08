// The one on-screen image that follows the touch during a drag. Every operation is class-wide and
// does nothing while no cursor exists; the image widget on the cursor (or one of its children) can
// also play a frame animation.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class DragCursor : MonoBehaviour
    {
        // Direct children of this name carry the cursor's sub-icon.
        public const string MarkerChildName = "Marker";
        public const int CursorDepth = 100;

        public static DragCursor current;

        public UISpriteAtlas startAtlas;
        public UIImageWidget image;
        public Transform cachedTransform;
        public Camera viewCamera;

        void Start()
        {
            current = this;
            cachedTransform = TransformGetter();
            image = GetComponent<UIImageWidget>() ?? SearchComponentInChildren<UIImageWidget>();
            if (image != null)
            {
                startAtlas = image.GetAtlas();
                image.SetDepth(CursorDepth);
            }
            if (viewCamera == null)
                viewCamera = UIKitTools.FindCameraForLayer(GameObjectGetter().layer);
            GameObjectGetter().SetActiveRecursively(false);
        }

        void OnDestroy()
        {
            if (current == this)
                current = null;
        }

        void Update() { Follow(); }

        public static void Set(UISpriteAtlas atlas, string spriteName)
        {
            if (current == null)
                return;
            current.GameObjectGetter().SetActiveRecursively(true);
            if (current.image != null)
            {
                current.image.SetAtlas(atlas);
                current.image.SetSpriteName(spriteName);
                current.image.SnapToPixels();
            }
            current.Follow();
        }

        public static void Show()
        {
            if (current != null)
                current.GameObjectGetter().SetActiveRecursively(true);
        }

        public static void Hide()
        {
            if (current != null)
                current.GameObjectGetter().SetActiveRecursively(false);
        }

        public static UISpriteAtlas GetAtlas() { return current != null && current.image != null ? current.image.GetAtlas() : null; }

        // None hides the marker children; a name does not show a hidden one again.
        public static void SetChildSprites(string name)
        {
            if (current == null)
                return;
            Transform self = current.TransformGetter();
            for (int i = 0; i < self.GetChildCount(); i++)
            {
                Transform child = self.GetChild(i);
                if (child.GameObjectGetter().name != MarkerChildName)
                    continue;
                if (name == null)
                    child.GameObjectGetter().SetActiveRecursively(false);
                var childImage = child.GetComponent<UIImageWidget>();
                WidgetSetters.Sprite(childImage, name);
            }
        }

        public static void PlayAnimation(string prefix, int colourIndex, int frameRate)
        {
            UISpriteFrameAnimation animation = Animation();
            if (animation != null)
                animation.Play(prefix, colourIndex, frameRate);
        }

        public static void ShowIdle()
        {
            UISpriteFrameAnimation animation = Animation();
            if (animation != null)
                animation.ShowIdle();
        }

        public static void ShowRest()
        {
            UISpriteFrameAnimation animation = Animation();
            if (animation != null)
                animation.ShowRest();
        }

        static UISpriteFrameAnimation Animation()
        {
            return current != null && current.image != null ? current.image.GetComponent<UISpriteFrameAnimation>() : null;
        }

        // The cursor onto the touch point: through the camera's viewport (clamped to the screen), or
        // around the screen centre without a camera; z is always 0.
        public void Follow()
        {
            if (image == null || image.GetAtlas() == null)
                return;
            Vector3 p = Input.mousePosition;
            Vector3 scale = cachedTransform.LocalScaleGetter();
            if (viewCamera != null)
            {
                p.x = Mathf.ClampToUnit(p.x / Screen.width);
                p.y = Mathf.ClampToUnit(p.y / Screen.height);
                cachedTransform.PositionSetter(viewCamera.ViewportToWorldPoint(p));
                if (viewCamera.orthographic)
                    cachedTransform.LocalPositionSetter(UIKitMath.ApplyHalfPixelOffset(cachedTransform.LocalPositionGetter(), scale));
            }
            else
            {
                p.x -= Screen.width * 0.5f;
                p.y -= Screen.height * 0.5f;
                cachedTransform.LocalPositionSetter(UIKitMath.ApplyHalfPixelOffset(p, scale));
            }
            Vector3 local = cachedTransform.LocalPositionGetter();
            local.z = 0f;
            cachedTransform.LocalPositionSetter(local);
        }
    }
}
