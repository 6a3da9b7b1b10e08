// Rescales its object, laid out for the reference screen, to the real screen once when it starts
// (each axis, or both by the width's factor), then removes itself.
using TarnuEngine;

namespace GameScripts.Screens.Fit
{
    public class ScaleScreenFit : MonoBehaviour
    {
        public Transform cameraTransform;
        public Camera uiCamera;
        public bool fitHeight = true;
        public bool fitWidth = true;
        public bool uniform;

        void Start()
        {
            if (InterfaceCamera.Ensure(ref cameraTransform, ref uiCamera))
                Fit(TransformGetter());
            Object.DestroyNoDelay(this);
        }

        void Fit(Transform own)
        {
            Vector3 s = own.LocalScaleGetter();
            Vector3 scale = cameraTransform.LocalScaleGetter();
            Vector3 p = uiCamera.WorldToScreenPoint(new Vector3(s.x * scale.x, s.y * scale.y, 0f));
            float w = Screen.width, h = Screen.height;
            if (uniform)
            {
                float divisor = p.x - w * 0.5f;
                float k = divisor != 0f ? s.x / InterfaceCamera.ReferenceWidth * w / divisor : 1f;
                own.LocalScaleSetter(new Vector3(s.x * k, s.y * k, p.z));
                return;
            }
            float x = fitWidth ? InterfaceCamera.FitAxis(s.x, InterfaceCamera.ReferenceWidth, w, p.x) : s.x;
            float y = fitHeight ? InterfaceCamera.FitAxis(s.y, InterfaceCamera.ReferenceHeight, h, p.y) : s.y;
            own.LocalScaleSetter(new Vector3(x, y, p.z));
        }
    }
}
