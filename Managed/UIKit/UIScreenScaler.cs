// Scales the root of an interface uniformly from the screen's aspect ratio so that a design of
// 960 x 640 units fills the screen (by its height from 3:2 on, by its width on narrower screens),
// through a camera of orthographic size 1. It switches off a camera fitter below it and once
// refreshes the textures of the bitmap fonts among the interface resources.
using TarnuEngine;

namespace UIKit
{
    public class UIScreenScaler : MonoBehaviour
    {
        const float ReferenceAspect = 1.5f;
        // One unit of a 640-unit design height on a camera of orthographic size 1.
        const float ReferenceScale = 0.003125f;
        const string FitterWarning = "The screen scaler switches off the camera fitter below it and sets its camera's orthographic size to 1";
        // Where the bitmap fonts are among the resources: a folder of their own, since loading a
        // folder loads every object in it (the interface folder holds every screen's prefab).
        const string FontFolder = "ui/fonts";

        Transform cachedTransform;
        bool fontsRefreshed;

        protected void Start()
        {
            cachedTransform = TransformGetter();
            UIOrthoCameraFitter fitter = SearchComponentInChildren<UIOrthoCameraFitter>();
            if (fitter == null)
                return;
            Debug.LogWarningWithContext(FitterWarning, fitter);
            Camera camera = fitter.GetComponent<Camera>();
            fitter.enabled = false;
            if (camera != null)
                camera.orthographicSize = 1.0f;
        }

        protected void Update()
        {
            float s = ScaleFor(Screen.width, Screen.height);
            Vector3 scale = cachedTransform.LocalScaleGetter();
            if (!Mathf.NearlyEqual(scale.x, s) || !Mathf.NearlyEqual(scale.y, s) || !Mathf.NearlyEqual(scale.z, s))
                cachedTransform.LocalScaleSetter(new Vector3(s, s, s));
        }

        // The uniform scale on a screen of these pixels. A screen without pixels (a batch run) keeps
        // the design's own scale: its aspect would be no number, and so would every collider below.
        public static float ScaleFor(float width, float height)
        {
            if (width <= 0f || height <= 0f)
                return ReferenceScale;
            float aspect = width / height;
            return aspect >= ReferenceAspect ? ReferenceScale : ReferenceScale * aspect / ReferenceAspect;
        }

        protected void OnEnable() { RefreshFonts(); }

        // Each bitmap font's material receives the font's current glyph texture, once per scaler.
        public void RefreshFonts()
        {
            if (fontsRefreshed)
                return;
            foreach (Object loaded in Resources.LoadAll(FontFolder, typeof(GameObject)))
            {
                var holder = loaded as GameObject;
                UIBitmapFont font = holder != null ? holder.GetComponent<UIBitmapFont>() : null;
                if (font != null)
                    font.RefreshTexture();
            }
            fontsRefreshed = true;
        }
    }
}
