// A sprite renderer that shows a text in a bitmap font: one slot per glyph, placed by the font's
// metrics and kerning on lines going down from the object's origin. In box mode line feeds break
// lines too, lines wrap at the box width (per character), the text stops below the box height and
// every line is aligned in the box.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    // The renderer's glyph-text variant (SpriteTextRenderer).
    public class BitmapFontTextRenderer : SpriteRenderer
    {
        public const int AlignLeft = 0;
        public const int AlignCentre = 1;
        public const int AlignRight = 2;
        const char CarriageReturn = '\r';
        const char LineFeed = '\n';

        public string text;
        public BitmapFont font;
        // The slots placed on the current line during a layout.
        [NonSerialized] public List<SpriteTransform> lineGlyphs = new List<SpriteTransform>();
        public int alignment = AlignLeft;
        // The caller's corner colours, copied into the renderer's by every layout.
        public Color[] savedCornerColors = { Color.White, Color.White, Color.White, Color.White };
        // x is added to every advance, y to every line advance.
        public Vector2 spacing;
        public bool boxMode;
        // The box reaches from the origin to the right (x) and downwards (y).
        public Vector2 boxSize = new Vector2(100.0f, 50.0f);

        // The box outline's corners, in world space, from the last gizmo drawing.
        public static readonly Vector3[] boxCorners = new Vector3[4];

        public string Text { get { return text; } }

        public void SetText(string value)
        {
            text = value;
            Layout(value);
        }

        // Setting a corner colour does not lay the text out again.
        public Color c0 { get { return cornerColors[0]; } set { SetCornerColor(0, value); } }
        public Color c1 { get { return cornerColors[1]; } set { SetCornerColor(1, value); } }
        public Color c2 { get { return cornerColors[2]; } set { SetCornerColor(2, value); } }
        public Color c3 { get { return cornerColors[3]; } set { SetCornerColor(3, value); } }

        void SetCornerColor(int corner, Color value)
        {
            cornerColors[corner] = value;
            savedCornerColors[corner] = value;
        }

        public Vector2 Spacing
        {
            get { return spacing; }
            set
            {
                spacing = value;
                SetText(text);
            }
        }

        protected override void OnEnable()
        {
            base.OnEnable();
            SetText(text);
        }

        // Leaves the previous glyphs while the renderer cannot draw; the next enable lays out again.
        public void Layout(string value)
        {
            if (font == null || !enabled || template == null || !GameObjectGetter().active)
                return;
            Clear();
            if (!string.IsNullOrEmpty(value))
                PlaceGlyphs(value);
            // An emptied text is applied too, so that the drawn glyphs go.
            if (updateMode == SpriteUpdateMode.None)
                Apply();
        }

        void PlaceGlyphs(string value)
        {
            for (int i = 0; i < 4; ++i)
                cornerColors[i] = savedCornerColors[i];
            int n = value.Length;
            EnsureCapacity(2 * n);
            lineGlyphs.Clear();

            float lineAdvance = font.common.lineHeight + spacing.y;
            float penX = 0.0f, lineY = 0.0f;
            char previous = (char)0;
            for (int i = 0; i < n; ++i)
            {
                char c = value[i];
                if (c == CarriageReturn || (boxMode && c == LineFeed))
                {
                    FinishLine(penX);
                    penX = 0.0f;
                    lineY -= lineAdvance;
                }
                if (boxMode && lineY < -boxSize.y)
                    break;
                FontChar glyph = font.GetChar(c);
                if (glyph == null)
                    continue;
                int k = font.GetKerning(previous, c);
                if (boxMode && penX + glyph.xOffset + k >= boxSize.x)
                {
                    FinishLine(penX);
                    penX = 0.0f;
                    lineY -= lineAdvance;
                }
                SpriteTransform slot = transforms[AddSprite(glyph.sprite)];
                lineGlyphs.Add(slot);
                slot.position = new Vector2(penX + glyph.xOffset + k, lineY - glyph.yOffset);
                slot.subOrder = (uint)((n - i) & 15);
                penX += glyph.xAdvance + spacing.x;
                previous = c;
            }
            FinishLine(penX);
        }

        // Aligns the line that ends at pen x w in the box.
        void FinishLine(float w)
        {
            if (!boxMode)
                return;
            float shift = alignment == AlignCentre ? (boxSize.x - w) * 0.5f : alignment == AlignRight ? boxSize.x - w : 0.0f;
            foreach (SpriteTransform slot in lineGlyphs)
                slot.position.x += shift;
            lineGlyphs.Clear();
        }

        protected override void OnDrawGizmos()
        {
            base.OnDrawGizmos();
            if (Application.isEditor)
                DrawBoxOutline();
        }

        public void DrawBoxOutline()
        {
            if (!boxMode)
                return;
            Transform placed = TransformGetter();
            boxCorners[0] = placed.TransformPoint(0.0f, 0.0f, 0.0f);
            boxCorners[1] = placed.TransformPoint(boxSize.x, 0.0f, 0.0f);
            boxCorners[2] = placed.TransformPoint(boxSize.x, -boxSize.y, 0.0f);
            boxCorners[3] = placed.TransformPoint(0.0f, -boxSize.y, 0.0f);
            DrawQuadGizmo(boxCorners, new Color(0.0f, 0.0f, 1.0f, 1.0f));
        }
    }
}
