// Closes a workbench tip when a new touch begins outside its rectangle on the screen: touch 0 in
// the frame where the touch count leaves 0. The rectangle hangs from the tip's top-left corner, its
// size the background's scale in screen pixels; left and top edges inside, right and bottom edges
// outside. Nothing closes while the blocking object is up or something holds the tip open.
using GameScripts.Screens.Windows;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class TouchOutsideCloser : MonoBehaviour
    {
        public GameObject tipRoot;
        public GameObject backgroundObject;
        public Camera uiCamera;
        public Transform uiRoot;
        public Transform cornerAnchor;
        public Object holdOpen;
        public int lastTouchCount;

        public void Configure(Transform root, Camera camera)
        {
            uiRoot = root;
            uiCamera = camera;
        }

        void Update() { CheckTouch(); }

        public void CheckTouch()
        {
            int touches = Input.touchCount;
            if (touches > 0 && lastTouchCount == 0)
            {
                Vector2 point = Input.GetTouch(0).PositionGetter();
                if (!Contains(point.x, point.y) && CanClose())
                    Object.DestroyNoDelay(tipRoot);
            }
            lastTouchCount = touches;
        }

        public bool Contains(float x, float y)
        {
            Vector3 size = ScreenArea.ToScreenSize(uiCamera, uiRoot, backgroundObject.transform.LocalScaleGetter());
            Vector3 corner = uiCamera.WorldToScreenPoint(cornerAnchor.PositionGetter());
            return corner.x <= x && x < corner.x + size.x && corner.y - size.y <= y && y < corner.y;
        }

        public bool CanClose()
        {
            GameObject blocker = GameObject.Find(ScreenNames.PopupBlocker);
            return (blocker == null || !blocker.activeSelf) && holdOpen == null;
        }
    }
}
