// The interface font's glyph texture: one 512 x 512 alpha texture, the grid of its glyph cells and
// the FreeType renderer that draws glyphs into them on demand. A material shows one texture, so the
// fonts that draw through the same material share one glyph texture (ForMaterial).
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UIGlyphTexture
    {
        public const int TextureSize = 512;
        // The engine's 8-bit alpha texture format.
        const int Alpha8Format = 1;

        // By material instance id: the material, to notice it going, and its fonts' glyph texture.
        static readonly Dictionary<int, KeyValuePair<Material, UIGlyphTexture>> byMaterial =
            new Dictionary<int, KeyValuePair<Material, UIGlyphTexture>>();

        readonly FreeTypeFont fontRenderer = new FreeTypeFont();
        GlyphGrid cellGrid;
        Texture2D texture;

        // The glyph texture of every font drawing through the material, made on the first request.
        public static UIGlyphTexture ForMaterial(Material material)
        {
            KeyValuePair<Material, UIGlyphTexture> entry;
            int key = material.InstanceIdGetter();
            if (byMaterial.TryGetValue(key, out entry) && entry.Key != null)
                return entry.Value;
            ForgetDestroyedMaterials();
            var shared = new UIGlyphTexture();
            byMaterial[key] = new KeyValuePair<Material, UIGlyphTexture>(material, shared);
            return shared;
        }

        // The glyph textures of destroyed materials are no one's to share any more.
        static void ForgetDestroyedMaterials()
        {
            var gone = new List<int>();
            foreach (KeyValuePair<int, KeyValuePair<Material, UIGlyphTexture>> pair in byMaterial)
                if (pair.Value.Key == null)
                    gone.Add(pair.Key);
            foreach (int key in gone)
                byMaterial.Remove(key);
        }

        // The size its glyphs are drawn at; 0 before the texture is made.
        public int GlyphSize { get { return cellGrid != null ? cellGrid.CellWidth : 0; } }

        public FreeTypeFont FontRenderer { get { return fontRenderer; } }
        public GlyphGrid CellGrid { get { return cellGrid; } }

        public int width { get { return texture != null ? texture.WidthGetter() : 0; } }
        public int height { get { return texture != null ? texture.HeightGetter() : 0; } }

        // Uploads the texels the renderer drew since the last upload.
        public void ApplyTexture() { fontRenderer.ApplyIfDirty(texture); }

        public void TouchGlyph(int charCode) { fontRenderer.TouchWord(charCode); }

        // The glyph's record, rendered into a cell when it is not cached; none without a texture.
        public WordData RenderGlyph(int charCode)
        {
            if (texture == null)
                return null;
            return fontRenderer.GetWord(charCode, texture, cellGrid);
        }

        // Every cell free again and every glyph out of the texture.
        public void Reset()
        {
            if (cellGrid != null)
                cellGrid.Reset();
            fontRenderer.ClearCache();
        }

        // The cleared texture with a grid of size x size cells, made once (again, with every glyph out
        // of the cache, when the engine destroyed it); a size whose cell does not fit the texture is
        // refused.
        public Texture2D CreateTexture(int size)
        {
            if (texture != null)
                return texture;
            if (cellGrid != null)
                fontRenderer.ClearCache();
            if (size < 1 || size + 1 > TextureSize)
            {
                Debug.LogErrorMessage("The interface font's size " + size + " does not fit its " + TextureSize + " x " + TextureSize + " glyph texture");
                return null;
            }
            texture = new Texture2D(TextureSize, TextureSize, Alpha8Format, false);
            texture.SetPixels32(new Color32[TextureSize * TextureSize]);
            texture.Apply(true, false);
            if (!fontRenderer.Init(size))
                Debug.LogErrorMessage("The interface font " + FreeTypeFont.FontResourceName + " could not be opened");
            cellGrid = new GlyphGrid(TextureSize, TextureSize, size, size);
            return texture;
        }

        // Whether there is a texture, making it at the renderer's size once FreeType is open.
        public bool EnsureTexture()
        {
            if (texture != null)
                return true;
            if (!FreeTypeFont.FaceReady)
            {
                Debug.LogWarningMessage("The interface font's glyph texture cannot be made before FreeType is open");
                return false;
            }
            return CreateTexture(fontRenderer.FontSize) != null;
        }

        public Texture2D GetTexture()
        {
            if (texture == null)
                Debug.LogErrorMessage("The interface font's glyph texture was asked for before it was made");
            return texture;
        }
    }
}
