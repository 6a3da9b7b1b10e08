// Fits its camera's viewport and orthographic size to the screen box between two corner objects as
// a reference camera sees them, so that the camera renders what an interface frame leaves open.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class UICameraFramer : MonoBehaviour
    {
        public Camera framedCamera;
        public Transform bottomRightCorner;
        public Transform topLeftCorner;
        public Camera referenceCamera;
        public float sizeFactor = 1.0f;

        void Start()
        {
            framedCamera = GetComponent<Camera>();
            if (referenceCamera == null)
                referenceCamera = Camera.main;
        }

        // The viewport (x, y, width, height in 0..1) between the screen points of the two corners.
        public static Rect ViewportBetween(Vector3 topLeft, Vector3 bottomRight, float screenWidth, float screenHeight)
        {
            return new Rect(topLeft.x / screenWidth, bottomRight.y / screenHeight, (bottomRight.x - topLeft.x) / screenWidth,
                (topLeft.y - bottomRight.y) / screenHeight);
        }

        void Update()
        {
            if (topLeftCorner == null || bottomRightCorner == null || framedCamera == null || referenceCamera == null)
                return;
            Vector3 a = referenceCamera.WorldToScreenPoint(topLeftCorner.PositionGetter());
            Vector3 b = referenceCamera.WorldToScreenPoint(bottomRightCorner.PositionGetter());
            Rect r = ViewportBetween(a, b, Screen.width, Screen.height);
            if (framedCamera.ViewportRectGetter() != r)
                framedCamera.ViewportRectSetter(r);
            float size = sizeFactor * r.HeightGetter();
            if (framedCamera.orthographicSize != size)
                framedCamera.orthographicSize = size;
        }
    }
}
