// Puts a tip prefab beside the pressed object (its top-right corner at the object, in front of it)
// and fits the last tip's background to its text height. The tip's closer gets the interface root
// and camera, found by name on first use.
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class TipPopupSpawner : MonoBehaviour
    {
        // Room above and below the text, and the text's distance from the background's top.
        public const float BackgroundMargin = 48f + 25f;
        public const float TextTop = 10f + 24f;
        public const float TipDepth = -10f;

        public Transform uiRoot;
        public Camera uiCamera;
        public GameObject tipPrefab;
        public Transform background;
        public GameObject textAnchor;

        // The new tip's value holder; none while no prefab is set.
        public TipValueHolder Spawn(GameObject pressed, string text, int value)
        {
            if (tipPrefab == null)
                return null;
            FindInterface();
            var tip = Object.Clone(tipPrefab) as GameObject;
            Transform placed = tip.transform;
            placed.parent = pressed.transform;
            var parts = tip.GetComponent<TipParts>();
            if (parts != null)
            {
                background = parts.background != null ? parts.background.transform : null;
                textAnchor = parts.textAnchor;
            }
            Transform original = tipPrefab.transform;
            placed.LocalScaleSetter(original.LocalScaleGetter());
            placed.LocalRotationSetter(original.LocalRotationGetter());
            var box = tip.GetComponent<BoxCollider>();
            Vector3 size = box != null ? box.SizeGetter() : Vector3.Zero;
            placed.LocalPositionSetter(new Vector3(-size.x / 2f, size.y / 2f, TipDepth));
            var closer = tip.GetComponent<TouchOutsideCloser>();
            if (closer != null)
                closer.Configure(uiRoot, uiCamera);
            var holder = tip.GetComponent<TipValueHolder>();
            if (holder != null)
                holder.value = value;
            return holder;
        }

        void FindInterface()
        {
            if (uiRoot == null)
            {
                GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
                uiRoot = root != null ? root.transform : null;
            }
            if (uiCamera == null)
            {
                uiCamera = NamedObjects.Component<Camera>(ScreenNames.CameraObject);
            }
        }

        // The background grows to the text height with its margins; the text stays at the top.
        public void FitHeight(float height)
        {
            if (background != null)
            {
                Vector3 scale = background.LocalScaleGetter();
                scale.y = height + BackgroundMargin;
                background.LocalScaleSetter(scale);
                if (textAnchor != null)
                {
                    Transform anchor = textAnchor.transform;
                    Vector3 position = anchor.LocalPositionGetter();
                    position.y = TextTop - scale.y;
                    anchor.LocalPositionSetter(position);
                }
            }
        }
    }
}
