// Paints a screen rectangle translucent white while its show flag is set, for checking a layout.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class DebugBandOverlay : MonoBehaviour
    {
        public Texture2D overlayTexture;
        public int top = 400;
        public int bottom;
        public int left;
        public int right = 1000;
        public bool show;

        void OnGUI()
        {
            if (!show)
                return;
            if (overlayTexture == null)
                overlayTexture = BandOverlayTexture.Make();
            GUI.TextureControl(new Rect(left, top, right - left, bottom - top), overlayTexture, TextureScaleMode.StretchToFill);
        }
    }
}
