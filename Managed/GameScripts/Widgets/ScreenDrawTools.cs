// Textures drawn straight onto the screen in the immediate-mode GUI pass or as a low-level quad,
// and pixel positions anchored to a screen edge turned into viewport coordinates (0..1). Pixel
// sizes grow by the kit's GUI scale.
using TarnuEngine;
using UIKit;

namespace GameScripts.Widgets
{
    // Which edges a position is measured from (combined with bitwise or).
    [System.Flags]
    public enum AnchorFlags
    {
        None = 0,
        Top = 1,
        Left = 2,
        Bottom = 4,
        Right = 8,
    }

    public static class ScreenDrawTools
    {
        // The material property the quad's value goes to.
        public const string QuadValueProperty = "_Value";

        static float Scale { get { return UIKitTools.guiScale; } }

        public static void DrawScaled(Texture texture, float x, float y, float offsetX, float offsetY, float scale)
        {
            Matrix4x4 saved = GUI.MatrixGetter();
            GUIUtility.ScaleAroundPoint(new Vector2(scale, scale), new Vector2(x, y));
            DrawAt(texture, x - offsetX * Scale, y - offsetY * Scale);
            GUI.MatrixSetter(saved);
        }

        public static void DrawRotated(Texture texture, int x, int y, int offsetX, int offsetY, float angle)
        {
            Matrix4x4 saved = GUI.MatrixGetter();
            GUIUtility.RotateAroundPoint(angle, new Vector2(x, y));
            DrawAt(texture, x - offsetX * Scale, y - offsetY * Scale);
            GUI.MatrixSetter(saved);
        }

        public static void DrawCentered(float x, float y, Texture texture)
        {
            float s = Scale;
            DrawAt(texture, x - texture.WidthGetter() * s / 2f, y - texture.HeightGetter() * s / 2f);
        }

        // The texture at its own size times the scale, its corner at (x, y).
        static void DrawAt(Texture texture, float x, float y)
        {
            float s = Scale;
            GUI.TextureControl(new Rect(x, y, texture.WidthGetter() * s, texture.HeightGetter() * s), texture);
        }

        // The flags apply in this order: 1, 2, 8, 4.
        public static Vector2 ToViewport(AnchorFlags flags, int x, int y)
        {
            float w = Screen.width, h = Screen.height;
            var v = new Vector2(x, y);
            if ((flags & AnchorFlags.Top) != 0)
                v.y = v.y / h;
            if ((flags & AnchorFlags.Left) != 0)
                v.x = v.x / w;
            if ((flags & AnchorFlags.Right) != 0)
                v.x = (w - v.x) / w;
            if ((flags & AnchorFlags.Bottom) != 0)
                v.y = (h - v.y) / h;
            return v;
        }

        // The centre of a w x h box at (x, y) from the flagged edges; the screen centre without flags.
        public static Vector2 AnchorToViewport(AnchorFlags flags, int x, int y, int w, int h)
        {
            float s = Scale, screenW = Screen.width, screenH = Screen.height;
            float sx = x * s, sy = y * s, width = w * s, height = h * s;
            if (flags == AnchorFlags.None)
                return new Vector2(0.5f, 0.5f);
            var v = new Vector2(0f, 0f);
            if ((flags & AnchorFlags.Top) != 0)
                v.y = (screenH - sy - height / 2f) / screenH;
            if ((flags & AnchorFlags.Left) != 0)
                v.x = (sx + width / 2f) / screenW;
            if ((flags & AnchorFlags.Right) != 0)
                v.x = (screenW - sx - width / 2f) / screenW;
            if ((flags & AnchorFlags.Bottom) != 0)
                v.y = (sy + height / 2f) / screenH;
            return v;
        }

        // A w x h pixel quad centred at a viewport point, drawn with the material's first pass; the
        // texture's u axis runs along the quad's y axis.
        public static void DrawQuad(Material material, Vector2 centre, float w, float h, float value)
        {
            float hw = w * Scale / Screen.width / 2f;
            float hh = h * Scale / Screen.height / 2f;
            material.SetFloat(QuadValueProperty, value);
            material.SetPass(0);
            GL.Begin(GL.QUADS);
            GL.TexCoord2(0f, 0f);
            GL.Vertex3(centre.x - hw, centre.y - hh, 0f);
            GL.TexCoord2(1f, 0f);
            GL.Vertex3(centre.x - hw, centre.y + hh, 0f);
            GL.TexCoord2(1f, 1f);
            GL.Vertex3(centre.x + hw, centre.y + hh, 0f);
            GL.TexCoord2(0f, 1f);
            GL.Vertex3(centre.x + hw, centre.y - hh, 0f);
            GL.End();
        }
    }
}
