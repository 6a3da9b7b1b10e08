// The one waiting mask of the program: shown for a number of seconds (or until hidden) under the
// interface root, shading the screen when it blocks, its marker spinning. One WaitMask script in the
// scene counts the time down every frame.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens
{
    public class WaitMask : MonoBehaviour
    {
        public Vector3 spinSpeed = new Vector3(0f, 0f, 400f);

        public static GameObject maskObject;
        public static GameObject spinner;
        public static GameObject maskParent;
        public static GameObject maskPrefab;
        public static float maskDepth = -550f;
        public static float remaining = 3f;
        public static bool counting;

        public static void Show(float seconds, bool blocking)
        {
            if (maskObject == null && maskPrefab == null)
                maskPrefab = ScreenResources.LoadPrefab(ScreenNames.WaitMaskPrefab);
            remaining = seconds;
            maskParent = GameObject.Find(ScreenNames.InterfaceRoot);
            if (maskObject == null && maskPrefab != null)
            {
                maskObject = UIKitTools.AddChild(maskParent, maskPrefab);
                maskObject.transform.LocalPositionSetter(new Vector3(0f, 0f, maskDepth));
            }
            if (maskObject != null)
            {
                maskObject.SetActiveRecursively(true);
                if (!blocking)
                {
                    GameObject shade = GameObject.Find(ScreenNames.WaitMaskShade);
                    WidgetSetters.ActiveTree(shade, false);
                }
                spinner = GameObject.Find(ScreenNames.WaitMaskSpinner);
                counting = true;
            }
            maskPrefab = null;
        }

        // The countdown keeps running: the next tick that reaches 0 hides the mask again.
        public static void Hide()
        {
            WidgetSetters.ActiveTree(maskObject, false);
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            if (spinner != null)
                spinner.transform.RotateByEuler(spinSpeed.x * frameTime, spinSpeed.y * frameTime, spinSpeed.z * frameTime, Transform.SelfSpace);
            if (!counting)
                return;
            remaining -= frameTime;
            if (remaining <= 0f)
            {
                WidgetSetters.ActiveTree(maskObject, false);
                counting = false;
            }
        }

        public void Idle() {}
    }
}
