// The band guides' overlay: one white pixel at alpha 0.3, stretched over the band it shows.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public static class BandOverlayTexture
    {
        public static readonly Color Tint = new Color(1.0f, 1.0f, 1.0f, 0.3f);

        public static Texture2D Make()
        {
            var texture = new Texture2D(1, 1);
            texture.SetPixel(0, 0, Tint);
            texture.Apply();
            return texture;
        }
    }
}
