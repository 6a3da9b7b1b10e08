// The battle camera object's view: how wide and how high the camera shows the battle, in world
// units. With an orthographic camera on the object the view is what that camera shows: its height
// across the screen's shape, so that a 4:3 window shows a narrower stretch of the field (and the
// camera's follow keeps the hero within it) rather than the sides of a wide view cut off.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleCameraController : MonoBehaviour
    {
        public float viewWidth = 960f;
        public float viewHeight = 640f;

        void Awake() { FollowCamera(); }

        void Update() { FollowCamera(); }

        void FollowCamera()
        {
            Camera shown = GetComponent<Camera>();
            if (shown == null || !shown.orthographic || shown.pixelHeight <= 0f)
                return;
            viewHeight = shown.orthographicSize * 2f;
            viewWidth = viewHeight * shown.pixelWidth / shown.pixelHeight;
        }

        public float GetViewWidth() { return viewWidth; }
        public float GetViewHeight() { return viewHeight; }
    }
}
