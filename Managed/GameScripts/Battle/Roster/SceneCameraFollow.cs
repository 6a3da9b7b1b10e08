// Keeps its object over the transform it follows in x and y (its own z stays); the shared scene's
// camera follows the local player's actor this way. With a picture area and the object's
// orthographic camera, the followed point is held where the view stays inside the area (centred on
// it where the view is the larger).
using TarnuEngine;

namespace GameScripts.Battle
{
    public class SceneCameraFollow : MonoBehaviour
    {
        public Transform target;
        public MapBounds pictureArea;

        void LateUpdate()
        {
            if (target == null)
                return;
            Transform own = TransformGetter();
            Vector3 at = target.PositionGetter();
            Vector3 position = own.PositionGetter();
            Camera view = GetComponent<Camera>();
            if (pictureArea != null && view != null && Screen.height > 0)
            {
                float halfHeight = view.orthographicSize;
                float halfWidth = halfHeight * Screen.width / Screen.height;
                at.x = Hold(at.x, pictureArea.left + halfWidth, pictureArea.right - halfWidth);
                at.y = Hold(at.y, pictureArea.bottom + halfHeight, pictureArea.top - halfHeight);
            }
            own.PositionSetter(new Vector3(at.x, at.y, position.z));
        }

        // Within low..high; their middle when the range is empty.
        public static float Hold(float value, float low, float high)
        {
            if (low > high)
                return (low + high) * 0.5f;
            return value < low ? low : value > high ? high : value;
        }
    }
}
