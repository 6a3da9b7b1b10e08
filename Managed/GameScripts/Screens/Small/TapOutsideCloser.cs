// Closes a popup when the player touches the screen outside the popup's area: only a new touch is
// tested, never one that continues from the previous frame.
using GameScripts.Screens.Windows;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class TapOutsideCloser : MonoBehaviour
    {
        public GameObject areaObject;
        public Camera uiCamera;
        public Transform rootTransform;
        public Transform anchorTransform;
        public GameObject popup;
        public Transform parentTransform;
        public bool wasTouching;

        // The camera and the root's transform come from the interface root's component.
        void Start()
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            anchorTransform = TransformGetter();
            var interfaceRoot = root.GetComponent(typeof(InterfaceRoot)) as InterfaceRoot;
            if (interfaceRoot == null)
                return;
            uiCamera = interfaceRoot.uiCamera;
            rootTransform = interfaceRoot.rootObject != null ? interfaceRoot.rootObject.transform : root.transform;
        }

        // The area's extent on screen in pixels.
        public Vector3 ScreenExtent() { return ScreenArea.ToScreenSize(uiCamera, rootTransform, areaObject.transform.LocalScaleGetter()); }

        public bool Contains(float x, float y) { return ScreenArea.Contains(uiCamera, anchorTransform.PositionGetter(), ScreenExtent(), x, y); }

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
                GameObject parent = GameObject.Find(ScreenNames.PopupHolder);
                parentTransform = parent != null ? parent.transform : null;
            }
            if (popup != null)
                Object.DestroyNoDelay(popup);
        }
    }
}
