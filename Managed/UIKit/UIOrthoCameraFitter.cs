// Keeps an interface camera's orthographic size at half the pixel height of its viewport times
// the lossy y scale of its transform, so that at scale 1 a world unit is a pixel.
using TarnuEngine;

namespace UIKit
{
    public class UIOrthoCameraFitter : MonoBehaviour
    {
        Transform cachedTransform;
        Camera fitted;

        protected void Start()
        {
            fitted = GetComponent<Camera>();
            cachedTransform = TransformGetter();
            if (fitted != null)
                fitted.orthographic = true;
        }

        protected void Update()
        {
            if (fitted == null)
                return;
            Rect viewport = fitted.ViewportRectGetter();
            float height = Screen.height;
            float bottom = viewport.YGetter() * height;
            float top = (viewport.YGetter() + viewport.HeightGetter()) * height;
            float size = (top - bottom) * 0.5f * cachedTransform.LossyScaleGetter().y;
            if (!Mathf.NearlyEqual(fitted.orthographicSize, size))
                fitted.orthographicSize = size;
        }
    }
}
