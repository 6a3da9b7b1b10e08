// The screen band the scene lays its actors out in: a height maps to a 0..500 proportion of the
// band and a row to a drawing depth; the band can be painted over the screen for checking.
using System;
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class DepthBandGuide : MonoBehaviour
    {
        public const int ProportionTop = 500;
        public const int DefaultBandHeight = 700;
        public const float GuideWidth = 3600.0f;

        public Texture2D overlayTexture;
        public bool show;
        public int bandHeight = DefaultBandHeight;

        // The value as a share of the band in 0..500, truncated; a band of no height gives 0.
        public static int ProportionToFiveHundred(int value, int bandHeight = DefaultBandHeight)
        {
            if (bandHeight == 0)
                return 0;
            double proportion = Math.Truncate((double)value * ProportionTop / bandHeight);
            return (int)Math.Min(Math.Max(proportion, 0.0), ProportionTop);
        }

        // Rows 400 to 700 run from depth 510 to 501.
        public static int DepthForRow(int value)
        {
            double depth = Math.Truncate((1.0 - (value - 400) / 300.0) * 9.0 + 501.0);
            return (int)Math.Min(Math.Max(depth, 501.0), 510.0);
        }

        void OnGUI()
        {
            if (!show)
                return;
            if (overlayTexture == null)
                overlayTexture = BandOverlayTexture.Make();
            GUI.TextureControl(new Rect(0.0f, 0.0f, GuideWidth, bandHeight), overlayTexture, TextureScaleMode.StretchToFill);
        }
    }
}
