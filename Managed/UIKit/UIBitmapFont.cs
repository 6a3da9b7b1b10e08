// The font of the kit's text: its metrics and material, and the layout of texts into glyph quads.
// Glyphs come from the FreeType glyph texture, rendered on first use; every layout operation
// uploads the texture once at its end. Results are in font-size units (positions divided by size).
// Fonts that draw through one material share its glyph texture, since the material shows only one.
using System;
using System.Collections.Generic;
using System.Text;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKit
{
    public class UIBitmapFont : MonoBehaviour
    {
        // Alignment codes of Print: 0 left, 2 right, any other value centred.
        public const int AlignLeft = 0;
        public const int AlignCentre = 1;
        public const int AlignRight = 2;

        UIGlyphTexture glyphTexture;
        readonly List<Color> colorStack = new List<Color>();
        [SerializeField] Material material;
        [SerializeField] int size;
        [SerializeField] int spacingY;
        [SerializeField] int spacingX;
        [SerializeField] Rect uvRect = new Rect(0.0f, 0.0f, 1.0f, 1.0f);

        public int Size
        {
            get { return size; }
            set
            {
                if (value != size)
                    glyphTexture = null;
                size = value;
            }
        }

        public int SpacingY
        {
            get { return spacingY; }
            set { spacingY = value; }
        }

        public int SpacingX
        {
            get { return spacingX; }
            set
            {
                spacingX = value;
                RelinkLabels();
            }
        }

        public Material FontMaterial
        {
            get { return material; }
            set
            {
                if (value != material)
                    glyphTexture = null;
                material = value;
            }
        }

        public Rect UVRect { get { return uvRect; } }

        // The material's shared glyph texture; one of the font's own without a material, or when the
        // material's glyphs are drawn at another size (logged: they would be scaled wrongly).
        public UIGlyphTexture GlyphTexture
        {
            get
            {
                if (glyphTexture == null)
                    glyphTexture = PickGlyphTexture();
                return glyphTexture;
            }
        }

        UIGlyphTexture PickGlyphTexture()
        {
            if (material == null)
                return new UIGlyphTexture();
            UIGlyphTexture shared = UIGlyphTexture.ForMaterial(material);
            if (shared.GlyphSize == 0 || shared.GlyphSize == size)
                return shared;
            Debug.LogErrorMessage("The font \"" + name + "\" is " + size + " pixels but its material's glyphs are drawn at " +
                                  shared.GlyphSize + "; it keeps a glyph texture of its own, which that material does not show");
            return new UIGlyphTexture();
        }

        public int TextureWidth { get { return GlyphTexture.width; } }
        public int TextureHeight { get { return GlyphTexture.height; } }

        // The renderer's stored value; a change rebuilds the labels that use the font.
        public int RendererValue
        {
            get { return GlyphTexture.FontRenderer.StoredValue; }
            set
            {
                GlyphTexture.FontRenderer.StoredValue = value;
                RelinkLabels();
            }
        }

        // The glyph texture, made at the font's size when there is none yet.
        public Texture2D texture
        {
            get { return GlyphTexture.CreateTexture(size); }
        }

        // The material shows the glyph texture (made when missing); a font without a size has none yet.
        public void RefreshTexture()
        {
            if (size < 1)
                return;
            Texture2D made = GlyphTexture.CreateTexture(size);
            if (material != null && made != null)
                material.MainTextureSetter(made);
        }

        public void ResetGlyphs() { GlyphTexture.Reset(); }

        public static bool References(UIBitmapFont a, UIBitmapFont b) { return a != null && b != null && a == b; }

        // Marks every glyph of the text but line feeds and spaces as recently used.
        public void RequestGlyphs(string text)
        {
            if (text == null)
                return;
            foreach (char c in text)
                if (c != '\n' && c != ' ')
                    GlyphTexture.TouchGlyph(c);
        }

        // Breaks the text where a line would overflow maxWidth (font units): after the line's last
        // space when it has one (the space is dropped), else at the first character that does not
        // fit, so that words stay whole where they can. Without multiLine the text is cut at that
        // character (and at a line feed). With encoding the colour symbols stay in the text and take
        // no width.
        public string WrapText(string text, float maxWidth, bool multiLine, bool encoding)
        {
            double pixels = Math.Round((double)maxWidth * size);
            if (!(pixels >= 1.0) || string.IsNullOrEmpty(text) || texture == null)
                return text;
            int lineWidth = pixels < int.MaxValue ? (int)pixels : int.MaxValue;
            var built = new StringBuilder(text.Length + 8);
            int start = 0;
            int remaining = lineWidth;
            // The line's last space.
            int space = -1;
            int i = 0;
            for (; i < text.Length; ++i)
            {
                char c = text[i];
                if (c == '\n')
                {
                    if (!multiLine)
                        break;
                    if (start < i)
                        built.Append(text, start, i - start + 1);
                    else
                        built.Append('\n');
                    remaining = lineWidth;
                    start = i + 1;
                    space = -1;
                    continue;
                }
                if (encoding && c == '[')
                {
                    if (i + 2 < text.Length && text[i + 1] == '-' && text[i + 2] == ']')
                    {
                        i += 2;
                        continue;
                    }
                    if (i + 7 < text.Length && text[i + 7] == ']')
                    {
                        i += 7;
                        continue;
                    }
                }
                WordData glyph = GlyphTexture.RenderGlyph(c);
                if (glyph == null)
                    continue;
                int w = spacingX + glyph.advance;
                remaining -= w;
                if (remaining >= 0)
                {
                    if (c == ' ')
                        space = i;
                    continue;
                }
                if (!multiLine)
                {
                    if (start < i)
                        built.Append(text, start, i - start);
                    start = i;
                    break;
                }
                if (c == ' ')
                {
                    built.Append(text, start, i - start);
                    EndLine(built);
                    start = i + 1;
                    remaining = lineWidth;
                }
                else if (space > start)
                {
                    // The word after the space opens the next line, walked again from there.
                    built.Append(text, start, space - start);
                    built.Append('\n');
                    start = space + 1;
                    remaining = lineWidth;
                    i = space;
                }
                else
                {
                    if (start < i)
                        built.Append(text, start, i - start);
                    EndLine(built);
                    start = i;
                    remaining = lineWidth - w;
                }
                space = -1;
            }
            GlyphTexture.ApplyTexture();
            if (start < i)
                built.Append(text, start, i - start);
            return built.ToString();
        }

        // A trailing space becomes the line break.
        public static void EndLine(StringBuilder built)
        {
            int last = built.Length - 1;
            if (last > 0 && built[last] == ' ')
                built[last] = '\n';
            else
                built.Append('\n');
        }

        // The width of the widest line and the height of all lines, in font units.
        public Vector2 MeasureText(string text, int extraLineSpacing, bool encoding)
        {
            if (string.IsNullOrEmpty(text) || texture == null)
                return new Vector2(0.0f, 0.0f);
            if (encoding)
                text = UIKitTools.StripColorSymbols(text);
            int lineHeight = size + spacingY + extraLineSpacing;
            int x = 0;
            int widest = 0;
            int y = 0;
            foreach (char c in text)
            {
                if (c == '\n')
                {
                    widest = Math.Max(widest, x);
                    x = 0;
                    y += lineHeight;
                    continue;
                }
                if (c < ' ')
                    continue;
                WordData glyph = GlyphTexture.RenderGlyph(c);
                if (glyph != null)
                    x += spacingX + glyph.advance;
            }
            GlyphTexture.ApplyTexture();
            float f = size > 0 ? 1.0f / size : 1.0f;
            return new Vector2(f * Math.Max(x, widest), f * (y + lineHeight));
        }

        // Appends four positions, texture coordinates and colours per visible glyph. A line starts at
        // its baseline, y = -size; each glyph's colour (the colour, or the last colour symbol's) is
        // multiplied by topColour at the upper corners and by bottomColour at the lower ones.
        public void Print(string text, Color color, Color topColour, Color bottomColour, GrowList<Vector3> positions,
                          GrowList<Vector2> uvs, GrowList<Color> colors, bool encoding, int alignment, int lineWidth,
                          int extraLineSpacing)
        {
            if (text == null)
                return;
            Texture2D glyphs = texture;
            if (glyphs == null)
                return;
            colorStack.Clear();
            colorStack.Add(color);
            Color current = color;
            float scale = size < 1 ? 1.0f : 1.0f / size;
            int lineStart = positions.count;
            int x = 0;
            int y = -size;
            int lineHeight = size + spacingY + extraLineSpacing;
            float tx = uvRect.WidthGetter() / glyphs.WidthGetter();
            float ty = uvRect.HeightGetter() / glyphs.HeightGetter();
            float vOrigin = uvRect.YGetter() + uvRect.HeightGetter();
            for (int i = 0; i < text.Length; ++i)
            {
                char c = text[i];
                if (c == '\n')
                {
                    if (alignment != AlignLeft)
                    {
                        AlignLine(positions, lineStart, alignment, x, lineWidth);
                        lineStart = positions.count;
                    }
                    x = 0;
                    y -= lineHeight;
                    continue;
                }
                if (c < ' ')
                    continue;
                if (encoding && c == '[')
                {
                    int length = UIKitTools.ParseColorSymbol(text, i, colorStack);
                    if (length > 0)
                    {
                        current = colorStack[colorStack.Count - 1];
                        i += length - 1;
                        continue;
                    }
                }
                WordData glyph = GlyphTexture.RenderGlyph(c);
                if (glyph == null)
                    continue;
                if (c != ' ')
                {
                    float left = scale * (x + glyph.left);
                    float top = scale * (y + glyph.top);
                    float right = left + scale * glyph.width;
                    float bottom = top - scale * glyph.rows;
                    float uLeft = uvRect.XGetter() + tx * glyph.cellX;
                    float vTop = vOrigin - ty * glyph.cellY;
                    float uRight = uLeft + tx * glyph.width;
                    float vBottom = vTop - ty * glyph.rows;
                    positions.Add(new Vector3(right, top, 0.0f));
                    positions.Add(new Vector3(right, bottom, 0.0f));
                    positions.Add(new Vector3(left, bottom, 0.0f));
                    positions.Add(new Vector3(left, top, 0.0f));
                    uvs.Add(new Vector2(uRight, vTop));
                    uvs.Add(new Vector2(uRight, vBottom));
                    uvs.Add(new Vector2(uLeft, vBottom));
                    uvs.Add(new Vector2(uLeft, vTop));
                    Color upper = current * topColour;
                    Color lower = current * bottomColour;
                    colors.Add(upper);
                    colors.Add(lower);
                    colors.Add(lower);
                    colors.Add(upper);
                }
                x += spacingX + glyph.advance;
            }
            GlyphTexture.ApplyTexture();
            if (alignment != AlignLeft && positions.count > lineStart)
                AlignLine(positions, lineStart, alignment, x, lineWidth);
        }

        // Shifts one line right (alignment 2) or to the middle (other values) of lineWidth pixels, by
        // whole pixels and never left.
        public void AlignLine(GrowList<Vector3> positions, int firstIndex, int alignment, int used, int lineWidth)
        {
            if (alignment == AlignLeft || size <= 0)
                return;
            float offset = alignment == AlignRight ? lineWidth - used : (lineWidth - used) * 0.5f;
            int pixels = Math.Max(0, (int)Math.Round(offset));
            float shift = (float)pixels / size;
            for (int i = firstIndex; i < positions.count; ++i)
                positions.items[i].x += shift;
        }

        // Every enabled, active text widget of the scene using this font takes it afresh, so it rebuilds.
        public void RelinkLabels()
        {
            foreach (Object found in FindObjectsOfType(typeof(UITextWidget)))
            {
                var label = (UITextWidget)found;
                if (!label.enabled || !label.GameObjectGetter().activeInHierarchy || !References(label.GetFont(), this))
                    continue;
                label.SetFont(null);
                label.SetFont(this);
            }
        }

        protected void Awake() { RefreshTexture(); }
    }
}
