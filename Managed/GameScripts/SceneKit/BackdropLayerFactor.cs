// A backdrop layer's two follow factors (how far it moves with the main camera) and the camera's
// position when the layer started.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class BackdropLayerFactor : MonoBehaviour
    {
        public Transform target;
        public float factorX = 1.0f;
        public float factorY = 1.0f;
        public Vector3 startPosition;

        void Start()
        {
            GameObject camera = GameObject.Find(SceneObjectNames.MainCameraName);
            target = camera != null ? camera.transform : null;
            if (target != null)
                startPosition = target.PositionGetter();
        }
    }
}
