// The kit's text label: a string laid out with a bitmap font into glyph quads, with a two-colour
// vertical gradient, a shadow or outline, password masking, wrapping and line spacing. Setters only
// record a change; the text is processed (substituted, masked, wrapped) and its geometry filled at
// most once per frame, in the panel's update.
using System.Text;
using TarnuEngine;

namespace UIKit
{
    public class UITextWidget : UIWidget
    {
        // Texts written with the two characters "\n" break the line there.
        const string EscapedLineBreak = "\\n";
        const string LineBreak = "\n";
        const string PasswordMask = "*";
        // Wide enough for any single line.
        const float SingleLineWidth = 100000.0f;
        // The outline's passes after the shadow, in pixels: up-left, up-right, down-left.
        static readonly float[] OutlineSteps = { -1.0f, 1.0f, 1.0f, 1.0f, -1.0f, -1.0f };

        string lastText = "";
        string processedText;
        [SerializeField] UIBitmapFont font;
        [SerializeField] string text = "";
        UITextEffect lastEffectStyle = UITextEffect.None;
        Color lastEffectColor = Color.Black;
        bool lastPassword;
        bool lastShowLastChar;
        bool lastSupportEncoding = true;
        bool lastMultiLine = true;
        Vector3 lastScale = new Vector3(1.0f, 1.0f, 1.0f);
        int lastLineWidth;
        // The text's own rebuild request.
        bool textChanged = true;
        [SerializeField] int lineSpacing;
        // The line width of widgets saved before lineWidth existed; moved into it at start.
        [SerializeField] float legacyLineWidth;
        [SerializeField] Color topColor = Color.White;
        [SerializeField] Color secondColor = Color.White;
        [SerializeField] UITextEffect effectStyle = UITextEffect.None;
        [SerializeField] Color effectColor = Color.Black;
        [SerializeField] bool password;
        [SerializeField] bool showLastPasswordChar;
        [SerializeField] bool supportEncoding = true;
        [SerializeField] bool multiLine = true;
        [SerializeField] int lineWidth;

        public string GetText() { return text; }

        public void SetText(string value)
        {
            if (value == null || string.Equals(value, text, System.StringComparison.Ordinal))
                return;
            text = value;
            MarkChanged(true);
        }

        public UIBitmapFont GetFont() { return font; }

        public void SetFont(UIBitmapFont value)
        {
            if (font == value)
                return;
            font = value;
            if (value != null)
                value.RefreshTexture();
            SetMaterial(value != null ? value.FontMaterial : null);
            changed = true;
            MarkChanged(true);
            Invalidate();
        }

        public Color GetTopColor() { return topColor; }

        public void SetTopColor(Color value)
        {
            topColor = value;
            MarkChanged(true);
        }

        public Color GetSecondColor() { return secondColor; }

        public void SetSecondColor(Color value)
        {
            secondColor = value;
            MarkChanged(true);
        }

        // Marks the widget at once only while an effect shows; the next update sees the colour
        // differ from its snapshot either way.
        public Color EffectColor
        {
            get { return effectColor; }
            set
            {
                if (effectColor == value)
                    return;
                effectColor = value;
                if (effectStyle != UITextEffect.None)
                    MarkChanged(true);
            }
        }

        public UITextEffect EffectStyle
        {
            get { return effectStyle; }
            set
            {
                if (effectStyle == value)
                    return;
                effectStyle = value;
                MarkChanged(true);
            }
        }

        // A password shows on one line without colour symbols.
        public bool Password
        {
            get { return password; }
            set
            {
                if (password == value)
                    return;
                password = value;
                multiLine = false;
                supportEncoding = false;
                MarkChanged(true);
            }
        }

        public bool ShowLastPasswordChar
        {
            get { return showLastPasswordChar; }
            set
            {
                if (showLastPasswordChar == value)
                    return;
                showLastPasswordChar = value;
                MarkChanged(true);
            }
        }

        public bool MultiLine
        {
            get { return multiLine; }
            set
            {
                if (multiLine == value)
                    return;
                multiLine = value;
                if (value)
                    password = false;
                MarkChanged(true);
            }
        }

