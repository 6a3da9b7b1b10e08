// The interface camera of the fit scripts, found by its object's fixed name, and the reference
// screen the interface is laid out for.
using TarnuEngine;

namespace GameScripts.Screens.Fit
{
    public static class InterfaceCamera
    {
        public const string ObjectName = UIKit.UIScreenAnchor.InterfaceCameraName;
        public const float ReferenceWidth = 960f;
        public const float ReferenceHeight = 640f;

        // Fills whichever of the two is missing; false when there is still no camera.
        public static bool Ensure(ref Transform cameraTransform, ref Camera camera)
        {
            if (cameraTransform == null || camera == null)
            {
                GameObject found = GameObject.Find(ObjectName);
                if (found != null)
                {
                    cameraTransform = found.transform;
                    camera = found.GetComponent(typeof(Camera)) as Camera;
                }
            }
            return cameraTransform != null && camera != null;
        }

        // size x size / reference x screen / (projected - screen / 2): the fitted length along one
        // axis. A point projected at the screen centre would divide by 0: the old size stays.
        public static float FitAxis(float size, float reference, float screen, float projected)
        {
            float divisor = projected - screen * 0.5f;
            return divisor != 0f ? size * size / reference * screen / divisor : size;
        }
    }
}
