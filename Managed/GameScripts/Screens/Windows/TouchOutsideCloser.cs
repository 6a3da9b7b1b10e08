// Closes a popup when a new touch begins outside its rectangle on the screen, unless the blocking
// object is up: the popup is hidden and waits under the holder, or is destroyed without one. Only the
// frame in which the touch count leaves 0 counts, so a held touch or a second finger closes nothing.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Windows
{
    public class TouchOutsideCloser : MonoBehaviour
    {
        public Transform holder;
        public GameObject popup;
        public Transform centre;
        public Transform rootTransform;
        public Camera uiCamera;
        public GameObject sizeObject;
        public int lastTouchCount;

        public void Init(Transform popupHolder)
        {
            holder = popupHolder;
            var interfaceRoot = NamedObjects.Component<InterfaceRoot>(ScreenNames.InterfaceRoot);
            if (interfaceRoot == null)
                return;
            uiCamera = interfaceRoot.uiCamera;
            rootTransform = interfaceRoot.rootObject != null ? interfaceRoot.rootObject.transform : null;
        }

        void Update() { CheckTouch(); }

        public void CheckTouch()
        {
            int touches = Input.touchCount;
            if (touches > 0 && lastTouchCount == 0)
            {
                Vector2 point = Input.GetTouch(0).PositionGetter();
                if (!Contains(point.x, point.y))
                    TryClose();
            }
            lastTouchCount = touches;
        }

        public void TryClose()
        {
            if (CanClose())
                Close();
        }

        public bool CanClose()
        {
            GameObject blocker = GameObject.Find(ScreenNames.PopupBlocker);
            return blocker == null || !blocker.activeSelf;
        }

        public void Close()
        {
            if (holder == null)
            {
                GameObject found = GameObject.Find(ScreenNames.PopupHolder);
                holder = found != null ? found.transform : null;
            }
            if (holder == null)
            {
                TarnuEngine.Object.DestroyNoDelay(popup);
                return;
            }
            popup.SetActiveRecursively(false);
            popup.transform.parent = holder;
        }

        // Lower edges inside, upper edges outside.
        public bool Contains(float x, float y)
        {
            return ScreenArea.Contains(uiCamera, centre.PositionGetter(), ToScreenSize(GetLocalSize()), x, y);
        }

        // The size in screen pixels, measured from the screen's centre.
        public Vector3 ToScreenSize(Vector3 size) { return ScreenArea.ToScreenSize(uiCamera, rootTransform, size); }

        public Vector3 GetLocalSize() { return sizeObject.transform.LocalScaleGetter(); }
    }
}