        public bool SupportEncoding
        {
            get { return supportEncoding; }
            set
            {
                if (supportEncoding == value)
                    return;
                supportEncoding = value;
                if (value)
                    password = false;
                MarkChanged(true);
            }
        }

        public int LineSpacing
        {
            get { return lineSpacing; }
            set
            {
                if (lineSpacing == value)
                    return;
                lineSpacing = value;
                MarkChanged(true);
            }
        }

        // Pixels; 0 leaves lines unbroken.
        public int LineWidth
        {
            get { return lineWidth; }
            set
            {
                if (lineWidth == value)
                    return;
                lineWidth = value;
                MarkChanged(true);
            }
        }

        // True asks for a rebuild; false takes the snapshot the next change is detected against.
        public void MarkChanged(bool value)
        {
            if (value)
            {
                changed = true;
                textChanged = true;
                return;
            }
            textChanged = false;
            lastText = text;
            lastLineWidth = lineWidth;
            lastSupportEncoding = supportEncoding;
            lastMultiLine = multiLine;
            lastPassword = password;
            lastShowLastChar = showLastPasswordChar;
            lastEffectStyle = effectStyle;
            lastEffectColor = effectColor;
        }

        // The font, the gradient colours and the line spacing mark the widget through their setters.
        public bool HasChanged()
        {
            return textChanged || !string.Equals(text, lastText, System.StringComparison.Ordinal) || lineWidth != lastLineWidth ||
                   supportEncoding != lastSupportEncoding || multiLine != lastMultiLine || password != lastPassword ||
                   showLastPasswordChar != lastShowLastChar || effectStyle != lastEffectStyle || effectColor != lastEffectColor;
        }

        // The text as shown, processed again only after a change (a new scale included).
        public string GetProcessedText()
        {
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            if (scale != lastScale)
            {
                lastScale = scale;
                textChanged = true;
            }
            if (!HasChanged())
                return processedText;
            changed = true;
            MarkChanged(false);
            string shown = (text ?? "").Replace(EscapedLineBreak, LineBreak);
            if (password)
                shown = Mask(font != null ? font.WrapText(shown, SingleLineWidth, false, false) : shown);
            else if (font != null && lineWidth > 0)
                shown = font.WrapText(shown, lineWidth / scale.x, multiLine, supportEncoding);
            else if (font != null && !multiLine)
                shown = font.WrapText(shown, SingleLineWidth, false, supportEncoding);
            processedText = shown;
            return processedText;
        }

        string Mask(string shown)
        {
            if (string.IsNullOrEmpty(shown))
                return "";
            int masked = showLastPasswordChar ? shown.Length - 1 : shown.Length;
            var mask = new StringBuilder(shown.Length * PasswordMask.Length);
            for (int i = 0; i < masked; ++i)
                mask.Append(PasswordMask);
            if (showLastPasswordChar)
                mask.Append(shown[shown.Length - 1]);
            return mask.ToString();
        }

        // Copies the vertices start..end to the ends of the lists, then moves the originals by (x, y)
        // in the effect colour: the shifted copies draw first, under the text.
        public void ApplyShadow(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors, int start, int end, float x, float y)
        {
            Color shade = effectColor;
            shade.a *= GetColor().a;
            for (int i = start; i < end; ++i)
            {
                positions.Add(positions.items[i]);
                uvs.Add(uvs.items[i]);
                colors.Add(colors.items[i]);
                Vector3 moved = positions.items[i];
                moved.x += x;
                moved.y += y;
                positions.items[i] = moved;
                colors.items[i] = shade;
            }
        }

        // Keeps an unrotated widget scaled to its font size on whole pixels (half pixels on an axis
        // the anchor centres when the size there is odd).
        public void SnapPosition()
        {
            Transform placed = GetCachedTransform();
            Vector3 scale = placed.LocalScaleGetter();
            int fontSize = font.Size;
            if (Mathf.RoundInt(scale.x) != fontSize || Mathf.RoundInt(scale.y) != fontSize || placed.LocalRotationGetter() != Quaternion.IdentityGetter())
                return;
            Vector3 position = placed.LocalPositionGetter();
            Vector3 snapped = SnappedPosition(position, scale.x, true);
            if (!snapped.Equals(position))
                placed.LocalPositionSetter(snapped);
        }

