// Fits the box collider of a full-screen blocker or panel, laid out for the reference screen, to
// the real screen once when it starts, then removes itself.
using TarnuEngine;

namespace GameScripts.Screens.Fit
{
    public class ColliderScreenFit : MonoBehaviour
    {
        public BoxCollider box;
        public Transform cameraTransform;
        public Camera uiCamera;

        void Start()
        {
            if (box == null)
                box = collider as BoxCollider;
            if (box != null && InterfaceCamera.Ensure(ref cameraTransform, ref uiCamera))
            {
                Vector3 s = box.SizeGetter();
                Vector3 scale = cameraTransform.LocalScaleGetter();
                Vector3 p = uiCamera.WorldToScreenPoint(new Vector3(s.x * scale.x, s.y * scale.y, s.z));
                box.SizeSetter(new Vector3(InterfaceCamera.FitAxis(s.x, InterfaceCamera.ReferenceWidth, Screen.width, p.x),
                                           InterfaceCamera.FitAxis(s.y, InterfaceCamera.ReferenceHeight, Screen.height, p.y), p.z));
            }
            Object.DestroyNoDelay(this);
        }
    }
}
