// Closes a popup when the player touches the screen outside the popup's area: only a new touch is
// tested, never one that continues from the previous frame.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class TapOutsideCloser : MonoBehaviour
    {
        // The object the closer looks up when it closes.
        public const string ParentName = "popup layer";

        public GameObject areaObject;
        public Camera uiCamera;
        public Transform rootTransform;
        public Transform anchorTransform;
        public GameObject popup;
        public Transform parentTransform;
        public bool wasTouching;

        void Start()
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            anchorTransform = TransformGetter();
            var dispatcher = root.SearchComponentInChildren(typeof(UICamera)) as UICamera;
            if (dispatcher != null)
                uiCamera = dispatcher.cameraComponent;
            rootTransform = root.transform;
        }

        // The area's extent on screen in pixels.
        public Vector2 ScreenExtent()
        {
            Vector3 size = areaObject.transform.LocalScaleGetter() * rootTransform.LocalScaleGetter().x;
            Vector3 projected = uiCamera.WorldToScreenPoint(size);
            return new Vector2(projected.x - Screen.width * 0.5f, projected.y - Screen.height * 0.5f);
        }

        public bool Contains(float x, float y)
        {
            Vector3 centre = uiCamera.WorldToScreenPoint(anchorTransform.PositionGetter());
            Vector2 extent = ScreenExtent();
            return centre.x - extent.x / 2f <= x && x < centre.x + extent.x / 2f
                && centre.y - extent.y / 2f <= y && y < centre.y + extent.y / 2f;
        }

        void Update()
        {
            int touches = Input.touchCount;
            if (touches > 0 && !wasTouching && uiCamera != null)
            {
                Vector2 point = Input.GetTouch(0).PositionGetter();
                if (!Contains(point.x, point.y))
                    Close();
            }
            wasTouching = touches > 0;
        }

        public void Close()
        {
            if (parentTransform == null)
            {
                GameObject parent = GameObject.Find(ParentName);
                parentTransform = parent != null ? parent.transform : null;
            }
            if (popup != null)
                Object.DestroyNoDelay(popup);
        }
    }
}