        public override void SnapToPixels()
        {
            if (font == null)
            {
                base.SnapToPixels();
                return;
            }
            Transform placed = GetCachedTransform();
            float fontSize = font.Size;
            placed.LocalScaleSetter(new Vector3(fontSize, fontSize, 1.0f));
            bool unrotated = placed.LocalRotationGetter() == Quaternion.IdentityGetter();
            placed.LocalPositionSetter(SnappedPosition(placed.LocalPositionGetter(), fontSize, unrotated));
        }

        Vector3 SnappedPosition(Vector3 position, float scaleX, bool halfPixels)
        {
            Vector2 size = GetUnitSize();
            int w = Mathf.RoundInt(size.x * scaleX);
            int h = Mathf.RoundInt(size.y * scaleX);
            var snapped = new Vector3(Mathf.Floor(position.x), Mathf.Ceiling(position.y), Mathf.Round(position.z));
            int column = (int)GetAnchorPoint() % 3;
            int row = (int)GetAnchorPoint() / 3;
            if (halfPixels && w % 2 == 1 && column == 1)
                snapped.x += 0.5f;
            if (halfPixels && h % 2 == 1 && row == 1)
                snapped.y -= 0.5f;
            return snapped;
        }

        // The shown text's size in font units, as it wraps; zero without a font or a text.
        public Vector2 GetPrintedSize()
        {
            string shown = GetProcessedText();
            return font != null && !string.IsNullOrEmpty(shown) ? font.MeasureText(shown, lineSpacing, supportEncoding) : new Vector2(0.0f, 0.0f);
        }

        // The measured text in font units, at least one unit, and at least the line width.
        public override Vector2 GetUnitSize()
        {
            string shown = GetProcessedText();
            Vector2 size = font != null && !string.IsNullOrEmpty(shown) ? font.MeasureText(shown, lineSpacing, supportEncoding) : new Vector2(1.0f, 1.0f);
            float scaleX = GetCachedTransform().LocalScaleGetter().x;
            float least = font != null && scaleX > 1.0f ? lineWidth / scaleX : 1.0f;
            return new Vector2(Mathf.Max(size.x, least), Mathf.Max(size.y, 1.0f));
        }

        public override void Invalidate()
        {
            MarkChanged(true);
            base.Invalidate();
        }

        // A label loaded with its font makes sure the font's material shows the glyph texture.
        public override void OnWidgetStart()
        {
            if (font != null)
                font.RefreshTexture();
            if (legacyLineWidth <= 0.0f)
                return;
            lineWidth = Mathf.RoundInt(legacyLineWidth);
            legacyLineWidth = 0.0f;
        }

        public override bool OnWidgetUpdate()
        {
            string shown = GetProcessedText();
            if (font != null)
                font.RequestGlyphs(shown);
            return false;
        }

        public override void FillGeometry(GrowList<Vector3> positions, GrowList<Vector2> uvs, GrowList<Color> colors)
        {
            if (font == null)
                return;
            SnapPosition();
            int start = positions.count;
            int column = (int)GetAnchorPoint() % 3;
            int alignment = column == 0 ? UIBitmapFont.AlignLeft : column == 2 ? UIBitmapFont.AlignRight : UIBitmapFont.AlignCentre;
            int width = column == 0 ? 0 : Mathf.RoundInt(GetUnitSize().x * font.Size);
            font.Print(GetProcessedText(), GetColor(), topColor, secondColor, positions, uvs, colors, supportEncoding, alignment, width, lineSpacing);
            Vector3 scale = GetCachedTransform().LocalScaleGetter();
            if (effectStyle == UITextEffect.None || scale.x == 0.0f || scale.y == 0.0f)
                return;
            int end = positions.count;
            float pixel = 1.0f / Mathf.Max(font.Size, 1);
            ApplyShadow(positions, uvs, colors, start, end, pixel, -pixel);
            if (effectStyle != UITextEffect.Outline)
                return;
            for (int pass = 0; pass < 3; ++pass)
            {
                start = end;
                end = positions.count;
                ApplyShadow(positions, uvs, colors, start, end, OutlineSteps[pass * 2] * pixel, OutlineSteps[pass * 2 + 1] * pixel);
            }
        }
    }
}
